#pragma once

#include <cstdint>

namespace velmora {

// Seeds the shared random stream so that its next raw number is `bits`, by running the stream's
// documented mixing backwards. Lets a test put one draw exactly on a bound.
void SeedForNextBits(uint64_t bits);

// The next float draw lands on step `step` of its range, of kLastStep steps: 0 gives the lower
// bound, kLastStep the upper one.
inline constexpr uint32_t kLastStep = (1u << 24) - 1;
inline void SeedForNextStep(uint32_t step) {
    SeedForNextBits(uint64_t{step} << 40);
}
// The next float draw lands as near as the steps allow to the share `unit` of its range.
void SeedForNextShare(double unit);

// True when the shared stream has made exactly `draws` draws since it was seeded with `seed`. Makes
// one more draw.
bool DrawsSince(uint64_t seed, int draws);

}  // namespace velmora
