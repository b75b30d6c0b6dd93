#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Rows of cell texts; "" is an empty cell.
using SheetCells = std::vector<std::vector<std::string>>;
using WorkbookCells = std::vector<SheetCells>;

// A workbook's sheets in workbook order, with the names that messages use.
struct Workbook {
    std::string file;
    std::vector<std::string> sheetNames;
    WorkbookCells sheets;
};

// By the extension: ".xlsx" or ".tsv". Throws a `ContentError` naming the file, and the sheet and
// cell where there is one, for anything it cannot read.
Workbook ReadWorkbook(const std::filesystem::path& path);

// Every row of a sheet has the sheet's column count: the rightmost column that holds a value. Rows
// and cells the file leaves out are empty; empty rows after the last value are not rows. Numbers are
// written as short as they read back (3, not 3.0), booleans as 1 or 0, and texts as they stand,
// runs of rich text joined.
Workbook ReadXlsx(const std::filesystem::path& path);
Workbook ParseXlsx(std::string_view bytes, std::string file);

// Tab-separated rows, one a line, taken as they stand (a short row stays short, so that it can be
// named). A line that begins with a form feed ends one sheet and starts the next, named by the rest of
// the line. A byte-order mark, "\r\n" line ends and empty lines at the end of a sheet are dropped.
Workbook ReadTsv(const std::filesystem::path& path);
Workbook ParseTsv(std::string_view text, std::string file);

}  // namespace velmora
