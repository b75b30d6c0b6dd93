#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

namespace velmora {

// The solver settings that kept piles whole in trials, shared by every world the engine makes.
void SetUpSolver(btDiscreteDynamicsWorld& world, Vec3 gravity);

}  // namespace velmora
