/*
 * Reads a sheet table's data asset into its name, script identifier and sheets of rows, and
 * converts single fields to typed values. ReadSheetAsset first corrects the indentation, then
 * parses and checks the nesting down to the rows, which it keeps as nodes. The ReadSheetValue
 * overloads turn those nodes into values later, when ReadSheetRow walks a row. Content of the
 * wrong shape is reported through the node's Fail, which does not return.
 */
#include "common/text/sheet_asset.h"

#include <fmt/core.h>

#include <cstdint>

namespace velmora {

namespace {

// A line of blanks alone counts in full, so the caller's substr gives an empty view and finds no
// dash.
size_t LeadingBlanks(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

// Row lines begin at three blanks (the first field, with its dash) or five (the others); element
// lines at four. Everything else, the sheet lines at two included, already nests as it should.
std::string ShiftedBody(std::string_view text) {
    // Lines before "  table:" are copied as they are, and from there to the end of the text the
    // shift applies. "   - id: 1" moves to four blanks and "     name: x" to six, which puts
    // `name` under `id`; an element "    - 2" moves to six as well.
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    bool inTable = false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (inTable) {
            // The tests use the blanks of the source line, so a row line moved to four is not
            // taken for an element line.
            const size_t blanks = LeadingBlanks(line);
            const bool dash = line.substr(blanks).starts_with('-');
            if ((blanks == 3 && dash) || (blanks == 5 && !dash)) out += ' ';
            if (blanks == 4 && dash) out += "  ";
        } else if (line.starts_with("  table:")) {
            inTable = true;
        }
        out += line;
        // Line feeds are copied one for one and none is added at the end, which keeps the line
        // numbers of error messages right.
        if (end < text.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

std::string_view TrimmedText(const DataNode& node) {
    std::string_view text = node.AsText();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int HexDigit(const DataNode& node, char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // No return follows, so this function depends on Fail throwing.
    node.Fail(fmt::format("\"{}\" is not hexadecimal", node.AsText()));
}

template <int N>
void ReadVector(const DataNode& node, glm::vec<N, float>& value) {
    // Zeroed first, so an empty node gives the zero vector and a component that is absent stays 0.
    value = {};
    if (node.IsEmpty()) return;
    if (!node.IsMap()) node.Fail("expected a vector such as {x: 1, y: 2}");
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    // All four names are allowed whatever N is, but the loop reads only the first N of them.
    node.AllowOnly({"x", "y", "z", "w"});
    for (int i = 0; i < N; ++i) {
        if (const DataNode* component = node.Find(kNames[i])) ReadSheetValue(*component, value[i]);
    }
}

template <class T>
void ReadList(const DataNode& node, std::vector<T>& value) {
    value.clear();
    if (node.IsEmpty()) return;
    if (!node.IsList()) node.Fail("expected a list");
    // Each element is added with its default and then filled in place by the overload for its
    // type. Int and bool lists have overloads of their own below, because they are written as one
    // run of hexadecimal digits.
    for (const DataNode& item : node.Items()) ReadSheetValue(item, value.emplace_back());
}

}  // namespace

SheetAssetText ReadSheetAsset(std::string_view text, std::string fileName) {
    const DataNode root = DataNode::Parse(ShiftedBody(text), fileName);
    // The count is checked before front() is used on the entries.
    if (!root.IsMap() || root.Entries().size() != 1) root.Fail("expected one data asset");
    const DataNode& asset = root.Entries().front();
    SheetAssetText result;
    result.name = asset.At("m_Name").AsText();
    // The script entry is optional: without a map that has a guid, `scriptId` stays empty. The
    // name and the table are fetched with At instead.
    if (const DataNode* script = asset.Find("m_Script"); script && script->IsMap()) {
        if (const DataNode* guid = script->Find("guid")) result.scriptId = guid->AsText();
    }
    const DataNode& table = asset.At("table");
    if (!table.IsList() && !table.IsEmpty()) table.Fail("expected a list of sheets");
    for (const DataNode& sheet : table.Items()) {
        if (!sheet.IsMap()) sheet.Fail("expected a sheet");
        sheet.AllowOnly({"list"});
        const DataNode& rows = sheet.At("list");
        if (!rows.IsList() && !rows.IsEmpty()) rows.Fail("expected a list of rows");
        // A sheet without rows still gets its empty list, so indexes in `sheets` match the order
        // in the asset. The reference is used only until the next sheet is added.
        auto& out = result.sheets.emplace_back();
        for (const DataNode& row : rows.Items()) {
            if (!row.IsMap()) row.Fail("expected a row");
            // Rows are copied out, because `root` ends with this call.
            out.push_back(row);
        }
    }
    return result;
}

void ReadSheetValue(const DataNode& node, int& value) {
    // The blank test comes first so that an empty field gives 0 and does not reach the number
    // parse. The float and bool overloads work alike.
    value = TrimmedText(node).empty() ? 0 : node.AsInt();
}

void ReadSheetValue(const DataNode& node, float& value) {
    value = TrimmedText(node).empty() ? 0.0f : node.AsFloat();
}

void ReadSheetValue(const DataNode& node, bool& value) {
    value = TrimmedText(node).empty() ? false : node.AsBool();
}

void ReadSheetValue(const DataNode& node, std::string& value) {
    // Text is kept with its blanks, and a list or a map is refused.
    if (!node.IsScalar() && !node.IsEmpty()) node.Fail("expected a text");
    value = node.AsText();
}

void ReadSheetValue(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}
void ReadSheetValue(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}
void ReadSheetValue(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadSheetValue(const DataNode& node, std::vector<int>& value) {
    value.clear();
    const std::string_view digits = TrimmedText(node);
    // Zero digits pass this test and give an empty list.
    if (digits.size() % 8 != 0) node.Fail("an int list needs eight hexadecimal digits a value");
    for (size_t at = 0; at < digits.size(); at += 8) {
        uint32_t bits = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const int high = HexDigit(node, digits[at + 2 * byte]);
            const int low = HexDigit(node, digits[at + 2 * byte + 1]);
            // The first pair of digits is the lowest byte: "0A010000" gives 10 + 1 * 256 = 266,
            // and "FFFFFFFF" gives -1. The cast to unsigned comes before the shift, so the top
            // byte is not shifted into a sign bit.
            bits |= static_cast<uint32_t>(high * 16 + low) << (8 * byte);
        }
        value.push_back(static_cast<int>(bits));
    }
}

void ReadSheetValue(const DataNode& node, std::vector<bool>& value) {
    value.clear();
    const std::string_view digits = TrimmedText(node);
    if (digits.size() % 2 != 0) node.Fail("a bool list needs two hexadecimal digits a value");
    for (size_t at = 0; at < digits.size(); at += 2) {
        // Any pair other than "00" is true, so "02" counts as true.
        value.push_back(HexDigit(node, digits[at]) * 16 + HexDigit(node, digits[at + 1]) != 0);
    }
}

void ReadSheetValue(const DataNode& node, std::vector<float>& value) {
    ReadList(node, value);
}
void ReadSheetValue(const DataNode& node, std::vector<std::string>& value) {
    ReadList(node, value);
}
void ReadSheetValue(const DataNode& node, std::vector<Vec2>& value) {
    ReadList(node, value);
}
void ReadSheetValue(const DataNode& node, std::vector<Vec3>& value) {
    ReadList(node, value);
}
void ReadSheetValue(const DataNode& node, std::vector<Vec4>& value) {
    ReadList(node, value);
}

}  // namespace velmora
