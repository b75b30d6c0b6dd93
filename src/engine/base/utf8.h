#pragma once

#include <string>
#include <string_view>

namespace velmora::Utf8 {

// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace velmora::Utf8
