/*
 * Turns a table's sheets into the lines of a C++ header and of a YAML data asset. `WriteCSScript`
 * makes the row class from the three head rows of a sheet. `WriteScriptableObject` gives the head
 * of the asset, whose closing `table` key takes the lines of `ResloveDataMul`; these come from
 * `ResloveData` for each sheet, `LineToList` for each row and one `reslove` function or direct
 * conversion for each cell. Class and asset agree because both go by the same sheet types, and
 * because the struct members `table` and `list` carry the names of the asset's keys. Nothing here
 * keeps state between calls.
 */
#include "common/authoring/table_generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "common/authoring/cell_text.h"
#include "common/files/digests.h"
#include "common/text/text_parsing.h"

namespace velmora {

namespace {

using authoring::FloatText;
using authoring::ParseFloatCell;
using authoring::ParseIntCell;
using authoring::SplitCommas;

// The sheet's spelling and the C++ type of each column that the asset carries. `Fields()` lists a
// column by this table, but `LineToList` has its own chain of branches: a type added only here
// would be listed and never written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kSheetTypes = {{
    {"int", "int"},
    {"float", "float"},
    {"string", "std::string"},
    {"bool", "bool"},
    {"Vector2", "Vec2"},
    {"Vector3", "Vec3"},
    {"Vector4", "Vec4"},
    {"List<int>", "std::vector<int>"},
    {"List<bool>", "std::vector<bool>"},
    {"List<float>", "std::vector<float>"},
    {"List<string>", "std::vector<std::string>"},
    {"List<Vector2>", "std::vector<Vec2>"},
    {"List<Vector3>", "std::vector<Vec3>"},
    {"List<Vector4>", "std::vector<Vec4>"},
}};

// Parses and prints the number again instead of copying the cell, so malformed text ends up as 0
// and not in the asset.
std::string Number(const std::string& piece) {
    return FloatText(ParseFloatCell(piece).value_or(0.0f));
}

// "{x: 1, y: 2}" from the pieces at `first`; missing components are 0.
std::string VectorForm(const std::vector<std::string>& pieces, size_t first, int size) {
    static constexpr std::array<const char*, 4> kNames = {"x", "y", "z", "w"};
    std::string out = "{";
    for (int i = 0; i < size; ++i) {
        // With the pieces 1, 2, 3, a `first` of 2 and a size of 2, x takes the 3 and y lies past
        // the end: "{x: 3, y: 0}". The size may be 4 at most, the number of component names.
        const size_t at = first + i;
        out += fmt::format("{}{}: {}", i == 0 ? "" : ", ", kNames[i],
                           at < pieces.size() ? Number(pieces[at]) : "0");
    }
    return out + "}";
}

// A single vector takes its pieces from the start and ignores any beyond `size`: "1,2" at size 3
// becomes "{x: 1, y: 2, z: 0}".
std::string VectorLine(const std::string& a, const std::string& key, const std::string& value, int size) {
    return a + key + ": " + VectorForm(SplitCommas(value), 0, size);
}

Commonfun::Lines VectorListLines(const std::string& a, const std::string& key, const std::string& value,
                                 int size) {
    const std::vector<std::string> pieces = SplitCommas(value);
    // A key with nothing after it would be null in YAML, so an empty list is written out as "[]".
    if (pieces.empty()) return {a + key + ": []"};
    Commonfun::Lines lines = {a + key + ":"};
    // Cuts the flat run of numbers into vectors of `size`, the last one filled up with zeros:
    // "1,2,3" at size 2 gives "{x: 1, y: 2}" and "{x: 3, y: 0}". `size` must be above 0, or the
    // loop would not advance.
    for (size_t first = 0; first < pieces.size(); first += size) {
        lines.push_back("    - " + VectorForm(pieces, first, size));
    }
    return lines;
}

