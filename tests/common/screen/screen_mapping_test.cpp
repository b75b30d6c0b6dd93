/*
 * Checks how world positions, canvas pixels and pointer pixels turn into screen shares, and the
 * way back to a canvas position or a point on a plane. The fixture builds a 1080 by 1920 engine
 * with an input module, and its tests place objects, a camera or the pointer before they call the
 * mapping functions. Those calls take no engine argument, so the scene has to be ready first. The
 * aspect test builds its own engines because it needs other sizes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/screen/screen_mapping.h"
#include "core/screen/canvas_width.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/input_module.h"
#include "engine/ui/rect_layout.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class ScreenMappingTest : public testing::Test {
protected:
    void Point(Vec2 pixel) { input.InjectPointer(PointerKind::Move, pixel); }
    SceneCamera& Camera(Vec3 at, Vec3 euler) {
        SceneObject& eye = world.CreateObject("eye");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(at);
        eye.GetTransform().SetEulerAngles(euler);
        return eye.AddComponent<SceneCamera>();
    }

    LogCapture log;
    TestEngine engine{1080, 1920};
    // World and input are references into the engine, and members are built in declaration order,
    // so the engine has to stay above them.
    World& world = engine.GetWorld();
    InputState& input = engine.Get().AddModule(std::make_unique<InputModule>()).State();
};

TEST_F(ScreenMappingTest, OverlayElementsMapByTheirPixelAndOthersThroughTheCamera) {
    SceneObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& inner = world.CreateObject("inner", &canvas);
    SceneObject& element = world.CreateObject("element", &inner);
    // No camera exists yet, so the canvas two levels up must be enough: 540 / 1080 and 960 / 1920
    // both give 0.5.
    element.GetTransform().SetPosition({540, 960, 0});
    EXPECT_EQ(Commonfun::ScreenPos(element.GetTransform()), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Commonfun::UIScreenPosOverlay(nullptr), Vec2(0, 0));
    EXPECT_EQ(Commonfun::UIScreenPos(nullptr), Vec2(0, 0));

    Camera({0, 0, -10}, {0, 0, 0});
    SceneObject& self = world.CreateObject("self");
    self.AddComponent<Canvas>();
    self.GetTransform().SetPosition({0, 0, 0});
    const Vec2 projected = Commonfun::ScreenPos(self.GetTransform());
    EXPECT_NEAR(projected.x, 0.5f, 1e-5)
        << "its own canvas does not count: the camera sees the origin centred";
    EXPECT_NEAR(projected.y, 0.5f, 1e-5);

    // Over the camera-seen origin, from (270, 480) on the overlay: half a canvas to the right and up.
    *CanvasWidth::width = 1080;
    *CanvasWidth::height = 1920;
    // The screen centre (540, 960) lies (270, 480) away from here, and that is what the local
    // position must gain.
    element.GetTransform().SetPosition({270, 480, 0});
    const Vec3 local = element.GetTransform().LocalPosition();
    const Vec3 over = Commonfun::GetlocalPositionOS(element.GetTransform(), self.GetTransform());
    EXPECT_NEAR(over.x, local.x + 270, 1e-2);
    EXPECT_NEAR(over.y, local.y + 480, 1e-2);
}

TEST_F(ScreenMappingTest, ThePointerMapsToShares) {
    Point({270, 1440});
    EXPECT_EQ(Commonfun::MousePosition(), Vec2(0.25f, 0.75f));
}

TEST_F(ScreenMappingTest, TargetsBehindTheCameraGoFarOffToOneSide) {
    Camera({0, 0, 0}, {0, 0, 0});
    SceneObject& ahead = world.CreateObject("ahead");
    ahead.GetTransform().SetPosition({0, 0, 10});
    const Vec3 centre = Commonfun::Pos3DToScreenPosition(&ahead.GetTransform());
    EXPECT_NEAR(centre.x, 540, 1e-2);
    EXPECT_NEAR(centre.y, 960, 1e-2) << "1920 tall on a 9:16 screen";
    EXPECT_EQ(centre.z, 0);

    SceneObject& behind = world.CreateObject("behind");
    behind.GetTransform().SetPosition({0, 0, -10});
    const float x = Commonfun::Pos3DToScreenPosition(&behind.GetTransform()).x;
    // Either sign passes: the test fixes the distance, not the side.
    EXPECT_TRUE(x == -1000000.0f || x == 1000000.0f) << x;
    EXPECT_EQ(CommonFunction::Pos3DToScreenPosition(nullptr), Vec3(0, 0, 0));
}

TEST_F(ScreenMappingTest, ThePointerRayMeetsAHorizontalPlane) {
    // A pitch of 90 degrees looks straight down and the pointer sits at the centre, so the ray
    // keeps x = 2 and z = 3 while it drops from y = 10 to the plane at y = 1.
    Camera({2, 10, 3}, {90, 0, 0});
    Point({540, 960});
    const Vec3 hit = Commonfun::GetPlaneInteractivePoint(1);
    EXPECT_NEAR(hit.x, 2, 1e-3);
    EXPECT_NEAR(hit.y, 1, 1e-3);
    EXPECT_NEAR(hit.z, 3, 1e-3);
}

TEST(ScreenHeight, IsTheAspectAgainstSixteenByNine) {
    // The expected value is height / width * 9 / 16: 2340 / 1080 is about 2.1667, which gives
    // 1.21875.
    const struct {
        int width, height;
        float expected;
    } cases[] = {{1080, 1920, 1}, {1080, 2340, 1.21875f}, {1080, 1620, 0.84375f}};
    for (const auto& c : cases) {
        TestEngine engine(c.width, c.height);
        EXPECT_NEAR(CommonFunction::ScreenHegiht(), c.expected, 1e-5) << c.height;
    }
}

}  // namespace
}  // namespace velmora
