#pragma once

#include <cstdint>
#include <limits>

namespace velmora {

// `value` within the range of an int, so that no amount of the economy wraps around.
constexpr int ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// `a` + `b`, held at the ends of the int range instead of overflowing.
constexpr int AddClamped(int a, int64_t b) {
    return ClampToInt(int64_t{a} + b);
}

// The change from `from` to `to`, held within an int for the reports.
constexpr int AmountChange(int from, int to) {
    return ClampToInt(int64_t{to} - from);
}

}  // namespace velmora
