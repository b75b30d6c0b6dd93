// The developer panel in the whole game, pressed as a tester presses it: in a running level and on the
// main menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/files/text_files.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "core/log/my_debug.h"
#include "devtools/dev_assistant_gui.h"
#include "devtools/gui_touch_shield.h"
#include "devtools/reporter.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_module.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"
#include "ui/loading/panel_waiting.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/skin_unlock_panel.h"

namespace velmora {
namespace {

// The numbers are those the panel gives its groups, counted from 1; SwitchAt and GetEnable take
// them as they are.
enum Group { Switches = 1, Values, Inputs, Readouts, Screens, Animations, Sdk, AdReadiness };

// Runs a whole game on a temporary data folder and presses the panel by screen position. Start has
// to come first, as it creates the game and sets panel, which the helpers use.
class DevAssistantTest : public testing::Test {
protected:
    // A first launch plays level 1; a later one opens the menu.
    void Start(bool inLevel) {
        // Without a save the game takes this for a first launch, so a written one is what leads to
        // the menu.
        if (!inLevel) GameSession::WriteSave(data.Path(), {{"LevelIndex", 7}, {"power", 5}});
        game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path(), .debug = true});
        game->RunFor(3);
        panel = game->Component<DevAssistantGUI>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Enabled());
        ASSERT_EQ(Data::i()->gameState, inLevel ? GameState::game : GameState::main);
    }
    void TearDown() override {
        // The game goes before its input file is removed, so it cannot write the file again
        // afterwards.
        game.reset();
        std::filesystem::remove(InputFile());
    }
    std::filesystem::path InputFile() const {
        // The parts are joined as plain text with no separator added. Unless kInputFile begins
        // with one, the file lies beside the temporary folder and not in it.
        return data.Path().string() + std::string(DevAssistantGUI::kInputFile);
    }

    // Centres in the screen's bottom-up pixels.
    Vec2 SwitchAt(int group) const {
        // Switches stand half of panel->x apart, starting at the left edge with group 1, so group
        // 3 begins at exactly panel->x.
        const float left = static_cast<float>((group - 1) * panel->x / 2);
        return Flip({left + static_cast<float>(panel->w) / 5, static_cast<float>(panel->h) / 2});
    }
    Vec2 CellAt(int cell) const {
        const Rect at = panel->getPos(cell);
        return Flip({at.x + at.width / 2, at.y + at.height / 2});
    }
    // The panel measures from the top, taps from the bottom: on a screen 1920 high, a switch
    // centre 20.5 from the top is tapped at 1899.5.
    static Vec2 Flip(Vec2 topDown) { return {topDown.x, static_cast<float>(Screen::Height()) - topDown.y}; }

    void Open(int group) {
        // Tapping the switch of an open group closes it, so the tap is made only when the group is
        // closed.
        if (!panel->GetEnable(group)) game->Tap(SwitchAt(group));
        ASSERT_TRUE(panel->GetEnable(group));
        game->Step();
    }
    void Press(int cell) {
        game->Tap(CellAt(cell));
        // One more frame lets the press take effect before the test looks at the result.
        game->Step();
    }
    Data& Game() const { return *Data::i(); }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<GameSession> game;
    DevAssistantGUI* panel = nullptr;
};

TEST_F(DevAssistantTest, TheSwitchesOpenOneGroupAtATime) {
    Start(true);
    game->Tap(SwitchAt(3));
    EXPECT_TRUE(panel->GetEnable(3));
    game->Tap(SwitchAt(5));
    EXPECT_FALSE(panel->GetEnable(3));
    EXPECT_TRUE(panel->GetEnable(5));
    game->Tap(SwitchAt(5));
    for (int group = 1; group <= 8; ++group) EXPECT_FALSE(panel->GetEnable(group)) << group;
    // 1080 × 1920 without insets.
    EXPECT_EQ(panel->w, 266);
    // The numbers fit a grid of four columns: 1080 / 4 = 270 a column and 41 + 4 = 45 a row. Cell
    // 5 is thus the second cell of the second row, and a group's own controls begin at cell 4.
    EXPECT_EQ(panel->h, 41);
    EXPECT_FLOAT_EQ(panel->getPos(5).x, 270);
    EXPECT_FLOAT_EQ(panel->getPos(5).y, 45);
    EXPECT_FLOAT_EQ(panel->fontStyle, 28);
    EXPECT_FLOAT_EQ(panel->fontStyle2, 32);
}

TEST_F(DevAssistantTest, APressOnThePanelStaysWithIt) {
    Start(true);
    Open(Values);
    UiModule* ui = game->GetEngine().Module<UiModule>();
    SceneObject* hit = ui->Raycast(CellAt(4));
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->GetComponent<GuiTouchShield>(), nullptr);
    // Cell 4 * 30 opens row 30, 30 * 45 = 1350 pixels down, far below the group's last cell, 24,
    // in row 6. Hitting nothing there is fine too; only the shield must not be hit.
    SceneObject* below = ui->Raycast(CellAt(4 * 30));
    EXPECT_TRUE(!below || !below->GetComponent<GuiTouchShield>());
    // Hidden, the panel lets everything through.
    panel->isShow = false;
    game->Step();
    hit = ui->Raycast(CellAt(4));
    EXPECT_TRUE(!hit || !hit->GetComponent<GuiTouchShield>());
}