// Names that a column may not take. `TableName`, `Fields` and `Clone` are written into each row
// class by `WriteCSScript`, so a further member written there belongs in this list too.
const char* const kReservedMembers[] = {
    "TableName",  "Fields", "Clone",   "ListDic", "isReslove",  "GetInfoById", "GetInfoBySheetId",
    "GetAllInfo", "GetDic", "Reslove", "Dic",     "SheetTable", "rows_",
};

// The lookups themselves live in `SheetTable`; the row class only names its asset.
Commonfun::Lines WriteFun(const SheetCells&, const std::string& name, int) {
    return {
        "    // The data asset the rows come from. GetInfoById, GetInfoBySheetId, GetAllInfo, GetDic,",
        "    // ListDic and isReslove come from SheetTable.",
        "    static constexpr std::string_view TableName = " + authoring::CppString(name) + ";",
    };
}

}  // namespace

namespace authoring {

// Returns the problem as a sentence, or an empty string for a usable name. The workbook check
// reports the sentence and `WriteCSScript` throws it, so both refuse the same names.
std::string FieldNameProblem(std::string_view field, std::string_view rowClass) {
    if (!IsIdentifier(field)) return fmt::format("the field name \"{}\" is not a C++ identifier", field);
    if (field == rowClass || std::find(std::begin(kReservedMembers), std::end(kReservedMembers), field) !=
                                 std::end(kReservedMembers)) {
        return fmt::format("the field name \"{}\" is taken by the row class", field);
    }
    return "";
}

// Compares exactly, so letter case counts: "Int" is not "int" and would pass as the name of some
// other type.
bool IsSheetType(std::string_view type) {
    return std::any_of(kSheetTypes.begin(), kSheetTypes.end(),
                       [&](const auto& entry) { return entry.first == type; });
}

// Gives the type to declare, or an empty string for text that cannot be one. "Vector3" becomes
// "Vec3"; "double" and a plain identifier stay as they are; "List<Foo>" fails because of its
// brackets. Whether an identifier names an existing type shows only when the generated header is
// compiled.
std::string CppFieldType(std::string_view type) {
    for (const auto& [sheet, cpp] : kSheetTypes) {
        if (sheet == type) return std::string(cpp);
    }
    // The language's own one-word types are keywords, yet types.
    static constexpr std::string_view kWordTypes[] = {"double", "long",   "short",
                                                      "char",   "signed", "unsigned"};
    const bool wordType =
        std::find(std::begin(kWordTypes), std::end(kWordTypes), type) != std::end(kWordTypes);
    // The condition is the whole `||` expression, as `?:` binds more loosely.
    return IsIdentifier(type) || wordType ? std::string(type) : std::string();
}

}  // namespace authoring

namespace Commonfun {

WorkbookCells EngineExcelToListMui(const std::string& file) {
    return ReadWorkbook(file).sheets;
}

// Checks the name, the header and every column before building the first line, so bad input throws
// std::invalid_argument and gives no partial class. These checks hold even for a caller that
// skipped `CheckTableWorkbook`. A missing head row, or one shorter than the description row,
// throws std::out_of_range from `at`.
Lines WriteCSScript(const SheetCells& data, const std::string& name, int tableCount,
                    const std::string& membersHeader) {
    authoring::RequireIdentifier(name, "The table name");
    authoring::RequireIdentifier(name + "Info", "The row class");
    // The text is placed between the quotes of an `#include`, where a quote or a line break would
    // end the directive early.
    if (membersHeader.find_first_of("\"\\\r\n<>") != std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be included", membersHeader));
    }
    const std::string row = name + "Info";
    const size_t columns = data.at(0).size();
    std::vector<std::string> fields;
    for (size_t c = 0; c < columns; ++c) {
        const std::string& field = data.at(1).at(c);
        if (const std::string problem = authoring::FieldNameProblem(field, row); !problem.empty()) {
            throw std::invalid_argument(problem);
        }
        // Looks only at the columns before this one, so the second use of a name is the one that
        // throws.
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) {
            throw std::invalid_argument(fmt::format("the field name \"{}\" is given twice", field));
        }
        if (authoring::CppFieldType(data.at(2).at(c)).empty()) {
            throw std::invalid_argument(fmt::format("the type \"{}\" is not a C++ type", data.at(2).at(c)));
        }
        fields.push_back(field);
    }

