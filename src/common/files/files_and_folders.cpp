#include "common/files/files_and_folders.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/files/path_texts.h"
#include "engine/base/file_io.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view text) {
    return fs::path(std::string(text));
}

std::string FullPath(std::string_view folder) {
    return fs::absolute(PathOf(folder)).generic_string();
}

// Entries in file-system order, read whole before anything is changed.
std::vector<fs::directory_entry> Entries(const std::string& folder) {
    return {fs::directory_iterator(PathOf(folder)), fs::directory_iterator()};
}

void LoadPictures(const std::string& folder, StringDictionary& dic, bool key) {
    const auto entries = Entries(folder);
    for (const auto& entry : entries) {
        if (entry.is_directory())
            LoadPictures(PathText::Combine(folder, entry.path().filename().string()), dic, key);
    }
    for (const auto& entry : entries) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        const std::string path = PathText::Combine(folder, name);
        const bool picture = path.find(".png") != std::string::npos || path.find(".jpg") != std::string::npos;
        if (!picture || path.find(".meta") != std::string::npos) continue;
        if (!key) {
            dic[path] = name;
        } else if (dic.contains(name)) {
            throw std::invalid_argument("two pictures named " + name + " in " + folder);
        } else {
            dic[name] = path;
        }
    }
}

template <class Keep>
void LoadEntries(const std::string& folder, StringDictionary& dic, const Keep& keep) {
    const auto entries = Entries(folder);
    for (const auto& entry : entries) {
        if (entry.is_directory())
            LoadEntries(PathText::Combine(folder, entry.path().filename().string()), dic, keep);
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string path = PathText::Combine(folder, name);
        if (keep(path)) dic[path] = name;
    }
}

template <class Keep>
void LoadAll(std::string_view path, std::optional<StringDictionary>& m_dic, const Keep& keep) {
    if (!m_dic) m_dic.emplace();
    if (!fs::is_directory(PathOf(path))) return;
    LoadEntries(FullPath(path), *m_dic, keep);
}

}  // namespace

bool Commonfun::IsFile(std::string_view path) {
    std::error_code error;
    const auto status = fs::status(PathOf(path), error);
    return fs::exists(status) && !fs::is_directory(status);
}

void Commonfun::Static_CreateFolder(std::string_view path) {
    if (path.empty()) {
        throw fs::filesystem_error("cannot make a folder of an empty path",
                                   std::make_error_code(std::errc::invalid_argument));
    }
    if (!fs::is_directory(PathOf(path))) fs::create_directories(PathOf(path));
}

void Commonfun::Static_FileDelete(std::string_view file) {
    if (IsFile(file)) fs::remove(PathOf(file));
}

void Commonfun::Static_MoveFile(std::string_view sourceFileName, std::string_view newFileName) {
    Static_CreateFolder(PathText::FolderPart(newFileName));
    const std::string contents = ReadFile(PathOf(sourceFileName));
    std::error_code error;
    if (fs::equivalent(PathOf(sourceFileName), PathOf(newFileName), error)) return;
    ReplaceFile(PathOf(newFileName), contents);
}

void Commonfun::Static_DeleteFolder(std::string_view Path) {
    if (!fs::is_directory(PathOf(Path))) return;
    for (const auto& entry : Entries(std::string(Path))) fs::remove_all(entry.path());
}

void Commonfun::DeleteDir(std::string_view file) {
    try {
        const fs::path folder = PathOf(file);
        const auto status = fs::symlink_status(folder);
        if (!fs::exists(status)) {
            throw fs::filesystem_error("no such file or folder", folder,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
        if (fs::is_symlink(status)) {
            fs::remove(folder);
            std::cout << file << '\n';
            return;
        }
        if (!fs::is_directory(status)) return;
        // Contents can only go from a folder that may be written.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : Entries(std::string(file))) {
            const std::string path = PathText::Combine(file, entry.path().filename().string());
            if (entry.is_directory() && !entry.is_symlink()) {
                DeleteDir(path);
            } else if (PathText::NamePart(path) != "web.config") {
                fs::remove(entry.path());
                std::cout << path << '\n';
            }
        }
        fs::remove(folder);
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
    }
}

int64_t Commonfun::FileSize(std::istream& fs) {
    if (fs.bad()) throw std::ios_base::failure("the stream cannot be read");
    fs.clear();
    const auto position = fs.tellg();
    fs.seekg(0, std::ios::end);
    const auto length = fs.tellg();
    fs.seekg(position);
    return int64_t(length);
}

int64_t Commonfun::FileSize(std::string_view path) {
    return int64_t(fs::file_size(PathOf(path)));
}

void Commonfun::Static_LoadPic(std::string_view path, StringDictionary& dic, bool key) {
    LoadPictures(FullPath(path), dic, key);
}

void Commonfun::Static_LoadAllFile(std::string_view path, std::optional<StringDictionary>& m_dic) {
    LoadAll(path, m_dic, [](const std::string&) { return true; });
}

void Commonfun::Static_LoadFile(std::string_view path, std::span<const std::string> suffix,
                                std::optional<StringDictionary>& m_dic) {
    LoadAll(path, m_dic, [suffix](const std::string& entry) {
        for (const auto& end : suffix) {
            if (entry.ends_with(end)) return true;
        }
        return false;
    });
}

int64_t CommonFunction::FileSize(std::istream& fs) {
    return Commonfun::FileSize(fs);
}

}  // namespace velmora
