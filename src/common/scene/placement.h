#pragma once

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace velmora {

class Rigidbody;

// Placement shortcuts. Each does nothing when its first argument is missing.
namespace Commonfun {

// Under `parent` when one is given, then local position, scale and Euler angles, in that order.
void Static_InitParent(SceneObject* target, SceneObject* parent, Vec3 postion, Vec3 euler, Vec3 scale);
// t1 goes to t2's world position dropped onto the ground plane (y 0).
void SetPosition(Transform* t1, const Transform* t2);
// Two impulses: along the player's forward axis, then along its up axis.
void RigidbodyAddFroce(Rigidbody* rigidbody, const Transform& player, float forward, float up);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::RigidbodyAddFroce;
using Commonfun::SetPosition;
using Commonfun::Static_InitParent;

}  // namespace CommonFunction
}  // namespace velmora
