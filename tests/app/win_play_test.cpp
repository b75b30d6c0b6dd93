// Level 1 won in the real game on the roads where the win meets something else: the pause dialog
// opened while the last piece flies in, and a win that completes the level chest.

#include <gtest/gtest.h>

#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"
#include "ui/rewards/chest_panel.h"

namespace velmora {
namespace {

Data& Game() {
    return SavedGame::Game();
}

// Plays level 1 through its tutorial and the first piece of its last wave, up to the last piece,
// which is returned.
Cell3D* UpToTheLastPiece(SavedGame& play) {
    for (int step = 0; step < 2; ++step) {
        if (!PanelGuide::Ins || !play.Drop(*PanelGuide::Ins->m_targetCell.Get())) return nullptr;
        play.game->RunFor(2);
    }
    if (!play.Drop(64)) return nullptr;
    play.game->RunFor(2);
    return play.Free(64);
}

TEST(WinPlayTest, APieceThatWinsUnderThePauseDialogClosesIt) {
    LogCapture log;
    SavedGame play(0);
    play.game->RunFor(4);
    Cell3D* last = UpToTheLastPiece(play);
    ASSERT_NE(last, nullptr);
    FieldHands(*play.game).Flick(*last);
    ASSERT_TRUE(play.game->TapButton("ItemTopBar(Clone)", "Btn_Pause"));
    ASSERT_NE(play.game->Component<PanelPause>(), nullptr);
    ASSERT_EQ(Game().gameState, GameState::game) << "the pause opened while the piece was in flight";
    play.game->RunFor(1);
    EXPECT_EQ(Game().gameState, GameState::win);
    EXPECT_EQ(play.game->Component<PanelPause>(), nullptr) << "the win closed the pause";
    EXPECT_FALSE(Game().IsPausePanelOn);
}

// Without the piggy bank the win's own blocker goes after 2 s, while the chest comes a second later:
// the win dialog's buttons stay blocked until the chest has been opened.
TEST(WinPlayTest, AWinThatCompletesTheLevelChestKeepsItsButtonsBlockedUntilTheChestOpens) {
    LogCapture log;
    SavedGame play(1, {{"LevelChestBoxIndex", 4}});
    ASSERT_TRUE(play.PlayFromHome());
    Cell3D* last = UpToTheLastPiece(play);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(play.Drop(*last));
    ASSERT_EQ(Game().gameState, GameState::win);
    const int gold = Game().Gold();
    const int hints = Game().Prop1();
    play.game->RunFor(2.3);
    ASSERT_NE(play.game->Component<PanelWin>(), nullptr);
    ASSERT_TRUE(play.game->TapButton("PanelWin(Clone)", "Btn_Next"));
    play.game->RunFor(0.5);
    EXPECT_EQ(Game().gameState, GameState::win) << "Next was blocked";
    play.game->RunFor(1);
    ASSERT_NE(play.game->Component<PanelBaoxiang>(), nullptr) << "the chest opens";
    // Its button answers once the blocker has gone.
    for (double waited = 0; play.game->Find("PanelWaiting(Clone)") && waited < 5; waited += 0.25)
        play.game->RunFor(0.25);
    ASSERT_TRUE(play.game->TapButton("PanelBaoxiang(Clone)", "Btn_Get"));
    play.game->RunFor(2);
    EXPECT_EQ(Game().Gold(), gold + 100);
    EXPECT_EQ(Game().Prop1(), hints + 1);
    ASSERT_TRUE(play.game->TapButton("PanelWin(Clone)", "Btn_Next"));
    EXPECT_TRUE(play.WaitForOpening()) << "then Next plays level 2";
    EXPECT_EQ(Game().LevelIndex(), 2);
}

}  // namespace
}  // namespace velmora
