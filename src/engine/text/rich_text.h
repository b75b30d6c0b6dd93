#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

struct StyledChar {
    char32_t character = 0;
    Color color;
    bool bold = false;
};

// The characters of UTF-8 `text` with the style its tags give them: <color=#rrggbb>,
// <color=#rrggbbaa> or <color=name> up to </color>, and <b> up to </b>, nested; a tag left open
// lasts to the end. A tag it does not know, a closing tag with nothing open, and every tag when
// `tags` is false, stay as text.
std::vector<StyledChar> ParseRichText(std::string_view text, bool tags, Color color, bool bold);

// "#rrggbb", "#rrggbbaa" or a basic colour name such as "red"; nothing for anything else.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace velmora
