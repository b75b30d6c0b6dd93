// The logical canvas on screens of several shapes, and the fitting and small widgets' edge cases.

#include <gtest/gtest.h>

#include "core/screen/canvas_width.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"
#include "ui/screen/screen_fit.h"
#include "ui/widgets/small_widgets.h"

namespace velmora {
namespace {

// Checks how a screen's shape sets the logical canvas, and how the small UI widgets act at the
// edges of their input. The canvas tests build an engine of a given screen size, put CanvasScaler
// and then CanvasWidth on a root object, and read CanvasWidth's class-wide values straight away,
// with no frame run. The widget tests share a fixture whose elements hang under one canvas; they
// fill a component's fields after adding it, then run frames or call the widget directly. The last
// test sends mouse moves through the input path instead.
struct CanvasCase {
    int width, height;
    float canvasWidth, canvasHeight, referenceWidth;
};

TEST(ScreenFitTest, TheCanvasIsWideOnScreensLessThanTwiceAsTallAsWide) {
    // The third case is the one that widens: 1536x2048 at a canvas height of 1920 gives 1920 *
    // 1536 / 2048 = 1440. The other screens stay 1080 wide and keep their own height. 1080x2160 is
    // the exact 1:2 shape, so it pins the boundary.
    for (const CanvasCase& test :
         {CanvasCase{1080, 1920, 1080, 1920, 1080}, CanvasCase{1080, 2340, 1080, 2340, 1080},
          CanvasCase{1536, 2048, 1440, 1920, 1440}, CanvasCase{1080, 2160, 1080, 2160, 1080}}) {
        TestEngine engine(test.width, test.height);
        SceneObject& root = engine.GetWorld().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        auto& scaler = root.AddComponent<CanvasScaler>();
        root.AddComponent<CanvasWidth>();
        // The width must match exactly, while the height may be off by a few float rounding steps.
        EXPECT_EQ(*CanvasWidth::width, test.canvasWidth) << test.width << "x" << test.height;
        EXPECT_FLOAT_EQ(*CanvasWidth::height, test.canvasHeight);
        EXPECT_EQ(scaler.referenceResolution.x, test.referenceWidth);
        EXPECT_FLOAT_EQ(*CanvasWidth::safeHeight, *CanvasWidth::height) << "the safe area reaches the top";
    }
}

TEST(ScreenFitTest, TheSafeAreaShortensTheSafeHeight) {
    // The engine is built from settings here so that the safe area can be given before anything
    // reads it.
    EngineSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 2520;
    // Leaves out 120 of the 2520 pixels of height. The screen is 1080 wide, like the canvas, so a
    // canvas unit is one pixel and the safe height comes out as 2400.
    settings.safeArea = {0, 0, 1080, 2400};
    Engine engine(std::move(settings));
    SceneObject& root = engine.GetWorld().CreateObject("Canvas");
    root.AddComponent<CanvasScaler>();
    root.AddComponent<CanvasWidth>();
    EXPECT_FLOAT_EQ(*CanvasWidth::safeHeight, 2400);
    EXPECT_FLOAT_EQ(*CanvasWidth::scaleHeight, 2400.0f / 2520);
}

// Members are built in the order they are declared: the log capture first, so that it covers the
// engine's start and, being destroyed last, its end too. SetUp runs after them and before each
// test body.
class WidgetsTest : public testing::Test {
protected:
    void SetUp() override { RegisterEngineComponents(); }

    // Children keep the order in which they are made, which the sibling check in the UIBatches
    // test relies on. A null parent means the canvas.
    SceneObject& Element(std::string name, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = engine.GetWorld().CreateObject(std::move(name), parent ? parent : canvas);
        object.AddComponent<RectLayout>().sizeDelta = size;
        return object;
    }

