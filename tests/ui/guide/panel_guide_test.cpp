// The tutorial overlay: widget steps over their buttons, drag steps over the whole box, advancing by
// message, and the window as the only place where touches get through.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/log/my_debug.h"
#include "core/screen/canvas_width.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/field_mapping.h"
#include "gameplay/field/game3d.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/local_placement.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

class PanelGuideTest : public testing::Test {
protected:
    PanelGuideTest() { *MyDebug::isLog = true; }

    // An interface button at a canvas position, counting its clicks.
    SceneObject& AddButton(const char* name, Vec2 at, SceneObject* slot) {
        SceneObject& object = game.GetWorld().CreateObject(name, slot);
        auto& rect = object.AddComponent<RectLayout>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {160, 160};
        object.AddComponent<Image>();
        object.AddComponent<Button>().onClick.push_back(
            Delegate<void()>([this, name] { clicked.push_back(name); }));
        return object;
    }
    // A piece of the play field at (x, z), made from the piece template as the level makes it.
    SceneObject& AddPiece(const char* name, float x, float z) {
        Cell3D* cell = Cell3D::Create(nullptr);
        EXPECT_NE(cell, nullptr);
        SceneObject& piece = cell->Object();
        piece.SetName(name);
        piece.GetTransform().SetPosition({x, 1.6f, z});
        return piece;
    }
    PanelGuide& Open(int step) {
        game.Run();
        PanelGuide* guide = PanelGuide::Create();
        EXPECT_NE(guide, nullptr);
        guide->SetInit(step);
        game.Run();
        return *guide;
    }
    // The window's rectangle in screen pixels.
    Rect Window(const PanelGuide& guide) const {
        const auto corners = guide.m_rect->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    LogCapture log;
    DialogEngine game;
    std::vector<std::string> clicked;
};

// A drag step ends the guide (the drop of its piece opens what follows), and a prop step leads only
// to other prop steps, each ended by a press: so every chain ends, and none waits for a piece.
TEST_F(PanelGuideTest, EveryStepHasARowAndEveryChainEndsOnAPress) {
    constexpr std::array<int, 5> kDragSteps{1, 6, 7, 8, 9};
    for (const GuideInfo* row : GuideInfo::GetAllInfo(1)) {
        EXPECT_FALSE(row->target.empty()) << row->m_Id;
        const bool drag = std::ranges::find(kDragSteps, row->m_Id) != kDragSteps.end();
        if (drag) {
            EXPECT_EQ(GuideInfo::GetInfoById(row->next), nullptr) << "drag step " << row->m_Id;
        }
        int hops = 0;
        for (const GuideInfo* at = GuideInfo::GetInfoById(row->next); at && hops < 10;
             at = GuideInfo::GetInfoById(at->next), ++hops) {
            EXPECT_EQ(std::ranges::find(kDragSteps, at->m_Id), kDragSteps.end())
                << row->m_Id << " -> " << at->m_Id;
            EXPECT_TRUE(at->target.starts_with("Btn")) << at->m_Id << " is ended by a press";
        }
        EXPECT_LT(hops, 10) << "step " << row->m_Id << " leads round in a circle";
    }
    for (int step = 1; step <= 9; ++step) ASSERT_NE(GuideInfo::GetInfoById(step), nullptr) << step;
    const std::map<int, std::string> pieces{
        {1, "62_0"}, {9, "63_0"}, {6, "1001_0"}, {7, "1002_0"}, {8, "1003_0"}};
    for (const auto& [step, target] : pieces) EXPECT_EQ(GuideInfo::GetInfoById(step)->target, target) << step;
    std::set<std::string> buttons;
    for (int step = 2; step <= 5; ++step) buttons.insert(GuideInfo::GetInfoById(step)->target);
    EXPECT_EQ(buttons.size(), 4u) << "each prop step names its own button";
}

TEST_F(PanelGuideTest, AWidgetStepFramesItsButtonAndOnlyItTakesTouches) {
    SceneObject& tips = AddButton("BtnTips", {200, -760}, LayerControl::LayerGameUI.Get());
    AddButton("BtnPause", {-420, 860}, LayerControl::LayerWindowUI.Get());
    MessageProbe shown("TestGuideShown");
    PanelGuide& guide = Open(3);
    EXPECT_TRUE(Data::i()->IsGuideNow);
    EXPECT_EQ(guide.m_info, GuideInfo::GetInfoById(3));
    EXPECT_EQ(guide.m_rect->Size(), guide.m_info->size);
    const Rect window = Window(guide);
    const auto target = tips.GetComponent<RectLayout>()->WorldCorners();
    // The row's offset moves the window off the button's middle, in canvas units.
    const float perUnit = window.width / guide.m_info->size.x;
    const Vec2 centre = (target[0] + target[2]) * 0.5f + guide.m_info->offset * perUnit;
    EXPECT_NEAR(window.x + window.width / 2, centre.x, 1);
    EXPECT_NEAR(window.y + window.height / 2, centre.y, 1);
    EXPECT_EQ(guide.des->text, guide.m_info->des);

    game.Tap(*game.GetWorld().Find("BtnPause"));
    EXPECT_TRUE(clicked.empty()) << "the mask keeps the pause button from being pressed";
    game.Tap(tips);
    EXPECT_EQ(clicked, std::vector<std::string>{"BtnTips"});
}

// The shades are sized from the canvas at their first frame: together with the window they cover the
// whole screen, with no point left undimmed and none dimmed inside the window.
TEST_F(PanelGuideTest, TheShadesDimTheWholeScreenButTheWindow) {
    AddButton("BtnTips", {200, -760}, LayerControl::LayerGameUI.Get());
    PanelGuide& guide = Open(3);
    std::vector<const RectLayout*> shades;
    for (const char* name : {"ShadeTop", "ShadeBottom", "ShadeLeft", "ShadeRight"}) {
        const SceneObject* shade = guide.m_rect->Object().Find(name);
        ASSERT_NE(shade, nullptr) << name;
        shades.push_back(shade->GetComponent<RectLayout>());
    }
    const auto inside = [](const RectLayout& rect, Vec2 point) {
        const auto corners = rect.WorldCorners();
        return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y &&
               point.y < corners[2].y;
    };
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 20; ++j) {
            const Vec2 point{screen.x * (0.01f + 0.98f * static_cast<float>(i) / 20),
                             screen.y * (0.01f + 0.98f * static_cast<float>(j) / 20)};
            const bool open = inside(*guide.m_rect, point);
            const auto dims = [&](const RectLayout* shade) { return inside(*shade, point); };
            EXPECT_EQ(std::ranges::count_if(shades, dims), open ? 0 : 1) << point.x << ", " << point.y;
        }
    }
}

