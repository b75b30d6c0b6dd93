#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file_io.h"
#include "engine/host/preferences.h"
#include "engine/resources/resource_module.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// The content that the build made from assets/.
inline std::filesystem::path BuiltContent() {
    return VELMORA_BUILT_CONTENT;
}

// The index groups of the built content, one container file each, sorted.
inline std::vector<std::string> BuiltGroups() {
    std::vector<std::string> groups;
    for (const auto& file : std::filesystem::directory_iterator(BuiltContent() / "AbIndex"))
        groups.push_back(file.path().stem().string());
    std::ranges::sort(groups);
    return groups;
}

// A catalogue row for the fixture: the asset `id` of kind `type` filed in group `group`.
struct Row {
    std::string id;
    std::string type;
    std::string group;
    std::string atlas = "";
};

// An entry of an index container; no file makes a missing element.
struct Entry {
    std::string id;
    std::string file = "";
};

// An engine whose built-in content is a temporary folder that each test writes, with a preference
// store in a second temporary folder.
class ContentTest : public testing::Test {
protected:
    ContentTest() { resources.Store().MountFolder(content.Path()); }

    void Write(const std::string& address, std::string_view bytes) const {
        const std::filesystem::path path = content / address;
        std::filesystem::create_directories(path.parent_path());
        ReplaceFile(path, bytes);
    }

    void WriteCatalogue(const std::vector<Row>& rows) const {
        std::string yaml = "m_sheet1:\n";
        for (const Row& row : rows) {
            yaml += "  - {id: \"" + row.id + "\", type: \"" + row.type + "\", AssetBundleName: x, atlas: \"" +
                    row.atlas + "\", ScriptableObjectPath: AbIndex/" + row.group +
                    ", AddressablePath: " + row.group + "}\n";
        }
        Write("Resource.asset", yaml);
    }

    void WriteContainer(const std::string& group, const std::string& className,
                        const std::vector<Entry>& entries) const {
        std::string yaml = "class: " + className + "\nentries:\n";
        for (const Entry& entry : entries) {
            yaml += "  - {id: \"" + entry.id + "\"";
            if (!entry.file.empty()) yaml += ", file: \"" + entry.file + "\"";
            yaml += "}\n";
        }
        if (entries.empty()) yaml += "  []\n";
        Write("AbIndex/" + group + ".asset", yaml);
    }

    LogCapture log;
    TempFolder content;
    TempFolder data;
    TestEngine engine;
    ResourceModule& resources = engine.Get().AddModule(std::make_unique<ResourceModule>());
    PreferencesModule& preferences = engine.Get().AddModule(std::make_unique<PreferencesModule>(data.Path()));
};

}  // namespace velmora