TEST_F(DevAssistantTest, TheValueButtonsChangeTheGameThroughItsSetters) {
    Start(true);
    Open(Values);
    const int level = Game().LevelIndex();
    // The step up comes before the step down, so the level does not fall below its starting value.
    Press(5);
    EXPECT_EQ(Game().LevelIndex(), level + 1);
    Press(4);
    EXPECT_EQ(Game().LevelIndex(), level);
    Press(7);
    EXPECT_EQ(Game().LevelIndex(), level + 100);
    Press(6);
    EXPECT_EQ(Game().LevelIndex(), level);

    for (const auto& [cell, shift] : {std::pair{8, -60}, {9, 60}, {10, -3600}, {11, 3600}}) {
        // Read anew for each button, so each shift is checked by itself and not as a running sum.
        const int64_t before = *NetworkTime::TimeStart;
        Press(cell);
        EXPECT_EQ(*NetworkTime::TimeStart - before, shift) << cell;
    }
    const int power = Game().Power();
    Press(12);
    EXPECT_EQ(Game().Power(), power - 1);
    Press(13);
    EXPECT_EQ(Game().Power(), power);
    const int stars = Game().TotalStar();
    Press(15);
    EXPECT_EQ(Game().TotalStar(), stars + 500);
    Press(14);
    EXPECT_EQ(Game().TotalStar(), stars);
    const int gold = Game().Gold();
    Press(17);
    EXPECT_EQ(Game().Gold(), gold + 10000);
    // Gold is booked with a reason, and the one left behind marks the change as coming from this
    // panel.
    EXPECT_EQ(Game().commonreason, reason::GM);
    Press(16);
    EXPECT_EQ(Game().Gold(), gold);
    const int props[] = {Game().Prop1(), Game().Prop2(), Game().Prop3()};
    Press(18);
    Press(19);
    Press(20);
    EXPECT_EQ(Game().Prop1(), props[0] + 10);
    EXPECT_EQ(Game().Prop2(), props[1] + 10);
    EXPECT_EQ(Game().Prop3(), props[2] + 10);
    Press(21);
    EXPECT_TRUE(Game().isInfinitePower());
    const int chest = Game().LevelChestBoxIndex();
    Press(24);
    EXPECT_EQ(Game().LevelChestBoxIndex(), chest + 1);
    Press(23);
    EXPECT_EQ(Game().LevelChestBoxIndex(), chest);
    // This button ends the level, so it has to stay the last one pressed.
    Press(22);
    game->RunFor(3);
    EXPECT_NE(Game().gameState, GameState::game);
}

TEST_F(DevAssistantTest, TheSwitchGroupOpensTheLogViewerAndFlipsTheDeveloperSwitches) {
    Start(true);
    Open(Switches);
    Press(4);
    EXPECT_TRUE(*MyDebug::isLog);
    Reporter* reporter = game->Component<Reporter>();
    ASSERT_NE(reporter, nullptr);
    Log::Info("a line for the viewer");
    game->Step();
    ASSERT_FALSE(reporter->Lines().empty());
    EXPECT_EQ(reporter->Lines().back().text, "a line for the viewer");
    const bool freePower = LocalData::isfreePower();
    Press(5);
    // The button flips the stored switch, so the test compares with the value before and not with
    // a fixed one.
    EXPECT_NE(LocalData::isfreePower(), freePower);
    const bool freeAd = LocalData::isfreeAwardAd();
    Press(6);
    EXPECT_NE(LocalData::isfreeAwardAd(), freeAd);
}

TEST_F(DevAssistantTest, TheLogViewerScrollsClearsAndCloses) {
    Start(true);
    Open(Switches);
    Press(4);
    Reporter* reporter = game->Component<Reporter>();
    ASSERT_NE(reporter, nullptr);
    // A hundred lines make sure there is something to scroll through.
    for (int line = 0; line < 100; ++line) Log::Info("line " + std::to_string(line));
    game->Step();
    // The viewer's buttons along the top of its pane, which fills the lower 40 % of the screen.
    const float pane = static_cast<float>(Screen::Height()) * 0.4f;
    const float buttonWidth = static_cast<float>(Screen::Width()) / 4;
    const auto button = [&](int slot) {
        // Four buttons share the width, so on a screen 1080 wide slot 0 is centred at 135 and slot
        // 3 at 945. The pane's top edge is at 768 from the bottom, and the tap lands 20 below it.
        return Vec2{buttonWidth * (static_cast<float>(slot) + 0.5f), pane - 20};
    };
    UiModule* ui = game->GetEngine().Module<UiModule>();
    SceneObject* hit = ui->Raycast(button(0));
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->GetComponent<GuiTouchShield>(), nullptr);
    game->Tap(button(0));
    EXPECT_GT(reporter->Scroll(), 0);
    game->Tap(button(1));
    EXPECT_EQ(reporter->Scroll(), 0);
    game->Tap(button(2));
    EXPECT_TRUE(reporter->Lines().empty());
    game->Tap(button(3));
    game->Step();
    EXPECT_EQ(game->Component<Reporter>(), nullptr);
}

