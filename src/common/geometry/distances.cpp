/*
 * Helpers for measuring between scene transforms and flat points, and for turning a collision
 * normal into an axis direction. The transform search ranks its entries by squared distance, which
 * gives the same order as the plain distance without a square root. The normal helpers work as a
 * chain: the overload that takes a hit strips components first and leaves the snapping to the
 * other one.
 */
#include "common/geometry/distances.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {
namespace {

float SignOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

float Commonfun::Distance(const Transform* t, const Transform* target) {
    if (!t || !target) return 0;
    const Vec3 d = t->Position() - target->Position();
    return glm::dot(d, d);
}

Transform* Commonfun::NearestTransform(const std::vector<Transform*>& list, Transform* transform) {
    if (list.empty() || !transform) return transform;
    // Compared with squared distances, so this bound admits entries up to just under 1000 units
    // away.
    float best = 999999;
    Transform* nearest = transform;
    for (Transform* entry : list) {
        const float distance = Distance(entry, transform);
        if (distance < best) {
            best = distance;
            nearest = entry;
        }
    }
    return nearest;
}

Vec3 Commonfun::InverseTransformPoint(const Transform& parent, const Transform& item) {
    return parent.InverseTransformPoint(item.Position());
}

Vec3 Commonfun::GlobalScale(const Transform& tranf) {
    Vec3 scale = tranf.LocalScale();
    for (const SceneObject* above = tranf.Parent(); above; above = above->Parent())
        scale *= above->GetTransform().LocalScale();
    return scale;
}

Vec3 Commonfun::Vector3MulVector3(Vec3 v1, Vec3 v2) {
    return v1 * v2;
}

Vec3 Commonfun::CombineVector2(Vec2 v2) {
    return {v2.x, v2.y, 0};
}

double Commonfun::pointToLine(Vec2 point1, Vec2 point2, Vec2 position) {
    const double a = glm::distance(point1, point2);
    const double b = glm::distance(point1, position);
    const double c = glm::distance(point2, position);
    if (b <= 1e-6 || c <= 1e-6) return 0;
    if (a <= 1e-6) return b;
    // By the cosine rule the angle at `point1` is 90 degrees or more, so `point1` is the nearest
    // point. For (0,0), (4,0) and position (-3,4), 65 >= 16 + 25 gives 5.
    if (c * c >= a * a + b * b) return b;
    if (b * b >= a * a + c * c) return c;
    // Heron's formula gives the triangle's area, and twice the area over the base `a` is the
    // height. Sides 4, 2.5 and 2.5 give s = 4.5, area 3 and distance 1.5.
    const double s = (a + b + c) / 2;
    // Rounding can take the product a little below 0 for a position on the segment.
    return 2 * std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c))) / a;
}

float CommonFunction::Distance(Vec2 pos, Vec2 endpos) {
    return glm::distance(pos, endpos);
}

Vec2 CommonFunction::NormalFix(Vec2 normal) {
    if (std::abs(normal.x) > std::abs(normal.y)) return {SignOf(normal.x), 0};
    return {0, SignOf(normal.y)};
}

Vec2 CommonFunction::NormalFix(Vec2 startPos, const RayHit2D& hit) {
    const Vec2 away = hit.point - startPos;
    Vec2 normal = hit.normal;
    // From (0,0) to a hit at (3,1), the normal (-0.6,0.8) loses its y and snaps to (-1,0). If both
    // components go, the result is (0,1).
    if (SignOf(normal.x) == SignOf(away.x)) normal.x = 0;
    if (SignOf(normal.y) == SignOf(away.y)) normal.y = 0;
    return NormalFix(normal);
}

}  // namespace velmora
