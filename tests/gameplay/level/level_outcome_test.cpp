#include <any>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "core/layers/message_channels.h"
#include "gameplay/level/level_outcome.h"
#include "tests/gameplay/level/level_fixture.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/loading/panel_waiting.h"
#include "ui/shop/panel_purchase_items.h"

namespace velmora {
namespace {

class OutcomeTest : public LevelTest {
protected:
    OutcomeTest() {
        tables["LevelMap"] = SheetAsset("LevelMap", {{{"m_Id", "1"}, {"trueId", "1"}}});
        tables["Level"] = SheetAsset("Level", {{{"m_Id", "1"},
                                                {"m_time", "61"},
                                                {"m_Scale", "1"},
                                                {"m_targets", "62_3"},
                                                {"m_kids", ""},
                                                {"m_knums", ""},
                                                {"m_obs", ""}}});
    }
};

TEST_F(OutcomeTest, WinBanksTheLevelAndClosesTheLevelDialogs) {
    LocalData::SetLevelIndex(2);
    LocalData::Setpower(3);
    LocalData::SetTotalStar(10);
    Play("62_1");
    data.SetStar(4);
    PanelPause& pause = world.CreateObject("PanelPause").AddComponent<PanelPause>();
    PanelPurchaseItems& props = world.CreateObject("PanelPurchaseItems").AddComponent<PanelPurchaseItems>();
    Listen({EventName(HideEvent::Control), "ItemTopBarEventQuickTime"});
    Collect(62);
    EXPECT_EQ(data.gameState, GameState::win);
    EXPECT_TRUE(pause.IsClosing());
    EXPECT_TRUE(props.IsClosing());
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"Control", "ItemTopBarEventQuickTime"}));
    EXPECT_EQ(LocalData::LevelIndex(), 3);
    EXPECT_EQ(LocalData::TotalStar(), 14);
    EXPECT_EQ(LocalData::power(), 4);
    EXPECT_TRUE(Events("Energy_Get").empty());  // the refund is no reported gain
}

TEST_F(OutcomeTest, InfinitePowerSkipsTheRefund) {
    LocalData::Setpower(3);
    data.AddInfinitePower(600);
    Play("62_1");
    Collect(62);
    EXPECT_EQ(LocalData::power(), 3);
}

// The completing piece's count wins at once; the stars it brings afterwards reach the total too.
TEST_F(OutcomeTest, StarsOfTheWinningPieceAreBanked) {
    Play("62_2");
    Cell3D& piece = Piece(62);
    Collect(62);
    data.CollectData(piece);
    Collect(62);
    EXPECT_EQ(data.gameState, GameState::win);
    EXPECT_EQ(LocalData::TotalStar(), 1);
    data.CollectData(piece);
    EXPECT_EQ(data.Star(), 3);
    EXPECT_EQ(LocalData::TotalStar(), 3);
}

TEST_F(OutcomeTest, ContinuingALevelWhoseTargetsAreDoneWinsIt) {
    Timer(0);
    Play("62_1");
    data.gameState = GameState::fail;
    Collect(62);
    EXPECT_EQ(data.gameState, GameState::fail);
    data.ContinueGame();
    EXPECT_EQ(data.gameState, GameState::win);
    EXPECT_EQ(LocalData::LevelIndex(), 2);
}

TEST_F(OutcomeTest, ContinueRaisesTheTimerToHalfTheLevelTime) {
    const std::vector<std::pair<float, float>> cases = {{0, 30}, {29.5f, 30}, {40, 40}};
    for (const auto& [left, after] : cases) {
        ItemTimeSecond& timer = Timer(left);
        Play("62_3");
        data.gameState = GameState::fail;
        data.ContinueGame();
        EXPECT_FLOAT_EQ(timer._leftSecond, after) << left;
        EXPECT_EQ(data.gameState, GameState::game);
    }
}

