/*
 * Objects are sent along curved and straight paths, and their positions are read frame by frame. A
 * 0.25 s run takes four frames, so the readings fall at a quarter, half, three quarters and the
 * end. Canvas elements are compared in local positions, which equal screen pixels under the
 * fixture's canvas, while the drop is measured in the world. Where a path varies from run to run,
 * the tests check bounds instead of fixed points.
 */
#include <cmath>

#include "core/animation/path_animations.h"
#include "core/screen/canvas_width.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/ui/rect_layout.h"
#include "tests/core/animation/ani_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// A canvas over the whole 1080 × 1920 screen at scale 1, so canvas units, pixels and local positions of
// its children agree.
class PathTest : public AniTest {
protected:
    // The canvas must be declared before its children, because members are initialised in this
    // order and the other two take its address.
    SceneObject& canvas = MakeCanvas();
    SceneObject& icon = world.CreateObject("icon", &canvas);
    SceneObject& counter = world.CreateObject("counter", &canvas);

private:
    SceneObject& MakeCanvas() {
        SceneObject& made = world.CreateObject("canvas");
        made.AddComponent<Canvas>();
        return made;
    }
};

// A quadratic curve gives its control point a weight of one half at mid-run, so a point 500 away
// can push the path at most 250 aside. A single run may bulge very little, so the lower bound of
// 150 is put on the widest of twenty runs.
TEST_F(PathTest, ABezierMoveEndsOnTheTargetAfterBulgingSideways) {
    float widest = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        icon.GetTransform().SetLocalPosition({0, 0, 0});
        counter.GetTransform().SetLocalPosition({0, 800, 0});
        AniBezierUIMove::Create(icon, counter.GetTransform(), 0.25f, 0, Noting("done"));
        // This reference is good only until the run arrives and removes itself, so the control
        // point is read before any frame runs.
        const AniBezierUIMove& move = *icon.GetComponent<AniBezierUIMove>();
        EXPECT_NEAR(glm::length(move.m_mid - move.m_start), 500, 2.6f);
        EXPECT_EQ(move.m_end, Vec3(0, 800, 0));
        float side = 0;
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            side = std::max(side, std::abs(icon.GetTransform().LocalPosition().x));
        }
        EXPECT_EQ(icon.GetTransform().LocalPosition(), Vec3(0, 800, 0));
        EXPECT_LE(side, 250.5f);
        widest = std::max(widest, side);
    }
    EXPECT_GT(widest, 150) << "the control point pulls the path aside";
    EXPECT_EQ(calls.size(), 20u);
}

// Both ends lie at height 300, so at mid-run the drop in height is half the depth of the control
// point. The bounds of 50 to 100 below therefore mean a control point 100 to 200 below, for a dip
// of 200.
TEST_F(PathTest, ADippingBezierMoveIsHalfItsDipBelowAtMidRun) {
    for (int run = 0; run < 10; ++run) {
        icon.GetTransform().SetLocalPosition({0, 300, 0});
        counter.GetTransform().SetLocalPosition({400, 300, 0});
        AniBezierUIMove::CreateNew(icon, counter.GetTransform(), 0.25f, 0, nullptr, nullptr, false, false,
                                   200);
        Frames(2);
        const float y = icon.GetTransform().LocalPosition().y;
        EXPECT_GE(y, 300 - 100.01f);
        EXPECT_LE(y, 300 - 49.99f);
        Frames(2);
        EXPECT_EQ(icon.GetTransform().LocalPosition(), Vec3(400, 300, 0));
    }
}

