/*
 * Picks random points in a disc or ring around a centre by drawing polar coordinates and adding
 * them to two of the centre's axes. Both planes share one drawing routine, so the same stream
 * state gives the same offset in either.
 */
#include "common/geometry/random_points.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace velmora {
namespace {

// The offset (along the first axis, along the second) of one drawn point.
glm::dvec2 DrawOffset(float radius, float range0) {
    // A disc's area grows with the squared radius, so the root evens out the density. A `range0`
    // of 0.25 keeps points at least half the radius out.
    const float r = std::sqrt(Random::Range(range0, 1.0f)) * radius;
    const double angle = Random::Range(0.0f, 1.0f) * 2 * std::numbers::pi;
    return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace

Vec3 Commonfun::RandonCircularXZ(Vec3 origin, float radius, float Range0) {
    const glm::dvec2 offset = DrawOffset(radius, Range0);
    return {static_cast<float>(origin.x + offset.x), origin.y, static_cast<float>(origin.z + offset.y)};
}

Vec3 Commonfun::RandonCircularXY(Vec3 origin, float radius, float Range0) {
    const glm::dvec2 offset = DrawOffset(radius, Range0);
    return {static_cast<float>(origin.x + offset.x), static_cast<float>(origin.y + offset.y), origin.z};
}

std::vector<Vec3> Commonfun::RandonCircular(Vec3 origin, float radius, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(RandonCircularXY(origin, radius, 0));
    return points;
}

}  // namespace velmora
