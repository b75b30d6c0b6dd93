#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/math.h"

namespace velmora {

// A sheet table's data asset as text: its name, the identifier of the class that reads it, and its
// sheets in order, each a list of rows. A row is a map from field name to value.
struct SheetAssetText {
    std::string name;
    std::string scriptId;
    std::vector<std::vector<DataNode>> sheets;
};

// Reads the text the table generator writes. Its row lines sit one blank short of the nesting YAML
// wants, and their list elements three; they are moved right before parsing, so line numbers hold.
// Throws a `ContentError` naming `fileName` and the line.
SheetAssetText ReadSheetAsset(std::string_view text, std::string fileName);

// One column of a row class, as its `Fields()` lists it.
template <class Row, class Member>
struct SheetField {
    std::string_view name;
    Member Row::*member;
};
template <class Row, class Member>
SheetField(const char*, Member Row::*) -> SheetField<Row, Member>;

// A field's value in the forms the generator writes: decimal int and float, bool as 0 or 1, text,
// {x: .., y: ..} vectors, an int list as eight hexadecimal digits a value (lowest byte first), a bool
// list as "01"/"00" a value, and element lists. An empty value is the type's zero.
void ReadSheetValue(const DataNode& node, int& value);
void ReadSheetValue(const DataNode& node, float& value);
void ReadSheetValue(const DataNode& node, bool& value);
void ReadSheetValue(const DataNode& node, std::string& value);
void ReadSheetValue(const DataNode& node, Vec2& value);
void ReadSheetValue(const DataNode& node, Vec3& value);
void ReadSheetValue(const DataNode& node, Vec4& value);
void ReadSheetValue(const DataNode& node, std::vector<int>& value);
void ReadSheetValue(const DataNode& node, std::vector<bool>& value);
void ReadSheetValue(const DataNode& node, std::vector<float>& value);
void ReadSheetValue(const DataNode& node, std::vector<std::string>& value);
void ReadSheetValue(const DataNode& node, std::vector<Vec2>& value);
void ReadSheetValue(const DataNode& node, std::vector<Vec3>& value);
void ReadSheetValue(const DataNode& node, std::vector<Vec4>& value);

// Fills the listed fields of `row` from one row of an asset. A field the row lacks keeps its value; a
// field the class does not list is broken content, since the asset and the class must come from one
// workbook.
template <class Row>
void ReadSheetRow(const DataNode& source, Row& row) {
    const auto fields = Row::Fields();
    for (const DataNode& entry : source.Entries()) {
        const bool known = std::apply(
            [&](const auto&... field) {
                auto readOne = [&](const auto& f) {
                    if (f.name != entry.Key()) return false;
                    ReadSheetValue(entry, row.*(f.member));
                    return true;
                };
                return (readOne(field) || ...);
            },
            fields);
        if (!known) entry.Fail("a field that the row class does not have: " + entry.Key());
    }
}

}  // namespace velmora
