#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_parsing.h"
#include "engine/base/ordered_map.h"

namespace velmora {

// A tree read from loose brace text: plain entries, list entries as child trees, and sibling
// groups. Nothing is unescaped or checked; values are kept as raw text.
class jsonValue {
public:
    StringDictionary m_value;
    OrderedMap<std::string, jsonValue> m_dicJson;
    std::vector<jsonValue> m_listjson;

    // Out of line: a map of the class inside the class needs the class complete where they are made.
    jsonValue();
    jsonValue(const jsonValue&);
    jsonValue(jsonValue&&) noexcept;
    jsonValue& operator=(const jsonValue&);
    jsonValue& operator=(jsonValue&&) noexcept;
    ~jsonValue();

    // Several top-level groups each become a child in `m_listjson` and nothing else is filled;
    // otherwise the entries of the one level go to `m_value`, lists to `m_dicJson`.
    void Resolve(std::string_view str);
};

}  // namespace velmora