TEST_F(PanelGuideTest, AWidgetStepWithoutItsButtonChangesNothing) {
    PanelGuide& guide = Open(4);
    EXPECT_EQ(log.Count("指令找不到目标BtnBack"), 1);
    EXPECT_TRUE(guide.Object().ActiveSelf());
    EXPECT_EQ(guide.des->text, "");
}

TEST_F(PanelGuideTest, AWrongKeyKeepsTheStepAndNoKeyEndsTheGuide) {
    AddButton("BtnTips", {200, -760}, LayerControl::LayerGameUI.Get());
    PanelGuide& guide = Open(3);
    DispathMethod::dispathEvent(PanelGuide::EventNext, std::string("not the key"));
    game.Run();
    EXPECT_TRUE(PanelGuide::Ins);
    EXPECT_EQ(guide.m_info, GuideInfo::GetInfoById(3));
    DispathMethod::dispathEvent(PanelGuide::EventNext);
    game.Run();
    EXPECT_FALSE(PanelGuide::Ins);
    EXPECT_FALSE(Data::i()->IsGuideNow);
    EXPECT_TRUE(game.GetWorld().FindAll<PanelGuide>().empty());
}

TEST_F(PanelGuideTest, AStepWithoutARowEndsTheGuide) {
    Open(42);
    EXPECT_FALSE(PanelGuide::Ins);
    EXPECT_FALSE(Data::i()->IsGuideNow);
}

