/*
 * Checks distances between transforms and points, local points and scales, and the snapping of
 * normals to an axis. Distances are not of one kind: between transforms the result is squared,
 * between Vec2 points it is not. Null transforms count as ordinary input for the distance and
 * nearest-object helpers and have fixed answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/distances.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class DistancesTest : public testing::Test {
protected:
    Transform& Place(Vec3 position, SceneObject* parent = nullptr) {
        Transform& transform = world.CreateObject("placed", parent).GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    TestEngine engine;
    World& world = engine.GetWorld();
};

TEST_F(DistancesTest, DistanceIsSquaredAndNearestKeepsTheFirstOfEquals) {
    Transform& centre = Place({0, 0, 0});
    Transform& east = Place({3, 0, 0});
    Transform& west = Place({-3, 0, 0});
    // Its squared distance is 1000000, just above the start value of the search.
    Transform& far = Place({0, 0, 1000});
    EXPECT_EQ(Commonfun::Distance(&centre, &east), 9);
    EXPECT_EQ(Commonfun::Distance(nullptr, &east), 0);
    EXPECT_EQ(CommonFunction::Distance(&east, nullptr), 0);

    // Only a strictly smaller distance replaces the best so far, so east and west, both at 9, are
    // decided by their order in the list.
    EXPECT_EQ(Commonfun::NearestTransform({&far, &east, &west}, &centre), &east);
    EXPECT_EQ(Commonfun::NearestTransform({&far, &west, &east}, &centre), &west);
    // A missing entry is at distance 0.
    EXPECT_EQ(Commonfun::NearestTransform({&east, nullptr, &west}, &centre), nullptr);
    // Nothing nearer than the start value of 999999.
    EXPECT_EQ(Commonfun::NearestTransform({&far}, &centre), &centre);
    EXPECT_EQ(Commonfun::NearestTransform({}, &centre), &centre);
    // A null centre gives null back rather than the first entry.
    EXPECT_EQ(CommonFunction::NearestTransform({&east}, nullptr), nullptr);
}

TEST_F(DistancesTest, LocalPointsAndScalesUpTheTree) {
    Transform& parent = Place({1, 2, 3});
    parent.SetLocalScale({2, 2, 2});
    // The offset (2, 0, 0) is divided by the parent's scale of 2.
    EXPECT_EQ(Commonfun::InverseTransformPoint(parent, Place({3, 2, 3})), Vec3(1, 0, 0));

    Transform& top = Place({0, 0, 0});
    top.SetLocalScale({2, 1, 1});
    Transform& middle = Place({0, 0, 0}, &top.Object());
    middle.SetLocalScale({1, 3, 1});
    // The quarter turn must have no effect: local scales are multiplied component by component, so
    // y is 1 * 3 * 0.5 = 1.5.
    middle.SetLocalEulerAngles({0, 0, 90});
    Transform& leaf = Place({0, 0, 0}, &middle.Object());
    leaf.SetLocalScale({0.5f, 0.5f, 2});
    EXPECT_EQ(Commonfun::GlobalScale(leaf), Vec3(1, 1.5f, 2));

    EXPECT_EQ(Commonfun::Vector3MulVector3({1, 2, 3}, {4, -1, 0.5f}), Vec3(4, -2, 1.5f));
    EXPECT_EQ(Commonfun::CombineVector2({7, 8}), Vec3(7, 8, 0));
}

TEST(PointToLineTest, DistanceToTheSegmentNotTheLine) {
    struct Case {
        Vec2 position;
        double expected;
    };
    const Vec2 start{0, 0}, end{4, 0};
    // Beyond an end the nearest point is that end: (7, 4) lies (3, 4) from (4, 0), hence 5, where
    // the endless line would give 4.
    for (const Case& c : {Case{{2, 3}, 3}, Case{{7, 4}, 5}, Case{{-3, -4}, 5}, Case{{4, 0}, 0},
                          Case{{0, 0}, 0}, Case{{1, -2}, 2}}) {
        EXPECT_NEAR(Commonfun::pointToLine(start, end, c.position), c.expected, 1e-5) << c.position.x;
    }
    // Both ends coincide, so the segment has length 0 and the plain distance to the point must
    // come back.
    EXPECT_NEAR(CommonFunction::pointToLine({1, 1}, {1, 1}, {4, 5}), 5, 1e-6);

    // Positions on the segment itself, where rounding can make the squared area come out negative;
    // Heron's formula over float distances is only this close near a line.
    for (int j = 1; j < 20; ++j) {
        const Vec2 p1(0.1f * j, 0.1f * j), p2(0.7f * j + 0.3f, 0.7f * j + 0.3f);
        for (int i = 1; i < 20; ++i) {
            const Vec2 on = p1 + (p2 - p1) * (i / 20.0f);
            // The square root of a negative area would be NaN, which fails this comparison as
            // well.
            EXPECT_NEAR(Commonfun::pointToLine(p1, p2, on), 0, 1e-2) << j << " " << i;
        }
    }
}

TEST(NormalFixTest, NormalsSnapToTheirDominantAxis) {
    struct Case {
        Vec2 normal, expected;
    };
    // The larger component wins and keeps its sign; a tie goes to y, and a zero normal becomes (0,
    // 1).
    for (const Case& c :
         {Case{{0.9f, 0.1f}, {1, 0}}, Case{{-0.9f, 0.1f}, {-1, 0}}, Case{{0.1f, -0.9f}, {0, -1}},
          Case{{0.5f, 0.5f}, {0, 1}}, Case{{0.5f, -0.5f}, {0, -1}}, Case{{0, 0}, {0, 1}}}) {
        EXPECT_EQ(CommonFunction::NormalFix(c.normal), c.expected) << c.normal.x << "," << c.normal.y;
    }
    // Components pointing on away from the start are dropped first.
    EXPECT_EQ(CommonFunction::NormalFix({0, 0}, {{5, 1}, {-0.6f, 0.8f}}), Vec2(-1, 0));
    EXPECT_EQ(CommonFunction::NormalFix({0, 0}, {{5, 1}, {0.8f, -0.6f}}), Vec2(0, -1));
    // Coming from x 10 to 5, the normal's x faces the start and is kept, so 0.8 outweighs -0.6. In
    // the case above, coming from x 0, it points onward and is dropped, which leaves y.
    EXPECT_EQ(CommonFunction::NormalFix({10, 0}, {{5, 1}, {0.8f, -0.6f}}), Vec2(1, 0));
    EXPECT_EQ(CommonFunction::Distance(Vec2(1, 1), Vec2(4, 5)), 5);
}

}  // namespace
}  // namespace velmora
