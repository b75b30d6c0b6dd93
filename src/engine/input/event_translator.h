#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/input_state.h"

union SDL_Event;

namespace velmora {

// Turns the window's events into `InputState` calls. The pointer follows the left mouse button or
// the first finger down; further fingers only raise the touch count. Touches that the system also
// reports as mouse events, and mouse events it reports as touches, count once.
class EventTranslator {
public:
    // `toLogical` maps a window position (mouse coordinates, y down) to logical pixels, origin bottom
    // left. `windowSize` gives the window's size in the same units, to place touches.
    EventTranslator(std::function<Vec2(Vec2)> toLogical, std::function<Vec2()> windowSize);

    // Events that are not input are ignored.
    void Translate(const SDL_Event& event, InputState& input);

private:
    enum class Holder { None, Mouse, Touch };

    void Forget();

    std::function<Vec2(Vec2)> toLogical_;
    std::function<Vec2()> windowSize_;
    Holder holder_ = Holder::None;
    std::optional<int64_t> primaryFinger_;  // none once the first finger has lifted
    std::vector<int64_t> fingers_;
};

}  // namespace velmora
