#include "common/geometry/segments.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace velmora {
namespace {

using DVec2 = glm::dvec2;
using DVec3 = glm::dvec3;

double Cross(DVec2 u, DVec2 v) {
    return u.x * v.y - u.y * v.x;
}

bool Between(double value, double end1, double end2) {
    return (value - end1) * (value - end2) <= 0;
}

// `p` on the segment from `s` to `e`, ends included.
bool OnSegment(DVec2 p, DVec2 s, DVec2 e) {
    return Cross(e - s, p - s) == 0 && Between(p.x, s.x, e.x) && Between(p.y, s.y, e.y);
}

// Two parallel (or degenerate) segments that meet share a stretch whose ends are ends of theirs.
bool ParallelSegmentsMeet(DVec2 a, DVec2 b, DVec2 c, DVec2 d) {
    return OnSegment(a, c, d) || OnSegment(b, c, d) || OnSegment(c, a, b) || OnSegment(d, a, b);
}

bool RangesApart(double a, double b, double c, double d) {
    return std::max(a, b) < std::min(c, d) || std::min(a, b) > std::max(c, d);
}

}  // namespace

bool Commonfun::IsCrossingLine(Vec2 fa, Vec2 fb, Vec2 fc, Vec2 fd) {
    const DVec2 a(fa), b(fb), c(fc), d(fd);
    const double d1 = (b.y - a.y) * (c.x - d.x) - (b.x - a.x) * (c.y - d.y);
    // The crossing of the two lines is undefined here; testing any stand-in point, such as the origin,
    // would report far-apart parallel segments as crossing.
    if (d1 == 0) return ParallelSegmentsMeet(a, b, c, d);
    const double d2 = -d1;
    const double x = ((c.y - a.y) * (b.x - a.x) * (c.x - d.x) - c.x * (b.x - a.x) * (c.y - d.y) +
                      a.x * (b.y - a.y) * (c.x - d.x)) /
                     d1;
    const double y = ((c.x - a.x) * (b.y - a.y) * (c.y - d.y) - c.y * (b.y - a.y) * (c.x - d.x) +
                      a.y * (b.x - a.x) * (c.y - d.y)) /
                     d2;
    return Between(x, a.x, b.x) && Between(x, c.x, d.x) && Between(y, a.y, b.y) && Between(y, c.y, d.y);
}

bool Commonfun::IsCrossingLineV3(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return IsCrossingLine({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z});
}

bool Commonfun::TryGetIntersectPoint(Vec3 fa, Vec3 fb, Vec3 fc, Vec3 fd) {
    const DVec3 a(fa), b(fb), c(fc), d(fd);
    const DVec3 u = b - a;
    const DVec3 w = d - c;
    if (std::abs(glm::dot(u, glm::cross(a - c, w))) > 1e-6) return false;
    const DVec3 normal = glm::cross(u, w);
    if (glm::dot(normal, normal) <= 1e-6) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (RangesApart(a[axis], b[axis], c[axis], d[axis])) return false;
    }
    if (glm::dot(glm::cross(c - a, u), glm::cross(u, d - a)) <= 0) return false;
    if (glm::dot(glm::cross(a - c, w), glm::cross(w, b - c)) <= 0) return false;
    return true;
}

}  // namespace velmora
