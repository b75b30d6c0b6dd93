/*
 * Pins down how sheet tables load, look up rows and cope with bad assets, and the rules that
 * goods, chests, offers, packs and rankings add on top. The fixture counts asset requests by table
 * name, which lets tests show that a table, or its failure to load, costs one request. Lookups
 * hand out pointers to shared rows, so an amount written through one list shows in another. Time
 * is set by hand through SetNow, and Restart saves the preferences and opens them again in a new
 * engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/Combo.h"
#include "content/tables/Mat.h"
#include "content/tables/Ranking.h"
#include "content/tables/ShopInfo.h"
#include "content/tables/SpecialPack.h"
#include "content/tables/levelchest.h"
#include "content/tables/starchest.h"
#include "engine/base/file_io.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// A run of the game whose tables come from the generated fixtures, on one preference folder.
class SheetTablesTest : public testing::Test {
protected:
    SheetTablesTest() { Start(); }

    void Start() {
        engine = std::make_unique<TestEngine>();
        engine->Get().AddModule(std::make_unique<PreferencesModule>(data.Path()));
        *sheetAssetSource = [this](std::string_view name) -> std::optional<std::string> {
            // Counted before the file is looked for, so a request for a missing asset counts too.
            // The name "Combo" leads to Combo.asset.
            ++loads[std::string(name)];
            const std::filesystem::path file =
                std::filesystem::path(VELMORA_TABLES_OUT) / (std::string(name) + ".asset");
            if (!std::filesystem::exists(file)) return std::nullopt;
            return ReadFile(file);
        };
        *ConfigOther::isReady = true;
        *ConfigOther::Instance = std::make_shared<ConfigOther>();
    }
    void Restart() {
        engine->Run(1);  // the frame's end saves its writes
        // Releases the old engine first, so that two engines do not hold the same preference
        // folder at once. Tests fetch their rows again after a restart.
        engine.reset();
        Start();
    }
    // Makes the game clock read the given second: GameTime takes the engine's present unscaled
    // time, so nothing counts as elapsed since TimeStart. Call it again for each new moment.
    static void SetNow(int second) {
        NetworkTime::TimeStart = second;
        NetworkTime::GameTime = static_cast<float>(Time::UnscaledNow());
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<TestEngine> engine;
    std::map<std::string, int> loads;
};

// Reduces goods to their ids in list order, duplicates included.
std::vector<int> Ids(const std::vector<MatInfo*>& goods) {
    std::vector<int> ids;
    for (const MatInfo* good : goods) ids.push_back(good->m_Id);
    return ids;
}

// Holds the first three lines of each fixture against the real table of the same file name, so a
// column changed in one must be changed in the other. A fixture without a real counterpart ends
// the test.
TEST_F(SheetTablesTest, FixturesKeepTheColumnsOfTheRealTables) {
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_TABLE_FIXTURES)) {
        std::ifstream fixture(entry.path());
        std::ifstream real(std::filesystem::path(VELMORA_TABLE_SOURCES) / entry.path().filename());
        ASSERT_TRUE(real) << entry.path().filename();
        for (int row = 0; row < 3; ++row) {
            std::string a, b;
            std::getline(fixture, a);
            std::getline(real, b);
            EXPECT_EQ(a, b) << entry.path().filename() << " row " << row;
        }
    }
}

// Ids may repeat across sheets: id 1 has 3 in sheet 1 and 7 in sheet 2, and a lookup without a
// sheet takes sheet 1. Id 5 is missing there, so sheet 2 answers. Sheet 0 is accepted but empty,
// while -1 and 3 throw.
TEST_F(SheetTablesTest, SheetsCountFromOneAndTheLowestSheetAnswers) {
    EXPECT_FLOAT_EQ(ComboInfo::GetInfoById(1)->m_dur, 3);
    EXPECT_FLOAT_EQ(ComboInfo::GetInfoBySheetId(2, 1)->m_dur, 7);
    EXPECT_FLOAT_EQ(ComboInfo::GetInfoById(5)->m_dur, 4);
    EXPECT_EQ(ComboInfo::GetInfoBySheetId(1, 5), nullptr);
    EXPECT_EQ(ComboInfo::GetInfoBySheetId(0, 1), nullptr);
    EXPECT_TRUE(ComboInfo::GetAllInfo(0).empty());
    EXPECT_THROW(ComboInfo::GetAllInfo(3), std::out_of_range);
    EXPECT_THROW(ComboInfo::GetInfoBySheetId(-1, 1), std::out_of_range);
    // A later row of one id answers, listed once at the earlier row's place.
    std::vector<int> ids;
    for (const ComboInfo* row : ComboInfo::GetAllInfo(1)) ids.push_back(row->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(ComboInfo::GetInfoById(2)->m_dur, 9);
    // Both ways of asking give the same pointer, so a change made through one is seen through the
    // other.
    EXPECT_EQ(ComboInfo::GetInfoById(2), ComboInfo::GetDic(1)[2]);
    // The lookups above, misses and throws included, cost one load.
    EXPECT_EQ(loads["Combo"], 1);
}

TEST_F(SheetTablesTest, AMissLogsOneLineWithTheAssetNameAndOnlyWhileLogging) {
    EXPECT_EQ(ComboInfo::GetInfoById(7), nullptr);
    EXPECT_EQ(log.Count("无法找到"), 0);
    MyDebug::isLog = true;
    EXPECT_EQ(ComboInfo::GetInfoById(7), nullptr);
    // A miss in a named sheet stays silent even while logging is on, so the total below is one and
    // not two.
    EXPECT_EQ(ComboInfo::GetInfoBySheetId(1, 7), nullptr);
    MyDebug::isLog = false;
    EXPECT_EQ(log.Count(" Combo    无法找到 id = 7"), 1);
    EXPECT_EQ(log.Count("无法找到"), 1);
}

// A missing asset leaves one sheet without rows: sheet 1 answers empty and sheet 2 throws. The
// single request shows that the failure is remembered and not retried. With no rivals, myRank
// answers 999.
TEST_F(SheetTablesTest, ATableWhoseAssetCannotBeLoadedIsOneEmptySheet) {
    *sheetAssetSource = [this](std::string_view name) -> std::optional<std::string> {
        ++loads[std::string(name)];
        return std::nullopt;
    };
    EXPECT_EQ(RankingInfo::GetInfoById(1), nullptr);
    EXPECT_TRUE(RankingInfo::GetAllInfo(1).empty());
    EXPECT_TRUE(RankingInfo::GetDic().empty());
    EXPECT_THROW(RankingInfo::GetAllInfo(2), std::out_of_range);
    EXPECT_EQ(RankingInfo::myRank(), 999);
    EXPECT_EQ(loads["Ranking"], 1);
}

// A hot-update bundle can carry a table that does not parse, or whose rows do not read.
TEST_F(SheetTablesTest, ADamagedTableIsReportedOnceAndThenAnswersAsAnEmptySheet) {
    const std::string good = ReadFile(std::filesystem::path(VELMORA_TABLES_OUT) / "Ranking.asset");
    // Cuts the text before the first 40-star value and leaves a bracket open, so the asset does
    // not parse at all.
    const std::string cut = good.substr(0, good.find("m_Star: 40")) + "m_Star: [40\n";
    std::string badId = good;
    // Replaces the 7 characters of "m_Id: 2" with a word: the text still parses, but the row's id
    // cannot be read as a number.
    badId.replace(badId.find("m_Id: 2"), 7, "m_Id: two");
    for (const std::string& damaged : {cut, badId}) {
        *sheetAssetSource = [this, damaged](std::string_view name) -> std::optional<std::string> {
            ++loads[std::string(name)];
            return damaged;
        };
        *RankingInfo::isReslove = false;
        // The table has just been marked as unread; emptying the counts and the log as well lets
        // each damaged text be judged on its own load.
        loads.clear();
        log.Clear();
        for (int lookup = 0; lookup < 3; ++lookup) {
            EXPECT_EQ(RankingInfo::GetInfoById(1), nullptr);
            EXPECT_TRUE(RankingInfo::GetAllInfo(1).empty());
            EXPECT_EQ(RankingInfo::GetInfoBySheetId(1, 1), nullptr);
        }
        EXPECT_EQ(RankingInfo::myRank(), 999);
        EXPECT_EQ(loads["Ranking"], 1);
        // The nine lookups of the loop and the myRank call together give one load, one logged line
        // and one failure.
        EXPECT_EQ(log.Count("加载 id = Ranking 失败"), 1);
        EXPECT_EQ(log.TakeFailures().size(), 1u);
    }
}

// AwakeList reads pairs of goods id and amount, writes the amount into the shared goods row and
// lists that row. From 1,100,2,3 come rows 1 and 2 with counts 100 and 3.
TEST_F(SheetTablesTest, AwardListsShareTheGoodsRows) {
    const std::vector<MatInfo*> first = levelchestInfo::GetInfoById(1)->AwakeList();  // 1,100,2,3
    EXPECT_EQ(Ids(first), (std::vector<int>{1, 2}));
    EXPECT_EQ(first[0]->count, 100);
    EXPECT_EQ(first[1]->count, 3);
    EXPECT_EQ(first[0], MatInfo::GetInfoById(1));

    // The 2 has no amount after it, so the unfinished pair is dropped.
    EXPECT_EQ(Ids(levelchestInfo::GetInfoById(2)->AwakeList()), (std::vector<int>{1}));  // 1,100,2
    const std::vector<MatInfo*> twice = levelchestInfo::GetInfoById(3)->AwakeList();     // 1,100,1,50
    ASSERT_EQ(Ids(twice), (std::vector<int>{1, 1}));
    // Both entries are the same row, so the 50 of the second pair has overwritten the 100 of the
    // first.
    EXPECT_EQ(twice[0]->count, 50);

    // A later list over the same goods rewrites the amounts an earlier one shows.
    starchestInfo::GetInfoById(1)->AwakeList();  // 1,20
    EXPECT_EQ(first[0]->count, 20);
    // Cloning does not carry the amount over: the row shows 20 and its clone 0.
    EXPECT_EQ(MatInfo::Clone(*first[0]).count, 0);
}

// The pair 7,5 is skipped whole and reading goes on at 2,1, so a missing goods row does not shift
// the pairs after it.
TEST_F(SheetTablesTest, AGoodsIdWithoutARowIsLeftOut) {
    MyDebug::isLog = true;
    const std::vector<MatInfo*> goods = levelchestInfo::GetInfoById(4)->AwakeList();  // 1,100,7,5,2,1
    MyDebug::isLog = false;
    EXPECT_EQ(Ids(goods), (std::vector<int>{1, 2}));
    EXPECT_EQ(goods[1]->count, 1);
    EXPECT_EQ(log.Count(" Mat    无法找到 id = 7"), 1);
}

// Spans from 3600 seconds up are divided by 3600 and marked h, shorter ones by 60 and marked m:
// 5400 gives 1.5h and 1800 gives 30m. Fractions print in single precision, as 3599 / 60 shows.
TEST_F(SheetTablesTest, EnergySpansReadInMinutesBelowAnHour) {
    const std::pair<int, std::string> cases[] = {
        {1800, "30m"}, {3599, "59.983334m"}, {3600, "1h"}, {5400, "1.5h"}, {0, "0m"},
    };
    MatInfo* energy = MatInfo::GetInfoById(4);
    for (const auto& [seconds, text] : cases) {
        energy->count = seconds;
        EXPECT_EQ(energy->PowerDes(), text) << seconds;
    }
    EXPECT_EQ(energy->type(), 4);
}

// A number above 10 lands where CycledRow(number, 3, 10) would: 18 gives 2 + 16 % 8 = 2. Chest 10
// keeps row 10, which the cycle alone would turn into 2, so cycling must begin only after the last
// row.
TEST_F(SheetTablesTest, StarChestsPastTheLastRowCycleOverTheTail) {
    const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {11, 3}, {17, 9}, {18, 2}, {19, 3}};
    for (const auto& [chest, row] : cases) {
        LocalData::SetInt("LocalKeyStarChestBox", chest);
        ASSERT_NE(starchestInfo::CurrInfo(), nullptr) << chest;
        EXPECT_EQ(starchestInfo::CurrInfo()->m_Id, row) << chest;
    }
}

// Offer 1 may be taken once. Its count is stored under class name, field name and row id, so it
// outlives the engine and does not hide offer 3.
TEST_F(SheetTablesTest, AnOfferTakenAsOftenAsAllowedStaysHiddenAfterARestart) {
    ShopInfoInfo* offer = ShopInfoInfo::GetInfoById(1);
    EXPECT_FALSE(offer->BuyHide());
    offer->Setpurchased(offer->purchased() + 1);
    EXPECT_TRUE(offer->BuyHide());
    Restart();
    EXPECT_EQ(Preferences::GetInt("ShopInfoInfopurchased1", 0), 1);
    EXPECT_EQ(ShopInfoInfo::GetInfoById(1)->purchased(), 1);
    EXPECT_TRUE(ShopInfoInfo::GetInfoById(1)->BuyHide());
    EXPECT_FALSE(ShopInfoInfo::GetInfoById(3)->BuyHide());
}

// The cycle is 150 seconds long and starts at the launch time. A window leaves out its starting
// moment and includes its end: 1000 and 1150 are hidden, 1100 and 1250 shown. While hidden,
// NearsetHideTime already names the end of the coming window, so 1120 answers 1250.
TEST_F(SheetTablesTest, TimeLimitedOffersShowInRepeatingWindows) {
    LocalData::SetLaunchTime(1000);  // shown 100 s, then hidden 50 s
    ShopInfoInfo* offer = ShopInfoInfo::GetInfoById(2);
    ASSERT_TRUE(offer->isTimeLimit());
    struct Case {
        int now;
        int windowEnd;
        bool shown;
    };
    const Case cases[] = {
        {1050, 1100, true}, {1100, 1100, true}, {1120, 1250, false}, {1150, 1250, false},
        {1151, 1250, true}, {1250, 1250, true}, {1000, 1100, false},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(offer->NearsetHideTime(), c.windowEnd) << c.now;
        EXPECT_EQ(offer->isShowItem(), c.shown) << c.now;
    }
    SetNow(1151);
    MyDebug::isLog = true;
    offer->isShowItem();
    MyDebug::isLog = false;
    // The log writes seconds since 1970 as UTC+8 clock time: 1151 seconds are 19 minutes and 11
    // seconds, hence 08:19:11. The window from 1150 to 1250 reads 08:19:10 to 08:20:50.
    EXPECT_EQ(log.Count("当前时间 1970-01-01 08:19:11"), 1);
    EXPECT_EQ(log.Count("最近显示时间 1970-01-01 08:19:10"), 1);
    EXPECT_EQ(log.Count("最近隐藏时间 1970-01-01 08:20:50"), 1);
    EXPECT_EQ(log.Count("显示中"), 1);
    // These two stay with the first cycle, launch plus 100 and launch plus 150, although the clock
    // already stands in the second window.
    EXPECT_EQ(offer->HideTime(), 1100);
    EXPECT_EQ(offer->ShowAgainTime(), 1150);
    // An offer that is not time-limited has no cycle, yet answers.
    SetNow(5000);
    EXPECT_FALSE(ShopInfoInfo::GetInfoById(1)->isTimeLimit());
    // Without a window the answer is the launch time itself, here 1000 while the clock reads 5000.
    EXPECT_EQ(ShopInfoInfo::GetInfoById(1)->NearsetHideTime(), 1000);
}

TEST_F(SheetTablesTest, OfferGoodsAndBadges) {
    ShopInfoInfo* plain = ShopInfoInfo::GetInfoById(1);
    EXPECT_FALSE(plain->isNormalGift());
    EXPECT_FALSE(plain->isShowMost());
    EXPECT_FALSE(plain->IsInfinitePower());
    EXPECT_EQ(plain->InfinitePowerInfo(), nullptr);

    // Goods 4 is energy and its amount is in seconds, so 5400 is an hour and a half.
    // InfinitePowerInfo shows that amount here before AwakeList has been called on the offer.
    ShopInfoInfo* gift = ShopInfoInfo::GetInfoById(3);  // 1,500,4,5400
    EXPECT_TRUE(gift->isNormalGift());
    EXPECT_TRUE(gift->isShowMost());
    EXPECT_TRUE(gift->IsInfinitePower());
    ASSERT_NE(gift->InfinitePowerInfo(), nullptr);
    EXPECT_EQ(gift->InfinitePowerInfo()->count, 5400);
    EXPECT_EQ(Ids(gift->AwakeList()), (std::vector<int>{1, 4}));
    EXPECT_EQ(gift->awakeList.size(), 2u);
    // AwakeList leaves its result in awakeList, but a clone starts with an empty list.
    EXPECT_EQ(ShopInfoInfo::Clone(*gift).awakeList.size(), 0u);
}

// Point 6 answers with the types of point 3. The types follow the preferences at the time of the
// call: once pack 11 is marked as paid, type 7 has no pack left and drops out, while 5 and 9 stay.
TEST_F(SheetTablesTest, PackTypesOfAPointSkipTakenOneTimePacks) {
    EXPECT_EQ(SpecialPackInfo::GetGiftTypesByPointId(2), (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(SpecialPackInfo::GetGiftTypesByPointId(3), (std::vector<int>{1, 2}));
    EXPECT_EQ(SpecialPackInfo::GetGiftTypesByPointId(6), SpecialPackInfo::GetGiftTypesByPointId(3));
    Preferences::SetInt("GTX_GIFT_GIFT_REALID_PAY_11", 1);  // the one type-7 pack, one-time
    EXPECT_EQ(SpecialPackInfo::GetGiftTypesByPointId(2), (std::vector<int>{5, 9}));

    std::vector<int> ids;
    for (const SpecialPackInfo* pack : SpecialPackInfo::GetGiftByPointAndType(2, 5, 0))
        ids.push_back(pack->m_Id);
    // One type can hold several packs, which are returned together: point 2 has packs 10 and 14 of
    // type 5.
    EXPECT_EQ(ids, (std::vector<int>{10, 14}));
    ASSERT_EQ(SpecialPackInfo::GetGiftByPointAndType(6, 2, 0).size(), 1u);
    EXPECT_EQ(SpecialPackInfo::GetGiftByPointAndType(6, 2, 0)[0]->m_Id, 21);
    EXPECT_EQ(SpecialPackInfo::GetInfoById(21)->AwakeList()[0]->count, 2);
}

// The player takes the place of the highest rival with fewer stars, so a tie ranks below: 40 stars
// give place 3 and 41 give place 2. When no rival has fewer, as at 30 or 0 stars, the answer is
// 999.
TEST_F(SheetTablesTest, ThePlayersPlaceComesBelowRivalsWithAsManyStars) {
    const std::pair<int, int> cases[] = {{35, 3}, {40, 3}, {41, 2}, {60, 1}, {30, 999}, {0, 999}};
    for (const auto& [stars, place] : cases) {
        LocalData::SetInt("LocalKeyTotalStar", stars);
        EXPECT_EQ(RankingInfo::myRank(), place) << stars;
    }
}

}  // namespace
}  // namespace velmora
