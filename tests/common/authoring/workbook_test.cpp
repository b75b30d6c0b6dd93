#include "common/authoring/workbook.h"

#include <gtest/gtest.h>

#include "engine/base/archive.h"
#include "engine/base/data_node.h"

namespace velmora {
namespace {

const std::string kOut = VELMORA_AUTHORING_OUT;

TEST(WorkbookTest, ReadsAWorkbookASpreadsheetLibrarySaved) {
    const Workbook book = ReadWorkbook(kOut + "/Sample.xlsx");
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Levels", "Extra"}));
    ASSERT_EQ(book.sheets.size(), 2u);
    const SheetCells& levels = book.sheets[0];
    ASSERT_EQ(levels.size(), 13u);
    for (const auto& row : levels) EXPECT_EQ(row.size(), 15u);
    EXPECT_EQ(levels[1][0], "m_Id");
    EXPECT_EQ(levels[2][6], "List<int>");
    // Numbers as short as they read back, booleans as 1 or 0, empty cells empty.
    EXPECT_EQ(levels[3], (std::vector<std::string>{"1", "plain", "1.5", "1", "1,2", "1,2", "1,,2", "1,0,1",
                                                   "0.5,1", "a,\"b,c\",d", "1,2,3", "7.25", "1,0.5,0,1",
                                                   "1,2,3,4,5,6", "1,2,3,4"}));
    EXPECT_EQ(levels[4][2], "2");
    EXPECT_EQ(levels[5][2], "-0.25");
    EXPECT_EQ(levels[4][4], "");
    EXPECT_EQ(levels[8][1], "line\nbreak");
    EXPECT_EQ(levels[10][1], "你好 world");
    EXPECT_EQ(book.sheets[1][4][1], "ten");
}

TEST(WorkbookTest, ReadsWorkbooksAsOtherProgramsWriteThem) {
    // Prefixed names, parts found through their relations, shared and inline strings, rich-text runs
    // with a phonetic guide, escaped characters, left-out cells and rows, and sheets listed in another
    // order than their parts.
    const Workbook book = ReadWorkbook(kOut + "/odd.xlsx");
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"First", "Second"}));
    const SheetCells expected = {
        {"shared", "", "rich text ", ""},
        {"", "", "", ""},
        {"4", "0.0015", "1", "inline"},
        {"", "a\rb_x0041_", "  ", "formula"},
    };
    EXPECT_EQ(book.sheets[0], expected);
    EXPECT_EQ(book.sheets[1], (SheetCells{{"", ""}, {"", "-12"}}));
}

TEST(WorkbookTest, BrokenFilesAreNamed) {
    for (const std::string& file : {kOut + "/damaged.xlsx", kOut + "/missing.xlsx", kOut + "/Sample.csv"}) {
        try {
            ReadWorkbook(file);
            ADD_FAILURE() << file;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(file, 0), 0u) << error.what();
        }
    }
    // Not a zip at all, and a zip without a workbook.
    EXPECT_THROW(ParseXlsx("plain text", "x.xlsx"), ContentError);
}

// A workbook of one sheet whose <sheetData> holds `rows`.
std::string OneSheetWorkbook(const std::string& rows) {
    return Archive::Pack({
        {"xl/workbook.xml",
         R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="s"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships><Relationship Id="s" Type="x/worksheet" Target="worksheets/s.xml"/></Relationships>)"},
        {"xl/worksheets/s.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"},
    });
}

// Sets the size that the zip's two headers give the entry at `name` to `size`.
void ClaimSize(std::string& zip, const std::string& name, uint32_t size) {
    const auto put = [&zip, size](size_t at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>(size >> (8 * i) & 0xFF);
    };
    for (const auto& [signature, offset] :
         {std::pair{std::string("PK\3\4"), 22}, {std::string("PK\1\2"), 24}}) {
        for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
            const size_t nameAt = at + (signature[2] == 3 ? 30 : 46);
            if (zip.compare(nameAt, name.size(), name) == 0) put(at + offset);
        }
    }
}

TEST(WorkbookTest, RefusesSheetsPastTheFormatOrATableBeforeLayingThemOut) {
    EXPECT_NO_THROW(ParseXlsx(OneSheetWorkbook(R"(<row r="3"><c r="C3"><v>1</v></c></row>)"), "ok.xlsx"));
    // Each of these small files would otherwise ask for gigabytes of empty cells.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<row r="400000000"><c><v>1</v></c></row>)", "row 400000000"},
        {R"(<row r="2"><c r="ZZZ2"><v>1</v></c></row>)", "ZZZ2"},
        {R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)", "more than a table holds"},
    };
    for (const auto& [rows, says] : cases) {
        try {
            ParseXlsx(OneSheetWorkbook(rows), "big.xlsx");
            ADD_FAILURE() << rows;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
    // A part whose headers claim two gigabytes is refused before anything is read.
    std::string zip = OneSheetWorkbook(R"(<row r="1"><c><v>1</v></c></row>)");
    ClaimSize(zip, "xl/worksheets/s.xml", 0x7FFFFFFF);
    try {
        ParseXlsx(zip, "claims.xlsx");
        ADD_FAILURE() << "a part that claims two gigabytes was read";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
}

TEST(WorkbookTest, ReadsTabSeparatedSheets) {
    const Workbook book = ParseTsv(
        "\xEF\xBB\xBF"
        "a\tb\r\nc\n\n\n\fSecond \nx\ty\tz\n",
        "t.tsv");
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Sheet1", "Second"}));
    EXPECT_EQ(book.sheets[0], (SheetCells{{"a", "b"}, {"c"}}));
    EXPECT_EQ(book.sheets[1], (SheetCells{{"x", "y", "z"}}));

    const Workbook named = ParseTsv("\fOnly\n1\t\t\n", "t.tsv");
    EXPECT_EQ(named.sheetNames, (std::vector<std::string>{"Only"}));
    EXPECT_EQ(named.sheets[0], (SheetCells{{"1", "", ""}}));
}

}  // namespace
}  // namespace velmora
