/*
 * Calls the game's named reporting functions and checks the events they produce: names, values and
 * the exact order of the parameters. Game state comes in through hooks that each test points at
 * its own variables, so changing a variable between two calls acts as progress in the game.
 * Results are read from the analytics records and from two kinds of Java call, one for attribution
 * and one for the social side. Several reports also keep counters or flags in the preferences, and
 * later calls depend on them.
 */
#include <gtest/gtest.h>

#include "engine/host/preferences.h"
#include "platform/analytics/game_events.h"
#include "tests/platform/platform_fixture.h"

namespace velmora {
namespace {

class GameEventsTest : public PlatformTest {
protected:
    // The hooks read the members at each call, so a test can change level or uses halfway and the
    // next report sees the new value.
    GameEventsTest() {
        Game().LevelIndex = [this] { return level; };
        Game().ItemUses = [this](int prop) { return uses[prop]; };
    }
    // The social calls, by event name.
    std::vector<std::string> SocialEvents() const {
        std::vector<std::string> names;
        for (const auto& call : JavaCalls("logAppEvent"))
            names.push_back(std::get<std::string>(call.args.at(0)));
        return names;
    }
    // The attribution calls, by event name.
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> names;
        for (const auto& call : JavaCalls("sendEvent"))
            names.push_back(std::get<std::string>(call.args.at(0)));
        return names;
    }

    int level = 3;
    // Indexed directly by the item number the hook receives, so only items 0 to 3 are valid.
    int uses[4] = {0, 0, 0, 0};
};

using Names = std::vector<std::string>;

// Starting a level does not use up its "New" state; the fail does. The order start, fail, start
// therefore gives "New", "New", "Continue ".
TEST_F(GameEventsTest, AFirstAttemptIsNewUntilItEndsThenContinue) {
    LogEventGold::Level_Start();
    LogEventGold::LevelFail();
    LogEventGold::Level_Start();
    const auto starts = Events("Level_Start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["LevelType"], "New");
    // The space at the end is part of the value sent.
    EXPECT_EQ(starts[1]["LevelType"], "Continue ");
    EXPECT_EQ(Events("Level_Fail").at(0)["LevelType"], "New") << "the flag is cleared after sending";
    EXPECT_EQ(Keys(starts[0]), (Names{"Level_ID", "LevelType", "Maxlevel", "IsNew"}));
}

TEST_F(GameEventsTest, AWinReportsTheLevelJustWonAndLeavesTheNextOneNew) {
    // The level index has already moved on when the win is reported, so the event must carry 4 - 1
    // = 3. The flag cleared is that of level 3, while level 4 keeps its default of true.
    level = 4;  // level 3 was won
    Game().star = [] { return 2; };
    LogEventGold::LevelWin();
    const Json win = Events("Level_Victory").at(0);
    EXPECT_EQ(Keys(win),
              (Names{"IsNew", "LevelType", "Level_ID", "Duration", "ModelNum", "ModelResidual",
                     "GoalResidual", "Item_1", "Item_2", "Item_3", "Item_0", "StarNum", "ComboRev"}));
    EXPECT_EQ(win["Level_ID"], 3);
    EXPECT_EQ(win["LevelType"], "New");
    EXPECT_EQ(win["StarNum"], 2);
    EXPECT_FALSE(GameRead::GetBool("GtFirst_3", true));
    EXPECT_TRUE(GameRead::GetBool("GtFirst_4", true));
    // The default of 7 would come back if the key were absent, so a 0 proves that something was
    // stored.
    EXPECT_EQ(Preferences::GetInt("GtFirst_3", 7), 0) << "stored as an integer, without a prefix";
}

TEST_F(GameEventsTest, AFailCountsHintAndMagnetUsesAndAQuitClearsTheFlag) {
    // ItemNum adds items 1 and 2 only: 2 + 1 = 3. Item 3 has four uses so that counting it by
    // mistake would give 7.
    uses[1] = 2;
    uses[2] = 1;
    uses[3] = 4;
    LogEventGold::LevelFail();
    const Json fail = Events("Level_Fail").at(0);
    EXPECT_EQ(fail["ItemNum"], 3);
    EXPECT_EQ(Keys(fail), (Names{"IsNew", "Level_ID", "Duration", "ItemNum", "LevelType", "Item_1", "Item_2",
                                 "Item_3", "Item_0", "StarNum", "ComboRev", "ModelNum", "ModelResidual"}));
    level = 5;
    // The argument is sent unchanged as LevelType, in place of the New or Continue text of the
    // other reports.
    LogEventGold::LevelQuit("1");
    const Json quit = Events("Level_Quit").at(0);
    EXPECT_EQ(quit["LevelType"], "1");
    EXPECT_EQ(Keys(quit), (Names{"Level_ID", "IsNew", "LevelType", "Duration", "Item_0", "Item_1", "Item_2",
                                 "Item_3", "ModelNum", "ModelResidual", "ComboRev", "StarNum"}));
    EXPECT_FALSE(GameRead::GetBool("GtFirst_5", true));
}

// The reward calls accept these local types because they find the fields by name. The spelling
// must match what each call reads: logType with a price for the shop row, m_logType and no price
// for the gift pack.
struct Row {
    std::string logType;
    float price;
    std::string m_CommodityItem;
};
struct Pack {
    std::string m_logType;
    std::string m_CommodityItem;
};

TEST_F(GameEventsTest, GrantsCountPerLogTypeAndCarryTheShopOpening) {
    // Shoping_Open stores its reason through the setter hook, and the later reward reads it back
    // as OpenType. One variable behind both hooks closes that loop.
    std::string opened;
    Game().PayOpenType = [&opened] { return opened; };
    Game().SetPayOpenType = [&opened](std::string reason) { opened = std::move(reason); };
    LogEventGold::Shoping_Open("Icon");
    LogEventGold::Shoping_Commodity_Reward(Row{"gold_1", 0.99f, "1_100"}, "deal-1", "Shop");
    LogEventGold::Shoping_Commodity_Reward(Row{"gold_1", 1.99f, "1_300"}, "deal-2", "Shop");
    LogEventGold::Gift_Commodity_Reward(Pack{"gold_1", "2_5"}, "deal-3", "Gift");
    const auto rewards = Events("Shoping_Commodity_Reward");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1]["BuyNum"], 2);
    EXPECT_EQ(rewards[0]["OpenType"], "Icon");
    // The price the table holds, not its float's binary neighbour, in analytics and attribution.
    EXPECT_EQ(rewards[0]["Commodity_num"].get<double>(), 0.99);
    // 1.99f widened directly to double is about 1.9900000095, which would fail this exact
    // comparison.
    EXPECT_EQ(rewards[1]["Commodity_num"].get<double>(), 1.99);
    std::vector<std::string> copies;
    for (const auto& call : JavaCalls("sendEvent")) {
        if (std::get<std::string>(call.args.at(0)) != "Shoping_Commodity_Reward") continue;
        const auto& object = std::get<std::shared_ptr<const JavaObject>>(call.args.at(1));
        ASSERT_NE(object, nullptr);
        copies.push_back(object->text);
    }
    ASSERT_EQ(copies.size(), 2u);
    // The comma straight after 0.99 is part of the search, so a longer number such as 0.9900000095
    // does not match.
    EXPECT_NE(copies[0].find("\"Commodity_num\":0.99,"), std::string::npos) << copies[0];
    EXPECT_EQ(Keys(rewards[0]), (Names{"OpenType", "Commodity_ID", "BuyLocation", "Commodity_num", "BuyNum",
                                       "Dill_ID", "Commodity_State", "Level_ID", "IsNew", "CommodityItem"}));
    const Json gift = Events("Gift_Rewrad").at(0);
    EXPECT_EQ(gift["BuyNum"], 3) << "one count per log-type text";
    // The counter is stored under the log-type text itself. Two shop rewards and one gift share
    // "gold_1", hence 3.
    EXPECT_EQ(Preferences::GetInt("gold_1"), 3);
}

