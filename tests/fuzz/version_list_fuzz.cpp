// The content server's version list, read as the update screen and the file checker read it, and
// the file checker's local file written and read back.

#include <string>
#include <vector>

#include "common/text/dictionary_text.h"
#include "content/update/cheak_asset_bundle_version.h"
#include "content/update/content_server.h"
#include "content/update/hot_update_resource.h"
#include "engine/base/run_static.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

void ReadAsScreen(const std::string& line) {
    HotUpdateResource entry(line);
    if (entry.id.empty()) return;
    FUZZ_EXPECT(ContentServer::IsPlainBundleId(entry.id), "an entry's id names one plain file");
    entry.Save();
    FUZZ_EXPECT(HotUpdateResource::GetBaseInfoById(entry.id) == line, "a saved line reads back");
    const std::vector<std::string> ids = HotUpdateResource::AssetBundleIds();
    FUZZ_EXPECT(!ids.empty() && ids.back() == entry.id, "a saved id is listed last");
    FUZZ_EXPECT(HotUpdateResource(line).isCache, "a saved entry counts as cached");
}

// The local file keeps what `lineInfo` writes; a plain md5 must come back as it was.
void ReadAsChecker(const std::string& line) {
    const AssetBundleInfo record(Commonfun::StringToDictionary(line));
    if (!ContentServer::IsPlainBundleId(record.id)) return;
    const AssetBundleInfo back(Commonfun::StringToDictionary(record.lineInfo()));
    FUZZ_EXPECT(back.id == record.id, "the id reads back");
    if (record.md5.find_first_of("{}") == std::string::npos) {
        FUZZ_EXPECT(back.md5 == record.md5, "the md5 reads back");
    }
    FUZZ_EXPECT(back.size == record.size && back.version == record.version, "the numbers read back");
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    // The save store's memory copy starts empty for every input.
    RunStaticBase::ResetAll();
    const std::vector<std::string> lines = Lines(fuzz::Text(data, size));
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ReadAsScreen(line);
        ReadAsChecker(lines[i]);
    }
    return 0;
}
