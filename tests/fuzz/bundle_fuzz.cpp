// A downloaded bundle: the zip, every entry in it, the index containers it brings and the YAML it
// holds, and the same files packed again.

#include <string>

#include "content/catalogue/content_formats.h"
#include "content/catalogue/index_containers.h"
#include "engine/base/archive.h"
#include "engine/base/data_node.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora {
namespace {

void ReadEntry(const std::string& name, const std::string& contents) {
    try {
        const std::string_view folder = ContentFiles::kIndexFolder;
        const std::string_view extension = ContentFiles::kAssetExtension;
        if (name.starts_with(folder) && name.ends_with(extension)) {
            ReadIndexContainer(contents, name.substr(folder.size()), name);
        } else if (name.ends_with(".yaml") || name.ends_with(extension)) {
            DataNode::Parse(contents, name);
        }
    } catch (const ContentError&) {
    }
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    FileSet files;
    try {
        const Archive archive(fuzz::Text(data, size), "fuzz.zip");
        for (const std::string& name : archive.Names()) {
            FUZZ_EXPECT(archive.Contains(name), "a listed entry is there");
            try {
                files[name] = archive.Read(name);
            } catch (const ContentError&) {
                continue;
            }
            ReadEntry(name, files[name]);
        }
    } catch (const ContentError&) {
        return 0;
    }
    // What could be read packs again, when the names allow it, into a bundle that reads the same.
    std::string packed;
    try {
        packed = Archive::Pack(files);
    } catch (const ContentError&) {
        return 0;
    }
    const Archive again(packed, "again.zip");
    FUZZ_EXPECT(again.Names().size() == files.size(), "every entry is packed");
    for (const auto& [name, contents] : files)
        FUZZ_EXPECT(again.Read(name) == contents, "an entry reads back");
    return 0;
}
