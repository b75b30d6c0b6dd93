// Workbooks in the spreadsheet package format: a zip of XML parts, read within the format's limits.

#include <fmt/core.h>
#include <zip.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>

#include "common/authoring/cell_text.h"
#include "common/authoring/workbook.h"
#include "engine/base/data_node.h"
#include "engine/base/utf8.h"

namespace velmora {

namespace {

using authoring::ColumnName;

// The format's own limits (row 1048576, column XFD), and more cells than any table holds: a sheet
// beyond them is refused before its rows are laid out, and a part before it is read.
constexpr size_t kMostRows = 1'048'576;
constexpr size_t kMostColumns = 16'384;
// 4,194,304 cells, counted after short rows are padded to the sheet's width.
constexpr size_t kMostCells = size_t{1} << 22;
constexpr zip_uint64_t kLargestPart = 128 << 20;

// The parts of the package, read whole from memory so that a workbook a spreadsheet program holds
// open can still be read.
class Package {
public:
    // The zip source reads straight from `bytes` without copying or freeing them, so the caller's
    // buffer must outlive the package.
    Package(std::string_view bytes, std::string file) : file_(std::move(file)) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!archive_) {
            // The archive takes over the source only when opening succeeds; after a failure it
            // still has to be freed here.
            if (source) zip_source_free(source);
            // Copied before `zip_error_fini`, since the text may belong to the error object.
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw ContentError(fmt::format("{}: not a workbook ({})", file_, reason));
        }
        zip_error_fini(&error);
    }

    // An absent part gives nullopt, which lets callers treat a part as optional; a part that is
    // listed but too large, unopenable or damaged throws. The size is checked before the buffer is
    // allocated.
    std::optional<std::string> Part(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0) return std::nullopt;
        if (stat.size > kLargestPart)
            throw ContentError(fmt::format("{}: part {} is too large", file_, name));
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive_.get(), name.c_str(), 0),
                                                                 &zip_fclose);
        if (!entry) throw ContentError(fmt::format("{}: part {} cannot be opened", file_, name));
        std::string data(stat.size, '\0');
        // Catches both a short read and the -1 that signals a failure.
        if (zip_fread(entry.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            throw ContentError(fmt::format("{}: part {} is damaged", file_, name));
        }
        return data;
    }

    // For parts that must exist: absence is an error here, unlike in `Part`. `parse_ws_pcdata`
    // keeps text nodes made only of whitespace, so a cell whose text is a single space does not
    // come out empty. `load_buffer` makes its own copy, so `data` may go when the function
    // returns.
    pugi::xml_document Xml(const std::string& name, std::string_view where) const {
        const std::optional<std::string> data = Part(name);
        if (!data) throw ContentError(fmt::format("{}: {}: part {} is missing", file_, where, name));
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer(data->data(), data->size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) {
            throw ContentError(fmt::format("{}: {}: broken XML in {} at byte {}: {}", file_, where, name,
                                           result.offset, result.description()));
        }
        return document;
    }

    const std::string& File() const { return file_; }

private:
    struct Closer {
        // Closes the archive without writing anything back.
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };
    std::string file_;
    std::unique_ptr<zip_t, Closer> archive_;
};

// Writers differ in whether they give the main namespace a prefix.
std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Direct children only, in document order, matched without their prefix: "x:row" is found as
// "row".
std::vector<pugi::xml_node> Children(const pugi::xml_node& node, std::string_view name) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == name) found.push_back(child);
    }
    return found;
}

// Gives the first match or a null node. A null node has no children and an empty text, so nested
// calls pass through a missing element without a check at each step.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    const auto found = Children(node, name);
    return found.empty() ? pugi::xml_node() : found.front();
}

// The prefix is ignored, so "r:id" is found as "id", while "sheetId" is not. A missing attribute
// and an empty one both give an empty view. The view points into the document and must not outlive
// it.
std::string_view Attribute(const pugi::xml_node& node, std::string_view name) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        std::string_view attributeName = attribute.name();
        const size_t colon = attributeName.find(':');
        if (colon != std::string_view::npos) attributeName.remove_prefix(colon + 1);
        if (attributeName == name) return attribute.value();
    }
    return {};
}

// Strings keep characters XML cannot hold as "_xHHHH_", and a literal "_x" as "_x005F_x".
std::string Unescaped(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        unsigned code = 0;
        // An escape is seven characters, and `from_chars` has to stop exactly at the closing
        // underscore, so all four between must be hex digits. "_x000D_" becomes a carriage return.
        // "_x005F_x000D_" becomes "_" and the scan goes on at "x000D_", which no longer starts an
        // escape, leaving the literal "_x000D_".
        if (text.substr(at, 2) == "_x" && at + 7 <= text.size() && text[at + 6] == '_' &&
            std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16).ptr ==
                text.data() + at + 6) {
            out += Utf8::Encode(std::u32string(1, static_cast<char32_t>(code)));
            // Six here and one from the loop skip the whole escape.
            at += 6;
        } else {
            out += text[at];
        }
    }
    return out;
}

