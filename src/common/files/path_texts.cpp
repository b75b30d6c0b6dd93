#include "common/files/path_texts.h"

#include <filesystem>

namespace velmora {
namespace {

// Every `from` to `to`, scanning left to right without overlap.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start).append(to);
    }
    return out.append(text, start);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

template <class Keep>
std::vector<std::string> Filter(const std::vector<std::string>& list, Keep keep) {
    std::vector<std::string> out;
    for (const auto& item : list) {
        if (keep(item)) out.push_back(item);
    }
    return out;
}

template <class Keep>
StringDictionary FilterKeys(const StringDictionary* dic, Keep keep) {
    StringDictionary out;
    if (!dic) return out;
    for (const auto& [key, value] : *dic) {
        if (keep(key)) out[key] = value;
    }
    return out;
}

}  // namespace

std::string PathText::FolderPart(std::string_view path) {
    const size_t at = path.rfind('/');
    if (at == std::string_view::npos || path == "/") return "";
    return std::string(at == 0 ? path.substr(0, 1) : path.substr(0, at));
}

std::string PathText::NamePart(std::string_view path) {
    const size_t at = path.rfind('/');
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string PathText::Extension(std::string_view path) {
    const std::string name = NamePart(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string PathText::Combine(std::string_view first, std::string_view second) {
    if (second.empty()) return std::string(first);
    if (first.empty() || second.front() == '/') return std::string(second);
    if (first.back() == '/') return std::string(first) + std::string(second);
    return std::string(first) + "/" + std::string(second);
}

std::string Commonfun::Static_GetFolderByPaht(std::string_view path) {
    return PathText::FolderPart(path);
}

std::string Commonfun::Static_GetNameByPath(std::string_view path) {
    const size_t at = path.rfind('\\');
    return at == std::string_view::npos ? "" : std::string(path.substr(at + 1));
}

std::string Commonfun::WithOutExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

std::string Commonfun::Static_ChangePath(std::string_view path) {
    std::string text = ReplaceAll(std::string(path), "\\", "/");
    text = ReplaceAll(std::move(text), "////", "/");
    text = ReplaceAll(std::move(text), "//", "/");
    return ReplaceAll(std::move(text), "/", "//");
}

std::string Commonfun::PathFormat(std::string_view path) {
    std::string text = ReplaceAll(std::string(path), "\\", "/");
    text = ReplaceAll(std::move(text), "//", "/");
    text = ReplaceAll(std::move(text), "\"", "/");
    return ReplaceAll(std::move(text), "/", "//");
}

std::vector<std::string> Commonfun::GetDirectoryList(std::string_view path) {
    std::vector<std::string> elements;
    for (std::string rest(path); !rest.empty();) {
        std::string name = PathText::NamePart(rest);
        if (!name.empty()) elements.insert(elements.begin(), std::move(name));
        std::string folder = PathText::FolderPart(rest);
        if (folder == rest) break;  // "/" names no element
        rest = std::move(folder);
    }
    return elements;
}

std::string Commonfun::GetFirstDirectory(std::string_view path) {
    std::string first;
    for (std::string folder = PathText::FolderPart(path); !folder.empty() && folder != first;
         folder = PathText::FolderPart(folder)) {
        first = folder;
    }
    return first;
}

std::string Commonfun::CombineList(const std::vector<std::string>& list) {
    std::string path;
    for (const auto& item : list) path = PathText::Combine(path, item);
    return path;
}

std::string Commonfun::ListToString(const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '/';
        text += list[i];
    }
    return text;
}

std::vector<std::string> Commonfun::StringToList(std::string_view str) {
    return SplitFromStringList(str, "/");
}

std::vector<std::string> Commonfun::PassExtension(const std::vector<std::string>& list,
                                                  std::string_view ext) {
    return Filter(list, [ext](const std::string& item) { return PathText::Extension(item) != ext; });
}

std::vector<std::string> Commonfun::PassMete(const std::vector<std::string>& list) {
    return PassExtension(list, ".meta");
}

std::vector<std::string> Commonfun::PassDir(const std::vector<std::string>& list) {
    return Filter(list, [](const std::string& item) { return !IsFolder(item); });
}

StringDictionary Commonfun::RemoveExtensionDic(const StringDictionary* dic, std::string_view ext) {
    return FilterKeys(dic, [ext](const std::string& key) { return PathText::Extension(key) != ext; });
}

StringDictionary Commonfun::RemoveFolder(const StringDictionary* dic) {
    return FilterKeys(dic, [](const std::string& key) { return !IsFolder(key); });
}

OrderedMap<std::string, std::vector<std::string>> Commonfun::SortByFolder(
    const std::vector<std::string>& inputList) {
    OrderedMap<std::string, std::vector<std::string>> folders;
    for (const auto& path : inputList) folders[PathText::FolderPart(path)].push_back(path);
    return folders;
}

std::string CommonFunction::Static_GetNameByPath(std::string_view path) {
    return PathText::NamePart(path);
}

std::string CommonFunction::Static_WithOutExtension(std::string_view path) {
    return Commonfun::WithOutExtension(path);
}

}  // namespace velmora
