/*
 * Walks the game's screens by tapping their buttons and hands a name to the picture callback once
 * each has settled. TourScreens sets the order: the menu's pages, then the panels made directly,
 * then one level played through and a next one left to run down. Tour finds a button, lets the
 * game run, checks that the expected object exists and counts what failed. One running game is
 * shared throughout, so a step starts from the screen that the step before it left.
 */
#include "tests/play/screen_tour.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/layers/layer_control.h"
#include "engine/ui/widgets.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/play/level_player.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/rewards/skin_unlock_panel.h"
#include "ui/shop/panel_special_packages.h"

namespace velmora {
namespace {

// The buttons a person could press now, named on stderr when a panel could not be opened.
void ListButtons(const SceneObject& object, std::string& into) {
    // An inactive object hides its whole branch, so the walk stops here and lists no button under
    // it.
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<Button>()) into += " " + object.Name();
    for (const SceneObject* child : object.Children()) ListButtons(*child, into);
}

class Tour {
public:
    Tour(GameSession& game, const std::function<void(const std::string&)>& shot)
        : game_(game), shot_(shot), player_(game, 1, shot) {}

    // Taps `button` (under `panel` when given) and pictures what `opens` shows `settle` seconds later.
    bool Open(std::string_view panel, std::string_view button, std::string_view opens,
              const std::string& name, double settle = 1.0) {
        bool tapped = false;
        if (panel.empty()) {
            if (SceneObject* found = game_.Find(button)) {
                game_.Tap(*found);
                tapped = true;
            }
        } else {
            tapped = player_.TapButton(panel, button);
        }
        // Time runs even after a failed tap, and the check waits for it, because a panel may need
        // some frames to appear.
        game_.RunFor(settle);
        // With an empty `opens` the tap is the only proof: "home_again" passes once Btn_Home is
        // tapped, whatever shows afterwards.
        if (!tapped || (!opens.empty() && !game_.Find(opens))) {
            // A string_view need not end in a zero byte, so its length is passed along as the
            // precision, which printf takes as an int.
            std::fprintf(stderr, "could not open %s (%.*s)\n", name.c_str(), static_cast<int>(button.size()),
                         button.data());
            std::string buttons;
            for (const SceneObject* root : game_.GetWorld().Roots()) ListButtons(*root, buttons);
            std::fprintf(stderr, "  buttons on screen:%s\n", buttons.c_str());
            ++missing_;
            return false;
        }
        shot_(name);
        return true;
    }
    // The tap's result is not looked at, so a close button that is not found adds no miss.
    void Close(std::string_view panel, std::string_view button = "Btn_Close") {
        player_.TapButton(panel, button);
        game_.RunFor(1.0);
    }
    LevelPlayer& Player() { return player_; }
    int Missing() const { return missing_; }
    void Miss() { ++missing_; }

private:
    GameSession& game_;
    // Kept by reference: the function given to the constructor must outlive the tour.
    const std::function<void(const std::string&)>& shot_;
    LevelPlayer player_;
    int missing_ = 0;
};

// Panels that no button of this game opens, shown as their openers would show them, then removed.
void ShowUnopened(GameSession& game, const std::function<void(const std::string&)>& shot) {
    // A null from Create skips the panel with no picture and no miss, as nothing here has access
    // to the tour's count.
    if (PanelSpecialPackages* offer = PanelSpecialPackages::Create(LayerControl::LayerWindowUI.Get())) {
        offer->SetInit(1);
        game.RunFor(1.0);
        shot("special_packages");
        // Removed before the next panel is made, so that the next picture does not show both.
        PanelSpecialPackages::DestroyInstance();
    }
    if (PanelTimeIsUp* timeUp = PanelTimeIsUp::Create()) {
        timeUp->SetInit();
        game.RunFor(1.0);
        shot("time_is_up");
        game.GetWorld().Destroy(timeUp->Object());
    }
    if (PanelCubeUnlock* unlock = PanelCubeUnlock::Create(LayerControl::UI3D.Get())) {
        unlock->SetInit(1);
        game.RunFor(1.0);
        shot("skin_unlock");
        PanelCubeUnlock::DestroyInstance();
    }
    game.RunFor(0.5);
}

}  // namespace