// The text of a string item: its own <t>, or its runs' <t> joined; phonetic guides are left out.
std::string ItemText(const pugi::xml_node& item) {
    std::string text;
    for (const pugi::xml_node child : item.children()) {
        if (LocalName(child) == "t") text += child.child_value();
        if (LocalName(child) == "r") text += Child(child, "t").child_value();
    }
    return Unescaped(text);
}

// "xl/" + "worksheets/sheet1.xml", or an absolute "/xl/..."; ".." steps are followed.
std::string ResolvePart(std::string_view base, std::string_view target) {
    std::string joined =
        target.starts_with('/') ? std::string(target.substr(1)) : std::string(base) + std::string(target);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        const std::string part = joined.substr(start, slash - start);
        if (part == "..") {
            // A ".." at the root is ignored. From "xl/", the target "../a/b.xml" gives "a/b.xml".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "/") + part;
    return out;
}

// Keeps the trailing slash, so that a name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives "".
std::string Folder(std::string_view part) {
    const size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

// Relationship id to part, and the first part of each relationship type (by its last word).
struct Relations {
    // The transparent comparator lets `find` take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> byId;
    std::map<std::string, std::string, std::less<>> byType;
};

// The relations of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has
// "xl/_rels/workbook.xml.rels", and the empty owner, standing for the package itself, has
// "_rels/.rels". When that part is absent the result is empty, and the caller falls back on the
// usual part names.
Relations ReadRelations(const Package& package, const std::string& owner) {
    Relations relations;
    const std::string name = Folder(owner) + "_rels/" + owner.substr(Folder(owner).size()) + ".rels";
    if (!package.Part(name)) return relations;
    const pugi::xml_document document = package.Xml(name, "relations");
    for (const pugi::xml_node relation : Children(Child(document, "Relationships"), "Relationship")) {
        const std::string target = ResolvePart(Folder(owner), Attribute(relation, "Target"));
        relations.byId[std::string(Attribute(relation, "Id"))] = target;
        std::string_view type = Attribute(relation, "Type");
        // Without a slash, `rfind` gives npos and the added 1 wraps to 0, so the whole type is
        // kept.
        type.remove_prefix(std::min(type.size(), type.rfind('/') + 1));
        // `emplace` keeps the first target of a type, whereas a repeated id above takes the last.
        relations.byType.emplace(std::string(type), target);
    }
    return relations;
}

// "B3" is column 1, row 2.
bool ParseReference(std::string_view reference, size_t& column, size_t& row) {
    size_t letters = 0;
    column = 0;
    while (letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z') {
        // Letters count as digits from 1 to 26: "AA" is 1 * 26 + 1 = 27, thus column 26 from zero,
        // and "XFD" is 16384, thus column 16383. Three letters can go beyond that, so the caller
        // still checks the column limit.
        column = column * 26 + (reference[letters] - 'A' + 1);
        ++letters;
    }
    if (letters == 0 || letters > 3 || letters == reference.size()) return false;
    const std::string_view digits = reference.substr(letters);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // Row 0 is refused here because the subtraction below would wrap around.
    if (error != std::errc{} || end != digits.data() + digits.size() || row == 0) return false;
    column -= 1;
    row -= 1;
    return true;
}

// Reads one sheet part into rows. It only refers to the package and the shared strings, so both
// must outlive it; `where` names the sheet in messages.
struct SheetReader {
    const Package& package;
    const std::vector<std::string>& strings;
    std::string where;

    [[noreturn]] void Fail(std::string_view cell, std::string_view problem) const {
        throw ContentError(fmt::format("{}: {}: cell {}: {}", package.File(), where, cell, problem));
    }

    // The cell's type attribute decides how its value is read: inline text, an index into the
    // shared strings, literal text, a boolean, or a number for whatever is left. `reference`
    // serves only for messages.
    std::string CellText(const pugi::xml_node& cell, std::string_view reference) const {
        const std::string_view type = Attribute(cell, "t");
        const std::string value = Child(cell, "v").child_value();
        if (type == "inlineStr") return ItemText(Child(cell, "is"));
        if (type == "s") {
            size_t index = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
            // The whole value must be a number inside the list; trailing characters are refused
            // like an index past the end.
            if (error != std::errc{} || end != value.data() + value.size() || index >= strings.size()) {
                Fail(reference, fmt::format("no shared string {}", value));
            }
            return strings[index];
        }
        if (type == "str" || type == "e" || type == "d") return Unescaped(value);
        if (type == "b") return value == "1" || value == "true" ? "1" : "0";
        // A cell may be present only for its formatting; it has to leave before the number parse,
        // which fails on empty text.
        if (value.empty()) return "";
        double number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc{} || end != value.data() + value.size()) {
            Fail(reference, fmt::format("\"{}\" is not a number", value));
        }
        return authoring::NumberCellText(number);
    }

    // Places the cells first, growing rows only as far as values reach, and pads all rows to a
    // common width at the end. Rows and cells must come in ascending order; gaps become empty
    // cells.
    SheetCells Read(const std::string& part) const {
        const pugi::xml_document document = package.Xml(part, where);
        const pugi::xml_node data = Child(Child(document, "worksheet"), "sheetData");
        SheetCells rows;
        size_t nextRow = 0;
        for (const pugi::xml_node row : Children(data, "row")) {
            // A row without a number follows the previous one: after row 5 (index 4), it gets
            // index 5.
            size_t rowIndex = nextRow;
            if (const std::string_view r = Attribute(row, "r"); !r.empty()) {
                const auto [end, error] = std::from_chars(r.data(), r.data() + r.size(), rowIndex);
                // Zero is tested before the subtraction, which would wrap. Comparing with
                // `nextRow` refuses repeated and backward numbers, so no row is written twice.
                if (error != std::errc{} || end != r.data() + r.size() || rowIndex == 0 ||
                    rowIndex > kMostRows || rowIndex - 1 < nextRow) {
                    Fail(fmt::format("row {}", r), "the row number is out of order or past the last row");
                }
                rowIndex -= 1;
            }
            nextRow = rowIndex + 1;
            size_t nextColumn = 0;
            for (const pugi::xml_node cell : Children(row, "c")) {
                size_t column = nextColumn;
                size_t cellRow = rowIndex;
                const std::string_view r = Attribute(cell, "r");
                // A cell without a reference takes the column after the previous one. One with a
                // reference must name this very row and may skip columns, but not go back.
                if (!r.empty() &&
                    (!ParseReference(r, column, cellRow) || cellRow != rowIndex || column < nextColumn)) {
                    Fail(r, "the cell reference is out of place");
                }
                nextColumn = column + 1;
                const std::string reference = ColumnName(column) + std::to_string(rowIndex + 1);
                // Still needed after the checks above: rows without numbers can run past the
                // limit, and a three-letter reference can too.
                if (rowIndex >= kMostRows || column >= kMostColumns) {
                    Fail(reference, "lies past the last row or column of a sheet");
                }
                std::string text = CellText(cell, reference);
                // Skipped before any resize, so empty cells at the right edge or the bottom add
                // neither width nor rows.
                if (text.empty()) continue;
                if (rows.size() <= rowIndex) rows.resize(rowIndex + 1);
                if (rows[rowIndex].size() <= column) rows[rowIndex].resize(column + 1);
                rows[rowIndex][column] = std::move(text);
            }
        }
        size_t width = 0;
        for (const auto& row : rows) width = std::max(width, row.size());
        // Checked before the padding allocates anything, and by division so that the product
        // cannot overflow. At a width of 16384, 256 rows are the most that pass. A sheet without
        // values has width 0 and must not reach the division.
        if (width > 0 && rows.size() > kMostCells / width) {
            throw ContentError(fmt::format("{}: {}: {} rows of {} columns are more than a table holds",
                                           package.File(), where, rows.size(), width));
        }
        for (auto& row : rows) row.resize(width);
        return rows;
    }
};

}  // namespace

