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

    // Whether any bundle is mounted over the built-in content.
    bool HasBundles() const;
    // While one lives, the store answers from the built-in content alone, as if no bundle were
    // mounted: the road back for an asset that a bundle brings damaged.
    class BuiltInOnly {
    public:
        explicit BuiltInOnly(const ResourceStore& store) : store_(store) { ++store_.builtInOnly_; }
        ~BuiltInOnly() { --store_.builtInOnly_; }
        BuiltInOnly(const BuiltInOnly&) = delete;
        BuiltInOnly& operator=(const BuiltInOnly&) = delete;

    private:
        const ResourceStore& store_;
    };
    bool IsBuiltInOnly() const { return builtInOnly_ > 0; }

private:
    struct Mount {
        std::string name;
        std::filesystem::path folder;
        std::shared_ptr<const Archive> archive;
    };

    std::vector<Mount> mounts_;  // oldest first
    mutable int builtInOnly_ = 0;
};

}  // namespace velmora
