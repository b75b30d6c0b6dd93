#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora {

// The text form of a value, as the game writes values into labels and log lines: integers in
// decimal, reals in their shortest exact form with "." whatever the locale, truth values as
// "True" and "False".
template <class T>
std::string TextForm(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace velmora
