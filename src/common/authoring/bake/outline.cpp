/*
 * Plane geometry on outlines given as corner lists: area, self-crossing, cutting into triangles
 * and moving inward. The functions share no state, but they lean on one another's conditions.
 * Triangulate and Inset take the left side of an edge as the inside, so the corners must run
 * counter-clockwise, which the sign of SignedArea tells. Inset also divides by a term that reaches
 * zero at the straight-back turns CrossesItself reports.
 */
#include "common/authoring/bake/outline.h"

#include <algorithm>

namespace velmora {
namespace {

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // The ends of one segment must lie strictly on opposite sides of the other's line, both ways
    // round. A zero product means an end lies on that line, so touching or overlapping does not
    // count.
    const float d1 = Cross2(b - a, c - a), d2 = Cross2(b - a, d - a);
    const float d3 = Cross2(d - c, a - c), d4 = Cross2(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; triples of corner indices.

// The outline moved inward by `distance`, corner by corner along the mitre.

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area / 2;
}

bool CrossesItself(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    // An outline that turns straight back runs over itself.
    for (size_t i = 0; i < n; ++i) {
        // Neighbouring corners must differ, since an edge of no length has no direction to
        // normalize.
        const Vec2 in = glm::normalize(polygon[i] - polygon[(i + n - 1) % n]);
        const Vec2 out = glm::normalize(polygon[(i + 1) % n] - polygon[i]);
        if (glm::dot(in, out) < -0.9999f) return true;
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // Edges 0 and n - 1 meet at corner 0, so they are neighbours despite their indices.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % n])) return true;
        }
    }
    return false;
}

std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& polygon, const DataNode& where) {
    std::vector<size_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t k = 0; k < left.size() && !clipped; ++k) {
            const size_t ia = left[(k + left.size() - 1) % left.size()], ib = left[k],
                         ic = left[(k + 1) % left.size()];
            const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // A straight or inward corner is no ear.
            if (Cross2(b - a, c - a) <= 0) continue;
            const bool empty = std::ranges::none_of(left, [&](size_t other) {
                return other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c);
            });
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) where.Fail("the outline cannot be cut into triangles");
    }
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance, const DataNode& where) {
    const size_t n = outline.size();
    std::vector<Vec2> inset(n);
    const auto inward = [&](size_t i) {
        const Vec2 edge = glm::normalize(outline[(i + 1) % n] - outline[i]);
        return Vec2(-edge.y, edge.x);
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = inward((i + n - 1) % n), after = inward(i);
        // Scales the mitre so that both edges move by `distance`: at a square corner the normals
        // (0, 1) and (1, 0) give an offset of distance * (1, 1).
        inset[i] = outline[i] + distance * (before + after) / (1 + glm::dot(before, after));
    }
    for (size_t i = 0; i < n; ++i) {
        if (glm::dot(inset[(i + 1) % n] - inset[i], outline[(i + 1) % n] - outline[i]) <= 0) {
            where.Fail("the bevel is too wide for the outline");
        }
    }
    return inset;
}

}  // namespace velmora
