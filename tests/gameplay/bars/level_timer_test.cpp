/*
 * Checks the level countdown in the top bar through the event that starts it, the states that hold
 * it and the calls that change its time. The timer takes its first step at once and then one each
 * second, which is why a level of 60 shows 00:59 after a few frames. A step that falls due while
 * the level is held is skipped and not made up later. Reaching zero, by counting or by a change of
 * time, opens the fail dialog.
 */
#include <string>

#include "core/events/message_dispatcher.h"
#include "gameplay/bars/item_top_bar.h"
#include "tests/gameplay/bars/bars_fixture.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_pause.h"

namespace velmora {
namespace {

class LevelTimerTest : public BarsTest {
protected:
    void SetUp() override {
        bar = ItemTopBar::Create();
        ASSERT_NE(bar, nullptr);
        bar->SetInit();
    }
    void StartLevel(int seconds) { DispathMethod::dispathEvent("ItemTopBarEventCDTime", seconds); }
    std::string Shown() const { return bar->time->text; }
    ItemTimeSecond& Timer() const { return *bar->_timeSecond; }

    ItemTopBar* bar = nullptr;
};

TEST_F(LevelTimerTest, ShowsTheLevelTimeAtOnceAndCountsOnlyOncePlaying) {
    // The event arrives before play begins, so the full 90 seconds stay on show as 01:30 until the
    // state changes.
    Game().gameState = GameState::main;
    StartLevel(90);
    EXPECT_EQ(Shown(), "01:30");
    Run(3);
    EXPECT_EQ(Shown(), "01:30") << "steps before the level opens are skipped";
    Game().gameState = GameState::game;
    Run(1.01);
    EXPECT_EQ(Shown(), "01:29");
    EXPECT_EQ(Game().m_TimePos.Get(), bar->m_pos.Get());
}

TEST_F(LevelTimerTest, SkipsItsStepsWhileTheLevelStandsStill) {
    // Each entry switches one reason for holding the timer on or off. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct {
        const char* why;
        void (*hold)(Data&, bool);
    } holds[] = {
        {"pause dialog", [](Data& d, bool on) { d.IsPausePanelOn = on; }},
        {"special-pack dialog", [](Data& d, bool on) { d.IsSpePanelOn = on; }},
        {"tutorial", [](Data& d, bool on) { d.IsGuideNow = on; }},
        {"freeze", [](Data& d, bool on) { d.m_IceOn = on; }},
        {"not playing", [](Data& d, bool on) { d.gameState = on ? GameState::win : GameState::game; }},
    };
    for (const auto& hold : holds) {
        // Starting again at 60 makes each round independent of the one before.
        StartLevel(60);
        Run(0.05);
        EXPECT_EQ(Shown(), "00:59") << "the first step is taken at once";
        hold.hold(Game(), true);
        Run(4);
        EXPECT_EQ(Shown(), "00:59") << hold.why;
        hold.hold(Game(), false);
        // Two seconds give two steps, from 59 to 57. The four held seconds are not caught up, or
        // the text would be lower.
        Run(2);
        EXPECT_EQ(Shown(), "00:57") << hold.why;
    }
}

TEST_F(LevelTimerTest, RunningOutFailsTheLevelOnceAndStops) {
    StartLevel(3);
    // Steps at 0, 1 and 2 s take 3 down to 0, so at 1.5 s one second is left and at 2.5 s the
    // level has failed.
    Run(1.5);
    EXPECT_TRUE(world.FindAll<PanelFail>().empty());
    Run(1);
    EXPECT_EQ(world.FindAll<PanelFail>().size(), 1u) << "the fail step ran once";
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_FALSE(Timer().IsStepping());
    EXPECT_EQ(Timer().LeftTime(), 0);
}

TEST_F(LevelTimerTest, TheWinStopsTheTimerWithItsTimeStillReadable) {
    StartLevel(30);
    // Steps at 0, 1, 2, 3, 4 and 5 s make six, and 30 - 6 = 24.
    Run(5.5);
    DispathMethod::dispathEvent("ItemTopBarEventQuickTime");
    Run(5);
    EXPECT_EQ(Timer().LeftTime(), 24);
    EXPECT_EQ(Shown(), "00:24");
}

TEST_F(LevelTimerTest, ChangingTheTimeRestartsAStoppedTimerAndBelowZeroEndsIt) {
    StartLevel(20);
    Run(0.5);
    Timer().TimeChange(0.5f);
    // The value replaces the time left and is not added to it. The text drops the fraction, so
    // 10.5 reads 00:10.
    Timer().TimeChange(10.5f);
    EXPECT_EQ(Shown(), "00:10");
    Timer().StopTimeSecond();
    Timer().TimeChange(5);
    EXPECT_TRUE(Timer().IsStepping()) << "a stopped timer steps again, from at once";
    // The restarted timer steps at once, so the 5 just set already reads 4.
    Run(0.05);
    EXPECT_EQ(Shown(), "00:04");
    // A negative time is held at zero and takes the same path as running out, fail dialog
    // included.
    Timer().TimeChange(-3);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_FALSE(Timer().IsStepping());
    EXPECT_EQ(world.FindAll<PanelFail>().size(), 1u);
}

TEST_F(LevelTimerTest, TheClockPieceAddsTimeWithinTheLevelsFullTimeAndFlashes) {
    LevelInfo level;
    level.m_time = 60;
    Game().CurrLevel = &level;
    Times().m_addSecond = 10;
    // 5 + 10 gives 15, while 55 + 10 would be 65 and is cut to the level's 60 seconds.
    for (const auto& [left, expected] : {std::pair{5.0f, 15}, std::pair{55.0f, 60}}) {
        StartLevel(60);
        Timer().TimeChange(left);
        Game().DoAddTime(Times().m_addSecond);
        EXPECT_EQ(Timer().LeftTime(), expected) << left;
    }
    EXPECT_TRUE(bar->_objTx->ActiveSelf());
    // The flash is still on at 1.4 s and off by 1.6 s.
    Run(1.4);
    EXPECT_TRUE(bar->_objTx->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(bar->_objTx->ActiveSelf());
    // The level is a local of this test, so the pointer is cleared before the object goes out of
    // scope under the game state.
    Game().CurrLevel = nullptr;
}

TEST_F(LevelTimerTest, ThePauseButtonWorksOnlyOnceTheLevelIsReady) {
    Game().isHelp = false;
    bar->Btn_Pause();
    EXPECT_TRUE(world.FindAll<PanelPause>().empty());
    Game().isHelp = true;
    bar->Btn_Pause();
    EXPECT_EQ(world.FindAll<PanelPause>().size(), 1u);
}

}  // namespace
}  // namespace velmora
