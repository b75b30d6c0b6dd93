#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace velmora {

// A number written as decimal text with blanks around it at most, as another program, an older
// save or a server may write it; a leading "+" is allowed. Anything else is none.
template <class Number>
std::optional<Number> DecimalText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.front() == '+') text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace velmora
