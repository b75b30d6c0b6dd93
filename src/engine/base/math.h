#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z away from the player. Angles are degrees.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Straight (not premultiplied) sRGB, 0..1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Cuts toward zero; NaN gives 0 and values out of range saturate.
int TruncateToInt(double value);

// `t` is clamped to 0..1.
Color Lerp(const Color& from, const Color& to, float t);

// The overlap of two rectangles; of size zero when there is none.
Rect Intersect(const Rect& a, const Rect& b);

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Every component in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// The rotation whose +z points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace velmora
