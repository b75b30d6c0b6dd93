/*
 * Converts between positions on a path of points, distances along it and shares of its length.
 * Most conversions start from the table of fractions that GetPointPercent builds afresh on each
 * call, so repeated queries on a long path walk it again each time. Going from a free position to
 * a progress takes two steps: find the nearest list point, then weigh the position between that
 * point's neighbours.
 */
#include "common/geometry/polyline.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

bool SamePoint(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // The limit is on the squared distance, so points closer than about 0.00001 count as equal.
    return glm::dot(d, d) < 1e-10f;
}

// Walks the segments to the one that holds the distance `dis`; the last point past the end.
Vec3 PointAtDistance(const std::vector<Vec3>& list, float dis) {
    float reached = 0;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const float length = glm::distance(list[i], list[i + 1]);
        reached += length;
        // The strict comparison passes over zero-length segments for a `dis` of 0 or more, which
        // keeps the division below from being by 0.
        if (dis < reached) {
            // `k` is measured back from the segment's far end: on a first segment of length 10,
            // `dis` 4 gives 0.6, so the point lies 0.6 of the way back. Clamping turns a negative
            // distance into the first point.
            const float k = Clamp01((reached - dis) / length);
            return list[i + 1] + (list[i] - list[i + 1]) * k;
        }
    }
    return list.at(list.size() - 1);
}

}  // namespace

float Commonfun::NavDistance(const std::vector<Vec3>& list) {
    float length = 0;
    for (size_t i = 0; i + 1 < list.size(); ++i) length += glm::distance(list[i], list[i + 1]);
    return length;
}

std::vector<float> Commonfun::GetPointPercent(const std::vector<Vec3>& list) {
    // Seeded with the first point's 0, so the table has an entry even for an empty list.
    std::vector<float> fractions{0};
    const float length = NavDistance(list);
    float reached = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        // Adds the same lengths in the same order as NavDistance, so the last sum matches the
        // total and the last fraction is 1.
        reached += glm::distance(list[i - 1], list[i]);
        fractions.push_back(reached / length);
    }
    return fractions;
}

Vec3 Commonfun::GetNearestPoint(const std::vector<Vec3>& list, Vec3 point) {
    float best = 9999999;
    Vec3 nearest{0, 0, 0};
    for (const Vec3& candidate : list) {
        const float distance = glm::distance(candidate, point);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

float Commonfun::GetProgressByPoint(const std::vector<Vec3>& list, Vec3 nearestPoint, Vec3 curr) {
    // On a path that passes through the same point twice, the earlier visit is used.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](Vec3 p) { return SamePoint(p, nearestPoint); });
    if (found == list.end()) return 0;
    const size_t index = static_cast<size_t>(found - list.begin());
    // An end of the path has one neighbour only, so the end itself stands in for the other.
    const size_t before = index == 0 ? 0 : index - 1;
    const size_t after = std::min(index + 1, list.size() - 1);
    const std::vector<float> fractions = GetPointPercent(list);
    const float d1 = glm::distance(curr, list[before]);
    const float d2 = glm::distance(curr, list[after]);
    // Uses straight distances to both neighbours, not a projection on the path. With points at 0,
    // 10 and 20 on a line and `curr` at 12, the neighbours are 0 and 20, and 12 / (12 + 8) gives
    // 0.6.
    return fractions[before] + (fractions[after] - fractions[before]) * d1 / (d1 + d2);
}

float Commonfun::GetProgress(const std::vector<Vec3>& list, Vec3 point) {
    return GetProgressByPoint(list, GetNearestPoint(list, point), point);
}

int Commonfun::GetPointByProgress(const std::vector<Vec3>& list, float p) {
    const std::vector<float> fractions = GetPointPercent(list);
    for (size_t i = 0; i < fractions.size(); ++i) {
        if (p <= fractions[i]) return static_cast<int>(i);
    }
    return 0;
}

Vec3 Commonfun::GetVector3ByDis(const std::vector<Vec3>& list, float dis) {
    if (list.size() < 2) return {0, 0, 0};
    return PointAtDistance(list, dis);
}

Vec3 Commonfun::GetVector3ByPercent(const std::vector<Vec3>& list, float percent) {
    if (list.size() < 2) return {0, 0, 0};
    const std::vector<float> f = GetPointPercent(list);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (percent <= f[i + 1]) {
            // Rescales the share to this segment: with fractions 0.5 and 1, `percent` 0.75 gives
            // 0.5. A negative share clamps to the first point.
            const float k = Clamp01((percent - f[i]) / (f[i + 1] - f[i]));
            return list[i] + (list[i + 1] - list[i]) * k;
        }
    }
    return {0, 0, 0};
}

std::vector<Vec3> Commonfun::GetRangeVector3(const std::vector<Vec3>& list, float p0, float p1) {
    const float lo = std::min(Clamp01(p0), Clamp01(p1));
    const float hi = std::max(Clamp01(p0), Clamp01(p1));
    const float length = NavDistance(list);
    std::vector<Vec3> range;
    float reached = 0;
    for (size_t j = 1; j < list.size(); ++j) {
        reached += glm::distance(list[j - 1], list[j]);
        const float f = reached / length;
        if (lo <= f && f <= hi) {
            // The first point's own fraction of 0 is not tested. With fractions 0, 0.5 and 1, the
            // range 0.4 to 0.6 returns the first two points.
            if (j == 1) range.push_back(list[0]);
            range.push_back(list[j]);
        }
    }
    return range;
}

Vec3 CommonFunction::GetVector3ByDis(const std::vector<Vec3>& list, float dis) {
    if (list.empty()) throw std::out_of_range("a path needs at least one point");
    return PointAtDistance(list, dis);
}

}  // namespace velmora
