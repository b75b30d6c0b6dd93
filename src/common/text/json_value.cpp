/*
 * Builds a jsonValue tree by recursion over the text splitters. Sibling groups are resolved one by
 * one into child trees, and a single level is split into entries, where each non-empty list is
 * resolved again from its own text. A child's text is shorter than its parent's, so the recursion
 * ends.
 */
#include "common/text/json_value.h"

#include "common/text/dictionary_text.h"
#include "engine/base/utf8.h"

namespace velmora {

jsonValue::jsonValue() = default;
jsonValue::jsonValue(const jsonValue&) = default;
jsonValue::jsonValue(jsonValue&&) noexcept = default;
jsonValue& jsonValue::operator=(const jsonValue&) = default;
jsonValue& jsonValue::operator=(jsonValue&&) noexcept = default;
jsonValue::~jsonValue() = default;

void jsonValue::Resolve(std::string_view str) {
    const auto groups = Commonfun::StringApBrackets(str);
    // A single group takes the path below with its braces still on, as the whole `str` is passed
    // there.
    if (groups.size() > 1) {
        for (const auto& group : groups) m_listjson.emplace_back().Resolve(group);
        return;
    }
    OrderedMap<std::string, bool> isList;
    for (const auto& [key, value] : Commonfun::JsonStringToDictionaryAll(str, isList)) {
        // The splitter has finished before the first round of the loop, so `isList` holds every
        // key by now.
        if (!isList.at(key)) {
            m_value[key] = value;
            continue;
        }
        // The child is the list's text from its "[" up to, not including, its closing "]".
        const int open = Commonfun::FindMidLeft(value);
        const int close = Commonfun::FindMidRight(value);
        // An empty list "[]" has its closing bracket at 1 and is skipped, so its key appears in
        // neither map.
        if (open < 0 || close <= open + 1) continue;
        // The finders count characters, so the cut is made on the decoded text and not on the
        // bytes of `value`.
        const std::u32string text = Utf8::Decode(value);
        jsonValue child;
        child.Resolve(Utf8::Encode(std::u32string_view(text).substr(open, close - open)));
        m_dicJson[key] = std::move(child);
    }
}

}  // namespace velmora
