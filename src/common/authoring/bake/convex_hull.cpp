/*
 * Picks a few corners whose convex hull comes close to that of a whole point cloud. A tetrahedron
 * of far-apart points is grown by the point farthest outside, measured against supporting planes
 * that are worked out anew for each added corner. The same planes answer how far a single point
 * lies outside a given set of corners.
 */
#include "common/authoring/bake/convex_hull.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

struct Plane {
    Vec3 normal;  // unit, outward
    float offset;

    float Distance(Vec3 p) const { return glm::dot(normal, p) - offset; }
};

// The supporting planes through every three corners. Corners are few (at most a few dozen), so
// trying every triple is cheaper than keeping a hull's faces up to date.
std::vector<Plane> SupportingPlanes(std::span<const Vec3> corners) {
    // Reads the first corner unasked, so `corners` must not be empty.
    const size_t n = corners.size();
    Vec3 low = corners[0], high = corners[0];
    for (const Vec3& c : corners) low = glm::min(low, c), high = glm::max(high, c);
    // Scales with the corners' bounding diagonal, so rounding does not put a plane's own corners
    // on one side of it: a diagonal of 2 allows 2e-5.
    const float slack = 1e-5f * glm::length(high - low);
    std::vector<Plane> planes;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            for (size_t k = j + 1; k < n; ++k) {
                const Vec3 cross = glm::cross(corners[j] - corners[i], corners[k] - corners[i]);
                const float length = glm::length(cross);
                // Three corners in a line, or two that coincide, span no plane, and dividing by
                // their length would spoil the normal.
                if (length < 1e-12f) continue;
                Plane plane{cross / length, glm::dot(cross / length, corners[i])};
                bool above = false, below = false;
                for (const Vec3& c : corners) {
                    const float d = plane.Distance(c);
                    above = above || d > slack;
                    below = below || d < -slack;
                }
                // Corners on both sides mean that the plane cuts through the hull instead of
                // bounding it.
                if (above && below) continue;
                if (above) plane = {-plane.normal, -plane.offset};
                planes.push_back(plane);
            }
        }
    }
    return planes;
}

// The largest signed distance decides: a point is inside only when it is behind every plane, and
// one plane it lies beyond is enough to put it outside.
float Outside(const std::vector<Plane>& planes, Vec3 p) {
    float farthest = -std::numeric_limits<float>::infinity();
    for (const Plane& plane : planes) farthest = std::max(farthest, plane.Distance(p));
    return farthest;
}

// Among equal distances the first point wins, so the same input order gives the same corners.
size_t Farthest(std::span<const Vec3> points, auto&& distance) {
    size_t best = 0;
    float bestDistance = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = distance(points[i]);
        if (d > bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace

float DistanceOutsideHull(std::span<const Vec3> corners, Vec3 point) {
    return Outside(SupportingPlanes(corners), point);
}

std::vector<Vec3> PickHullCorners(std::span<const Vec3> points, size_t least, size_t most, float tolerance) {
    if (points.size() < 4)
        return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(most, points.size()))};
    // A starting tetrahedron of far-apart points.
    const Vec3 a = points[Farthest(points, [](Vec3 p) { return p.x; })];
    const Vec3 b = points[Farthest(points, [&](Vec3 p) { return glm::length(p - a); })];
    // The cross product's length is the distance from the line through a and b times a fixed
    // factor, which is enough for ranking.
    const Vec3 c = points[Farthest(points, [&](Vec3 p) { return glm::length(glm::cross(b - a, p - a)); })];
    const Vec3 normal = glm::cross(b - a, c - a);
    const Vec3 d = points[Farthest(points, [&](Vec3 p) { return std::abs(glm::dot(normal, p - a)); })];
    const float size = glm::length(b - a);
    if (size == 0 || std::abs(glm::dot(glm::normalize(normal), d - a)) < 1e-6f * size) {
        return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(most, points.size()))};
    }
    std::vector<Vec3> corners = {a, b, c, d};
    while (corners.size() < most) {
        const std::vector<Plane> planes = SupportingPlanes(corners);
        const size_t next = Farthest(points, [&](Vec3 p) { return Outside(planes, p); });
        // Corners already picked measure about zero here, so they do not come up again while
        // another point lies clearly outside.
        const float distance = Outside(planes, points[next]);
        // Points on the hull's surface count as inside, whatever `least` asks.
        if (distance <= 1e-6f * size || (corners.size() >= least && distance <= tolerance)) break;
        corners.push_back(points[next]);
    }
    return corners;
}

}  // namespace velmora
