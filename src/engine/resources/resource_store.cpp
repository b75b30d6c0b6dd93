/*
 * Finds content files by address across a stack of mounted folders and archives. Later mounts
 * cover earlier ones: Read walks the stack from the newest and stops at the first mount that has
 * the address. Archives are passed over in lookups and lists while IsBuiltInOnly holds.
 */
#include "engine/resources/resource_store.h"

#include <algorithm>
#include <set>

#include "engine/base/file_io.h"

namespace velmora {
namespace {

// An address names a file inside the store and never leaves it.
bool IsSafeAddress(std::string_view address) {
    // A leading slash matters because joining a folder with an absolute path drops the folder.
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the size itself, so a trailing slash yields an empty last part and is
    // refused: "a/" fails, "a/b" passes, "a/../b" fails at its second part.
    while (start <= address.size()) {
        const size_t end = std::min(address.find('/', start), address.size());
        const std::string_view part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void ResourceStore::MountFolder(std::filesystem::path folder) {
    // The null archive is what marks a mount as a folder.
    mounts_.push_back({"", std::move(folder), nullptr});
}

void ResourceStore::MountArchive(std::string name, std::shared_ptr<const Archive> archive) {
    // Mounting a name again replaces the old archive and moves it to the top. This comes first
    // because the next line moves the name away.
    Unmount(name);
    mounts_.push_back({std::move(name), {}, std::move(archive)});
}

void ResourceStore::Unmount(std::string_view name) {
    // Folders have no name to go by and stay mounted.
    std::erase_if(mounts_, [name](const Mount& mount) { return mount.archive && mount.name == name; });
}

bool ResourceStore::Contains(std::string_view address) const {
    if (!IsSafeAddress(address)) return false;
    return std::any_of(mounts_.rbegin(), mounts_.rend(), [this, address](const Mount& mount) {
        if (mount.archive) return !IsBuiltInOnly() && mount.archive->Contains(address);
        // With an error code, a missing or unreadable path counts as absent and does not throw.
        std::error_code error;
        return std::filesystem::is_regular_file(mount.folder / address, error);
    });
}

std::optional<std::string> ResourceStore::Read(std::string_view address) const {
    if (!IsSafeAddress(address)) return std::nullopt;
    for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) {
        if (mount->archive) {
            // The first archive with the address decides the result; older mounts are not asked.
            if (!IsBuiltInOnly() && mount->archive->Contains(address)) return mount->archive->Read(address);
            continue;
        }
        const std::filesystem::path file = mount->folder / address;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        try {
            return ReadFile(file);
        } catch (const std::filesystem::filesystem_error&) {
            // A file that exists but cannot be read also ends the search, so an older copy does
            // not silently take its place.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ResourceStore::List(std::string_view prefix) const {
    // The set sorts the names and drops repeats when several mounts hold the same address.
    std::set<std::string> found;
    for (const Mount& mount : mounts_) {
        if (mount.archive) {
            if (IsBuiltInOnly()) continue;
            for (const std::string& name : mount.archive->Names()) {
                if (name.starts_with(prefix)) found.insert(name);
            }
            continue;
        }
        std::error_code error;
        // A missing folder sets the error at once and adds nothing; an error midway ends this
        // folder's walk and keeps what was found.
        for (auto entry = std::filesystem::recursive_directory_iterator(mount.folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (!entry->is_regular_file()) continue;
            // Written relative to the mount and with forward slashes, the form Read takes.
            const std::string address =
                std::filesystem::relative(entry->path(), mount.folder).generic_string();
            if (address.starts_with(prefix)) found.insert(address);
        }
    }
    return {found.begin(), found.end()};
}

// Counts archives even while IsBuiltInOnly hides them from lookups.
bool ResourceStore::HasBundles() const {
    return std::any_of(mounts_.begin(), mounts_.end(),
                       [](const Mount& mount) { return mount.archive != nullptr; });
}

std::filesystem::path ResourceStore::DefaultFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    // Goes up from the program's own folder: /opt/game/bin/app gives /opt/game/content. If the
    // link cannot be read, the folder is sought in the working directory.
    return program.parent_path().parent_path() / "content";
}

}  // namespace velmora