TEST_F(DevAssistantTest, ReturnAndSpaceHideAndShowThePanel) {
    Start(true);
    // The second argument says whether Return follows the text, so this is a bare Return, and the
    // next call a space without one.
    game->Type("", true);
    EXPECT_FALSE(panel->isShow);
    game->Type(" ", false);
    EXPECT_TRUE(panel->isShow);
}

TEST_F(DevAssistantTest, TheInputsKeepTheirTextsAndAct) {
    Start(true);
    Open(Inputs);
    game->Tap(CellAt(9));
    game->Type("12");
    EXPECT_TRUE(panel->isShow) << "the Return that ends an edit is the field's";
    Press(11);
    EXPECT_EQ(Game().LevelChestBoxIndex(), 12);
    // The file alternates an input's cell with its text: 5 with nothing, 9 with 12, 13 with
    // nothing. The buttons that act on these inputs are two cells further on, at 7, 11 and 15.
    const std::vector<std::string> lines = Commonfun::Static_ReadTxtFormEngine(DevAssistantGUI::kInputFile);
    // In the order the inputs were drawn; the last input's empty text reads back as no line at all.
    EXPECT_EQ(lines, (std::vector<std::string>{"5", "", "9", "12", "13"}));

    game->Tap(CellAt(13));
    game->Type("x", false);
    Press(15);
    EXPECT_NE(game->Component<PanelGuide>(), nullptr);
    Press(7);
    game->RunFor(2);
    EXPECT_EQ(Game().gameState, GameState::game);
}

TEST_F(DevAssistantTest, ATruncatedInputFileLoadsItsPairs) {
    // The file has to exist before the game starts. Binary mode keeps the \r\n as written on every
    // platform; 5 and 7 form a pair, and the 9 without a text is dropped.
    std::ofstream(InputFile(), std::ios::binary) << "5\r\n7\r\n9";
    Start(true);
    EXPECT_EQ(panel->dicString, (OrderedMap<std::string, std::string>{{"5", "7"}}));
}

TEST_F(DevAssistantTest, ThePanelsIndexGroupLoadsAndListsItsIds) {
    Start(true);
    *MyDebug::isLog = true;  // the debug log's switch
    log.Clear();             // the start's own preload ends with a line of its own
    panel->StartRoutine(panel->AbccAsync());
    // The routine spreads its work over frames, so it needs a few before its result can be read.
    game->Step(5);
    ASSERT_NE(panel->loadedPrefabs, nullptr);
    EXPECT_EQ(log.Count("加载完成"), 1);
    ASSERT_FALSE(panel->loadedPrefabs->ids.empty());
    EXPECT_GE(log.Count(panel->loadedPrefabs->ids.front()), 1);
}

// Every control of every group, pressed in a level and then on the main menu: nothing may fail.
class EveryControlTest : public DevAssistantTest, public testing::WithParamInterface<bool> {};

TEST_P(EveryControlTest, EveryControlCanBePressed) {
    Start(GetParam());
    // A 0 means that the loop below presses nothing in that group. The value buttons are kept for
    // the end, since one of them leaves the level, and the inputs have buttons only at the three
    // cells listed below.
    const int buttons[] = {0, 3, 0, 0, 4, 4, 11, 0};  // buttons of groups 1 to 8
    for (int group = 1; group <= 8; ++group) {
        Open(group);
        for (int cell = 4; cell < 4 + buttons[group - 1]; ++cell) Press(cell);
        if (group == Inputs) {
            for (const int cell : {7, 11, 15}) Press(cell);
        }
        // Puts the clock back to normal speed, so that the wait below and the later groups do not
        // run at a scale left by this group's buttons.
        if (group == Sdk) Time::SetTimeScale(1);
        game->RunFor(1);
    }
    Open(Values);
    for (int cell = 4; cell < 25; ++cell) Press(cell);
    game->RunFor(6);
    EXPECT_NE(game->Component<PanelBaoxiang>(), nullptr);
    // Checked once at the end, so a failure from any press, or from the waits between them, fails
    // the test.
    EXPECT_TRUE(log.TakeFailures().empty());
}

// The parameter goes to Start as inLevel: false begins on the main menu, true in a level.
INSTANTIATE_TEST_SUITE_P(InALevelAndOnTheMenu, EveryControlTest, testing::Bool());

}  // namespace
}  // namespace velmora
