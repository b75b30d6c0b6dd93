#pragma once

#include <vector>

#include "engine/base/math.h"

namespace velmora {

// A polyline is a path from its first point to its last. A path of length 0 gives non-finite
// fractions, which flow on to the caller.
namespace Commonfun {

// The path's length; 0 for fewer than two points.
float NavDistance(const std::vector<Vec3>& list);
// The share of the length reached at each point, 0 at the first and 1 at the last; just 0 for fewer
// than two points.
std::vector<float> GetPointPercent(const std::vector<Vec3>& list);
// The list point nearest to `point`, the first of equals; the zero vector for an empty list.
Vec3 GetNearestPoint(const std::vector<Vec3>& list, Vec3 point);
// The progress of `curr` between the neighbours of the first point equal to `nearestPoint`, weighted
// by its distances to them; 0 when no point equals `nearestPoint`.
float GetProgressByPoint(const std::vector<Vec3>& list, Vec3 nearestPoint, Vec3 curr);
// The progress of `point` along the path, near the list point nearest to it.
float GetProgress(const std::vector<Vec3>& list, Vec3 point);
// The first point whose fraction is at least `p`; 0 when none is.
int GetPointByProgress(const std::vector<Vec3>& list, float p);
// The point `dis` along the path: the first point for a negative distance, the last one past the
// end, the zero vector for fewer than two points.
Vec3 GetVector3ByDis(const std::vector<Vec3>& list, float dis);
// The point at the share `percent` of the length; the zero vector past the end or for fewer than two
// points.
Vec3 GetVector3ByPercent(const std::vector<Vec3>& list, float percent);
// The points whose fraction lies between `p0` and `p1` (clamped to 0..1, either order), the first
// point along with the second.
std::vector<Vec3> GetRangeVector3(const std::vector<Vec3>& list, float p0, float p1);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::GetNearestPoint;
using Commonfun::GetPointByProgress;
using Commonfun::GetPointPercent;
using Commonfun::GetProgress;
using Commonfun::GetProgressByPoint;
using Commonfun::GetRangeVector3;
using Commonfun::GetVector3ByPercent;
using Commonfun::NavDistance;

// No rule for short paths: one point gives that point, and an empty list throws std::out_of_range.
Vec3 GetVector3ByDis(const std::vector<Vec3>& list, float dis);

}  // namespace CommonFunction
}  // namespace velmora
