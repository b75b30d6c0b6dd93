#include "common/random/list_draws.h"

#include <cstdint>

namespace velmora {

std::vector<int> Commonfun::RandomIntList(int star, int length, int count) {
    std::vector<int> values;
    if (length <= 1) return values;
    // The end wraps around as a 32-bit sum does; the engine draws from a reversed range too.
    const auto end = static_cast<int>(int64_t{star} + length);
    for (int i = 0; i < count; ++i) {
        int value = Random::Range(star, end);
        while (!values.empty() && value == values.back()) value = Random::Range(star, end);
        values.push_back(value);
    }
    return values;
}

}  // namespace velmora
