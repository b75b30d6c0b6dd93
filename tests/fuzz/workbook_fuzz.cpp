// A sheet table as a spreadsheet workbook, through the table check and the generators to the asset
// the game reads. Each input is read twice: as the file itself, and as the texts of a workbook's
// parts (the sheet, the shared strings, the workbook, its relations, split at zero bytes), packed,
// so that the XML is reached past the zip's checksums.

#include <array>
#include <string>

#include "common/authoring/workbook.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "tests/fuzz/table_property.h"

namespace velmora {
namespace {

constexpr std::array<const char*, 4> kParts = {"xl/worksheets/s.xml", "xl/sharedStrings.xml",
                                               "xl/workbook.xml", "xl/_rels/workbook.xml.rels"};
constexpr std::array<const char*, 4> kDefaults = {
    "<worksheet><sheetData/></worksheet>", "<sst/>",
    R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="s"/></sheets></workbook>)",
    R"(<Relationships><Relationship Id="s" Type="x/worksheet" Target="worksheets/s.xml"/>)"
    R"(<Relationship Id="t" Type="x/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"};

std::string Packed(const std::string& text) {
    FileSet files;
    size_t start = 0;
    for (size_t i = 0; i < kParts.size(); ++i) {
        const size_t end = start <= text.size() ? text.find('\0', start) : std::string::npos;
        files[kParts[i]] = start < text.size() ? text.substr(start, end - start) : kDefaults[i];
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    return Archive::Pack(files);
}

void Read(const std::string& bytes) {
    try {
        fuzz::CheckGeneratedTable(ParseXlsx(bytes, "Fuzz.xlsx"));
    } catch (const ContentError&) {
    }
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string text = fuzz::Text(data, size);
    Read(text);
    Read(Packed(text));
    return 0;
}
