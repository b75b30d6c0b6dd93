#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/ui/pointer.h"

namespace velmora {

class SceneObject;

// Catches presses on the rectangles its owner drew with the immediate-mode GUI in the last frame, so
// that they do not reach the interface or the play field below. Lives on a canvas above all others.
class GuiTouchShield : public TouchFilter {
public:
    std::vector<Rect> rects;  // screen pixels, origin at the bottom left

    bool Catches(Vec2 screenPoint) const override;

    // A new topmost canvas object under `owner` carrying a shield.
    static GuiTouchShield& Attach(SceneObject& owner);
};

}  // namespace velmora
