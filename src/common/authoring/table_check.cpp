/*
 * Goes through a workbook in stages and gathers what it finds as text, throwing for none of it.
 * The table name comes first, then the shape of the first sheet's three head rows, then the field
 * names and types, and last the data rows of every sheet. A stage that finds errors ends the
 * check, because the next one indexes by what the earlier one established. The cell checks follow
 * the conversions in the table generator, so a change to how a type is written there needs the
 * same change here.
 */
#include "common/authoring/table_check.h"

#include <fmt/core.h>

#include <map>

#include "common/authoring/cell_text.h"
#include "common/authoring/table_generator.h"

namespace velmora::authoring {

namespace {

class Checker {
public:
    Checker(const Workbook& workbook, TableCheck& check) : workbook_(workbook), check_(check) {}

    // Rows and columns as a spreadsheet program numbers them.
    std::string At(size_t sheet, size_t row, size_t column, std::string_view field = {}) const {
        // Indexes count from 0 and the text from 1: index 3, the first data row, is shown as row
        // 4.
        std::string where =
            fmt::format("{}: sheet \"{}\", row {}", workbook_.file, workbook_.sheetNames.at(sheet), row + 1);
        if (column != kNoColumn) where += fmt::format(", column {}", ColumnName(column));
        if (!field.empty()) where += fmt::format(" ({})", field);
        return where;
    }

    void Error(std::string where, std::string_view problem) {
        check_.errors.push_back(where + ": " + std::string(problem));
    }
    void Warn(std::string where, std::string_view problem) {
        check_.warnings.push_back(where + ": " + std::string(problem));
    }

