/*
 * Checks random points on rings and discs. Radii are tested over many seeded draws, while the
 * order and number of draws are pinned by forcing or replaying the shared stream, which each test
 * therefore seeds first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/random_points.h"
#include "engine/base/random.h"
#include "tests/common/random/forced_draw.h"

namespace velmora {
namespace {

TEST(RandomPointsTest, RingsKeepTheirPointsBetweenTheirRadii) {
    const Vec3 origin{2, 3, 4};
    Random::Seed(17);
    for (int i = 0; i < 200; ++i) {
        const Vec3 rim = Commonfun::RandonCircularXZ(origin, 5, 1);
        EXPECT_EQ(rim.y, origin.y);
        EXPECT_NEAR(glm::distance(Vec2(rim.x, rim.z), Vec2(origin.x, origin.z)), 5, 1e-4f);

        const Vec3 ring = Commonfun::RandonCircularXY(origin, 5, 0.7f);
        EXPECT_EQ(ring.z, origin.z);
        const float distance = glm::distance(Vec2(ring), Vec2(origin));
        // The share 0.7 applies to the squared radius, so the inner edge is sqrt(0.7) * 5, about
        // 4.18, and not 3.5.
        EXPECT_GE(distance, std::sqrt(0.7f) * 5 - 1e-4f);
        EXPECT_LE(distance, 5 + 1e-4f);
    }
}

TEST(RandomPointsTest, TheRadiusIsDrawnBeforeTheAngle) {
    const Vec3 origin{2, 3, 4};
    // Only the first draw is forced to its lower bound. With an inner share of 0 that makes the
    // radius 0; were the angle drawn first, the point would land off the origin.
    SeedForNextStep(0);
    EXPECT_EQ(Commonfun::RandonCircularXY(origin, 5, 0), origin);
    SeedForNextStep(0);
    EXPECT_EQ(Commonfun::RandonCircularXZ(origin, 5, 0), origin);
}

TEST(RandomPointsTest, DiscPointsRepeatUnderOneSeedAndTakeTwoDrawsEach) {
    const Vec3 origin{0, 0, 1};
    Random::Seed(4);
    const std::vector<Vec3> points = Commonfun::RandonCircular(origin, 2, 5);
    // Five points at two draws each. The check itself draws once more, hence the new seed below.
    EXPECT_TRUE(DrawsSince(4, 10));
    ASSERT_EQ(points.size(), 5u);
    for (const Vec3& point : points) {
        EXPECT_LE(glm::distance(Vec2(point), Vec2(origin)), 2 + 1e-5f);
        EXPECT_EQ(point.z, 1);
    }
    Random::Seed(4);
    EXPECT_EQ(Commonfun::RandonCircular(origin, 2, 5), points);
    EXPECT_TRUE(Commonfun::RandonCircular(origin, 2, 0).empty());
    EXPECT_TRUE(Commonfun::RandonCircular(origin, 2, -1).empty());
}

}  // namespace
}  // namespace velmora
