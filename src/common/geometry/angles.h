#pragma once

#include "engine/base/math.h"

namespace velmora {

class Transform;

// Angles are degrees. A compass angle is measured from +y (or +z) toward +x and lies in (0, 360]: a
// direction straight along the first axis gives 360, never 0. Except for `UILookAtTarget`, the
// trigonometry runs in double precision and is rounded to float at the end.
namespace Commonfun {

// The compass angle of the vector in the x-y plane.
float XYToAngle(Vec2 vector2);
// The compass angle, in the x-z plane, of the direction from the second point to the first.
float PostionToAngle(const Transform& t1, const Transform& t2);
float PostionToAngle(Vec3 p1, Vec3 p2);
// The same in the x-y plane.
float PostionToAngle2(const Transform& t1, const Transform& t2);
// The negated usual angle, in the x-z plane, of the direction from `t` to `target`, in [-180, 180];
// 0 when either is missing.
float LookAtTarget(const Transform* t, const Transform* target);
// Turns `item` about z so that its local up axis points at `target` in the x-y plane; nothing when
// either is missing.
void UILookAtTarget(Transform* item, const Transform* target);
// (sin, cos) of the angle times the force: the inverse of `XYToAngle`.
Vec2 AngleForceToXY(float angle, float force);
// How far apart two headings are, taking at most one turn off the difference.
float AngleDifference(float currentAngle, float TargetAngle);
// `curr - target`, brought toward -180..180 by at most one turn.
float DiffValue(float curr, float target);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::AngleDifference;
using Commonfun::AngleForceToXY;
using Commonfun::DiffValue;
using Commonfun::LookAtTarget;
using Commonfun::PostionToAngle2;
using Commonfun::UILookAtTarget;
using Commonfun::XYToAngle;
// Only the form over transforms.
float PostionToAngle(const Transform& t1, const Transform& t2);

}  // namespace CommonFunction
}  // namespace velmora
