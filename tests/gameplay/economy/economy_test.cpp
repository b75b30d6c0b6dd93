/*
 * Exercises Data's bookkeeping for gold, props, power, stars, chests, game days and shop grants.
 * Tests put a starting state into LocalData or the tables sheets, call Data or Fun, then read back
 * the stored value, the reported events and the messages sent. Where messages are counted, Listen
 * has to come before the call that sends them, while Events needs no such step. The reason in
 * commonreason is set before a setter runs, since the event's Type is taken from it. Time stands
 * at kStart until SetNow moves it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "content/tables/ShopInfo.h"
#include "platform/ads/advertising.h"
#include "tests/gameplay/level/level_fixture.h"

namespace velmora {
namespace {

using EconomyTest = LevelTest;

// Count is asked only about names given to Listen, so a message that a test counts through this
// list must stay in it.
const std::vector<std::string> kValueMessages = {
    "ItemUpdataGoldUpdata",      "ItemUpdataPowerUpdata", "ItemUpdataTipsUpdata",
    "ItemUpdataBackUpdata",      "ItemUpdataProp3Updata", "ItemUpdataTotalStarUpdata",
    "ItemUpdataPowerTimeUpdata", "ItemUpdataGiftTime",    "ShopPaySucc"};

// Going from 100 to an asked -50 stores 0 but reports -50 - 100 = -150, not the 100 coins really
// taken.
TEST_F(EconomyTest, GoldReportsTheAskedChangeAndStoresNoNegative) {
    Listen(kValueMessages);
    data.SetGold(300);  // the stored default: nothing happens
    EXPECT_TRUE(Events("Coins_Get").empty());
    LocalData::SetGold(100);
    data.commonreason = reason::PropConsume;
    data.SetGold(-50);
    EXPECT_EQ(data.Gold(), 0);
    const std::vector<Json> used = Events("Coins_Use");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["CoinNum"], -150);
    EXPECT_EQ(used[0]["Type"], "PropConsume");
    // The roll needs engine time to send its message, so the count is read after 0.8 s.
    engine.RunFor(0.8);
    EXPECT_GE(Count("ItemUpdataGoldUpdata"), 1);  // the roll
    EXPECT_TRUE(Events("Coins_Get").empty());
}

// The hint prop reports before its label message, the other two after it; each sends its message
// even when the stock stays.
TEST_F(EconomyTest, PropSettersReportAndAnnounceInTheirOwnOrder) {
    // One setter under test; reportsAtMessage is how many Item_Get events for that prop must
    // already exist when its message arrives, which pins the order of the two.
    struct Case {
        void (Data::*set)(int);
        std::string name;
        std::string message;
        size_t reportsAtMessage;
    };
    const std::vector<Case> cases = {{&Data::SetProp1, "Prop1", "ItemUpdataTipsUpdata", 1},
                                     {&Data::SetProp2, "Prop2", "ItemUpdataBackUpdata", 0},
                                     {&Data::SetProp3, "Prop3", "ItemUpdataProp3Updata", 0}};
    for (const Case& c : cases) {
        // 99 cannot be a real count here, so it marks a handler that was not reached.
        size_t seen = 99;
        DispathMethod::registerEvent(c.message, DispathMethod::MethodDelgate([&](const std::any&) {
                                         size_t count = 0;
                                         for (const Json& event : Events("Item_Get"))
                                             count += event["ItemType"] == c.name;
                                         seen = count;
                                     }));
        // Set again for each prop, because the reason does not last: the later drop to -1 is
        // expected to report "Level" instead.
        data.commonreason = reason::GoldBuy;
        (data.*c.set)(5);
        EXPECT_EQ(seen, c.reportsAtMessage) << c.name;
        // Back to the marker, so that the second, unchanged call has to reach the handler by
        // itself.
        seen = 99;
        (data.*c.set)(5);
        EXPECT_NE(seen, 99u) << c.name << " announces an unchanged stock";
        (data.*c.set)(-1);
    }
    const std::vector<Json> got = Events("Item_Get");
    // One gain for each prop: the repeated 5 changes nothing and must add no event. The first gain
    // is 5 - 3 = 2 from the starting stock of 3.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]["ItemNum"], 2);
    EXPECT_EQ(got[0]["Num"], 5);
    EXPECT_EQ(got[0]["Type"], "GoldBuy");
    const std::vector<Json> used = Events("Item_Use");
    ASSERT_EQ(used.size(), 3u);
    // The asked change again, -1 - 5 = -6, although the stock stops at 0.
    EXPECT_EQ(used[2]["ItemNum"], -6);
    EXPECT_EQ(used[2]["Num"], 0);
    EXPECT_EQ(used[2]["Type"], "Level");
    EXPECT_EQ(data.Prop3(), 0);
}

// The ceiling is 5 and a refill period is 60 s; a powerTime of 0 means that no refill is pending.
TEST_F(EconomyTest, PowerAboveTheCeilingStopsTheRefillAndOnlyADropBelowStartsOne) {
    LocalData::Setpower(4);
    LocalData::SetpowerTime(kStart + 10);
    data.commonreason = reason::AdAward;
    data.SetPower(7);
    EXPECT_EQ(data.Power(), 7);
    EXPECT_EQ(LocalData::powerTime(), 0);
    ASSERT_EQ(Events("Energy_Get").size(), 1u);
    EXPECT_EQ(Events("Energy_Get")[0]["Delta"], 3);
    // From 7 to 6 is a loss but still above 5, so no refill starts; the next drop to 4 sets one
    // due a full period from now.
    data.SetPower(6);
    EXPECT_EQ(LocalData::powerTime(), 0);
    data.SetPower(4);
    EXPECT_EQ(LocalData::powerTime(), kStart + 60);
    EXPECT_EQ(Events("Energy_Use").size(), 2u);
}

// The asked value is -1, yet the stock stays 0 and no use is reported; the message still goes out
// so that listeners can refresh.
TEST_F(EconomyTest, FreeLevelStartAtNoPowerStoresZeroAndReportsNothing) {
    LocalData::Setpower(0);
    LocalData::SetisfreePower(true);
    data.commonreason = reason::LevelUsed;
    Listen({"ItemUpdataPowerUpdata"});
    data.SetPower(data.Power() - 1);
    EXPECT_EQ(data.Power(), 0);
    EXPECT_TRUE(Events("Energy_Use").empty());
    EXPECT_EQ(Count("ItemUpdataPowerUpdata"), 1);
}

// The second hour is added to the end of the first, not to the present moment, giving kStart +
// 7200. While it lasts, SetPower(2) neither changes the 5 stored nor sends a message.
TEST_F(EconomyTest, InfinitePowerExtendsAndIgnoresDrops) {
    data.AddInfinitePower(3600);
    data.AddInfinitePower(3600);
    EXPECT_EQ(LocalData::InfinitePower(), kStart + 7200);
    EXPECT_TRUE(data.isfreePower());
    EXPECT_EQ(data.PowerDes(), "∞");
    Listen({"ItemUpdataPowerUpdata"});
    data.SetPower(2);
    EXPECT_EQ(data.Power(), 5);
    EXPECT_EQ(Count("ItemUpdataPowerUpdata"), 0);
    // The end moment itself no longer counts as infinite.
    SetNow(kStart + 7200);
    EXPECT_FALSE(data.isInfinitePower());
}

// A due moment that has passed yields one point, plus one for each further whole 60 s.
TEST_F(EconomyTest, TickRefillsWholePeriodsAndStopsAtTheCeiling) {
    LocalData::Setpower(1);
    LocalData::SetpowerTime(kStart - 100);
    Listen(kValueMessages);
    data.OnCountDown();
    EXPECT_EQ(data.Power(), 3);  // 100 div 60 + 1
    // The next moment counts from now; the 40 s left over from 100 s are not carried, which would
    // have given kStart + 20.
    EXPECT_EQ(LocalData::powerTime(), kStart + 60);
    EXPECT_EQ(Events("Energy_Get")[0]["Type"], "NatureRecovery");

    // 140 s past the due moment would yield 140 div 60 + 1 = 3 points, but 3 + 3 is cut to the
    // ceiling of 5 and the refill stops.
    SetNow(kStart + 200);
    data.OnCountDown();
    EXPECT_EQ(data.Power(), 5);
    EXPECT_EQ(LocalData::powerTime(), 0);
    EXPECT_EQ(Count("ItemUpdataPowerTimeUpdata"), 2);
    EXPECT_EQ(Count("ItemUpdataGiftTime"), 2);
    data.OnCountDown();
    EXPECT_EQ(data.Power(), 5);
    EXPECT_EQ(data.PowerTimeDes(), "full");
}

// Four ticks, one second counted: the others fall under the pause panel, the special panel and the
// fail state.
TEST_F(EconomyTest, LevelDurationCountsOnlyWhileThePlayIsOn) {
    data.gameState = GameState::game;
    data.OnCountDown();
    data.IsPausePanelOn = true;
    data.OnCountDown();
    data.IsPausePanelOn = false;
    data.IsSpePanelOn = true;
    data.OnCountDown();
    data.IsSpePanelOn = false;
    data.gameState = GameState::fail;
    data.OnCountDown();
    EXPECT_EQ(data.levelDuration, 1);
}

// Id 1 is gold and id 2 is Prop1, so 300 + 2 x 50 = 400 and 3 + 2 x 1 = 5. Doubling must not write
// into the caller's list, or a second use of it would double again.
TEST_F(EconomyTest, DoubledAwardGrantsTwiceAndLeavesTheListAlone) {
    std::vector<MatInfo> list(2);
    list[0].m_Id = 1;
    list[0].count = 50;
    list[1].m_Id = 2;
    list[1].count = 1;
    data.Award(list, true, reason::BoxAward);
    EXPECT_EQ(data.Gold(), 400);
    EXPECT_EQ(data.Prop1(), 5);
    EXPECT_EQ(list[0].count, 50);
    EXPECT_EQ(list[1].count, 1);
    ASSERT_EQ(Events("Coins_Get").size(), 1u);
    EXPECT_EQ(Events("Coins_Get")[0]["Type"], "BoxAward");
    EXPECT_EQ(Events("Item_Get")[0]["Type"], "BoxAward");
}

// Both the doubling and the additions have to stop at the int maximum instead of wrapping to a
// negative value.
TEST_F(EconomyTest, AmountsNeverOverflow) {
    LocalData::SetGold(std::numeric_limits<int>::max() - 10);
    std::vector<MatInfo> list(1);
    list[0].m_Id = 1;
    list[0].count = std::numeric_limits<int>::max();
    data.Award(list, true, reason::Stores);
    EXPECT_EQ(data.Gold(), std::numeric_limits<int>::max());
    data.AddInfinitePower(std::numeric_limits<int>::max());
    EXPECT_EQ(LocalData::InfinitePower(), std::numeric_limits<int>::max());
}

// m_Level holds running totals, so a chest's size is the gap to the row before: 3 for the first, 8
// - 3 = 5 for the second.
TEST_F(EconomyTest, LevelChestStepsFollowTheTable) {
    tables["levelchest"] = SheetAsset(
        "levelchest", {{{"m_Id", "1"}, {"m_Level", "3"}, {"m_awardList", ""}, {"m_RewardsId", "a"}},
                       {{"m_Id", "2"}, {"m_Level", "8"}, {"m_awardList", ""}, {"m_RewardsId", "b"}}});
    struct Case {
        int index, progress, size;
        float fill;
        bool due;
    };
    // A chest is due one step before its size is reached: index 2 is 2 of 3, and index 7 is 7 - 3
    // = 4 of 5.
    const std::vector<Case> cases = {{0, 0, 3, 0, false},
                                     {2, 2, 3, 2.0f / 3, true},
                                     {3, 0, 5, 0, false},
                                     {5, 2, 5, 0.4f, false},
                                     {7, 4, 5, 0.8f, true}};
    for (const Case& c : cases) {
        data.SetLevelChestBoxIndex(c.index);
        EXPECT_EQ(data.LevelBoxValue1(), c.progress) << c.index;
        EXPECT_EQ(data.LevelBoxValue2(), c.size) << c.index;
        EXPECT_FLOAT_EQ(data.LevelBoxDesBar(), c.fill) << c.index;
        EXPECT_EQ(data.isReadyLevelChestBox(), c.due) << c.index;
    }
    // Beyond the last row the size is 0 and the progress is the whole index, so the fill is a
    // float division by zero, which gives infinity.
    data.SetLevelChestBoxIndex(8);
    EXPECT_EQ(data.LevelBoxValue1(), 8);
    EXPECT_EQ(data.LevelBoxValue2(), 0);
    EXPECT_TRUE(std::isinf(data.LevelBoxDesBar()));
    EXPECT_EQ(data.LevelBoxDes(), "8/0");
}

// The chest gets the change in the total, not the total: 2 + 3 = 5.
TEST_F(EconomyTest, TotalStarChangesCarryIntoTheStarChest) {
    tables["starchest"] = SheetAsset(
        "starchest", {{{"m_Id", "1"}, {"m_Star", "20"}, {"m_awardList", ""}, {"m_CommodityItem", "s"}}});
    LocalData::SetStarChestBoxStar(2);
    data.SetTotalStar(3);
    EXPECT_EQ(LocalData::StarChestBoxStar(), 5);
    EXPECT_EQ(data.StarChestBoxStarDes(), "5/20");
    EXPECT_FLOAT_EQ(data.StarChestBoxStarBar(), 0.25f);
    // The asked change of -7 - 3 = -10 is carried, so the chest falls from 5 to its floor of 0;
    // the total's real loss of 3 would have left 2.
    data.SetTotalStar(-7);
    EXPECT_EQ(LocalData::StarChestBoxStar(), 0);
    EXPECT_EQ(data.TotalStar(), 0);
    // 25 of 20 makes the chest ready, and the bar is held at 1 instead of 1.25.
    LocalData::SetStarChestBoxStar(25);
    EXPECT_TRUE(data.isGetStarChest());
    EXPECT_FLOAT_EQ(data.StarChestBoxStarBar(), 1);
}

// Days are counted by calendar, not by elapsed time: launched 60 s before midnight, the game is on
// day 2 a minute later.
TEST_F(EconomyTest, GameDaysChangeAtMidnightUtc) {
    const int midnight = kStart - kStart % 86400;
    LocalData::SetLaunchTime(midnight - 60);
    SetNow(midnight - 1);
    EXPECT_EQ(data.GameDay(), 1);
    EXPECT_TRUE(data.isNewUsed());
    SetNow(midnight);
    EXPECT_EQ(data.GameDay(), 2);
    // The cleared flag holds for the current day and reads true again from the next midnight.
    data.SetDayFirstBegin(false);
    EXPECT_FALSE(data.DayFirstBegin());
    SetNow(midnight + 86400);
    EXPECT_TRUE(data.DayFirstBegin());
}

// The second call must add nothing, so three events remain, one for each prop.
TEST_F(EconomyTest, FirstLaunchReportsTheStartingStocksOnce) {
    data.SendFirstData();
    data.SendFirstData();
    // Events are read after 1.1 s so that reports sent with a delay are counted, including a wrong
    // second set.
    engine.RunFor(1.1);
    const std::vector<Json> got = Events("Item_Get");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2]["ItemType"], "Prop3");
    EXPECT_EQ(got[2]["Type"], "Userborn");
    EXPECT_EQ(got[2]["ItemNum"], 3);
}

// buyNum is 1, so a single grant sells the offer out and its entry object is destroyed. The gold
// goes from 300 to 300 + 120 = 420.
TEST_F(EconomyTest, ShopGrantCountsTheOfferAndRemovesItsEntryWhenSoldOut) {
    tables["Mat"] = SheetAsset(
        "Mat", {{{"m_Id", "1"}, {"m_Icon", "gold"}, {"m_Level", ""}, {"m_Count", "0"}, {"m_Note", ""}}});
    tables["ShopInfo"] = SheetAsset("ShopInfo", {{{"m_Id", "7"},
                                                  {"logType", "shop_gold"},
                                                  {"goodsContent", IntList({1, 120})},
                                                  {"buyNum", "1"},
                                                  {"price", "0.99"},
                                                  {"m_CommodityItem", "Gold_1"}}});
    ShopInfoInfo* offer = ShopInfoInfo::GetInfoById(7);
    ASSERT_NE(offer, nullptr);
    SceneObject& entry = world.CreateObject("entry");
    Listen({"ShopPaySucc"});
    Fun::PaySucceed(&entry, offer, "order-1", "Shop");
    EXPECT_EQ(offer->purchased(), 1);
    EXPECT_TRUE(entry.IsDestroying());
    EXPECT_EQ(Count("ShopPaySucc"), 1);
    EXPECT_EQ(data.Gold(), 420);
    EXPECT_EQ(Events("Coins_Get")[0]["Type"], "Stores");
}

}  // namespace
}  // namespace velmora
