#include "common/files/text_files.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "common/files/data_folder.h"
#include "common/files/files_and_folders.h"
#include "common/files/path_texts.h"
#include "engine/base/file_io.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string InDataFolder(std::string_view itemName) {
    return DataFolder::Path() + std::string(itemName);
}

std::string_view WithoutMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<std::string> Lines(std::string_view text) {
    text = WithoutMark(text);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// No lines when there is no file; a file that is there but unreadable throws.
std::vector<std::string> LinesOfFile(std::string_view path) {
    if (!Commonfun::IsFile(path)) return {};
    return Lines(ReadFile(fs::path(path)));
}

}  // namespace

Commonfun::LoadTxtRoutine::LoadTxtRoutine(std::string itemName, ListDelegate fun)
    : itemName_(std::move(itemName)), fun_(std::move(fun)) {}

bool Commonfun::LoadTxtRoutine::MoveNext() {
    switch (state_) {
        case State::Created:
            // The request is a plain read of the path: it has completed by the next step.
            if (Commonfun::IsFile(InDataFolder(itemName_))) {
                try {
                    response_ = ReadFile(fs::path(InDataFolder(itemName_)));
                } catch (const fs::filesystem_error&) {
                    response_.reset();
                }
            }
            state_ = State::Waiting;
            return true;
        case State::Waiting: {
            std::vector<std::string> lines;
            if (response_) {
                const std::string_view body = WithoutMark(*response_);
                lines = body.empty() ? std::vector<std::string>{""} : SplitFromStringList(body, "\r\n");
            }
            state_ = State::Finished;
            if (fun_) fun_(std::move(lines));
            return false;
        }
        case State::Finished:
            return false;
    }
    return false;
}

void Commonfun::LoadTxtRoutine::Reset() {
    throw std::logic_error("a text-loading routine cannot be restarted");
}

std::vector<std::string> Commonfun::Static_ReadTxtFormEngine(std::string_view itemName) {
    return LinesOfFile(InDataFolder(itemName));
}

void Commonfun::Static_SaveTxtFormEngine(std::string_view itemName, const std::vector<std::string>& content) {
    std::string text(kByteOrderMark);
    for (size_t i = 0; i < content.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += content[i];
    }
    ReplaceFile(fs::path(InDataFolder(itemName)), text);
}

Commonfun::LoadTxtRoutine Commonfun::IEnumeratorLoadTxtFormEngine(std::string_view itemName,
                                                                  ListDelegate fun) {
    return LoadTxtRoutine(std::string(itemName), std::move(fun));
}

std::vector<std::string> Commonfun::Static_LoadTxtFromList(std::string_view path) {
    return LinesOfFile(path);
}

void Commonfun::Static_LoadTxtFromDic(std::string_view path, LineDictionary& dic) {
    dic.clear();
    const auto lines = LinesOfFile(path);
    for (size_t i = 0; i < lines.size(); i += 2) {
        if (dic.contains(lines[i])) continue;
        dic[lines[i]] = i + 1 < lines.size() ? std::optional(lines[i + 1]) : std::nullopt;
    }
}

void Commonfun::Static_PrintTxt(std::string_view path, const std::vector<std::string>* list) {
    if (!list) return;
    Static_CreateFolder(PathText::FolderPart(path));
    std::string text;
    for (const auto& item : *list) text += item + "\n";
    ReplaceFile(fs::path(path), text);
}

void Commonfun::Static_PrintTxt(std::string_view path, const StringDictionary* m_dic, bool PrintKey,
                                bool PrintValue) {
    if (!m_dic) return;
    std::string text = fmt::format("数据长度__[{}]__\n", m_dic->size());
    for (const auto& [key, value] : *m_dic) {
        if (PrintKey) text += key + "\n";
        if (PrintValue) text += value + "\n";
    }
    ReplaceFile(fs::path(std::string(path) + ".txt"), text);
}

}  // namespace velmora
