/*
 * Checks how a level number finds its level row, and how that row's kinds are swapped for others
 * of the same skin. The fixture starts an engine whose tables come from generated asset files, and
 * Play sets the current level number before it fetches a row, whose kinds and targets the tests
 * read back. Draws are stored in preferences under the level number, so the tests also read those
 * keys and restart the engine on the same folder. The table source and the configuration have to
 * be in place before a table is looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/text/text_parsing.h"
#include "content/save/local_data.h"
#include "content/tables/Level.h"
#include "content/tables/LevelMap.h"
#include "content/tables/Skin.h"
#include "content/tables/row_cycle.h"
#include "engine/base/file_io.h"
#include "engine/host/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// The level tables from the generated fixtures, on one preference folder that outlives restarts.
// Skins: 1 holds kinds 3, 5, 9, 12; 2 holds 20, 21, 22; 3 holds 5 again and 30.
class LevelTablesTest : public testing::Test {
protected:
    LevelTablesTest() { Start(); }

    void Start(uint64_t seed = 1) {
        engine = std::make_unique<TestEngine>(540, 960, seed);
        engine->Get().AddModule(std::make_unique<PreferencesModule>(data.Path()));
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::filesystem::path file =
                std::filesystem::path(VELMORA_TABLES_OUT) / (std::string(name) + ".asset");
            // A table without a generated file answers nullopt, so ReadFile is not asked for a
            // file that does not exist.
            if (!std::filesystem::exists(file)) return std::nullopt;
            return ReadFile(file);
        };
        *ConfigOther::isReady = true;
        *ConfigOther::Instance = std::make_shared<ConfigOther>();  // re-mapping above 6, cycle from 10
    }
    void Restart(uint64_t seed) {
        engine->Run(1);  // the frame's end saves its writes
        // Destroys the old engine before Start makes the next one. Assigning straight over the
        // pointer would build the new engine while the old one still lived, since make_unique runs
        // before the assignment releases anything.
        engine.reset();
        Start(seed);
    }
    // Plays level number `level` on level row `row`.
    static LevelInfo* Play(int level, int row) {
        // Set before the row is read, because a re-mapping is stored by the current level number
        // and not by the row: level 21 on row 10 stores its flag as LVL_RESET_HAS_21.
        LocalData::SetInt("LocalKeyLevelIndex", level);
        return LevelInfo::GetInfoById(row);
    }

    LogCapture log;
    TempFolder data;
    // Being declared last, the engine is destroyed first, while the preference folder and the log
    // capture still exist.
    std::unique_ptr<TestEngine> engine;
};

// The kinds of each target of a target text, and its shape as counts of targets per wave.
struct Targets {
    std::vector<int> kinds;
    std::vector<int> counts;
    std::vector<size_t> shape;
};
// Splits on ";" into waves, on "," into targets and on "_" into kind and count. "5_10;3_2,9_4"
// gives kinds 5, 3, 9, counts 10, 2, 4 and shape 1, 2. A target without a count makes at(1) throw,
// which fails the test.
Targets Parse(const std::string& text) {
    Targets targets;
    for (const std::string& wave : Commonfun::SplitFromStringList(text, ";")) {
        const std::vector<std::string> items = Commonfun::SplitFromStringList(wave, ",");
        targets.shape.push_back(items.size());
        for (const std::string& item : items) {
            const std::vector<int> parts = Commonfun::SplitFromList(item, "_");
            targets.kinds.push_back(parts.at(0));
            targets.counts.push_back(parts.at(1));
        }
    }
    return targets;
}

int SkinOf(int kind) {
    return SkinInfo::GetSkinIdById(kind);
}

TEST_F(LevelTablesTest, TheMapPlaysItsOwnRowsThenCyclesOverItsTail) {
    struct Case {
        int level;
        int row;
    };
    // Map rows 9 to 14 play level rows of their number, 99 plays 12 and 100 plays 13; 50 names a
    // level row that does not exist, and 60 has no map row.
    const Case cases[] = {{1, 1},   {7, 7},    {100, 13}, {101, 10}, {104, 13}, {190, 12},
                          {191, 9}, {192, 10}, {50, 1},   {60, 1},   {282, 9}};
    // Level 100 still uses its own map row; a number past it lands where CycledRow(number, 10,
    // 100) would. Level 190 gives 9 + 181 % 91 = 99, and map row 99 plays level row 12. Where the
    // map row or the level row is absent, level row 1 is played.
    for (const Case& c : cases) {
        LocalData::SetInt("LocalKeyLevelIndex", c.level);
        const LevelInfo* info = LevelMapInfo::getLevelInfo(c.level);
        ASSERT_NE(info, nullptr) << c.level;
        EXPECT_EQ(info->m_Id, c.row) << c.level;
    }
}

// CycledRow answers first - 1 + (number - (first - 1)) % (last - first + 1). With 3 and 10, 17
// gives 2 + 15 % 8 = 9 and 18 gives 2 + 16 % 8 = 2, so the answers run from first - 1 to last - 1.
TEST_F(LevelTablesTest, CyclesStartAtTheirFirstRowAndSkipTheLast) {
    struct Case {
        int number, first, last, row;
    };
    // Numbers inside the range are folded too: 100 gives 9 here, so a caller that wants row 100 to
    // play itself must cycle only beyond it. The largest int leaves a remainder of 27 and lands on
    // 36.
    const Case cases[] = {
        {101, 10, 100, 10},
        {190, 10, 100, 99},
        {191, 10, 100, 9},
        {192, 10, 100, 10},
        {100, 10, 100, 9},
        {50, 10, 100, 50},
        {11, 3, 10, 3},
        {17, 3, 10, 9},
        {18, 3, 10, 2},
        {19, 3, 10, 3},
        {12, 11, 10, 12},  // a cycle of no length leaves the number
        {2147483647, 10, 100, 9 + static_cast<int>((2147483647LL - 9) % 91)},
    };
    for (const Case& c : cases) EXPECT_EQ(CycledRow(c.number, c.first, c.last), c.row) << c.number;
}

// The threshold is inclusive: level 6 answers with the row's own kinds and targets, and neither
// key is written.
TEST_F(LevelTablesTest, LevelsUpToTheThresholdKeepTheirRowsAndStoreNothing) {
    const LevelInfo* level = Play(6, 6);
    EXPECT_EQ(level->GetTargetStr(), "3_3;5_6");
    EXPECT_EQ(level->GetTidList(), (std::vector<int>{3, 5}));
    EXPECT_FALSE(Preferences::HasKey("LVL_RESET_HAS_6"));
    EXPECT_FALSE(Preferences::HasKey("LVL_NEW_KIDS_6"));
}

// The first read makes the draw and stores it. Three kinds are picked from the four of skin 1, so
// 12 may appear although the row does not use it.
TEST_F(LevelTablesTest, ALevelAboveTheThresholdDrawsDistinctKindsOfItsSkinOnce) {
    const LevelInfo* level = Play(7, 7);  // kinds 3, 5, 9; targets 5_10;3_2,9_4
    const std::vector<int> kinds = level->GetTidList();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), 3u);
    for (const int kind : kinds) EXPECT_EQ(SkinOf(kind), 1) << kind;

    const std::string text = level->GetTargetStr();
    const Targets targets = Parse(text);
    EXPECT_EQ(targets.shape, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(targets.counts, (std::vector<int>{10, 2, 4}));
    // Each target follows its kind's replacement: 5 sat at position 1, 3 at 0, 9 at 2.
    EXPECT_EQ(targets.kinds, (std::vector<int>{kinds[1], kinds[0], kinds[2]}));
    EXPECT_EQ(text.find(' '), std::string::npos);

    // The keys end in the level number. The kinds are stored as one comma-separated text in
    // position order, which has to split back into the same list.
    EXPECT_EQ(Preferences::GetInt("LVL_RESET_HAS_7", 0), 1);
    EXPECT_EQ(Preferences::GetString("LVL_NEW_TARGET_7", ""), text);
    EXPECT_EQ(Commonfun::SplitFromList(Preferences::GetString("LVL_NEW_KIDS_7", ""), ","), kinds);
    // The counts stay with their positions; the row itself is untouched.
    EXPECT_EQ(level->m_knums, (std::vector<int>{2, 10, 4}));
    EXPECT_EQ(level->m_kids, (std::vector<int>{3, 5, 9}));

    // Every later entry, on another seed too, answers the stored draw.
    Restart(99);
    // The same kinds and text under seed 99 come from the preferences saved during Restart; a
    // fresh draw could differ.
    const LevelInfo* again = Play(7, 7);
    EXPECT_EQ(again->GetTargetStr(), text);
    EXPECT_EQ(again->GetTidList(), kinds);
}

TEST_F(LevelTablesTest, LevelNumbersSharingARowAreReMappedApart) {
    const std::vector<int> first = Play(7, 7)->GetTidList();
    bool differs = false;
    // Three kinds in order out of four make 24 possible lists, so another level may draw the same
    // one by chance. The loop tries levels 8 to 19 on row 7 and stops at the first that differs.
    for (int level = 8; level < 20 && !differs; ++level) differs = Play(level, 7)->GetTidList() != first;
    EXPECT_TRUE(differs);
    // Going back to level 7 finds its own stored list, untouched by the draws for other levels on
    // the same row.
    EXPECT_EQ(Play(7, 7)->GetTidList(), first);
}

// With as many kinds as the skin holds, positions 0 to 3 receive 3, 5, 9, 12 and chance plays no
// part. Kind 12 stood at position 0 and becomes 3, so 12_6 turns into 3_6, and 3_3 turns into
// 12_3.
TEST_F(LevelTablesTest, ALevelUsingAWholeSkinGetsItInTheSkinsOrder) {
    const LevelInfo* level = Play(8, 8);  // kinds 12, 9, 5, 3; targets 12_6,3_3
    EXPECT_EQ(level->GetTidList(), (std::vector<int>{3, 5, 9, 12}));
    EXPECT_EQ(level->GetTargetStr(), "3_6,12_3");
}

// Each position is replaced from the skin of the kind that stood there. Targets 20_4,3_2 name
// positions 1 and 0, so the text is rebuilt from kinds[1] and kinds[0], with counts and target
// order kept.
TEST_F(LevelTablesTest, KindsOfTwoSkinsStayInTheirOwnSkins) {
    const LevelInfo* level = Play(9, 9);  // kinds 3, 20, 5, 21; targets 20_4,3_2
    const std::vector<int> kinds = level->GetTidList();
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(SkinOf(kinds[0]), 1);
    EXPECT_EQ(SkinOf(kinds[1]), 2);
    EXPECT_EQ(SkinOf(kinds[2]), 1);
    EXPECT_EQ(SkinOf(kinds[3]), 2);
    EXPECT_NE(kinds[0], kinds[2]);
    EXPECT_NE(kinds[1], kinds[3]);
    EXPECT_EQ(level->GetTargetStr(), std::to_string(kinds[1]) + "_4," + std::to_string(kinds[0]) + "_2");
}

// A row that cannot be re-mapped keeps its own kinds and targets. The flag is stored all the same
// but no kinds key, so the flag alone does not prove that a replacement list exists.
TEST_F(LevelTablesTest, ALevelBreakingTheSkinRulesPlaysItsOwnKinds) {
    struct Case {
        int row;
        const char* broken;
    };
    const Case cases[] = {
        {10, "a kind in no skin"},
        {11, "a target kind the level does not have"},
        {12, "more kinds of a skin than it has"},
        {13, "a target without a count"},
        {14, "no targets"},
    };
    int level = 20;
    for (const Case& c : cases) {
        // Levels 21 to 25 are above the threshold and have separate keys, so one case cannot
        // answer from the state another stored.
        const LevelInfo* info = Play(++level, c.row);
        EXPECT_EQ(info->GetTidList(), info->m_kids) << c.broken;
        EXPECT_EQ(info->GetTargetStr(), info->m_targets) << c.broken;
        EXPECT_FALSE(Preferences::HasKey("LVL_NEW_KIDS_" + std::to_string(level))) << c.broken;
        EXPECT_EQ(Preferences::GetInt("LVL_RESET_HAS_" + std::to_string(level), 0), 1) << c.broken;
    }
    // Both getters run for each of the five levels, yet five lines are logged: the second getter
    // does not report the row again.
    EXPECT_EQ(log.Count("breaks the kind re-mapping rules"), 5);
}

// Zero is the answer for a kind that no skin lists; the checks on the real tables use it to find
// such kinds.
TEST_F(LevelTablesTest, AKindListedByTwoSkinsBelongsToTheFirst) {
    EXPECT_EQ(SkinOf(5), 1);
    EXPECT_EQ(SkinOf(30), 3);
    EXPECT_EQ(SkinOf(99), 0);
}

}  // namespace
}  // namespace velmora
