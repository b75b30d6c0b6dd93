/*
 * Covers the change between the main menu and a level while a list of steps runs behind its bar.
 * The stepped base drives the ticks and calls `End` after the last one, and the event hooks hold
 * the banner back for as long as the screen is registered. `EntryHome` is the way back from a
 * level: it resets the level state, makes the screen and the menu, and leaves the removal of the
 * level interface to the steps.
 */
#include "ui/loading/panel_loading_level.h"

#include "core/layers/layer_control.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/cylinder_code.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {

void PanelLoadingLevel::Describe(TypeBuilder<PanelLoadingLevel>& type) {
    DescribeLoading(type);
}

PanelLoadingLevel* PanelLoadingLevel::Create() {
    return Instantiate(LayerControl::Loading);
}

void PanelLoadingLevel::RegistEvent() {
    // The base call subscribes to the "Control" message, which takes the screen away once an
    // entered level is whole. Without it a screen waiting for that level would stay up.
    SteppedLoading::RegistEvent();
    Fun::BannerlessScreen(true);
}

void PanelLoadingLevel::RemoveEvent() {
    SteppedLoading::RemoveEvent();
    Fun::BannerlessScreen(false);
}

void PanelLoadingLevel::OnUpdate() {
    if (auto* group = Object().GetComponent<CanvasGroup>()) group->alpha = Fun::FullScreenAdShows() ? 0 : 1;
}

void PanelLoadingLevel::End() {
    // The ticks stop one short of `loopTime`: four steps make 12 ticks and the last one shows
    // 11/12, so the bar is filled here.
    Commonfun::SetFillAmount(I_Progress, 1);
    Leave(0.3f);
}

void PanelLoadingLevel::EntryHome() {
    // This comes first because it takes the state out of `game`. `Leave` then does not take the
    // closing level for one being built, and the screen goes after its 0.3 s.
    Singleton<Data>::i()->CleanData();
    if (Game3D* box = Game3D::i.Get()) box->LevaeGame();
    PanelLoadingLevel* screen = Create();
    PanelMainScrollView* menu = PanelMainScrollView::Create();
    // At three ticks a step these run at ticks 0, 3, 6 and 9, so the menu is filled after the
    // level's parts have been told to go. Without a menu the last slot is empty and the ticking
    // passes over it.
    std::vector<Delegate<void()>> steps{
        [] { ItemBottomBar::DestroyInstance(); },
        [] { CylinderCode::DestroyInstance(); },
        [] { ItemTopBar::DestroyInstance(); },
        menu ? Delegate<void()>(menu, &PanelMainScrollView::SetInit) : Delegate<void()>(),
    };
    if (screen) {
        screen->SetInit(std::move(steps));
        return;
    }
    // Without the screen's template the way home still has to be taken.
    for (const Delegate<void()>& step : steps) step();
}

}  // namespace velmora
