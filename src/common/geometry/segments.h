#pragma once

#include "engine/base/math.h"

namespace velmora {

namespace Commonfun {

// Whether segment ab meets segment cd in the x-y plane; touching counts. Parallel segments cross
// only where they share a point.
bool IsCrossingLine(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// The same on the x-z projections.
bool IsCrossingLineV3(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
// Whether the segments ab and cd cross in space: in one plane, not parallel, with each pair of ends
// strictly on opposite sides of the other segment. The crossing point is not handed out.
bool TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::IsCrossingLine;
using Commonfun::IsCrossingLineV3;
using Commonfun::TryGetIntersectPoint;

}  // namespace CommonFunction
}  // namespace velmora
