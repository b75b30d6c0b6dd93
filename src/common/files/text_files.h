#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_parsing.h"
#include "engine/base/ordered_map.h"

namespace velmora {

// Values are absent where a key line has no value line after it.
using LineDictionary = OrderedMap<std::string, std::optional<std::string>>;

namespace Commonfun {

using ListDelegate = std::function<void(std::vector<std::string> list)>;

// Steps like an enumerator. The first step sends the request for the file's text; the step after it
// has completed hands the lines, cut at every "\r\n", to the callback and ends. A file that cannot
// be read gives no lines.
class LoadTxtRoutine {
public:
    LoadTxtRoutine(std::string itemName, ListDelegate fun);

    // False once the routine has ended.
    bool MoveNext();
    // Throws std::logic_error: a routine runs once.
    void Reset();

private:
    enum class State { Created, Waiting, Finished };

    std::string itemName_;
    ListDelegate fun_;
    std::optional<std::string> response_;
    State state_ = State::Created;
};

// Text-line files: UTF-8 with a byte-order mark, lines joined by "\r\n", none after the last. A
// reader takes CR LF, LF or CR as a line end and skips a leading mark.
// These three take a name that is appended to the data folder's path as it stands.
std::vector<std::string> Static_ReadTxtFormEngine(std::string_view itemName);
// Replaces the file whole; throws std::filesystem::filesystem_error when it cannot.
void Static_SaveTxtFormEngine(std::string_view itemName, const std::vector<std::string>& content);
LoadTxtRoutine IEnumeratorLoadTxtFormEngine(std::string_view itemName, ListDelegate fun);

// A missing file gives no lines.
std::vector<std::string> Static_LoadTxtFromList(std::string_view path);
// Clears `dic`, then takes the file's lines in pairs, key then value; the first value of a key stays.
void Static_LoadTxtFromDic(std::string_view path, LineDictionary& dic);
// Each item followed by "\n", no byte-order mark; the file's folder is made first. Nothing for a
// missing list. Throws for a bare file name, which has no folder to make.
void Static_PrintTxt(std::string_view path, const std::vector<std::string>* list);
// To `path` + ".txt" in a folder that must exist: a count line, then keys and values as asked.
void Static_PrintTxt(std::string_view path, const StringDictionary* m_dic, bool PrintKey, bool PrintValue);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::IEnumeratorLoadTxtFormEngine;
using Commonfun::ListDelegate;
using Commonfun::LoadTxtRoutine;
using Commonfun::Static_LoadTxtFromDic;
using Commonfun::Static_LoadTxtFromList;
using Commonfun::Static_PrintTxt;
using Commonfun::Static_ReadTxtFormEngine;
using Commonfun::Static_SaveTxtFormEngine;

}  // namespace CommonFunction
}  // namespace velmora
