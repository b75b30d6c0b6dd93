/*
 * Checks that a workbook accepted by the table check survives the whole way to the game. The
 * generators write its asset as text, the asset reader parses that text, and each value found is
 * read by its column's type and, for strings, compared with the source cell. A workbook with check
 * errors ends the run quietly; after that point a ContentError or logic_error is a failure.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/authoring/table_check.h"
#include "common/authoring/table_generator.h"
#include "common/text/sheet_asset.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora::fuzz {

// The value is dropped; the read itself is the test, and a ContentError from it ends in
// CheckGeneratedTable's catch.
template <class T>
void ReadAs(const DataNode& node) {
    T value{};
    ReadSheetValue(node, value);
}

// The names must match the type row exactly. Only plain strings are compared with their cell; the
// other types need only be readable.
inline void ReadTyped(const DataNode& node, const std::string& type, const std::string& cell) {
    if (type == "int") return ReadAs<int>(node);
    if (type == "float") return ReadAs<float>(node);
    if (type == "bool") return ReadAs<bool>(node);
    if (type == "Vector2") return ReadAs<Vec2>(node);
    if (type == "Vector3") return ReadAs<Vec3>(node);
    if (type == "Vector4") return ReadAs<Vec4>(node);
    if (type == "List<int>") return ReadAs<std::vector<int>>(node);
    if (type == "List<bool>") return ReadAs<std::vector<bool>>(node);
    if (type == "List<float>") return ReadAs<std::vector<float>>(node);
    if (type == "List<string>") return ReadAs<std::vector<std::string>>(node);
    if (type == "List<Vector2>") return ReadAs<std::vector<Vec2>>(node);
    if (type == "List<Vector3>") return ReadAs<std::vector<Vec3>>(node);
    if (type == "List<Vector4>") return ReadAs<std::vector<Vec4>>(node);
    if (type == "string") {
        std::string text;
        ReadSheetValue(node, text);
        FUZZ_EXPECT(text == cell, "a text cell reads back as it stood");
    }
}

// What the table check lets through, the generators turn into a class and an asset that the game
// reads back: every value by its column's type, and every text as it stood.
inline void CheckGeneratedTable(const Workbook& workbook) {
    if (!authoring::CheckTableWorkbook(workbook, "Fuzz").errors.empty()) return;
    std::string text;
    try {
        // The class text is not used further; the call is here so that a logic_error from it
        // counts as a failure too.
        Commonfun::WriteCSScript(workbook.sheets.at(0), "Fuzz", static_cast<int>(workbook.sheets.size()));
        Commonfun::Lines lines = Commonfun::WriteScriptableObject("Fuzz");
        const Commonfun::Lines body = Commonfun::ResloveDataMul(workbook.sheets);
        lines.insert(lines.end(), body.begin(), body.end());
        for (const std::string& line : lines) text += line + "\n";
    } catch (const std::logic_error& error) {
        FUZZ_EXPECT(false, error.what());
    }
    // The first sheet's second and third rows give the keys and types used for all sheets.
    const std::vector<std::string>& keys = workbook.sheets[0][1];
    const std::vector<std::string>& types = workbook.sheets[0][2];
    try {
        const SheetAssetText asset = ReadSheetAsset(text, "Fuzz.asset");
        FUZZ_EXPECT(asset.sheets.size() == workbook.sheets.size(), "one list a sheet");
        for (size_t s = 0; s < asset.sheets.size(); ++s) {
            const SheetCells& sheet = workbook.sheets[s];
            // A sheet too short for its three heading rows is empty, with a warning.
            FUZZ_EXPECT(asset.sheets[s].size() + 3 == std::max<size_t>(sheet.size(), 3),
                        "one row a data line");
            for (size_t r = 0; r < asset.sheets[s].size(); ++r) {
                for (size_t i = 0; i < keys.size(); ++i) {
                    const DataNode* node = asset.sheets[s][r].Find(keys[i]);
                    // Data starts below three heading rows, so asset row 0 is sheet row 3: a sheet
                    // of five rows gives two asset rows, from rows 3 and 4. A key that the asset
                    // row lacks is passed over.
                    if (node) ReadTyped(*node, types[i], sheet[r + 3][i]);
                }
            }
        }
    } catch (const ContentError& error) {
        FUZZ_EXPECT(false, error.what());
    }
}

}  // namespace velmora::fuzz
