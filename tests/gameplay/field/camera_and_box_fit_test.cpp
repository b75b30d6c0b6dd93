/*
 * Checks that the camera, the box and the pointer mapping agree on one field size for differing
 * screens. FieldTest builds the scene in its constructor, runs one frame so the camera fits
 * itself, and then starts the box, so the test bodies begin with a fitted field. The camera tests
 * compare the fit with fixed numbers and with a real screen ray; the later tests cover the box's
 * walls, its restart and the conversions between pixels, field and canvas.
 */
#include <cmath>

#include "core/animation/widget_animations.h"
#include "core/screen/canvas_width.h"
#include "gameplay/field/field_mapping.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

// A screen in pixels and the fit expected for it. In these rows depth is fieldWidth x height /
// width, and maxX is half of fieldWidth less 0.4, as in 8.6 / 2 - 0.4 = 3.9.
struct Screenful {
    int width, height;
    float depth, fieldWidth, worldBase, maxX, fieldOfView;
};

class CameraFitTest : public FieldTest, public testing::WithParamInterface<Screenful> {
protected:
    // The size has to go in through the constructor, because the base fits the camera there.
    CameraFitTest() : FieldTest(GetParam().width, GetParam().height) {}
};

TEST_P(CameraFitTest, TheFieldSeenAtHeightZeroFillsTheScreen) {
    const Screenful& screen = GetParam();
    EXPECT_NEAR(data->m_gameHeight, screen.depth, 0.01);
    EXPECT_NEAR(data->m_gameWidth, screen.fieldWidth, 0.01);
    EXPECT_NEAR(data->m_worldBase, screen.worldBase, 1e-4);
    EXPECT_NEAR(data->Max_x, screen.maxX, 0.01);
    // The tangent of half the angle grows with the depth: tan 24.467 is 1.25 times tan 20 degrees,
    // just as 19.111 is 1.25 times 15.29.
    EXPECT_NEAR(camera->fieldOfView, screen.fieldOfView, 0.01);
    // The view really covers that field: the screen's corners lie on its corners at height 0.
    const Ray ray =
        camera->ScreenPointToRay({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    // Follows the ray to height 0: the distance is -origin.y / direction.y, which needs a ray that
    // is not level.
    const Vec3 corner = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    EXPECT_NEAR(corner.x, data->m_gameWidth / 2, 0.02);
    EXPECT_NEAR(corner.z, data->m_gameHeight / 2, 0.02);
}

// 9:16 is the design screen; 1080 x 2400 is narrower and keeps a width of 8.6 without a jump; 3:4
// and the exact design aspect keep the camera as the scene has it.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         testing::Values(Screenful{1080, 1920, 15.29f, 8.6f, 1, 3.9f, 40},
                                         Screenful{1080, 2400, 19.111f, 8.6f, 1.11875f, 3.9f, 48.934f},
                                         Screenful{1080, 1440, 15.29f, 11.466f, 1, 5.333f, 40},
                                         Screenful{900, 1600, 15.29f, 8.6f, 1, 3.9f, 40}));

class NarrowBoxTest : public FieldTest {
protected:
    NarrowBoxTest() : FieldTest(1080, 2400) {}
};

TEST_F(NarrowBoxTest, TheBoxFitsTheWorkedExampleOfANarrowScreen) {
    // The other lengths follow from 11.511: half of it is Max_z and the far wall, a tenth is the
    // right wall's scale, and the left wall has 0.6 more.
    EXPECT_NEAR(box->m_gameLeftHeigth, 11.511f, 1e-3);
    EXPECT_NEAR(data->Max_z, 5.756f, 1e-3);
    const Transform& left = box->m_leftPlane->GetTransform();
    EXPECT_NEAR(left.LocalScale().z, 1.751f, 1e-3);
    EXPECT_NEAR(left.Position().x, -3.7f, 1e-4);
    const Transform& right = box->m_rightPlane->GetTransform();
    EXPECT_NEAR(right.LocalScale().z, 1.151f, 1e-3);
    EXPECT_NEAR(right.Position().x, 3.7f, 1e-4);
    EXPECT_NEAR(right.Position().z, 1.36f, 1e-4);
    EXPECT_NEAR(box->m_upPlane->GetTransform().Position().z, 5.756f, 1e-3);
    // Measured from the near end at -5.756, the floor stops 1.7 further in and the hole lies 0.5
    // in, so pieces pass the floor's edge before they reach the hole.
    EXPECT_NEAR(FloorEdgeZ(), -4.056f, 1e-3);
    EXPECT_NEAR(HoleZ(), -5.256f, 1e-3);
    EXPECT_NEAR(box->m_doorPlane->GetTransform().Position().z, -5.256f, 1e-3);
    EXPECT_NEAR(box->m_planeCenter->GetTransform().LocalScale().z, 21.511f, 1e-3);
}