TEST_F(GameEventsTest, AdCountersRiseBeforeEachReportAndNeverFall) {
    LogEvent::I().Ads_Banner();
    LogEvent::I().Ads_Banner();
    // Interstitials have a counter of their own, so this one reports 1 after two banners. The
    // reason is sent as the enumerator's name.
    LogEvent::I().Ads_Interstitial(InterstitialType::AdPausedInterstitial);
    const auto banners = Events("Ads_Banner");
    EXPECT_EQ(banners.at(0)["Times"], 1);
    EXPECT_EQ(banners.at(1)["Times"], 2);
    const Json interstitial = Events("Ads_Interstitial").at(0);
    EXPECT_EQ(interstitial["Times"], 1);
    EXPECT_EQ(interstitial["Reason"], "AdPausedInterstitial");
    EXPECT_EQ(GameRead::GetInt("LocalKeyBannerAdCount", 0), 2);
}

TEST_F(GameEventsTest, TheDailyReportGoesOnceADayWithThePlayDays) {
    // Stands for the game's first-begin-of-the-day flag, read and written through the two hooks.
    // While it is false, nothing is sent and no play day is counted.
    bool first = false;
    Game().DayFirstBegin = [&first] { return first; };
    Game().SetDayFirstBegin = [&first](bool value) { first = value; };
    Game().GameDay = [] { return 4; };
    LogEventLogin::LoginDaily_Firstday();
    EXPECT_TRUE(Events("LoginDaily_Firstday").empty());
    EXPECT_EQ(GameRead::GetInt("LocalKeyPlayDays", 0), 0);
    first = true;
    LogEventLogin::LoginDaily_Firstday();
    // The call before has cleared the flag through the setter hook, so this one must neither send
    // nor count again.
    LogEventLogin::LoginDaily_Firstday();
    EXPECT_EQ(Events("LoginDaily_Firstday").size(), 1u);
    EXPECT_EQ(Events("LoginDaily_Firstday").at(0)["day"], 4);
    // PlayDays counts the days reported, 1 so far, and is separate from the game's own day number,
    // 4.
    EXPECT_EQ(analytics->UserProperties().at("PlayDays"), AnalyticsValue(1));
    EXPECT_FALSE(first);
}