    static constexpr size_t kNoColumn = static_cast<size_t>(-1);

private:
    const Workbook& workbook_;
    TableCheck& check_;
};

bool IsInt(std::string_view text) {
    return ParseIntCell(text).has_value();
}
bool IsFloat(std::string_view text) {
    return ParseFloatCell(text).has_value();
}

// The pieces of a list or vector cell that will not read as numbers of the kind.
std::vector<std::string> BadPieces(std::string_view cell, bool integers) {
    std::vector<std::string> bad;
    for (const std::string& piece : SplitCommas(cell)) {
        // The whole piece has to read as a number: "1,x,3" gives back only "x".
        if (!(integers ? IsInt(piece) : IsFloat(piece))) bad.push_back(piece);
    }
    return bad;
}

// Compares `type` with the sheet's spelling, not the C++ one. Strings, string lists and types that
// the asset does not carry match no branch, so their cells pass without a message.
void CheckCell(Checker& checker, std::string where, std::string_view type, const std::string& cell) {
    const auto malformed = [&](std::string_view what, std::string_view value, std::string_view written) {
        checker.Warn(where, fmt::format("\"{}\" is not {}; it is written as {}", value, what, written));
    };
    if (type == "int") {
        if (!IsInt(cell)) malformed("a 32-bit integer", cell, "0");
    } else if (type == "float") {
        if (!IsFloat(cell)) malformed("a number", cell, "0");
    } else if (type == "bool") {
        // The text goes into the asset as it stands, and the game reads no other truth values.
        const bool readable = cell == "0" || cell == "1" || cell == "true" || cell == "false" ||
                              cell.find_first_not_of(' ') == std::string::npos;
        // An empty cell and one of blanks alone count as readable. Of the readable ones, "true",
        // "false" and blanks still get the warning below, while an empty cell gets none.
        if (!readable) {
            checker.Error(where, fmt::format("\"{}\" is not 0 or 1, and the game could not read it", cell));
        } else if (!cell.empty() && cell != "0" && cell != "1") {
            checker.Warn(where, fmt::format("\"{}\" is not 0 or 1; it is written as it stands", cell));
        }
    } else if (type == "List<int>" || type == "List<bool>") {
        // Pieces of a bool list are read as integers, unlike a single bool: "1,true" warns about
        // "true", which is then written as false.
        for (const std::string& piece : BadPieces(cell, true)) {
            malformed("an integer", piece, type == "List<int>" ? "0" : "false");
        }
    } else if (type.starts_with("Vector") || type == "List<float>" || type.starts_with("List<Vector")) {
        for (const std::string& piece : BadPieces(cell, false)) malformed("a number", piece, "0");
        // The last character of the type is its size: "Vector3" allows 3 components, so "1,2,3,4"
        // warns and the 4 is dropped. Too few components give no warning and are filled with 0.
        // Vector lists are left out, as their pieces run on into the next vector.
        if (type.starts_with("Vector") && SplitCommas(cell).size() > static_cast<size_t>(type.back() - '0')) {
            checker.Warn(where, fmt::format("\"{}\" has more components than a {}; the rest are left out",
                                            cell, type));
        }
    }
}

}  // namespace

TableCheck CheckTableWorkbook(const Workbook& workbook, std::string_view name) {
    TableCheck check;
    Checker checker(workbook, check);
    const std::string row = std::string(name) + "Info";
    if (!IsIdentifier(name) || !IsIdentifier(row)) {
        check.errors.push_back(
            fmt::format("{}: the table name \"{}\" is not a C++ identifier", workbook.file, name));
        return check;
    }
    // A workbook without sheets throws std::out_of_range here.
    const SheetCells& first = workbook.sheets.at(0);
    if (first.size() < 3) {
        // The size of the sheet is the index of the first missing row: with two rows present the
        // message names row 3.
        checker.Error(checker.At(0, first.size(), Checker::kNoColumn),
                      "a table needs a description, a name and a type row");
        return check;
    }
    const size_t columns = first[0].size();
    // The loops below index names and types by the description row's columns, so all three rows
    // must be equally long.
    for (size_t r = 1; r < 3; ++r) {
        if (first[r].size() != columns) {
            checker.Error(
                checker.At(0, r, Checker::kNoColumn),
                fmt::format("{} cells, where the description row has {}", first[r].size(), columns));
            return check;
        }
    }
    const std::vector<std::string>& keys = first[1];
    const std::vector<std::string>& types = first[2];
    // The test for no columns comes first, as `keys[0]` would not exist then.
    if (columns == 0 || keys[0] != "m_Id" || types[0] != "int") {
        checker.Error(checker.At(0, 1, 0), "the first field must be m_Id, of type int");
    }
    std::map<std::string, size_t> seen;
    // Runs through all columns without stopping, so one check reports every faulty field.
    for (size_t c = 0; c < columns; ++c) {
        if (const std::string problem = FieldNameProblem(keys[c], row); !problem.empty()) {
            // `emplace` leaves an existing entry alone, so `earlier` is the column that used the
            // name first. A name refused above is never entered here, and its repeats are reported
            // for the same problem instead.
            checker.Error(checker.At(0, 1, c), problem);
        } else if (const auto [earlier, fresh] = seen.emplace(keys[c], c); !fresh) {
            checker.Error(checker.At(0, 1, c), fmt::format("\"{}\" is also the name of column {}", keys[c],
                                                           ColumnName(earlier->second)));
        }
        if (CppFieldType(types[c]).empty()) {
            checker.Error(checker.At(0, 2, c, keys[c]), fmt::format("\"{}\" is not a type", types[c]));
        } else if (!IsSheetType(types[c])) {
            // Such a column is declared in the row class, but `Fields()` leaves it out and
            // `LineToList` writes nothing for it.
            checker.Warn(
                checker.At(0, 2, c, keys[c]),
                fmt::format("the type \"{}\" is not carried by the data asset; the field keeps its default",
                            types[c]));
        }
    }
    // Cells are judged by their column's type, so they are looked at only once names and types
    // hold. Warnings gathered so far are returned as well.
    if (!check.errors.empty()) return check;

    for (size_t s = 0; s < workbook.sheets.size(); ++s) {
        const SheetCells& sheet = workbook.sheets[s];
        if (sheet.size() < 3) {
            checker.Warn(checker.At(s, 0, Checker::kNoColumn),
                         "no description, name and type rows; the sheet is empty");
            continue;
        }
        // Columns are matched by position, so a sheet with its columns in another order has its
        // cells read under the first sheet's names.
        if (s > 0 && (sheet[1] != keys || sheet[2] != types)) {
            checker.Warn(checker.At(s, 1, Checker::kNoColumn),
                         "names or types differ from the first sheet's, whose are the ones used");
        }
        // Made anew for each sheet: the same id on two sheets is no repeat.
        std::map<int, size_t> ids;
        for (size_t r = 3; r < sheet.size(); ++r) {
            const std::vector<std::string>& cells = sheet[r];
            // `LineToList` needs a cell for each field and throws on a shorter row. Cells beyond
            // the last field are neither checked nor written.
            if (cells.size() < keys.size()) {
                checker.Error(
                    checker.At(s, r, cells.size(), keys[cells.size()]),
                    fmt::format("the row has {} cells and the table {} fields", cells.size(), keys.size()));
                continue;
            }
            for (size_t c = 0; c < keys.size(); ++c)
                CheckCell(checker, checker.At(s, r, c, keys[c]), types[c], cells[c]);
            // Reads the id as the asset will hold it: a malformed one is 0, so two malformed ids
            // on a sheet count as a repeat.
            const int id = ParseIntCell(cells[0]).value_or(0);
            if (const auto [earlier, fresh] = ids.emplace(id, r); !fresh) {
                checker.Warn(checker.At(s, r, 0, keys[0]),
                             fmt::format("id {} is also the id of row {}; this row replaces it", id,
                                         earlier->second + 1));
                // Moves on to the newest row, so that a third row with the id names the second and
                // not the first.
                earlier->second = r;
            }
        }
    }
    return check;
}

}  // namespace velmora::authoring
