#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_parsing.h"
#include "engine/base/ordered_map.h"

namespace velmora {

// Path texts with "/" as the one separator; a backslash is an ordinary character here.
namespace PathText {

// The text before the last "/" ("/" for "/name"); "" for a bare name, for "" and for "/" itself.
std::string FolderPart(std::string_view path);
// The text after the last "/".
std::string NamePart(std::string_view path);
// From the last "." of the name part, dot included; "" when there is none. Case matters.
std::string Extension(std::string_view path);
// One "/" between the two unless the first is empty or ends with one; a second that begins with
// "/" replaces the first, an empty second leaves it.
std::string Combine(std::string_view first, std::string_view second);

}  // namespace PathText

namespace Commonfun {

std::string Static_GetFolderByPaht(std::string_view path);
// The text after the last backslash; "" when there is none.
std::string Static_GetNameByPath(std::string_view path);
// Before the last "." of the whole path, folder names included.
std::string WithOutExtension(std::string_view path);
// Backslashes to "/", runs collapsed, then every "/" doubled.
std::string Static_ChangePath(std::string_view path);
// As `Static_ChangePath`, with double quotes also turned into separators.
std::string PathFormat(std::string_view path);
// The elements, outermost first.
std::vector<std::string> GetDirectoryList(std::string_view path);
// The outermost folder; "" for a bare name.
std::string GetFirstDirectory(std::string_view path);
std::string CombineList(const std::vector<std::string>& list);
// Joined by "/" and read back by cutting at every "/".
std::string ListToString(const std::vector<std::string>& list);
std::vector<std::string> StringToList(std::string_view str);
std::vector<std::string> PassExtension(const std::vector<std::string>& list, std::string_view ext);
std::vector<std::string> PassMete(const std::vector<std::string>& list);
// Leaves out the paths that are existing folders.
std::vector<std::string> PassDir(const std::vector<std::string>& list);
// New dictionaries; a missing one gives an empty one.
StringDictionary RemoveExtensionDic(const StringDictionary* dic, std::string_view ext);
StringDictionary RemoveFolder(const StringDictionary* dic);
// Paths under their folder part, folders in order of first appearance.
OrderedMap<std::string, std::vector<std::string>> SortByFolder(const std::vector<std::string>& inputList);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::Static_ChangePath;
using Commonfun::Static_GetFolderByPaht;

// Unlike Commonfun's, the name part: the text after the last "/".
std::string Static_GetNameByPath(std::string_view path);
std::string Static_WithOutExtension(std::string_view path);

}  // namespace CommonFunction
}  // namespace velmora
