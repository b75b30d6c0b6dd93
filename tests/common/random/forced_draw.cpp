/*
 * Steers the shared random stream by inverting its mixing steps, and counts draws by replaying a
 * seed on a separate stream.
 */
#include "tests/common/random/forced_draw.h"

#include <cmath>

#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15;

// Newton's iteration modulo 2^64: an odd number is its own inverse in the low 3 bits, and each
// round doubles the correct bits.
constexpr uint64_t InverseOf(uint64_t odd) {
    uint64_t inverse = odd;
    for (int i = 0; i < 6; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}

// The top `shift` bits are already right; each round recovers the next `shift`.
constexpr uint64_t UndoShiftXor(uint64_t value, int shift) {
    uint64_t result = value;
    for (int done = shift; done < 64; done += shift) result = value ^ (result >> shift);
    return result;
}

uint64_t Unmix(uint64_t bits) {
    bits = UndoShiftXor(bits, 31);
    bits *= InverseOf(0x94D049BB133111EB);
    bits = UndoShiftXor(bits, 27);
    bits *= InverseOf(0xBF58476D1CE4E5B9);
    return UndoShiftXor(bits, 30);
}

}  // namespace

void SeedForNextBits(uint64_t bits) {
    Random::Seed(Unmix(bits) - kGolden);
}

void SeedForNextShare(double unit) {
    SeedForNextStep(static_cast<uint32_t>(std::lround(unit * kLastStep)));
}

bool DrawsSince(uint64_t seed, int draws) {
    RandomStream replay(seed);
    for (int i = 0; i < draws; ++i) replay.Next();
    return Random::Value() == replay.Value();
}

}  // namespace velmora
