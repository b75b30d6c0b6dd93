#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/authoring/workbook.h"

namespace velmora::authoring {

// What is wrong with a table's workbook, each line naming file, sheet, row and column. Errors are what
// the generators cannot turn into a class and an asset that agree; warnings are what they write
// anyway (a malformed number as 0, a repeated id that replaces the earlier row, a column of a type the
// asset does not carry).
struct TableCheck {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

TableCheck CheckTableWorkbook(const Workbook& workbook, std::string_view name);

}  // namespace velmora::authoring
