#pragma once

#include <memory>

#include "engine/scene/engine.h"

namespace velmora {

// An engine on a manual clock that a test steps frame by frame, drawing nothing.
class TestEngine {
public:
    explicit TestEngine(int width = 540, int height = 960, uint64_t seed = 1);

    Engine& Get() { return *engine_; }
    World& GetWorld() { return engine_->GetWorld(); }
    // Runs `frames` frames of `seconds` each.
    void Run(int frames = 1, double seconds = 1.0 / 60);
    // Runs frames of 1/60 s until `seconds` have passed.
    void RunFor(double seconds);

private:
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace velmora
