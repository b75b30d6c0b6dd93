#include "engine/physics/solver_settings.h"

namespace velmora {

void SetUpSolver(btDiscreteDynamicsWorld& world, Vec3 gravity) {
    // Bullet keeps the time a body must rest before sleeping in a global.
    gDeactivationTime = 0.5f;
    world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_numIterations = 10;
    info.m_splitImpulse = 1;
    // Friction directions come from the contact normal alone, never from the sliding velocity.
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD | SOLVER_USE_2_FRICTION_DIRECTIONS |
                        SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
}

}  // namespace velmora
