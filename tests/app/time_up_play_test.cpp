// The level timer in the real game: its text under the level-time label, the time running out with the
// fail dialog and its two revives, a piece dropped in after the time ran out, and a level left in its
// last seconds.

#include <gtest/gtest.h>

#include "content/save/local_data.h"
#include "engine/scene/time.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/labels/value_labels.h"

namespace velmora {
namespace {

Data& Game() {
    return SavedGame::Game();
}

// Runs the level until its timer has run out and the fail dialog shows.
void RunOut(SavedGame& play) {
    play.game->RunFor(SavedGame::LeftSeconds() + 1.5);
    ASSERT_NE(play.game->Component<PanelFail>(), nullptr) << "the time ran out";
    EXPECT_EQ(Game().gameState, GameState::fail);
}

// Watches the revive video to its end and closes it.
void WatchVideo(SavedGame& play) {
    ASSERT_TRUE(play.game->TapButton("PanelFail(Clone)", "Btn_AdContinue"));
    play.game->RunFor(0.5);
    EXPECT_EQ(Time::TimeScale(), 0) << "the video holds the game";
    play.game->RunFor(3.5);
    ASSERT_TRUE(play.game->CloseAdvert());
    play.game->RunFor(0.5);
}

// The level-time label sits on the text the timer writes; a change of the level time reaching it must
// not overwrite the countdown, which goes on underneath.
TEST(TimeUpPlayTest, TheLevelTimeLabelLeavesTheCountdownToTheTimer) {
    LogCapture log;
    SavedGame play(6);
    ASSERT_TRUE(play.PlayFromHome());
    GameSession& game = *play.game;
    const ItemUpdataLevelTime* label = game.Component<ItemUpdataLevelTime>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->m_text.Get(), nullptr);
    EXPECT_EQ(label->m_text.Get(), ItemTopBar::i->time.Get()) << "the label is on the timer's text";
    const std::string shown = label->m_text->text;
    EXPECT_NE(shown, "00:00") << "the timer has written the level time";

    DispathMethod::dispathEvent("ItemUpdataLevelTimeUpdata");
    EXPECT_EQ(label->m_text->text, shown);
    game.RunFor(2);
    EXPECT_NE(label->m_text->text, shown) << "the countdown goes on";
    EXPECT_EQ(label->m_text->text.size(), shown.size());
}

TEST(TimeUpPlayTest, EitherReviveGivesBackHalfTheLevelTimeAndPlayGoesOn) {
    LogCapture log;
    SavedGame play(6, {{"Gold", 1000}});
    ASSERT_TRUE(play.PlayFromHome());
    GameSession& game = *play.game;
    const float half = static_cast<float>(Game().CurrLevel->m_time / 2);

    RunOut(play);
    ASSERT_TRUE(play.game->TapButton("PanelFail(Clone)", "Btn_GoldContinue"));
    EXPECT_EQ(Game().Gold(), 0) << "exactly enough gold";
    EXPECT_EQ(Game().gameState, GameState::game);
    // The stopped timer restarts from half the level time. Its first step falls at once, while the
    // level is still failed, so it is skipped: the whole half shows for the first second.
    EXPECT_EQ(SavedGame::LeftSeconds(), half);
    game.RunFor(0.9);
    EXPECT_EQ(SavedGame::LeftSeconds(), half);
    game.RunFor(0.2);
    EXPECT_EQ(SavedGame::LeftSeconds(), half - 1) << "the timer runs again";
    EXPECT_EQ(game.Component<PanelFail>(), nullptr);

    RunOut(play);
    const int revives = LocalData::resurgence();
    WatchVideo(play);
    EXPECT_EQ(LocalData::resurgence(), revives - 1);
    EXPECT_EQ(Game().gameState, GameState::game);
    EXPECT_EQ(SavedGame::LeftSeconds(), half) << "half a second after the video closed";
    EXPECT_EQ(game.Component<PanelFail>(), nullptr);
}

// The last piece of level 1 is held over the hole while the time runs out, and let go under the fail
// dialog: it counts, but the failed level is not won until it is continued.
TEST(TimeUpPlayTest, ALevelCompletedAfterItsTimeRanOutIsWonOnContinue) {
    LogCapture log;
    SavedGame play(0);
    GameSession& game = *play.game;
    game.RunFor(4);
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(PanelGuide::Ins) << step;
        ASSERT_TRUE(play.Drop(*PanelGuide::Ins->m_targetCell.Get()));
        game.RunFor(2);
    }
    ASSERT_FALSE(PanelGuide::Ins);
    ASSERT_TRUE(play.Drop(64)) << "the last wave's first piece";
    game.RunFor(2);
    Cell3D* last = play.Free(64);
    ASSERT_NE(last, nullptr);
    Vec2 at;
    ASSERT_TRUE(SavedGame::PressPoint(*last, at));
    play.Carry(at, SavedGame::OverHole(), false);
    RunOut(play);
    game.Release(SavedGame::OverHole());
    game.RunFor(1);
    EXPECT_EQ(Game().m_listTargetNow.size(), 0u) << "the piece was counted";
    EXPECT_EQ(Game().gameState, GameState::fail);

    WatchVideo(play);
    EXPECT_EQ(Game().gameState, GameState::win) << "the continue wins the completed level";
    EXPECT_EQ(Game().LevelIndex(), 2);
}

// Home pressed on the pause dialog just before the timer's last step: the timer must not run out
// while the menu comes back, and fail the level over it.
TEST(TimeUpPlayTest, ALevelLeftInItsLastSecondOpensNoFailDialogOverTheMenu) {
    LogCapture log;
    SavedGame play(6);
    ASSERT_TRUE(play.PlayFromHome());
    GameSession& game = *play.game;
    game.RunFor(SavedGame::LeftSeconds() - 2.5);
    while (SavedGame::LeftSeconds() > 1) game.Step();
    // The last step falls a second after this one. Home comes a few frames before it, so that the
    // step falls while the way home runs (the advert that Home brings holds game time until closed,
    // and the top bar with its timer goes a few frames after that).
    ASSERT_TRUE(play.game->TapButton("ItemTopBar(Clone)", "Btn_Pause"));
    game.Step(55);
    ASSERT_TRUE(play.game->TapButton("PanelPause(Clone)", "Btn_Home"));
    for (int i = 0; i < 10; ++i) {
        play.game->CloseAdvert();
        game.RunFor(0.5);
    }
    EXPECT_EQ(game.Component<PanelFail>(), nullptr);
    EXPECT_EQ(Game().gameState, GameState::main);
    EXPECT_NE(game.Find("Btn_Play"), nullptr) << "the menu is back";
}

}  // namespace
}  // namespace velmora
