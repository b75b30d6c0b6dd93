#pragma once

#include "engine/base/math.h"
#include "engine/scene/transform.h"

namespace velmora {

// Between screen pixels, normalised screen positions (0..1 a side), canvas units and the camera's
// view. Every value is read afresh at each call. Without a main camera, what goes through it is zero.
namespace Commonfun {

// Through the overlay canvas above the object (the object's own canvas does not count), else through
// the main camera. The transform must exist.
Vec2 ScreenPos(const Transform& transform);
// An overlay element's world position is its pixel: divided by the screen size. Zero when missing.
Vec2 UIScreenPosOverlay(const Transform* transform);
// Projected through the main camera, divided by the screen size. Zero when missing.
Vec2 UIScreenPos(const Transform* transform);
// The local position that puts `overlayTranf` over `cameraTranf` on screen, one canvas unit a local
// unit; z stays.
Vec3 GetlocalPositionOS(const Transform& overlayTranf, const Transform& cameraTranf);
// The pointer as a share of the screen.
Vec2 MousePosition();
// Projected onto a canvas 1080 wide; a target behind the camera goes a million units off to a side.
// Zero when missing.
Vec3 Pos3DToScreenPosition(const Transform* m_target);
// Where the ray from the main camera through the pointer meets the horizontal plane at that height;
// zero for a ray parallel to it.
Vec3 GetPlaneInteractivePoint(float plane);
// The screen's height-to-width ratio against 16:9.
float ScreenHegiht();

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::GetPlaneInteractivePoint;
using Commonfun::Pos3DToScreenPosition;
using Commonfun::ScreenHegiht;

}  // namespace CommonFunction
}  // namespace velmora
