/*
 * Wraps an engine whose time moves only when Run advances the clock, once before each frame.
 */
#include "tests/support/test_engine.h"

#include <cmath>

namespace velmora {

TestEngine::TestEngine(int width, int height, uint64_t seed) {
    auto clock = std::make_unique<ManualClock>();
    // The raw pointer is taken before the clock moves into the settings; the engine then owns it.
    clock_ = clock.get();
    EngineSettings settings;
    settings.clock = std::move(clock);
    settings.seed = seed;
    settings.screenWidth = width;
    settings.screenHeight = height;
    engine_ = std::make_unique<Engine>(std::move(settings));
}

void TestEngine::Run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(seconds);
        engine_->RunFrame(false);
    }
}

void TestEngine::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 s runs 30, and 0.01 s (0.6 of a frame) runs 1.
    Run(static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace velmora
