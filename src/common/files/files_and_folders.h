#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/text/text_parsing.h"

// File-system errors reach the caller as std::filesystem::filesystem_error unless a declaration
// says otherwise. Walks give full (absolute) paths.
namespace velmora {
namespace Commonfun {

bool IsFile(std::string_view path);
// Makes the folder and its missing parents; throws for "".
void Static_CreateFolder(std::string_view path);
void Static_FileDelete(std::string_view file);
// Copies (the source stays) over the destination, making its folder first. A missing source
// throws before the destination is touched, and a source that is the destination is left as it is.
void Static_MoveFile(std::string_view sourceFileName, std::string_view newFileName);
// Empties the folder, which stays.
void Static_DeleteFolder(std::string_view Path);
// Deletes the folder and all in it but files named "web.config", and the folders that hold them.
// Each deleted file's path and every error go to standard output as a line; nothing throws.
// Symbolic links are deleted, never followed.
void DeleteDir(std::string_view file);
// The whole stream's length, wherever it stands; its position is kept.
int64_t FileSize(std::istream& fs);
int64_t FileSize(std::string_view path);

// Every picture (".png" or ".jpg" in the path, no ".meta") below the folder, subfolders first:
// name to path when `key`, else path to name. Throws on a repeated name when `key`.
void Static_LoadPic(std::string_view path, StringDictionary& dic, bool key);
// Every entry below the folder, subfolders' contents first: path to name. Makes `m_dic` when it
// is missing; a missing folder adds nothing.
void Static_LoadAllFile(std::string_view path, std::optional<StringDictionary>& m_dic);
// As `Static_LoadAllFile`, for the paths that end with one of `suffix`.
void Static_LoadFile(std::string_view path, std::span<const std::string> suffix,
                     std::optional<StringDictionary>& m_dic);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::Static_CreateFolder;
using Commonfun::Static_DeleteFolder;
using Commonfun::Static_LoadAllFile;
using Commonfun::Static_LoadFile;
using Commonfun::Static_LoadPic;
using Commonfun::Static_MoveFile;

// Only the stream form is here.
int64_t FileSize(std::istream& fs);

}  // namespace CommonFunction
}  // namespace velmora
