/*
 * Checks compass angles, angle differences and the turning of placed objects. The helpers differ
 * in zero direction, sign and plane, and the expected values pin down each convention. Objects are
 * made in the world of a TestEngine; a null object must give the angle 0 or leave the rotation as
 * it was.
 */
#include <gtest/gtest.h>

#include "common/geometry/angles.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(AnglesTest, CompassAnglesRunFromPlusYTowardPlusXAndNeverGiveZero) {
    struct Case {
        Vec2 direction;
        float expected;
    };
    for (const Case& c : {Case{{0, 1}, 360}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270},
                          Case{{1, 1}, 45}, Case{{-1, 1}, 315}, Case{{0, 0}, 360}}) {
        EXPECT_FLOAT_EQ(Commonfun::XYToAngle(c.direction), c.expected)
            << c.direction.x << "," << c.direction.y;
        // A zero direction has no length to divide by, so only its angle of 360 is checked.
        if (c.direction != Vec2(0, 0)) {
            const Vec2 back = CommonFunction::AngleForceToXY(c.expected, 2);
            EXPECT_NEAR(back.x, 2 * c.direction.x / glm::length(c.direction), 1e-5f);
            EXPECT_NEAR(back.y, 2 * c.direction.y / glm::length(c.direction), 1e-5f);
        }
    }
    // Angles here use x and z and ignore height: (3, 3) seen from (4, 4) is the offset (-1, -1),
    // which gives 225.
    EXPECT_FLOAT_EQ(Commonfun::PostionToAngle(Vec3{0, 5, 1}, Vec3{0, 0, 0}), 360);
    EXPECT_FLOAT_EQ(Commonfun::PostionToAngle(Vec3{4, 5, 3}, Vec3{3, -2, 3}), 90);
    EXPECT_FLOAT_EQ(Commonfun::PostionToAngle(Vec3{3, 0, 3}, Vec3{4, 0, 4}), 225);
}

TEST(AnglesTest, HeadingDifferencesTakeAtMostOneTurn) {
    struct Case {
        float current, target, difference, diffValue;
    };
    // DiffValue is current minus target, shifted by one turn when beyond half a turn: 350 - 10 =
    // 340 becomes -20. It is one turn only, so 10 - 600 = -590 becomes -230, not 130.
    // AngleDifference gives the same size without the sign.
    for (const Case& c : {Case{350, 10, 20, -20}, Case{10, 350, 20, 20}, Case{10, 600, 230, -230},
                          Case{30, 10, 20, 20}, Case{0, 180, 180, -180}}) {
        EXPECT_FLOAT_EQ(Commonfun::AngleDifference(c.current, c.target), c.difference)
            << c.current << " " << c.target;
        EXPECT_FLOAT_EQ(CommonFunction::DiffValue(c.current, c.target), c.diffValue)
            << c.current << " " << c.target;
    }
    EXPECT_FLOAT_EQ(Commonfun::DiffValue(700, 0), 340);
}

class AnglesOfObjectsTest : public testing::Test {
protected:
    Transform& Place(Vec3 position) {
        Transform& transform = world.CreateObject("placed").GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    TestEngine engine;
    // Must stay below engine, since members are initialised in order of declaration.
    World& world = engine.GetWorld();
};

TEST_F(AnglesOfObjectsTest, AnglesBetweenPlacedObjects) {
    Transform& origin = Place({1, 1, 1});
    EXPECT_FLOAT_EQ(Commonfun::PostionToAngle(Place({1, 9, 4}), origin), 360);
    EXPECT_FLOAT_EQ(CommonFunction::PostionToAngle(Place({0, 1, 1}), origin), 270);
    // PostionToAngle2 measures across x and y, so the z of 7 plays no part.
    EXPECT_FLOAT_EQ(CommonFunction::PostionToAngle2(Place({1, 0, 7}), origin), 180);
    EXPECT_FLOAT_EQ(Commonfun::PostionToAngle2(Place({2, 2, -5}), origin), 45);

    struct Case {
        Vec3 target;
        float expected;
    };
    // Zero lies along +x and the angle falls toward +z: the offset (1, 1) in x and z gives -45.
    // Height is ignored.
    for (const Case& c : {Case{{5, 7, 1}, 0}, Case{{1, 0, 5}, -90}, Case{{1, 0, -5}, 90},
                          Case{{-3, 0, 1}, -180}, Case{{2, 0, 2}, -45}}) {
        EXPECT_FLOAT_EQ(Commonfun::LookAtTarget(&origin, &Place(c.target)), c.expected)
            << c.target.x << "," << c.target.z;
    }
    EXPECT_EQ(Commonfun::LookAtTarget(nullptr, &origin), 0);
    EXPECT_EQ(CommonFunction::LookAtTarget(&origin, nullptr), 0);
}

TEST_F(AnglesOfObjectsTest, AnInterfaceItemTurnsItsUpAxisToTheTarget) {
    Transform& item = Place({1, 1, 0});
    // The rotation carries over from one target to the next, so the result must not depend on
    // where the item pointed before. From (1, 1), the target (4, 5) gives the up axis (0.6, 0.8).
    for (const Vec3& target : {Vec3{4, 5, 0}, Vec3{-2, 1, 0}, Vec3{1, -6, 3}}) {
        Commonfun::UILookAtTarget(&item, &Place(target));
        const Vec3 up = item.Up();
        const Vec2 toward = glm::normalize(Vec2(target) - Vec2(1, 1));
        EXPECT_NEAR(up.x, toward.x, 1e-5f);
        EXPECT_NEAR(up.y, toward.y, 1e-5f);
        EXPECT_NEAR(up.z, 0, 1e-5f);
    }
    const Quat before = item.Rotation();
    Commonfun::UILookAtTarget(&item, nullptr);
    CommonFunction::UILookAtTarget(nullptr, &item);
    EXPECT_EQ(item.Rotation(), before);
}

}  // namespace
}  // namespace velmora
