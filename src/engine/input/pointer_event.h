#pragma once

#include "engine/base/math.h"

namespace velmora {

enum class PointerKind { Down, Move, Up, Cancel };

// Mouse and touch as one pointer. A cancel ends a press without a release, so it clicks nothing.
struct PointerEvent {
    PointerKind kind = PointerKind::Move;
    Vec2 position;       // logical pixels, origin bottom left, y up
    int touchCount = 0;  // fingers on the screen after this event; a held mouse button counts as one
    double time = 0;     // seconds on the engine's clock, at the frame that received it

    bool operator==(const PointerEvent&) const = default;
};

}  // namespace velmora