    Lines lines = {
        "// Made from the table's workbook by velmora-author: change the workbook, not this file.",
        "#pragma once",
        "",
        "#include <string>",
        "#include <string_view>",
        "#include <tuple>",
        "#include <vector>",
        "",
        "#include \"content/tables/sheet_table.h\"",
        "#include \"engine/base/math.h\"",
    };
    if (!membersHeader.empty()) lines.push_back("#include \"" + membersHeader + "\"");
    authoring::AppendLines(lines, {"", "namespace velmora {", "", "// One row of the " + name + " table."});
    // For the table "Item" with a members header this reads "struct ItemInfo :
    // SheetTable<ItemInfo>, ItemInfoMembers {". That header therefore has to define
    // `ItemInfoMembers`.
    lines.push_back("struct " + row + " : SheetTable<" + row + ">" +
                    (membersHeader.empty() ? "" : ", " + row + "Members") + " {");
    for (size_t c = 0; c < columns; ++c) {
        const std::string type = authoring::CppFieldType(data[2][c]);
        // Compares the C++ type, not the sheet's. Each field gets an initializer, since a plain
        // `int` or `bool` member would otherwise start with an undefined value; types outside the
        // three named here get "{}", which zeroes numbers such as `double` as well.
        const std::string init = type == "bool"                     ? " = false"
                                 : type == "int" || type == "float" ? " = 0"
                                                                    : "{}";
        lines.push_back("    " + type + " " + data[1][c] + init + ";" +
                        authoring::TrailingComment(data[0][c]));
    }
    lines.push_back("");
    authoring::AppendLines(lines, WriteFun(data, name, tableCount));
    lines.push_back("");
    lines.push_back("    // The columns that the data asset carries.");
    lines.push_back("    static constexpr auto Fields() {");
    lines.push_back("        return std::tuple{");
    for (size_t c = 0; c < columns; ++c) {
        // A column of another type stays a member of the class but must not be listed here, since
        // the asset has no value for it.
        if (!authoring::IsSheetType(data[2][c])) continue;
        // A column `m_Id` of "Item" gives "SheetField{"m_Id", &ItemInfo::m_Id},": the key in the
        // asset and the member it fills.
        lines.push_back("            SheetField{" + authoring::CppString(data[1][c]) + ", &" + row +
                        "::" + data[1][c] + "},");
    }
    authoring::AppendLines(lines, {"        };", "    }", ""});
    lines.push_back(
        "    // A new row holding every column of `info`; fields of the hand-written part start afresh.");
    lines.push_back("    static " + row + " Clone(const " + row + "& info) {");
    lines.push_back("        " + row + " copy;");
    // Copies all columns, also those that `Fields()` leaves out.
    for (size_t c = 0; c < columns; ++c) {
        lines.push_back("        copy." + data[1][c] + " = info." + data[1][c] + ";" +
                        authoring::TrailingComment(data[0][c]));
    }
    authoring::AppendLines(lines, {"        return copy;", "    }", "};", ""});
    // The member names `list` and, below, `table` are the keys that `ResloveDataMul` and
    // `WriteScriptableObject` write; renaming one side alone would part the class from its asset.
    authoring::AppendLines(lines, {"// One sheet of the table.", "struct List" + row + " {",
                                   "    std::vector<" + row + "> list;", "};", ""});
    authoring::AppendLines(lines,
                           {"// The table's data asset: its sheets in order.", "struct " + name + " {",
                            "    std::vector<List" + row + "> table;", "};", "", "}  // namespace velmora"});
    return lines;
}