// The first call must leave a lasting mark, because the second one already reports FirstBegin as
// false.
TEST_F(GameEventsTest, TheLoginReportsTheFirstBeginOnce) {
    LogEventLogin::Start_Login();
    LogEventLogin::Start_Login();
    const auto logins = Events("Start_Login");
    EXPECT_EQ(logins.at(0)["FirstBegin"], true);
    EXPECT_EQ(logins.at(1)["FirstBegin"], false);
    EXPECT_EQ(Keys(logins[0]), (Names{"FirstBegin", "IsNew", "PushID", "LogType"}));
    EXPECT_EQ(logins[0]["LogType"], "app");
}

TEST_F(GameEventsTest, MilestonesSendTheirOwnEventOnlyAtListedValues) {
    // 25 is a listed milestone and 26 is not, so the first call sends the general event and
    // af_Level_25, the second only the general event.
    LogEvent::I().AF_Level(25);
    LogEvent::I().AF_Level(26);
    // The callback is given the social name of the milestone, and returning true holds that event
    // back. So af_Level_3 appears among the attribution events, but fb_Level_3 is absent from the
    // social ones.
    LogEvent::I().TrackArrayAF("Level", 3, LogEvent::MilestonesLevel(),
                               [](std::string_view name) { return name == "fb_Level_3"; });
    EXPECT_EQ(AttributionEvents(), (Names{"af_Level", "af_Level_25", "af_Level", "af_Level", "af_Level_3"}));
    EXPECT_EQ(SocialEvents(), (Names{"fb_Level", "fb_Level_25", "fb_Level", "fb_Level"}));
    EXPECT_TRUE(Records().size() == 1u) << "milestones go to attribution only, past the install record";
    EXPECT_EQ(LogEvent::MilestonesAdReward().size(), 23u);
    EXPECT_EQ(LogEvent::MilestonesInsertion().size(), 28u);
    EXPECT_EQ(LogEvent::MilestonesLevel().size(), 45u);
    LogEvent::I().AF_FirstLogin();
    EXPECT_EQ(AttributionEvents().back(), "af_First_Login");
    EXPECT_EQ(SocialEvents().back(), "fb_First_Login");
}

// Sends one event of each kind and compares the keys as ordered lists, so a parameter added in
// another place fails too.
TEST_F(GameEventsTest, ResourceAndHomeEventsKeepTheirParameterOrder) {
    Game().Gold = [] { return 250; };
    LogEventItem::Item_Event("Item_Use", "Prop0", 1, 0, "Level");
    LogEventItem::Gold_Event("Coins_Get", 50, "LevelWin");
    LogEventItem::Energy_Get(1, "NatureRecovery");
    LogEventGold::Home_Frame_Open("GoldPig", "Click");
    LogEventGold::LevelBox_Reward("Free", "1_20");
    EXPECT_EQ(Keys(Events("Item_Use").at(0)),
              (Names{"Level_ID", "ItemType", "Type", "Num", "ItemNum", "IsNew"}));
    const Json gold = Events("Coins_Get").at(0);
    EXPECT_EQ(Keys(gold), (Names{"Level_ID", "Type", "Coin", "CoinNum", "IsNew"}));
    // Coin is the balance from the hook, 250, and not the 50 passed to the call.
    EXPECT_EQ(gold["Coin"], 250);
    EXPECT_EQ(Keys(Events("Energy_Get").at(0)), (Names{"Level_ID", "Type", "Delta", "IsNew"}));
    EXPECT_EQ(Keys(Events("Home_Frame_Open").at(0)), (Names{"Name", "OpenType", "IsNew", "Level_ID"}));
    EXPECT_EQ(Keys(Events("LevelBox_Reward").at(0)),
              (Names{"RewardType", "BoxTime", "Level_ID", "AwardList", "IsNew"}));
}

}  // namespace
}  // namespace velmora
