// A sheet table as a spreadsheet workbook, through the table check and the generators to the asset
// the game reads.

#include "common/authoring/workbook.h"
#include "engine/base/data_node.h"
#include "tests/fuzz/table_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    try {
        fuzz::CheckGeneratedTable(ParseXlsx(fuzz::Text(data, size), "Fuzz.xlsx"));
    } catch (const ContentError&) {
    }
    return 0;
}