// The drag steps' window frames the play area: the field's width of 7.6 and the box's depth, in
// canvas units, on a phone-shaped screen and on a wide one.
TEST_F(PanelGuideTest, TheDragWindowIsSizedToThePlayArea) {
    Data& data = *Data::i();
    SceneObject& box = game.GetWorld().CreateObject("Game3D");
    Game3D& field = box.AddComponent<Game3D>();
    // The box's half width as the camera fit leaves it: inside the play area on 9:16 and 9:21, wider
    // than it on a square screen, where the window must take in the whole box.
    struct Shape {
        float width, height, halfBox, windowUnits;
    };
    for (const Shape& shape :
         {Shape{8.6f, 15.3f, 3.3f, 7.6f}, Shape{12, 21, 3.3f, 7.6f}, Shape{15.3f, 15.3f, 5.5f, 11}}) {
        data.m_gameWidth = shape.width;
        data.m_gameHeight = shape.height;
        data.Max_x = shape.halfBox;
        field.m_gameLeftHeigth = shape.height - 7.6f;
        SceneObject& piece = AddPiece("62_0", 0, 0);
        PanelGuide& guide = Open(1);
        const Vec2 size = guide.m_rect->Size();
        EXPECT_NEAR(size.x, shape.windowUnits / shape.width * *CanvasWidth::width, 0.01f) << shape.width;
        EXPECT_NEAR(size.y, field.m_gameLeftHeigth / shape.height * *CanvasWidth::height, 0.01f)
            << shape.width;
        World::Current().Destroy(guide.Object());
        World::Current().Destroy(piece);
        game.Run();
    }
}

TEST_F(PanelGuideTest, TheFirstDragStepPutsItsTextAtTheMarkedPlace) {
    AddPiece("62_0", 0, 0);
    SceneObject& mark = game.GetWorld().CreateObject("guidetargetPos", LayerControl::Overlay.Get());
    mark.GetTransform().SetLocalPosition({0, 0, 0});
    game.Run();
    mark.GetTransform().SetPosition({300, 700, 0});
    PanelGuide& guide = Open(1);
    const Vec3 text = guide.desPos->GetTransform().Position();
    EXPECT_NEAR(text.x, 300, 1);
    EXPECT_NEAR(text.y, 700, 1);
    EXPECT_TRUE(guide._objJt->ActiveSelf());
}

TEST_F(PanelGuideTest, TheFingerSlidesFromThePieceAndStartsAgainFromWhereItLies) {
    Data& data = *Data::i();
    data.m_gameWidth = 8.6f;
    data.m_gameHeight = 19;
    data.Max_z = 5.7f;
    SceneObject& piece = AddPiece("1001_0", 1, 2);
    PanelGuide& guide = Open(6);
    SceneObject& finger = guide.m_finger->Object();
    const Vec3 start = dialogs::LocalOf(finger);
    EXPECT_NEAR(start.x, Commonfun::GetUIPostionByGamePos({1, 2, 0}).x + 50, 1);
    EXPECT_TRUE(finger.ActiveSelf());
    game.RunFor(0.9);
    EXPECT_NEAR(dialogs::LocalOf(finger).y, start.y, 1) << "it waits a second over the piece first";

    piece.GetTransform().SetPosition({-1, 1.6f, 2});
    // Without the hole in place the slide is short; the cycle then comes back to the piece.
    game.RunFor(3);
    EXPECT_NEAR(dialogs::LocalOf(finger).x, Commonfun::GetUIPostionByGamePos({-1, 2, 0}).x + 50, 1);
}

}  // namespace
}  // namespace velmora
