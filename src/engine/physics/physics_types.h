#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

// A body of one `PhysicsWorld`. It goes stale when its body is destroyed, even if the slot is reused;
// a default one never names a body.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const BodyId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

enum class ShapeKind { Box, Sphere, ConvexHull };

// Sizes are before the body's scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents{0.5f};
    float radius = 0.5f;
    // Any cloud of points; reduce a mesh with `ConvexHullFromPoints` first.
    std::vector<Vec3> points;

    static ShapeDesc Box(Vec3 halfExtents) { return {.kind = ShapeKind::Box, .halfExtents = halfExtents}; }
    static ShapeDesc Sphere(float radius) { return {.kind = ShapeKind::Sphere, .radius = radius}; }
    static ShapeDesc Hull(std::vector<Vec3> points) {
        return {.kind = ShapeKind::ConvexHull, .points = std::move(points)};
    }
};

struct BodyDesc {
    ShapeDesc shape;
    Vec3 scale{1};
    // 0 makes a static body.
    float mass = 1;
    // Moved only by its owner, never by contacts or gravity.
    bool kinematic = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float friction = 0.3f;
    float restitution = 0;
    float rollingFriction = 0;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool gravity = true;
    // Left to the owner, such as the id of the object the body belongs to.
    uint32_t userData = 0;
    // 0..31; ray casts pick bodies by a mask of these.
    uint32_t layer = 0;
};

// Axes, in world space, that a body may not move along or turn about.
struct AxisFreeze {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};

    bool operator==(const AxisFreeze&) const = default;
};

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct RayHit {
    BodyId body;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

enum class ContactPhase { Begin, Stay, End };

// One touching pair after a step. `a` has the lower index.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    BodyId a, b;
    // The deepest point of the touch, on `b`'s surface; for `End`, where they last touched.
    Vec3 point{0};
    // Points from `b` toward `a`.
    Vec3 normal{0};
    // Velocity of `a` minus that of `b` as the step began, so that a `Begin` carries the impact's speed.
    Vec3 relativeVelocity{0};
};

inline constexpr uint32_t kAllLayers = 0xffffffffu;

}  // namespace velmora