    LogCapture log;
    TestEngine engine{1536, 2048};
    // Needs the engine, so it must stay declared below it.
    SceneObject* canvas = &engine.GetWorld().CreateObject("Canvas");
};

TEST_F(WidgetsTest, TheBackgroundCoversAThreeByFourScreenAtItsSpritesAspect) {
    SceneObject& back = Element("Back", {100, 100});
    auto& image = back.AddComponent<Image>();
    image.sprite.size = {640, 1136};
    auto& fit = back.AddComponent<BackgroundFullScreen>();
    fit.m_image = &image;
    fit.m_rectTransform = back.GetComponent<RectLayout>();
    // Called by hand, because the image and the rect can be assigned only after AddComponent has
    // returned.
    fit.OnAwake();
    // 852 is 1136 * 1536 / 2048, the sprite's height times the screen's width over its height. The
    // starting 100 is replaced.
    EXPECT_FLOAT_EQ(back.GetComponent<RectLayout>()->Size().x, 852);
}

TEST_F(WidgetsTest, SizeDeltaFullOfAnUnknownTypeLeavesTheSize) {
    SceneObject& element = Element("Element", {300, 200});
    auto& fit = element.AddComponent<SizeDeltaFull>();
    fit.m_type = 3;
    fit.m_rectTransform = element.GetComponent<RectLayout>();
    // Gives the component a frame in which it could resize the element; without it the check below
    // would prove nothing.
    engine.Run();
    EXPECT_EQ(element.GetComponent<RectLayout>()->Size(), Vec2(300, 200));
}

TEST_F(WidgetsTest, AMaskLetsTouchesThroughItsHoleOnly) {
    SceneObject& mask = Element("Mask", {1536, 2048});
    SceneObject& hole = Element("Hole", {200, 200});
    hole.GetTransform().SetLocalPosition({700, 900, 0});
    mask.AddComponent<maskClickRect>().clickRect = hole.GetComponent<RectLayout>();
    const auto* filter = mask.GetComponent<maskClickRect>();
    // The point is 50 past the hole's position on both axes, within its 200 by 200. False means
    // that the mask does not take the touch, so it can reach what lies beneath.
    EXPECT_FALSE(filter->Catches({750, 950})) << "inside the hole";
    EXPECT_TRUE(filter->Catches({100, 100}));
}

TEST_F(WidgetsTest, AScrollViewHelperIgnoresPagesOutsideItsList) {
    SceneObject& view = Element("View", {400, 400});
    view.AddComponent<ScrollView>();
    auto& helper = view.AddComponent<ScrollViewHelper>();
    helper.SetPageValue({0, 0.5f, 1});
    helper.ToPage(1);
    // Taken after a valid move to the middle page, so a bad index that reset or clamped the target
    // to either end would show. With three pages, -1 and 3 are the nearest indexes outside the
    // list.
    const float target = helper.targetPos;
    helper.ToPage(-1);
    helper.ToPage(3);
    EXPECT_EQ(helper.targetPos, target);
}

TEST_F(WidgetsTest, ParentMoveUpPastTheTopLeavesNoParent) {
    SceneObject& middle = Element("Middle", {10, 10});
    SceneObject& leaf = Element("Leaf", {10, 10}, &middle);
    // More levels than there are: above the leaf stand just Middle and the canvas, so the climb
    // runs out of parents.
    leaf.AddComponent<ParentMoveUp>().layer = 5;
    engine.GetWorld().CreateObject("Hub").AddComponent<DelayFunction>();
    engine.Run(4);
    EXPECT_EQ(leaf.Parent(), nullptr);
    // The component has also removed itself once its move is done.
    EXPECT_EQ(leaf.GetComponent<ParentMoveUp>(), nullptr);
}

// A lifted element keeps its look: it takes on the scales of every level it left, and its
// placeholder, which keeps its old place, shows, hides and removes it.
TEST_F(WidgetsTest, UIBatchesLiftsAnElementAndItsPlaceholderCarriesIt) {
    engine.GetWorld().CreateObject("Hub").AddComponent<DelayFunction>();
    SceneObject& top = Element("Top", {100, 100});
    SceneObject& outer = Element("Outer", {100, 100}, &top);
    SceneObject& inner = Element("Inner", {100, 100}, &outer);
    // Before and After stand on both sides of the badge, so that index 1 can be told from a
    // placeholder put first or last.
    Element("Before", {10, 10}, &inner);
    SceneObject& badge = Element("Badge", {10, 10}, &inner);
    Element("After", {10, 10}, &inner);
    // The scales differ so that a skipped level shows: without Outer's 2 the badge would end at
    // 1.5, without Inner's 3 at 1.
    outer.GetTransform().SetLocalScale({2, 2, 1});
    inner.GetTransform().SetLocalScale({3, 3, 1});
    badge.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    UIBatches& lift = badge.AddComponent<UIBatches>();
    // Two levels up takes the badge out of Inner and Outer and puts it directly under Top.
    lift.UpDeep = 2;
    lift.isUpdateScale = true;
    engine.Run(4);

    ASSERT_EQ(badge.Parent(), &top);
    const UIBatchesBackUp* place = lift.m_BackUp.Get();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Object().Name(), "backUp(Badge)");
    EXPECT_EQ(place->Object().Parent(), &inner);
    EXPECT_EQ(place->Object().SiblingIndex(), 1) << "in the badge's old place";
    EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 3) << "0.5 times the 3 and 2 it left";

    // The badge is no longer below Inner, so it moves along only if something copies the
    // placeholder's position to it within the frame.
    inner.GetTransform().SetLocalPosition({40, -30, 0});
    engine.Run(1);
    const Vec3 at = badge.GetTransform().Position(), want = place->GetTransform().Position();
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.y, want.y, 1e-3f);

    // No frame runs between the switch and the check, so the badge must be hidden at once.
    // ActiveSelf reads its own flag, as Inner is no longer its ancestor.
    inner.SetActive(false);
    EXPECT_FALSE(badge.ActiveSelf()) << "hidden with its place";
    inner.SetActive(true);
    EXPECT_TRUE(badge.ActiveSelf());
    // A Ref turns false when its object is destroyed, whereas the plain reference would dangle
    // after the frame below.
    const Ref<SceneObject> lifted = &badge;
    engine.GetWorld().Destroy(inner);
    engine.Run(1);
    EXPECT_FALSE(lifted) << "gone with its place";
}

// The dragged element shrinks while the desktop mouse hovers over it, through the pointer path.
using MyDragTest = UiTest;

TEST_F(MyDragTest, HoveringShrinksTheElementAndLeavingRestoresIt) {
    SceneObject& canvas = MakeCanvas();
    Image& image = Picture(canvas, "Piece", {0, 0, 100, 100});
    auto& drag = image.Object().AddComponent<MyDrag>();
    // Starts a new input frame, puts the move into it and then runs the engine, so that the
    // element sees the pointer in that same frame. No button is pressed.
    const auto hover = [this](Vec2 at) {
        input.BeginFrame(0);
        input.InjectPointer(PointerKind::Move, at, 0);
        engine.Run();
    };
    // This point lies on the 100 by 100 picture; the later (300, 300) lies well off it. The shrink
    // leaves z at 1.
    hover({50, 50});
    EXPECT_EQ(drag.GetTransform().LocalScale(), Vec3(0.8f, 0.8f, 1));
    hover({300, 300});
    EXPECT_EQ(drag.GetTransform().LocalScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace velmora
