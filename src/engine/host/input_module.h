#pragma once

#include "engine/input/input_state.h"
#include "engine/scene/engine.h"

namespace velmora {

// The frame's input. Whoever feeds it (the window's events, a test, the test player) calls
// `PrepareFrame` and then injects, before the engine runs the frame; a frame nobody prepared starts
// with no events.
class InputModule final : public EngineModule {
public:
    InputState& State() { return state_; }

    void PrepareFrame(double time) {
        state_.BeginFrame(time);
        prepared_ = true;
    }
    void BeginFrame() override {
        if (!prepared_) state_.BeginFrame(Time::UnscaledNow());
        prepared_ = false;
    }

private:
    InputState state_;
    bool prepared_ = false;
};

// The running engine's input; an empty state when it has no input module.
const InputState& Input();

}  // namespace velmora
