#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"

namespace velmora {

// A floor walled in 8 high and 0.5 thick, and random small hull pieces stacked in a grid above it.
// The same seed gives the same pieces.
struct PileScene {
    std::vector<BodyId> pieces;
    // The room inside the walls, up to their top.
    Bounds inside;
};

PileScene BuildPile(PhysicsWorld& world, int count, uint64_t seed);

}  // namespace velmora
