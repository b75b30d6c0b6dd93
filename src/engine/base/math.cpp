/*
 * Implements the geometry helpers on top of glm: saturating conversion, colour and rectangle
 * arithmetic, and the passage between Euler angles, quaternions and matrices. `FromEuler` and
 * `ToEuler` depend on the same turning order and must change together.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / glm::pi<double>());
    // Rounding noise just below zero must not read back as almost a full turn.
    if (degrees < -1e-3f) return degrees + 360;
    // -90 has already become 270 above. What is left below zero, such as -0.0005, becomes 0.
    return std::max(degrees, 0.0f);
}

}  // namespace

int TruncateToInt(double value) {
    // `clamp` would let NaN through, and casting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Color Lerp(const Color& from, const Color& to, float t) {
    t = Clamp01(t);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Spans 0..2 and 5..6 give 2 - 5 = -3, which is raised to 0.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
    return {min.x, min.y, size.x, size.y};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    // Quaternion products apply from right to left, so z comes first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // glm indexes by column, then row. These two entries are cos x times sin z and cos z, so their
    // length is |cos x| and x comes out between -90 and 90 before wrapping. Hence (120, 0, 0)
    // reads back as (60, 180, 180), the same rotation.
    const double cosX = std::hypot(m[0][1], m[1][1]);
    const double x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis: give the whole turn to y.
    if (cosX < 1e-5) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return {1, 0, 0, 0};
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    // With the default `up`, a vertical `forward` leaves the cross product empty, and +x serves as
    // right.
    right = glm::dot(right, right) < 1e-12f ? Vec3(1, 0, 0) : glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the model's own axes, before rotation and
    // translation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace velmora