int TourScreens(GameSession& game, const std::function<void(const std::string&)>& shot) {
    Tour tour(game, shot);
    game.RunFor(2);
    shot("home");
    if (tour.Open("", "Btn_Shop", "PanelShop(Clone)", "shop")) {
        // A coin pack bought: what the purchase shows, then closed again.
        if (tour.Open("PanelShop(Clone)", "Btn_Get", "", "shop_bought")) game.RunFor(2);
    }
    tour.Open("", "Btn_Rank", "PanelRank(Clone)", "rank");
    tour.Open("", "Btn_Home", "", "home_again");
    if (tour.Open("", "Btn_Settings", "PanelPause(Clone)", "settings")) tour.Close("PanelPause(Clone)");
    if (tour.Open("ItemPower(Clone)", "Btn_Add", "Panellife(Clone)", "energy"))
        tour.Close("Panellife(Clone)");
    if (tour.Open("", "ItemPiggy(Clone)", "PanelPiggyBank(Clone)", "piggy_bank"))
        tour.Close("PanelPiggyBank(Clone)");
    tour.Open("", "ItemLeveChest(Clone)", "", "level_chest");
    if (tour.Open("", "ItemStarChest(Clone)", "PanelBaoxiang(Clone)", "star_chest")) {
        game.RunFor(2.5);  // every reward out
        shot("star_chest_open");
        tour.Close("PanelBaoxiang(Clone)", "Btn_Get");
    }
    ShowUnopened(game, shot);

    // A level: its pause dialog and a prop's purchase panel, then played to its win and reward panels.
    if (!tour.Open("PanelHome(Clone)", "Btn_Play", "PanelLoadingLevel(Clone)", "loading_level", 0.05))
        return tour.Missing();
    // The step before settled for only 0.05 s, to catch the loading panel while it is still up;
    // this second gives the level time to appear.
    game.RunFor(1);
    shot("level_start");
    game.RunFor(2);
    shot("level");
    if (tour.Open("", "Btn_Pause", "PanelPause(Clone)", "level_pause"))
        tour.Close("PanelPause(Clone)", "Btn_Resume");
    if (tour.Open("", "BtnTips", "PanelPurchaseItems(Clone)", "buy_props"))
        tour.Close("PanelPurchaseItems(Clone)");
    const LevelResult won = tour.Player().PlayLevel();
    // The two checks count separately: a level that is not won and never reaches its win dialog
    // adds two misses.
    if (!won.won) tour.Miss();
    if (!tour.Player().ReachWinDialog()) tour.Miss();
    // The next level left to run out of time: the time-up and fail dialogs.
    if (tour.Open("PanelWin(Clone)", "Btn_Next", "", "next_level")) {
        // Waits at most 600 game seconds, one per pass, and ends as soon as either dialog exists.
        for (int i = 0; i < 600 && !game.Find("PanelTimeIsUp(Clone)") && !game.Find("PanelFail(Clone)");
             ++i) {
            if (SceneObject* close = game.Find("Card/Close")) game.Tap(*close);
            game.RunFor(1);
        }
        if (game.Find("PanelTimeIsUp(Clone)")) {
            shot("time_is_up");
            tour.Close("PanelTimeIsUp(Clone)");
        }
        // Ten half seconds give the fail dialog up to 5 s to follow; when it is already there, no
        // time is run.
        for (int i = 0; i < 10 && !game.Find("PanelFail(Clone)"); ++i) game.RunFor(0.5);
        if (game.Find("PanelFail(Clone)")) {
            game.RunFor(1.5);  // its opening
            shot("fail");
        } else {
            std::fprintf(stderr, "the fail dialog never opened\n");
            tour.Miss();
        }
    }
    return tour.Missing();
}

}  // namespace velmora
