/*
 * Feeds small tables of text cells to the generator and compares the asset lines, settings lines
 * and struct code with exact expected text. Single cells go through Field, which wraps one cell in
 * a row of its own. Hard texts make a round trip: a head and one row are joined into an asset and
 * read back with ReadSheetAsset. The last test gives WriteCSScript hostile names, types and
 * descriptions, because those cells end up in code that is compiled.
 */
#include "common/authoring/table_generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text/sheet_asset.h"

namespace velmora {
namespace {

using Commonfun::Lines;

// Makes a row of two columns, id 1 and a field f. Item 0 of the result is the id line, so the text
// of the field starts at item 1.
Lines Field(const std::string& type, const std::string& cell) {
    return Commonfun::LineToList({"m_Id", "f"}, {"int", type}, {"1", cell});
}

TEST(TableGeneratorTest, WritesEachTypeOfCell) {
    struct Case {
        std::string type;
        std::string cell;
        Lines lines;  // after the id line
    };
    // List<int> packs each number as four bytes of hex, lowest byte first: 258 is 0x0102 and gives
    // 02010000. An empty element still counts, so "1,,2" gives three numbers with 0 in the middle.
    // List<bool> takes one byte per element and only "1" sets it here: "1,0,2," has four elements,
    // the last one empty, and gives 01000000. Vector lists take their numbers in groups and fill
    // up the last one with 0. A type the writer does not know, such as "list<int>" in lower case,
    // adds no line.
    const Case cases[] = {
        {"int", "", {"     f: 0"}},
        {"int", " -7 ", {"     f: -7"}},
        {"int", "x", {"     f: 0"}},
        {"float", "2", {"     f: 2"}},
        {"float", "1.50", {"     f: 1.5"}},
        {"string", "plain text", {"     f: plain text"}},
        {"bool", "1", {"     f: 1"}},
        {"Vector2", "1", {"     f: {x: 1, y: 0}"}},
        {"Vector3", "1,2", {"     f: {x: 1, y: 2, z: 0}"}},
        {"Vector4", "1,,3,4", {"     f: {x: 1, y: 0, z: 3, w: 4}"}},
        {"List<int>", "1,2", {"     f: 0100000002000000"}},
        {"List<int>", "1,,2", {"     f: 010000000000000002000000"}},
        {"List<int>", "-1,258", {"     f: FFFFFFFF02010000"}},
        {"List<int>", "", {"     f: "}},
        {"List<bool>", "1,0,2,", {"     f: 01000000"}},
        {"List<float>", "", {"     f: []"}},
        {"List<float>", "0.5,1", {"     f:", "    - 0.5", "    - 1"}},
        {"List<string>", "", {"     f: []"}},
        {"List<string>", "a,\"b,c\"", {"     f:", "    - a", "    - b,c"}},
        // A quote inside an element is kept: only a quote that opens an element groups commas.
        {"List<string>", "x\"y,z", {"     f:", "    - \"x\\\"y\"", "    - z"}},
        {"List<Vector2>", "1,2,3", {"     f:", "    - {x: 1, y: 2}", "    - {x: 3, y: 0}"}},
        {"List<Vector3>", "", {"     f: []"}},
        {"double", "2.5", {}},
        {"list<int>", "1", {}},
    };
    for (const Case& c : cases) {
        // The id line comes first in every case, so a type without output leaves it standing
        // alone.
        Lines expected = {"   - m_Id: 1"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Field(c.type, c.cell), expected) << c.type << " " << c.cell;
    }
}

// Each text goes through the asset and the reader and must come back unchanged.
TEST(TableGeneratorTest, TextsThatYamlWouldMisreadAreQuoted) {
    // Most of these hold a YAML indicator, a space at an end or a character that needs an escape,
    // or read as a null, boolean or number when left bare. The literal with \x01 is split because
    // a hex escape takes in every hex digit after it, and the c of "control" is one.
    const std::string texts[] = {
        "plain",
        "a: b",
        "x #y",
        "-lead",
        "- item",
        "[br]",
        "{map}",
        "line\nbreak",
        "tab\there",
        "say \"hi\"",
        "'single'",
        " lead",
        "trail ",
        "ends:",
        "#hash",
        "&anchor",
        "*alias",
        "!tag",
        "|",
        ">",
        "%",
        "@",
        "`",
        "null",
        "~",
        "true",
        "010",
        "0x1F",
        "1e3",
        "",
        "back\\slash",
        "\x01"
        "control",
        "你好: 世界",
        "\xE2\x80\xA8"
        "separator",
        "?",
        ",comma",
    };
    std::vector<Lines> quotedness;
    for (const std::string& text : texts) {
        // The head ends with the open "table:" key, so the list line added next starts the only
        // sheet under it.
        Lines asset = Commonfun::WriteScriptableObject("T");
        asset.push_back("  - list:");
        // In the list cell the text stands in quotes, so that a comma in it would not split it.
        // The x behind it shows that the element ended where it should.
        const Lines row = Commonfun::LineToList({"m_Id", "s", "l"}, {"int", "string", "List<string>"},
                                                {"1", text, "\"" + text + "\",x"});
        asset.insert(asset.end(), row.begin(), row.end());
        std::string joined;
        for (const std::string& line : asset) joined += line + "\n";
        const SheetAssetText read = ReadSheetAsset(joined, "T.asset");
        // Must stop the test on failure, since the lines below index the first row of the first
        // sheet.
        ASSERT_EQ(read.sheets.size(), 1u);
        std::string s;
        std::vector<std::string> l;
        ReadSheetValue(read.sheets[0][0].At("s"), s);
        ReadSheetValue(read.sheets[0][0].At("l"), l);
        EXPECT_EQ(s, text);
        // A quote within the text would close the quotes put around it in the list cell, so such
        // texts, and those with a comma, are compared as a plain string only.
        if (text.find_first_of("\",") == std::string::npos) {
            EXPECT_EQ(l, (std::vector<std::string>{text, "x"})) << text;
        }
    }
    // Quoting is kept to the texts that need it: spaces inside a text and letters beyond ASCII
    // stay bare.
    EXPECT_EQ(Field("string", "plain text")[1], "     f: plain text");
    EXPECT_EQ(Field("string", "你好")[1], "     f: 你好");
    EXPECT_EQ(Field("string", "a: b")[1], "     f: \"a: b\"");
}

// The asset names its script by guid, and the script's settings carry that guid. Both are derived
// from the table name alone, so they agree without being stored anywhere, and a second run must
// give the same lines.
TEST(TableGeneratorTest, HeadAndSettingsShareTheIdentifier) {
    const Lines head = Commonfun::WriteScriptableObject("Level");
    ASSERT_EQ(head.size(), 15u);
    EXPECT_EQ(head[0], "%YAML 1.1");
    EXPECT_EQ(head[2], "--- !u!114 &11400000");
    EXPECT_EQ(head[11], "  m_Script: {fileID: 11500000, guid: a0db49ba470c1c9ae2128c3470339153, type: 3}")
        << "the MD5 of \"Level\"";
    EXPECT_EQ(head[12], "  m_Name: Level");
    EXPECT_EQ(head[13], "  m_EditorClassIdentifier: ");
    EXPECT_EQ(head[14], "  table: ");
    const Lines meta = Commonfun::WriteCSScriptMeta("Level");
    ASSERT_EQ(meta.size(), 11u);
    EXPECT_EQ(meta[1], "guid: a0db49ba470c1c9ae2128c3470339153");
    EXPECT_EQ(Commonfun::WriteCSScriptMeta("Level"), meta);
}

TEST(TableGeneratorTest, EverySheetBecomesAListWithTheFirstSheetsFields) {
    // The first three rows of a sheet hold descriptions, field names and types, and data starts at
    // the fourth. The second sheet's own names and types are passed over: its "x" is written under
    // m_n as an int and so becomes 0.
    const SheetCells first = {{"id", "n"}, {"m_Id", "m_n"}, {"int", "int"}, {"1", "5"}, {"2", "6"}};
    const SheetCells second = {{"", ""}, {"other", "names"}, {"string", "string"}, {"3", "x"}};
    const Lines body = Commonfun::ResloveDataMul({first, second});
    EXPECT_EQ(body, (Lines{"  - list:", "   - m_Id: 1", "     m_n: 5", "   - m_Id: 2", "     m_n: 6",
                           "  - list:", "   - m_Id: 3", "     m_n: 0"}));
    // A row shorter than the list of names throws instead of being filled up.
    EXPECT_THROW(Commonfun::LineToList({"m_Id", "m_n"}, {"int", "int"}, {"1"}), std::out_of_range);
}

TEST(TableGeneratorTest, NoCellBecomesCode) {
    // An id column plus one column under test, with the three heading rows and no data.
    const auto sheet = [](std::string description, std::string name, std::string type) {
        return SheetCells{{"id", description}, {"m_Id", name}, {"int", type}};
    };
    EXPECT_NO_THROW(Commonfun::WriteCSScript(sheet("ok", "m_ok", "float"), "T", 1));
    // The script accepts double, a type for which the asset writer above adds no line.
    EXPECT_NO_THROW(Commonfun::WriteCSScript(sheet("ok", "m_ok", "double"), "T", 1));
    // Covers a name that smuggles in a second declaration, a keyword, a repeat of the id field, a
    // pointer type and empty cells. List<double> is refused although double alone passes.
    const SheetCells bad[] = {
        sheet("", "m_x; int y", "int"), sheet("", "class", "int"), sheet("", "m_Id", "int"),
        sheet("", "Clone", "int"),      sheet("", "m_x", "int*"),  sheet("", "m_x", "List<double>"),
        sheet("", "", "int"),           sheet("", "m_x", ""),
    };
    for (const SheetCells& cells : bad) {
        EXPECT_THROW(Commonfun::WriteCSScript(cells, "T", 1), std::invalid_argument)
            << cells[1][1] << cells[2][1];
    }
    // The table name becomes part of the struct's name, so it has to be an identifier too.
    EXPECT_THROW(Commonfun::WriteCSScript(sheet("", "m_x", "int"), "T-1", 1), std::invalid_argument);
    // With a header given, the script includes it and the struct also derives from the table's
    // Members type.
    const Lines withMembers =
        Commonfun::WriteCSScript(sheet("", "m_x", "int"), "Mat", 1, "content/tables/mat_members.h");
    EXPECT_NE(std::find(withMembers.begin(), withMembers.end(), "#include \"content/tables/mat_members.h\""),
              withMembers.end());
    EXPECT_NE(std::find(withMembers.begin(), withMembers.end(),
                        "struct MatInfo : SheetTable<MatInfo>, MatInfoMembers {"),
              withMembers.end());
    // The quote and line break in this path would end the include and start another one.
    EXPECT_THROW(Commonfun::WriteCSScript(sheet("", "m_x", "int"), "T", 1, "x\"\n#include <y>"),
                 std::invalid_argument);

    // A description stays one line of comment, and a closing backslash does not join the next line.
    const Lines lines = Commonfun::WriteCSScript(sheet("a\nint evil; \\", "m_x", "int"), "T", 1);
    for (const std::string& line : lines) {
        if (line.find("m_x") != std::string::npos && line.find("//") != std::string::npos) {
            EXPECT_TRUE(line.ends_with("// a int evil; \\.")) << line;
        }
        EXPECT_EQ(line.find("\nint evil"), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora
