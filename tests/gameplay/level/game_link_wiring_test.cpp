/*
 * Checks the link between the game state and the platform in both directions; the LevelTest
 * fixture sets it up before each test. Readings go out through GameLink and GameRead, and values
 * set there show up in Data.
 */
#include <string>

#include "common/files/data_folder.h"
#include "content/save/local_data.h"
#include "platform/game_link.h"
#include "tests/gameplay/level/level_fixture.h"

namespace velmora {
namespace {

using GameLinkTest = LevelTest;

TEST_F(GameLinkTest, PlatformReadsTheGameState) {
    DataFolder::SetPath(folder.Path().string());
    LocalData::SetLevelIndex(7);
    LocalData::SetGold(1234);
    data.Item_2 = 4;
    data.star = 9;
    Timer(12.7f);
    const GameLink& link = Game();
    EXPECT_EQ(GameRead::LevelIndex(), 7);
    EXPECT_EQ(link.Gold(), 1234);
    EXPECT_EQ(link.ItemUses(2), 4);
    EXPECT_EQ(link.ItemUses(5), 0);
    EXPECT_EQ(link.star(), 9);
    // 12.7 s left reads as 12: the fraction is cut, not rounded.
    EXPECT_EQ(link.LeftTime(), 12);
    // No simulated time has run, so the clock still stands at the fixture's start second.
    EXPECT_EQ(GameRead::Now(), kStart);
    EXPECT_EQ(link.m_openPropLv(), (std::vector<int>{3, 5, 7, 9}));
    link.SetIsPlayVedio(true);
    EXPECT_TRUE(data.IsPlayVedio);
    link.SetPayOpenType("Home");
    EXPECT_EQ(data.PayOpenType, "Home");
    GameRead::SetInt("LocalKeyGold", 5);
    EXPECT_EQ(data.Gold(), 5);  // through the save store's memory copy
    EXPECT_FALSE(link.DeviceUniqueIdentifier().empty());
}

TEST_F(GameLinkTest, DebugBuildStopsTheReports) {
    data.IsDebug = true;
    data.SetGold(10);
    EXPECT_TRUE(Events("Coins_Use").empty());
}

TEST_F(GameLinkTest, LosingFocusReportsTheTimeAway) {
    // The gain and the loss of focus together give one report.
    data.OnApplicationFocus(true);
    data.OnApplicationFocus(false);
    EXPECT_EQ(Events("Leave_Game").size(), 1u);
}

}  // namespace
}  // namespace velmora
