#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"

namespace velmora {

// Content files by address ("AbIndex/PrefabsPanel.asset"): the built-in ones in a folder beside the
// program, with bundles mounted over them; a later mount wins for the addresses it holds.
class ResourceStore {
public:
    void MountFolder(std::filesystem::path folder);
    // Replaces a bundle mounted earlier under the same name.
    void MountArchive(std::string name, std::shared_ptr<const Archive> archive);
    void Unmount(std::string_view name);

    bool Contains(std::string_view address) const;
    // The file's bytes, or nothing. A damaged bundle entry throws a `ContentError` naming it.
    std::optional<std::string> Read(std::string_view address) const;
    // Every address that begins with `prefix`, sorted, without repeats.
    std::vector<std::string> List(std::string_view prefix = "") const;

    // The built-in content of an installed or built game: "content" beside the program's folder.
    static std::filesystem::path DefaultFolder();

private:
    struct Mount {
        std::string name;
        std::filesystem::path folder;
        std::shared_ptr<const Archive> archive;
    };

    std::vector<Mount> mounts_;  // oldest first
};

}  // namespace velmora
