#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text/json_value.h"
#include "common/text/text_parsing.h"
#include "engine/base/ordered_map.h"

namespace velmora {
namespace Commonfun {

// One line "{{k = v},{k = v}}" in the dictionary's order; "{}" when empty, "" when absent.
// A value reads back unchanged unless it holds "},{", or "}" in the last pair.
std::string DictionaryToString(const StringDictionary* dic);
std::string DictionaryToString(const StringDictionary& dic);
// Reads that line; the outer two characters at each end are dropped whatever they are.
StringDictionary StringToDictionary(std::string_view str);
// One dictionary a line of the built-in text resource at `path`; empty lines give empty ones and a
// missing resource gives none.
std::vector<StringDictionary> LoadTxtFromDictionaryList(std::string_view path);

// Positions count characters; -1 when there is none.
int FindMidLeft(std::string_view str);
// The "]" that brings the depth, counted from the start of the text, below 1.
int FindMidRight(std::string_view str);
int FindBigLeft(std::string_view str);
int FindBigRight(std::string_view str);
// The bodies of consecutive top-level brace groups; an empty group ends the list.
std::vector<std::string> StringApBrackets(std::string_view str);
// The groups inside the outermost group; none for a text without one.
std::vector<std::string> StringApBrackets2(std::string_view str);
// One level of brace text: key to raw value (double quotes turned into blanks). A list value keeps
// its brackets and `isNextList` gets true for it, false for the others.
StringDictionary JsonStringToDictionaryAll(std::string_view str, OrderedMap<std::string, bool>& isNextList);
// The flat variant: values keep their double quotes and lists are left out.
StringDictionary JsonStringToDictionary(std::string_view str);
jsonValue ResolveJson(std::string_view str);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::DictionaryToString;
using Commonfun::FindBigLeft;
using Commonfun::FindBigRight;
using Commonfun::FindMidLeft;
using Commonfun::FindMidRight;
using Commonfun::JsonStringToDictionary;
using Commonfun::JsonStringToDictionaryAll;
using Commonfun::LoadTxtFromDictionaryList;
using Commonfun::ResolveJson;
using Commonfun::StringApBrackets;
using Commonfun::StringApBrackets2;
using Commonfun::StringToDictionary;

}  // namespace CommonFunction
}  // namespace velmora
