#pragma once

#include <vector>

#include "engine/base/math.h"

namespace velmora {

class Transform;

namespace Commonfun {

// The squared distance between the world positions; 0 when either is missing.
float Distance(const Transform* t, const Transform* target);
// The entry nearest to `transform` by `Distance`, the first of equals; a missing entry counts as
// distance 0. `transform` itself when the list is empty, `transform` is missing or nothing lies
// nearer than 999999.
Transform* NearestTransform(const std::vector<Transform*>& list, Transform* transform);
// `item`'s world position in `parent`'s local space.
Vec3 InverseTransformPoint(const Transform& parent, const Transform& item);
// The product of the local scales up to the root; rotations are ignored.
Vec3 GlobalScale(const Transform& tranf);
Vec3 Vector3MulVector3(Vec3 v1, Vec3 v2);
Vec3 CombineVector2(Vec2 v2);
// The distance from `position` to the segment from `point1` to `point2`.
double pointToLine(Vec2 point1, Vec2 point2, Vec2 position);

}  // namespace Commonfun

// Where a ray in the x-y plane met a collider, and the surface's normal there.
struct RayHit2D {
    Vec2 point;
    Vec2 normal;
};

namespace CommonFunction {

using Commonfun::Distance;
using Commonfun::InverseTransformPoint;
using Commonfun::NearestTransform;
using Commonfun::pointToLine;

// The plain distance.
float Distance(Vec2 pos, Vec2 endpos);
// The normal snapped to its dominant axis as a unit vector; a tie, and the zero vector, go to the
// vertical axis, and a zero component counts as positive.
Vec2 NormalFix(Vec2 normal);
// The hit's normal without the components that point further away from `startPos`, then snapped.
Vec2 NormalFix(Vec2 startPos, const RayHit2D& hit);

}  // namespace CommonFunction
}  // namespace velmora
