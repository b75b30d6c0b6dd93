#pragma once

#include "engine/base/math.h"

namespace velmora {

class Transform;

// Where an object is shown on the screen, as shares of the screen's width and height (0 to 1 from the
// bottom left). The screen-space moves measure their paths with these.
namespace AniScreen {

// Through the main camera; fails with an error when there is none.
Vec2 ThroughCamera(const Transform& transform);
// For an element of an overlay canvas, whose world position is a screen pixel.
Vec2 ThroughOverlay(const Transform& transform);
// The overlay form below a canvas, else the camera form.
Vec2 Shown(const Transform& transform);
// `transform`'s local position moved by the screen distance to where `target` is shown, in canvas
// units; its z is kept.
Vec3 LocalPositionOver(const Transform& transform, const Transform& target);

}  // namespace AniScreen
}  // namespace velmora
