#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace velmora {

class SceneObject;

// One touching pair as the hooks of one side see it.
struct Collision {
    Ref<SceneObject> other;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // from the other body toward this one
    Vec3 relativeVelocity{0, 0, 0};
};

}  // namespace velmora
