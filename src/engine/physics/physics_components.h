#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/scene/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_registry.h"

namespace velmora {

class PhysicsModule;
class Rigidbody;

// The shape an object takes in physics. With a `Rigidbody` on the same object the body moves; without
// one it stands still. Turning the collider off lets others pass through it.
class Collider : public Component {
public:
    float friction = 0.3f;
    float bounciness = 0;
    // Resists rolling and spinning on a contact, so that a rounded or rocking shape comes to rest.
    float rollingFriction = 0;

    // In the object's own units; the object's scale is applied on top.
    virtual ShapeDesc Shape() const = 0;

    void SetBounciness(float value);
    BodyId Body() const { return body_; }
    bool NeedsBuild() const { return dirty_ || !body_; }
    // Builds the body again from the current shape and settings, at the next step or ray cast.
    void Rebuild() { dirty_ = true; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsModule;

    BodyId body_;
    bool dirty_ = true;
    bool registered_ = false;
    Pose synced_;
    Vec3 syncedScale_{1};
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1, 1, 1};
    ShapeDesc Shape() const override { return ShapeDesc::Box(size * 0.5f); }
    static void Describe(TypeBuilder<BoxCollider>& type);
};

// A convex shape around points, such as a model's hull.
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> hull;
    void SetHull(std::vector<Vec3> points) {
        hull = std::move(points);
        Rebuild();
    }
    ShapeDesc Shape() const override { return ShapeDesc::Hull(hull); }
    static void Describe(TypeBuilder<MeshCollider>& type);
};

// How a force is applied, as phones' engines name the modes.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags of axes a body may not move along or turn about, in world space.
enum RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Makes the collider of its object move under gravity, forces and contacts. Settings made before the
// body exists are taken up when it is built.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool on);
    uint32_t Constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Moves the body toward `target` in the next step at `speed` at most without flinging what it
    // touches; call it every step while dragging.
    void DriveTo(Vec3 target, float speed);
    void Sleep();
    void WakeUp();
    // Wakes the bodies touching this one, such as those resting on it.
    void WakeTouching();
    bool IsSleeping() const;

    void OnEnabled() override;
    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    friend class PhysicsModule;

    Collider* FindCollider() const;
    template <class Action>
    void WithBody(Action action) const;

    bool useGravity_ = true;
    bool kinematic_ = false;
    uint32_t constraints_ = None;
    // Asked for before the body existed.
    std::optional<Vec3> pendingVelocity_;
    Vec3 pendingImpulse_{0};
};

}  // namespace velmora
