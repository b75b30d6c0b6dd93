#pragma once

#include <vector>

#include "engine/base/math.h"

namespace velmora {

// The corners of the convex hull of `points`, at most `maxPoints` of them (a dense cloud gives 20 or
// more for the default). With fewer corners than that, the hull's own corners come back. Throws
// std::invalid_argument if `maxPoints` is below 4 or a point is not finite; an empty or flat
// cloud gives an empty result.
std::vector<Vec3> ConvexHullFromPoints(const std::vector<Vec3>& points, int maxPoints = 32);

}  // namespace velmora