// The fixture has already started the box once, so leaving has a running belt scroll to remove.
// Starting twice in a row must still leave one scroll on each plane.
TEST_F(FieldTest, LeavingHidesTheFieldAndAReplayRestartsTheBeltFromStill) {
    box->LevaeGame();
    EXPECT_FALSE(box->m_objPlane->ActiveSelf());
    EXPECT_FALSE(box->m_door->Object().ActiveSelf());
    EXPECT_EQ(box->m_door->_plane1->GetComponents<AniUVOffect>().size(), 0u);
    box->StartGame();
    box->StartGame();
    EXPECT_TRUE(box->m_objPlane->ActiveSelf());
    for (const Ref<SceneObject>& plane : {box->m_door->_plane1, box->m_door->_plane2, box->m_door->_plane3})
        EXPECT_EQ(plane->GetComponents<AniUVOffect>().size(), 1u) << "a restart never stacks scrolls";
}

// The limits are set by hand to give round numbers, and no frame runs in between, so each reading
// uses the pointer just injected.
TEST_F(FieldTest, ThePointerMapsOntoTheFieldWithinItsMargins) {
    data->Max_x = 3.3f;
    data->Max_z = 3.5f;
    data->MaxBody = 1;
    data->m_gameWidth = 8.6f;
    data->m_gameHeight = 15;
    // The right edge is raw x = 4.3. One mapping holds it at 3.3 - 0.1 = 3.2, the other at 3.3 - 1
    // = 2.3, which keeps a whole MaxBody clear of the side.
    input->InjectPointer(PointerKind::Move, {1080, 960});
    EXPECT_NEAR(Commonfun::MouseWorldPosition().x, 3.2f, 1e-5);
    EXPECT_NEAR(Commonfun::MouseWorldPosition().y, 0, 1e-5);
    EXPECT_NEAR(Commonfun::DDMouseWorldPosition().x, 2.3f, 1e-5);
    input->InjectPointer(PointerKind::Move, {540, 0});
    EXPECT_NEAR(Commonfun::DDMouseWorldPosition().y, -2.3f, 1e-5)
        << "the raw -7.5 is kept at the near margin";
    EXPECT_NEAR(Commonfun::MouseWorldPosition().y, -2.7f, 1e-5) << "0.8 from the near edge";
    // A tenth of the screen from the centre each way gives 0.86 and 1.5, inside the margins and so
    // unchanged. The field's depth is returned in y, with z left at 0.
    input->InjectPointer(PointerKind::Move, {540 + 108, 960 + 192});
    const Vec3 inside = Commonfun::DDMouseWorldPosition();
    EXPECT_NEAR(inside.x, 0.86f, 1e-5);
    EXPECT_NEAR(inside.y, 1.5f, 1e-5);
    EXPECT_EQ(inside.z, 0);

    *CanvasWidth::width = 1080;
    *CanvasWidth::height = 1920;
    // 954.4 is 7.6 of the 8.6 field units, scaled to a canvas 1080 wide.
    EXPECT_NEAR(Commonfun::GetGameUIRect().x, 954.4f, 0.1);
    EXPECT_NEAR(Commonfun::GetGameUIRect().y, box->m_gameLeftHeigth / 15 * 1920, 0.01);
    // Canvas positions count from the centre, so the field's near right corner becomes half the
    // canvas each way, 540 and -960, while z passes through.
    const Vec3 canvas = Commonfun::GetUIPostionByGamePos({4.3f, -7.5f, 2});
    EXPECT_NEAR(canvas.x, 540, 1e-3);
    EXPECT_NEAR(canvas.y, -960, 1e-3);
    EXPECT_EQ(canvas.z, 2);
}

}  // namespace
}  // namespace velmora
