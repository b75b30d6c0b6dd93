/*
 * Checks the reader that turns YAML-like asset text into sheets of rows, and the step that fills a
 * struct from one row by field name. Good assets are compared value by value; broken ones must
 * raise an error that names the file and the line.
 */
#include "common/text/sheet_asset.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::string kHead =
    "%YAML 1.1\n"
    "%TAG !u! tag:velmora,2011:\n"
    "--- !u!114 &11400000\n"
    "DataAsset:\n"
    "  m_Script: {fileID: 11500000, guid: abc, type: 3}\n"
    "  m_Name: Combo\n"
    "  m_EditorClassIdentifier: \n"
    "  table: \n";

struct ComboInfo {
    int m_Id = 0;
    float m_dur = 0;
    std::vector<int> m_ids;
    std::vector<bool> m_flags;
    std::vector<std::string> m_words;
    Vec3 m_scale{};

    // Ties each name in the text to a member; a name outside this table is an error for the row
    // reader.
    static constexpr auto Fields() {
        return std::tuple{
            SheetField{"m_Id", &ComboInfo::m_Id},       SheetField{"m_dur", &ComboInfo::m_dur},
            SheetField{"m_ids", &ComboInfo::m_ids},     SheetField{"m_flags", &ComboInfo::m_flags},
            SheetField{"m_words", &ComboInfo::m_words}, SheetField{"m_scale", &ComboInfo::m_scale}};
    }
};

ComboInfo ReadOne(const std::string& body) {
    const SheetAssetText asset = ReadSheetAsset(kHead + "  - list:\n" + body, "Combo.asset");
    ComboInfo row;
    ReadSheetRow(asset.sheets.at(0).at(0), row);
    return row;
}

TEST(SheetAssetTest, ReadsTheRowsAsTheGeneratorIndentsThem) {
    // The list items of m_words are indented by four spaces, less than the five of their own
    // field, and still belong to it. The quoted item keeps its colon and is not taken as a key.
    const SheetAssetText asset = ReadSheetAsset(kHead +
                                                    "  - list:\n"
                                                    "   - m_Id: 1\n"
                                                    "     m_dur: 0.5\n"
                                                    "     m_words:\n"
                                                    "    - a\n"
                                                    "    - \"b: c\"\n"
                                                    "   - m_Id: 2\n"
                                                    "  - list:\n",
                                                "Combo.asset");
    EXPECT_EQ(asset.name, "Combo");
    EXPECT_EQ(asset.scriptId, "abc");
    ASSERT_EQ(asset.sheets.size(), 2u);
    ASSERT_EQ(asset.sheets[0].size(), 2u);
    // A sheet without rows still counts as a sheet.
    EXPECT_TRUE(asset.sheets[1].empty());
    ComboInfo row;
    ReadSheetRow(asset.sheets[0][0], row);
    EXPECT_EQ(row.m_Id, 1);
    EXPECT_FLOAT_EQ(row.m_dur, 0.5f);
    EXPECT_EQ(row.m_words, (std::vector<std::string>{"a", "b: c"}));

    // Integer lists are hex with four bytes each, lowest byte first: 02010000 is 0x0102, or 258.
    // Flags take one byte each, and any value but zero is true, as 02 shows. The absent y of
    // m_scale stays 0.
    const ComboInfo lists = ReadOne(
        "   - m_Id: 3\n     m_ids: 01000000FFFFFFFF02010000\n     m_flags: 010002\n     m_scale: {x: 1, z: "
        "2}\n");
    EXPECT_EQ(lists.m_ids, (std::vector<int>{1, -1, 258}));
    EXPECT_EQ(lists.m_flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(lists.m_scale, Vec3(1, 0, 2));
    const ComboInfo empty = ReadOne("   - m_Id: 4\n     m_ids: \n     m_dur: \n     m_words: []\n");
    EXPECT_TRUE(empty.m_ids.empty());
    EXPECT_EQ(empty.m_dur, 0);
}

TEST(SheetAssetTest, BrokenAssetsNameFileAndLine) {
    // In order: seven hex digits, a digit that is not hex, a value that is no number, an unknown
    // field, an unknown vector part and a repeated field.
    const std::pair<std::string, std::string> cases[] = {
        {"   - m_Id: 1\n     m_ids: 0100000\n", "Combo.asset:11"},
        {"   - m_Id: 1\n     m_ids: 0100000G\n", "Combo.asset:11"},
        {"   - m_Id: x\n", "Combo.asset:10"},
        {"   - m_Id: 1\n     m_other: 2\n", "Combo.asset:11"},
        {"   - m_Id: 1\n     m_scale: {x: 1, q: 2}\n", "Combo.asset:11"},
        {"   - m_Id: 1\n     m_Id: 2\n", "Combo.asset:11"},
    };
    for (const auto& [body, where] : cases) {
        try {
            ReadOne(body);
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << body;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace velmora
