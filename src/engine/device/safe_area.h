#pragma once

#include "engine/base/math.h"

namespace velmora {

// The part of the screen that no notch or rounded corner covers, in logical pixels.
class SafeArea {
public:
    // The whole screen until set.
    explicit SafeArea(Vec2 screenSize) : screen_{0, 0, screenSize.x, screenSize.y}, area_(screen_) {}

    const Rect& Area() const { return area_; }
    // Kept within the screen.
    void Set(const Rect& area) { area_ = Intersect(area, screen_); }
    void Reset() { area_ = screen_; }

private:
    Rect screen_;
    Rect area_;
};

}  // namespace velmora
