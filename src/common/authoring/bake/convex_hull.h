#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

// Corners for the convex shape that stands for a model in physics, picked from `points`: first
// the extremes, then again and again the point that lies farthest outside the hull picked so far.
// Stops at `most` corners, or once at least `least` are picked and no point lies more than
// `tolerance` outside. A shape whose exact hull has fewer corners than `least` (a box) gets just
// those. Fewer than four points, or points all in one plane, come back as they are, up to `most`.
std::vector<Vec3> PickHullCorners(std::span<const Vec3> points, size_t least = 20, size_t most = 32,
                                  float tolerance = 1e-4f);

// How far the point lies outside the convex hull of `corners`: at most zero when inside. Measured
// to the nearest supporting plane beyond it, so it can fall short of the true distance near an edge.
float DistanceOutsideHull(std::span<const Vec3> corners, Vec3 point);

}  // namespace velmora