TEST_F(PathTest, ADropWithoutRiseToItsOwnHeightStaysLevelAndStraight) {
    SceneObject& piece = world.CreateObject("piece");
    piece.GetTransform().SetPosition({1, 2, 3});
    AniBezierDrop::Create(piece, 0, 2, 5, 0.25f, 0, Noting("done"));
    // Copied: the run removes itself when it arrives.
    const AniBezierDrop& drop = *piece.GetComponent<AniBezierDrop>();
    const Vec3 start = drop.m_start;
    const Vec3 reach = drop.m_end - start;
    // The landing distance varies between about 4.18 and 5, so both limits are checked with a
    // small margin for rounding.
    EXPECT_GE(glm::length(reach), 5 * std::sqrt(0.7f) - 1e-3f);
    EXPECT_LE(glm::length(reach), 5 + 1e-3f);
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        const Vec3 at = piece.GetTransform().Position() - start;
        EXPECT_NEAR(at.y, 0, 1e-4f);
        // This cross product on the ground plane is zero when the piece lies on the line from
        // start to landing point.
        EXPECT_NEAR(at.x * reach.z - at.z * reach.x, 0, 1e-3f) << "off the straight line";
    }
    EXPECT_THAT(calls, ElementsAre("done@4"));
}

// The distance is zero here, so a division by it would give a position that is not a number, and
// that would fail the equality below.
TEST_F(PathTest, AScreenMoveBetweenElementsAtOnePointStaysAndStillCallsBack) {
    icon.GetTransform().SetLocalPosition({200, 300, 0});
    counter.GetTransform().SetLocalPosition({200, 300, 0});
    AniTr2TrUI::Create(icon, counter.GetTransform(), 0.25f, 0, Noting("done"));
    Frames(4);
    EXPECT_EQ(icon.GetTransform().LocalPosition(), Vec3(200, 300, 0));
    EXPECT_THAT(calls, ElementsAre("done@4"));
}

TEST_F(PathTest, AScreenMoveArrivesOverTheTargetAndALoopReturnsToItsStart) {
    icon.GetTransform().SetLocalPosition({100, 100, 0});
    counter.GetTransform().SetLocalPosition({500, 900, 0});
    AniTr2TrUI::Create(icon, counter.GetTransform(), 0.25f, 0, Noting("once"));
    Frames(4);
    EXPECT_EQ(icon.GetTransform().LocalPosition(), Vec3(500, 900, 0));
    icon.GetTransform().SetLocalPosition({100, 100, 0});
    AniTr2TrUI::Create(icon, counter.GetTransform(), 0.25f, 0, Noting("loop"), nullptr, true, true);
    std::vector<float> xs;
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        xs.push_back(icon.GetTransform().LocalPosition().x);
    }
    // The x positions go from 100 to 500 in steps of 100. In a loop the fourth frame shows the
    // start again, so 500 itself does not appear.
    EXPECT_THAT(xs, ElementsAre(200, 300, 400, 100, 200, 300, 400, 100));
    EXPECT_THAT(calls, ElementsAre("once@4"));
}

// The piece lies straight ahead of the camera, so it shows at the middle of the 1080 × 1920
// screen: 540, 960.
TEST_F(PathTest, AnOverlayElementFliesToWhereTheCameraShowsATarget) {
    SceneObject& eye = world.CreateObject("camera");
    eye.AddComponent<SceneCamera>();
    SceneObject& piece = world.CreateObject("piece");
    piece.GetTransform().SetPosition({0, 0, 10});
    icon.GetTransform().SetLocalPosition({0, 0, 0});
    AniSp2SpO2C::Create(icon, piece.GetTransform(), 0.25f);
    Frames(4);
    const Vec3 at = icon.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 540, 0.01f);
    EXPECT_NEAR(at.y, 960, 0.01f);
    world.Destroy(eye);
    Frames(1);
    // Without a camera there is no screen point to fly to. Create throws, and the count below
    // checks that no component is left on the icon.
    EXPECT_THROW(AniSp2SpO2C::Create(icon, piece.GetTransform(), 0.25f), std::logic_error);
    EXPECT_EQ(Count<AniSp2SpO2C>(icon), 0);
}

}  // namespace
}  // namespace velmora