// The script's guid is the hash of the name, computed just as in `WriteCSScriptMeta`. The asset
// points at its script only as long as both are given the same name and hash it the same way.
Lines WriteScriptableObject(const std::string& name) {
    return {
        "%YAML 1.1",
        "%TAG !u! tag:velmora,2011:",
        "--- !u!114 &11400000",
        "DataAsset:",
        "  m_ObjectHideFlags: 0",
        "  m_CorrespondingSourceObject: {fileID: 0}",
        "  m_TemplateInstance: {fileID: 0}",
        "  m_TemplateAsset: {fileID: 0}",
        "  m_SceneObject: {fileID: 0}",
        "  m_Enabled: 1",
        "  m_EditorHideFlags: 0",
        "  m_Script: {fileID: 11500000, guid: " + Commonfun::StringMD5(name) + ", type: 3}",
        "  m_Name: " + authoring::YamlScalar(name),
        "  m_EditorClassIdentifier: ",
        "  table: ",
    };
}

// Names and types come from the first sheet for all sheets, whatever the head rows of the others
// say. The first sheet must have at least three rows, or `at` throws.
Lines ResloveDataMul(const WorkbookCells& data) {
    const std::vector<std::string>& keys = data.at(0).at(1);
    const std::vector<std::string>& types = data.at(0).at(2);
    Lines lines;
    for (const SheetCells& sheet : data) {
        lines.push_back("  - list:");
        authoring::AppendLines(lines, ResloveData(sheet, keys, types));
    }
    return lines;
}

Lines ResloveData(const SheetCells& data, const std::vector<std::string>& keys,
                  const std::vector<std::string>& type) {
    Lines lines;
    // Skips the description, name and type rows. A sheet with no more than these adds no lines,
    // and its "- list:" entry stays empty.
    for (size_t r = 3; r < data.size(); ++r) authoring::AppendLines(lines, LineToList(keys, type, data[r]));
    return lines;
}

// Writes one row, its columns in order. A row with fewer cells than keys throws std::out_of_range,
// and further cells are ignored.
Lines LineToList(const std::vector<std::string>& key, const std::vector<std::string>& type,
                 const std::vector<std::string>& value) {
    Lines lines;
    for (size_t i = 0; i < key.size(); ++i) {
        // Only the first column carries the dash that starts a new row. It must therefore be of a
        // type that writes a line, which the workbook check ensures by asking for an int `m_Id`
        // there.
        const std::string a = i == 0 ? "   - " : "     ";
        const std::string& t = type.at(i);
        const std::string& k = key[i];
        const std::string& v = value.at(i);
        if (t == "int") {
            lines.push_back(a + k + ": " + std::to_string(ParseIntCell(v).value_or(0)));
        } else if (t == "float") {
            lines.push_back(a + k + ": " + Number(v));
        } else if (t == "string" || t == "bool") {
            // A bool keeps the text of its cell: "true" is not turned into 1.
            lines.push_back(a + k + ": " + authoring::YamlScalar(v));
        } else if (t == "Vector2") {
            lines.push_back(resloveVector2(a, k, v));
        } else if (t == "Vector3") {
            lines.push_back(resloveVector3(a, k, v));
        } else if (t == "Vector4") {
            lines.push_back(resloveVector4(a, k, v));
        } else if (t == "List<int>") {
            lines.push_back(resloveIntList(a, k, v));
        } else if (t == "List<bool>") {
            lines.push_back(resloveboolList(a, k, v));
        } else if (t == "List<float>") {
            authoring::AppendLines(lines, resloveFloatList(a, k, v));
        } else if (t == "List<string>") {
            authoring::AppendLines(lines, resloveStringList(a, k, v));
        } else if (t == "List<Vector2>") {
            authoring::AppendLines(lines, resloveListVector2(a, k, v));
        } else if (t == "List<Vector3>") {
            authoring::AppendLines(lines, resloveListVector3(a, k, v));
        } else if (t == "List<Vector4>") {
            authoring::AppendLines(lines, resloveListVector4(a, k, v));
        }
    }
    return lines;
}

