#pragma once

#include <cstdint>

namespace velmora {

// Where numbers past the last row of a cycling table land: rows `first` to `last` - 1, then row
// `first` - 1, over and over, so the last row is played only once. The remainder keeps the sign of
// the number, as the content's own examples expect; an empty cycle leaves the number as it is.
inline int CycledRow(int number, int first, int last) {
    const int64_t start = int64_t{first} - 1;
    const int64_t length = int64_t{last} + 1 - first;
    const int64_t offset = int64_t{number} - start;
    return static_cast<int>(start + (length == 0 ? offset : offset % length));
}

}  // namespace velmora
