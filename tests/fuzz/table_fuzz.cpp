// A sheet table as tab-separated text, through the table check and the generators to the asset the
// game reads.

#include "common/authoring/workbook.h"
#include "tests/fuzz/table_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::CheckGeneratedTable(ParseTsv(fuzz::Text(data, size), "Fuzz.tsv"));
    return 0;
}