// Follows the package from its root relations to the workbook part, then through that part's
// relations to the shared strings and the sheets. The strings are loaded before any sheet, because
// cells refer to them by index.
Workbook ParseXlsx(std::string_view bytes, std::string file) {
    const Package package(bytes, file);
    const Relations root = ReadRelations(package, "");
    const auto office = root.byType.find("officeDocument");
    const std::string workbookPart = office != root.byType.end() ? office->second : "xl/workbook.xml";
    const Relations relations = ReadRelations(package, workbookPart);

    std::vector<std::string> strings;
    const auto shared = relations.byType.find("sharedStrings");
    const std::string sharedPart = shared != relations.byType.end() ? shared->second : "xl/sharedStrings.xml";
    // A workbook without shared strings is accepted; the list stays empty, and a cell that refers
    // to it then fails.
    if (package.Part(sharedPart)) {
        const pugi::xml_document document = package.Xml(sharedPart, "shared strings");
        // An item without text is still added, since the position in the list is the index that
        // cells use.
        for (const pugi::xml_node item : Children(Child(document, "sst"), "si"))
            strings.push_back(ItemText(item));
    }

    Workbook workbook;
    workbook.file = file;
    const pugi::xml_document document = package.Xml(workbookPart, "workbook");
    // The order of these elements sets the sheet order, whatever the parts are called.
    for (const pugi::xml_node sheet : Children(Child(Child(document, "workbook"), "sheets"), "sheet")) {
        const std::string name(Attribute(sheet, "name"));
        const std::string where = fmt::format("sheet \"{}\"", name);
        // This is the relationship id, which leads to the sheet's part.
        const auto part = relations.byId.find(Attribute(sheet, "id"));
        if (part == relations.byId.end())
            throw ContentError(fmt::format("{}: {}: its part is not listed", file, where));
        workbook.sheetNames.push_back(name);
        // Pushed together with the name, so both lists keep the same indices.
        workbook.sheets.push_back(SheetReader{package, strings, where}.Read(part->second));
    }
    if (workbook.sheets.empty()) throw ContentError(fmt::format("{}: the workbook has no sheets", file));
    return workbook;
}

}  // namespace velmora
