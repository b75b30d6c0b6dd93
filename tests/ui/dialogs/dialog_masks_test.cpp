// Every level dialog covers the whole screen: a touch beside its board reaches nothing below, and the
// cover keeps its size while the dialog scales open.

#include <gtest/gtest.h>

#include <functional>

#include "core/transitions/panel_transitions.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"

namespace velmora {
namespace {

// Opens four dialogs in turn above three buttons in the corners of the game layer, then taps each
// corner and expects no press to arrive. The table pairs a name, used only to label failures, with
// a function that creates and initialises the dialog. Each dialog gets its own engine, so nothing
// left open by one can shield the buttons from the next.
TEST(DialogMasksTest, EachDialogTakesEveryTouchBesideItsBoard) {
    const std::vector<std::pair<const char*, std::function<Component*()>>> dialogs{
        {"PanelWin",
         [] {
             PanelWin* made = PanelWin::Create();
             made->SetInitBar();
             return made;
         }},
        {"PanelFail",
         [] {
             PanelFail* made = PanelFail::Create();
             made->SetInit();
             return made;
         }},
        {"PanelPause",
         [] {
             PanelPause* made = PanelPause::Create();
             made->SetInit();
             return made;
         }},
        {"PanelTimeIsUp",
         [] {
             PanelTimeIsUp* made = PanelTimeIsUp::Create();
             made->SetInit();
             return made;
         }},
    };
    for (const auto& [name, open] : dialogs) {
        LogCapture log;
        DialogEngine game;
        int pressed = 0;
        for (const Vec2& anchor : {Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            SceneObject& corner = game.GetWorld().CreateObject("Corner", LayerControl::LayerGameUI.Get());
            auto& rect = corner.AddComponent<RectLayout>();
            // Anchors and pivot share one point, which pins the square into its corner: with {1,
            // 1} its centre lies 60 units in from both edges, well beside a centred board.
            rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
            rect.sizeDelta = {120, 120};
            corner.AddComponent<Image>();
            corner.AddComponent<Button>().onClick.push_back(Delegate<void()>([&pressed] { ++pressed; }));
        }
        game.Run();
        Component* dialog = open();
        ASSERT_NE(dialog, nullptr) << name;
        game.RunFor(0.6);
        for (SceneObject* corner : game.GetWorld().Find("UiRoot")->Find("LayerGameUI")->Children())
            game.Tap(*corner);
        EXPECT_EQ(pressed, 0) << name;
        // The mask is checked for null first because the next check dereferences it; a failed
        // ASSERT ends the whole test, so later dialogs are then not tried.
        const SceneObject* mask = dialog->Object().Find("Mask");
        ASSERT_NE(mask, nullptr) << name;
        EXPECT_NE(mask->GetComponent<IgnoreTransition>(), nullptr) << name;
    }
}

}  // namespace
}  // namespace velmora
