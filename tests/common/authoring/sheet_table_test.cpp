/*
 * Reads the generated Sample table through its static accessors and checks values, lookups and
 * behaviour on missing data. The fixture clears the static table state around each test and points
 * sheetAssetSource at the asset on disk. The first access then loads the table, and later accesses
 * reuse it. Changing the source therefore has to happen before a test touches SampleInfo.
 */
#include "content/tables/sheet_table.h"

#include <gtest/gtest.h>

#include "Sample.h"
#include "engine/base/file_io.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// The generated Sample table, read back from the asset generated with it.
class SheetTableTest : public ::testing::Test {
protected:
    // Loaded tables are static and outlive a test, so without the reset a test could see rows
    // loaded by an earlier one. The source captures this fixture and must not be called after the
    // fixture is gone.
    void SetUp() override {
        RunStaticBase::ResetAll();
        *sheetAssetSource = [this](std::string_view name) -> std::optional<std::string> {
            ++loads_;
            if (name != "Sample") return std::nullopt;
            return ReadFile(std::string(VELMORA_AUTHORING_OUT) + "/gen/Sample.asset");
        };
    }
    void TearDown() override { RunStaticBase::ResetAll(); }

    // Counts the calls of the source, which shows whether a table is loaded more than once.
    int loads_ = 0;
};

TEST_F(SheetTableTest, ReadsEveryColumnTypeAsTheWorkbookHasIt) {
    const SampleInfo* one = SampleInfo::GetInfoById(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->m_name, "plain");
    EXPECT_FLOAT_EQ(one->m_speed, 1.5f);
    EXPECT_TRUE(one->m_on);
    EXPECT_EQ(one->m_pos, Vec2(1, 2));
    EXPECT_EQ(one->m_scale, Vec3(1, 2, 0));
    EXPECT_EQ(one->m_ids, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(one->m_flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(one->m_weights, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(one->m_words, (std::vector<std::string>{"a", "b,c", "d"}));
    EXPECT_EQ(one->m_path, (std::vector<Vec2>{{1, 2}, {3, 0}}));
    EXPECT_EQ(one->m_extra, 0.0);
    EXPECT_EQ(one->m_color, Vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(one->m_points, (std::vector<Vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(one->m_quads, (std::vector<Vec4>{{1, 2, 3, 4}}));

    const SampleInfo* three = SampleInfo::GetInfoById(3);
    ASSERT_NE(three, nullptr);
    // A negative number and one too large for a single byte: read as one byte, 258 would come back
    // as 2.
    EXPECT_EQ(three->m_ids, (std::vector<int>{-1, 258}));
    EXPECT_EQ(three->m_pos, Vec2(-1.5f, 2));
    EXPECT_TRUE(three->m_weights == std::vector<float>{2});
    EXPECT_TRUE(SampleInfo::GetInfoById(2)->m_words.empty());
}

// The texts hold characters that a text format may treat as syntax, such as a leading dash, a
// hash, brackets, quotes, line breaks and outer blanks.
TEST_F(SheetTableTest, TextsComeBackExactlyAsWritten) {
    const std::pair<int, std::string> cases[] = {
        {2, "again"},      {3, "x #y"},        {4, "-lead"},
        {5, "[br]"},       {6, "line\nbreak"}, {7, "say \"hi\" \\ back"},
        {8, "你好 world"}, {9, " lead blank"},
    };
    for (const auto& [id, text] : cases) {
        const SampleInfo* row = SampleInfo::GetInfoById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->m_name, text) << id;
    }
}

// Slot 0 is an empty placeholder, so two sheets make a ListDic of size 3. Sheet 0 answers with
// nothing, while 3 and -1 are out of range and throw. Id 1 is in both sheets and the first one
// wins; id 10 is missing from sheet 1 and is found in sheet 2.
TEST_F(SheetTableTest, SheetsCountFromOneAndTheFirstHoldingAnIdAnswers) {
    EXPECT_EQ(SampleInfo::GetInfoById(1)->m_name, "plain");
    EXPECT_EQ(SampleInfo::GetInfoBySheetId(2, 1)->m_name, "second sheet one");
    EXPECT_EQ(SampleInfo::GetInfoById(10)->m_name, "ten");
    EXPECT_EQ(SampleInfo::GetInfoBySheetId(1, 10), nullptr);
    EXPECT_EQ(SampleInfo::GetInfoBySheetId(0, 1), nullptr);
    EXPECT_TRUE(SampleInfo::GetAllInfo(0).empty());
    EXPECT_EQ(SampleInfo::ListDic->size(), 3u);
    EXPECT_THROW(SampleInfo::GetAllInfo(3), std::out_of_range);
    EXPECT_THROW(SampleInfo::GetDic(-1), std::out_of_range);
    // All the lookups above, misses included, share one load.
    EXPECT_EQ(loads_, 1);
}

TEST_F(SheetTableTest, ALaterRowOfOneIdTakesTheEarliersPlace) {
    std::vector<int> ids;
    for (const SampleInfo* row : SampleInfo::GetAllInfo()) ids.push_back(row->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SampleInfo::GetInfoById(2)->m_name, "again");
    // Compares pointers: both ways of access lead to the same row object.
    EXPECT_EQ(SampleInfo::GetInfoById(2), SampleInfo::GetDic()[2]);

    std::vector<SampleInfo*> list = SampleInfo::GetAllInfo();
    // The push goes to a local vector, so the table still reports nine rows.
    list.push_back(nullptr);
    EXPECT_EQ(SampleInfo::GetAllInfo().size(), 9u);
}

TEST_F(SheetTableTest, AMissLogsTheTableAndTheId) {
    LogCapture log;
    MyDebug::isLog = true;
    // This check does not stop the test on failure, so the global log switch is turned off again
    // in either case.
    EXPECT_EQ(SampleInfo::GetInfoById(7777), nullptr);
    MyDebug::isLog = false;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(" Sample    无法找到 id = 7777"), std::string::npos);
}

TEST_F(SheetTableTest, CloneCopiesTheColumnsIntoANewRow) {
    const SampleInfo* one = SampleInfo::GetInfoById(1);
    const SampleInfo copy = SampleInfo::Clone(*one);
    EXPECT_EQ(copy.m_name, one->m_name);
    EXPECT_EQ(copy.m_path, one->m_path);
    EXPECT_NE(&copy, one);
}

TEST_F(SheetTableTest, ATableWithoutAnAssetAnswersEmpty) {
    *sheetAssetSource = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_EQ(SampleInfo::GetInfoById(1), nullptr);
    EXPECT_TRUE(SampleInfo::GetAllInfo(1).empty());
    // A missing asset still marks the table as resolved, and lookups answer null or empty instead
    // of throwing.
    EXPECT_TRUE(*SampleInfo::isReslove);
}

}  // namespace
}  // namespace velmora