std::string resloveVector2(const std::string& a, const std::string& key, const std::string& value) {
    return VectorLine(a, key, value, 2);
}
std::string resloveVector3(const std::string& a, const std::string& key, const std::string& value) {
    return VectorLine(a, key, value, 3);
}
std::string resloveVector4(const std::string& a, const std::string& key, const std::string& value) {
    return VectorLine(a, key, value, 4);
}

// Packs the list into one unbroken run of hex digits, eight for each number: "1,-2" gives
// "01000000FEFFFFFF". A malformed piece still takes up its eight digits, as 0, so the numbers
// after it keep their places.
std::string resloveIntList(const std::string& a, const std::string& key, const std::string& value) {
    std::string digits;
    for (const std::string& piece : SplitCommas(value)) {
        // Unsigned, so that shifting a negative number brings in zeros and not copies of its sign.
        const auto bits = static_cast<uint32_t>(ParseIntCell(piece).value_or(0));
        // Lowest byte first, each byte as two upper-case digits.
        for (int byte = 0; byte < 4; ++byte) digits += fmt::format("{:02X}", (bits >> (8 * byte)) & 0xFF);
    }
    return a + key + ": " + digits;
}

std::string resloveboolList(const std::string& a, const std::string& key, const std::string& value) {
    std::string digits;
    // Two digits for each piece, and only the number 1 is true: "1,0,2" gives "010000". A piece
    // that does not parse compares unequal to 1 and so is false.
    for (const std::string& piece : SplitCommas(value)) digits += ParseIntCell(piece) == 1 ? "01" : "00";
    return a + key + ": " + digits;
}

// Unlike the int and bool lists, floats are written one to a line as readable numbers.
Lines resloveFloatList(const std::string& a, const std::string& key, const std::string& value) {
    const std::vector<std::string> pieces = SplitCommas(value);
    if (pieces.empty()) return {a + key + ": []"};
    Lines lines = {a + key + ":"};
    for (const std::string& piece : pieces) lines.push_back("    - " + Number(piece));
    return lines;
}

Lines resloveStringList(const std::string& a, const std::string& key, const std::string& value) {
    // The game's own reader, so that a cell means the same here as wherever else it is read.
    const std::vector<std::string> elements = Commonfun::ResolveCSV(value);
    // One empty element counts as no elements, so a list holding just an empty string is written
    // as "[]" too.
    if (elements.size() == 1 && elements.front().empty()) return {a + key + ": []"};
    Lines lines = {a + key + ":"};
    for (const std::string& element : elements) lines.push_back("    - " + authoring::YamlScalar(element));
    return lines;
}

Lines resloveListVector2(const std::string& a, const std::string& key, const std::string& value) {
    return VectorListLines(a, key, value, 2);
}
Lines resloveListVector3(const std::string& a, const std::string& key, const std::string& value) {
    return VectorListLines(a, key, value, 3);
}
Lines resloveListVector4(const std::string& a, const std::string& key, const std::string& value) {
    return VectorListLines(a, key, value, 4);
}

Lines WriteCSScriptMeta(const std::string& name) {
    // Depends on the name alone: writing the table again keeps the guid, while renaming the table
    // changes it, and assets written under the old name no longer match.
    const std::string guid = Commonfun::StringMD5(name);
    return {
        "fileFormatVersion: 2",  "guid: " + guid,           "SourceImporter:",
        "  externalObjects: {}", "  serializedVersion: 2",  "  defaultReferences: []",
        "  executionOrder: 0",   "  icon: {instanceID: 0}", "  userData: ",
        "  assetBundleName: ",   "  assetBundleVariant: ",
    };
}

}  // namespace Commonfun
}  // namespace velmora
