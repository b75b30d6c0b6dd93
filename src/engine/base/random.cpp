/*
 * Draws repeatable numbers from a 64-bit state and keeps the one stream that the functions of
 * `Random` share.
 */
#include "engine/base/random.h"

#include <cmath>

namespace velmora {
namespace {

constinit RandomStream shared;

}  // namespace

uint64_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // 64 bits, since the difference of two ints can overflow an int. A negative span counts down:
    // `Range(5, 2)` gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) {
    constexpr float kSteps = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, so 0 yields `min` and the highest step yields `max`.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / kSteps);
}

void Random::Seed(uint64_t seed) {
    shared = RandomStream(seed);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

float Random::Value() {
    return shared.Value();
}

}  // namespace velmora
