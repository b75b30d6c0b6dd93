/*
 * Feeds small tab-separated tables to CheckTableWorkbook and compares its errors and warnings with
 * expected fragments. Errors stand for tables that are refused, warnings for cells that are
 * written in spite of a problem. Both have to name the sheet, row and column.
 */
#include "common/authoring/table_check.h"

#include <gtest/gtest.h>

#include "common/authoring/workbook.h"

namespace velmora {
namespace {

using authoring::CheckTableWorkbook;

// The text is parsed under the file name T.tsv, which the messages repeat; name is the table's own
// name and is checked separately.
authoring::TableCheck Check(const std::string& tsv, const std::string& name = "T") {
    return CheckTableWorkbook(ParseTsv(tsv, "T.tsv"), name);
}

TEST(TableCheckTest, AGoodTableHasNothingToSay) {
    const auto check = Check("d\td\nm_Id\tm_name\nint\tstring\n1\ta\n2\tb\n");
    EXPECT_TRUE(check.errors.empty());
    EXPECT_TRUE(check.warnings.empty());
}

TEST(TableCheckTest, NamesFileSheetRowAndColumnOfWhatItRefuses) {
    struct Case {
        std::string tsv;
        std::string error;
    };
    // Rows count from 1 with the three head rows included, so the first data row is 4. In the
    // first case "3" stands alone in row 5, and column B is reported as missing.
    const Case cases[] = {
        {"d\td\nm_Id\tm_x\nint\tint\n1\t2\n3\n",
         "T.tsv: sheet \"Sheet1\", row 5, column B (m_x): the row has 1 cells"},
        {"d\td\nm_Id\tm x\nint\tint\n",
         "T.tsv: sheet \"Sheet1\", row 2, column B: the field name \"m x\" is not"},
        {"d\td\nm_Id\tm_Id\nint\tint\n", "row 2, column B: \"m_Id\" is also the name of column A"},
        {"d\td\nm_Id\tm_x\nint\tList<long>\n", "row 3, column B (m_x): \"List<long>\" is not a type"},
        {"d\td\nid\tm_x\nint\tint\n", "row 2, column A: the first field must be m_Id, of type int"},
        {"d\td\nm_Id\tm_x\n", "row 3: a table needs a description, a name and a type row"},
        {"d\nm_Id\tm_x\nint\tint\n", "row 2: 2 cells, where the description row has 1"},
        // The asset would keep the text, and the game could not load the table.
        {"d\td\nm_Id\tm_b\nint\tbool\n1\tyes\n",
         "row 4, column B (m_b): \"yes\" is not 0 or 1, and the game"},
        {"d\td\nm_Id\tm_b\nint\tbool\n1\t 1\n", "row 4, column B (m_b): \" 1\" is not 0 or 1, and the game"},
    };
    for (const Case& c : cases) {
        const auto check = Check(c.tsv);
        // Stops before errors[0] is read from an empty list.
        ASSERT_FALSE(check.errors.empty()) << c.tsv;
        EXPECT_NE(check.errors[0].find(c.error), std::string::npos) << check.errors[0];
    }
    // The cells are fine here; the table name is refused because it starts with a digit.
    EXPECT_FALSE(Check("d\nm_Id\nint\n", "9Lives").errors.empty());
}

TEST(TableCheckTest, WarnsOfWhatItWritesAnyway) {
    // A form feed starts a new sheet and the text after it is the sheet's name. In the first sheet
    // row 4 is good, row 5 has a problem in each column but the last, and row 6 repeats id 1 with
    // blank cells, which bring no warning of their own.
    const auto check = Check(
        "d\td\td\td\td\td\n"
        "m_Id\tm_f\tm_b\tm_v\tm_l\tm_d\n"
        "int\tfloat\tbool\tVector2\tList<int>\tdouble\n"
        "1\t1.5\t1\t1,2\t1,2\t0\n"
        "x\t1,5\ttrue\t1,2,3\t1,a\t0\n"
        "1\t\t\t\t\t\n"
        "\fSecond\n"
        "d\td\nm_Id\tother\nint\tint\n"
        "\fThird\n"
        "d\n");
    EXPECT_TRUE(check.errors.empty());
    // The order matters, as entries are compared by index: the column types come first, then the
    // cells by row and column, then the later sheets. A bool of "true" is only a warning, whereas
    // "yes" is an error in the test above.
    const std::vector<std::string> expected = {
        "T.tsv: sheet \"Sheet1\", row 3, column F (m_d): the type \"double\" is not carried",
        "row 5, column A (m_Id): \"x\" is not a 32-bit integer; it is written as 0",
        "row 5, column B (m_f): \"1,5\" is not a number; it is written as 0",
        "row 5, column C (m_b): \"true\" is not 0 or 1; it is written as it stands",
        "row 5, column D (m_v): \"1,2,3\" has more components than a Vector2",
        "row 5, column E (m_l): \"a\" is not an integer",
        "row 6, column A (m_Id): id 1 is also the id of row 4; this row replaces it",
        "sheet \"Second\", row 2: names or types differ from the first sheet's",
        "sheet \"Third\", row 1: no description, name and type rows",
    };
    // Comparing the counts first reports unexpected extra warnings and keeps the index in the loop
    // within range.
    ASSERT_EQ(check.warnings.size(), expected.size()) << ::testing::PrintToString(check.warnings);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(check.warnings[i].find(expected[i]), std::string::npos) << check.warnings[i];
    }
}

}  // namespace
}  // namespace velmora
