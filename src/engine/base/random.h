#pragma once

#include <cstdint>

namespace velmora {

// SplitMix64: the same seed gives the same numbers with every compiler and library.
class RandomStream {
public:
    constexpr explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    // From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    // Both bounds included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t state_;
};

// The game's shared stream, seeded by the engine. Mere decoration keeps a stream of its own.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace velmora
