/*
 * Loads a table workbook from disk and turns tab-separated text into rows of cell texts. The
 * extension picks the reader; either reader takes in the whole file first and hands the bytes,
 * with the path as text for messages, to a parse function. The tab-separated parser walks the text
 * line by line, adding to the last sheet until a form feed line opens another.
 */
#include "common/authoring/workbook.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/data_node.h"
#include "engine/base/file_io.h"

namespace velmora {

namespace {

// Turns the filesystem error into a `ContentError`, so that callers of the readers catch one type
// for an unreadable file and for bad content.
std::string ReadWhole(const std::filesystem::path& path) {
    try {
        return ReadFile(path);
    } catch (const std::filesystem::filesystem_error& error) {
        throw ContentError(fmt::format("{}: cannot be read: {}", path.string(), error.code().message()));
    }
}

// Drops the empty rows after the last one that holds a value.
void DropTrailingEmptyRows(SheetCells& rows) {
    const auto empty = [](const std::vector<std::string>& row) {
        return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return cell.empty(); });
    };
    while (!rows.empty() && empty(rows.back())) rows.pop_back();
}

}  // namespace

Workbook ReadWorkbook(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (extension == ".xlsx") return ReadXlsx(path);
    if (extension == ".tsv") return ReadTsv(path);
    throw ContentError(fmt::format("{}: neither .xlsx nor .tsv", path.string()));
}

Workbook ReadXlsx(const std::filesystem::path& path) {
    return ParseXlsx(ReadWhole(path), path.string());
}

Workbook ReadTsv(const std::filesystem::path& path) {
    return ParseTsv(ReadWhole(path), path.string());
}

Workbook ParseTsv(std::string_view text, std::string file) {
    // The mark is three bytes long; left in, it would become part of the first cell, or hide a
    // leading form feed.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Workbook workbook;
    workbook.file = std::move(file);
    const auto startSheet = [&](std::string name) {
        // The number is taken before the sheet is added, so an unnamed first sheet is "Sheet1".
        workbook.sheetNames.push_back(name.empty() ? fmt::format("Sheet{}", workbook.sheets.size() + 1)
                                                   : name);
        workbook.sheets.emplace_back();
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // May step one past the end, which ends the loop; a final newline therefore adds no extra
        // row.
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('\f')) {
            if (!workbook.sheets.empty()) DropTrailingEmptyRows(workbook.sheets.back());
            std::string_view name = line.substr(1);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            startSheet(std::string(name));
            continue;
        }
        if (workbook.sheets.empty()) startSheet("");
        auto& row = workbook.sheets.back().emplace_back();
        size_t cellStart = 0;
        while (true) {
            const size_t tab = line.find('\t', cellStart);
            // Without a further tab the count is still larger than the rest of the line, so
            // `substr` takes all that remains. "a\t" gives "a" and "", and an empty line gives one
            // empty cell.
            row.emplace_back(line.substr(cellStart, tab - cellStart));
            if (tab == std::string_view::npos) break;
            cellStart = tab + 1;
        }
    }
    // Empty text still yields one sheet, without rows, so `back()` below is valid.
    if (workbook.sheets.empty()) startSheet("");
    DropTrailingEmptyRows(workbook.sheets.back());
    return workbook;
}

}  // namespace velmora