TEST_F(OutcomeTest, TimeChangesStayWithinTheLevelTime) {
    const std::vector<std::tuple<float, float, float>> cases = {{10, 5, 15}, {10, -20, 0}, {10, 100, 60}};
    for (const auto& [left, change, after] : cases) {
        ItemTimeSecond& timer = Timer(left);
        Play("62_3", 60);
        data.DoTimeChange(change);
        EXPECT_FLOAT_EQ(timer._leftSecond, after);
    }
}

TEST_F(OutcomeTest, TimeBonusIsAStarPerStartedHalfMinute) {
    SceneObject& from = world.CreateObject("timePos");
    const std::vector<std::pair<float, int>> cases = {{0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}};
    for (const auto& [left, stars] : cases) {
        Timer(left);
        Play("62_3");
        data.m_TimePos = &from;
        data.TimeAwardStar();
        EXPECT_EQ(data.Star(), stars) << left;
    }
}

TEST_F(OutcomeTest, ForceSuccWinsWhateverIsLeft) {
    Play("62_3;7_2");
    data.ForceSucc();
    EXPECT_EQ(data.gameState, GameState::win);
    EXPECT_EQ(LocalData::LevelIndex(), 2);
    EXPECT_FALSE(data.CheckFail());
}

// The piggy test reads the raised level: with the bank opening at 5, the win of level 4 deposits.
TEST_F(OutcomeTest, PiggyDepositStartsWithTheWinBeforeItsLevel) {
    for (const auto& [level, piggy] : std::vector<std::pair<int, int>>{{3, 0}, {4, 500}}) {
        LocalData::SetPigGold(0);
        LocalData::SetLevelIndex(level);
        Play("62_1");
        Collect(62);
        EXPECT_EQ(LocalData::PigGold(), piggy) << level;
    }
    LocalData::SetPigGold(5800);
    Play("62_1");
    Collect(62);
    EXPECT_EQ(LocalData::PigGold(), 6000);
    EXPECT_EQ(data.m_showPigGold, 5800);
}

// Leaving stops the level timer, so it cannot run out and fail the level over the main menu.
TEST_F(OutcomeTest, LeavingStopsTheTimerAndClearsTheLevel) {
    Play("62_3");
    data.m_IceOn = true;
    Listen({"ItemTopBarEventQuickTime"});
    data.CleanData();
    EXPECT_EQ(Count("ItemTopBarEventQuickTime"), 1);
    EXPECT_FALSE(data.m_IceOn);
    EXPECT_TRUE(data.m_targetIds.empty());
}

// The win dialog comes 1 s after the win and counts the win toward the level chest; a level left
// before then opens no dialog over the main menu.
TEST_F(OutcomeTest, WinDialogFollowsOnlyWhileTheLevelIsOn) {
    for (const bool leave : {false, true}) {
        LocalData::SetLevelChestBoxIndex(0);
        Play("62_1");
        Collect(62);
        if (leave) data.CleanData();
        engine.RunFor(0.9);
        EXPECT_EQ(LocalData::LevelChestBoxIndex(), 0);
        engine.RunFor(0.2);
        EXPECT_EQ(LocalData::LevelChestBoxIndex(), leave ? 0 : 1);
    }
}

// Without the piggy bank the win's first blocker is released after 2 s; a win that completes a level
// chest holds its 4.5 s blocker by a key of its own, so that release leaves it up until the chest.
TEST_F(OutcomeTest, LevelChestBlockerOutlastsTheWinsFirstRelease) {
    tables["levelchest"] = SheetAsset("levelchest", {{{"m_Id", "1"},
                                                      {"m_Level", "1"},
                                                      {"m_awardList", IntList({1, 50})},
                                                      {"m_RewardsId", "LevelChest_1"}}});
    Play("62_1");
    Collect(62);
    engine.RunFor(2.2);
    EXPECT_EQ(LocalData::LevelChestBoxIndex(), 1);
    EXPECT_EQ(*PanelWaiting::Key, (std::vector<int>{kLevelChestBlockerKey}));
    EXPECT_TRUE(PanelWaiting::panel->Get() != nullptr);
}

}  // namespace
}  // namespace velmora
