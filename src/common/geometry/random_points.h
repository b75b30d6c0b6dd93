#pragma once

#include <vector>

#include "engine/base/math.h"

namespace velmora {

// Points drawn from the game's shared random stream: for each point the radius is drawn first, then
// the angle. `Range0` is the least share of the squared radius: 0 spreads the points evenly over the
// disc, values near 1 keep them near its rim.
namespace Commonfun {

// Around `origin` in the x-z plane, at its height.
Vec3 RandonCircularXZ(Vec3 origin, float radius, float Range0);
// Around `origin` in the x-y plane.
Vec3 RandonCircularXY(Vec3 origin, float radius, float Range0);
// `count` points spread over the disc in the x-y plane; none for a count of 0 or less.
std::vector<Vec3> RandonCircular(Vec3 origin, float radius, int count);

}  // namespace Commonfun
}  // namespace velmora
