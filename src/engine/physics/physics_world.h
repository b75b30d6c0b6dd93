#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.h"

namespace velmora {

class BareWorld;

}  // namespace velmora

class btDynamicsWorld;

namespace velmora {

// Rigid bodies stepped at a fixed rate. The caller keeps the accumulator and calls `Step` once for
// every fixed step that is due. A stale `BodyId` makes setters do nothing and getters return
// defaults. A position, rotation, target or ray that is not finite, or a scale that is not
// positive, throws std::invalid_argument.
class PhysicsWorld {
public:
    static constexpr float kStep = 0.02f;
    // The most speed a driven body hands the solver, however fast it is asked to go.
    static constexpr float kDriveSolverSpeed = 6;

    explicit PhysicsWorld(Vec3 gravity = {0, -9.81f, 0});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;

    // Throws std::invalid_argument for an empty hull, a size that is not positive, a negative mass
    // or a layer beyond 31.
    BodyId CreateBody(const BodyDesc& desc);
    // Pairs it touched vanish from the contacts without an `End`; bodies resting on it wake.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    int BodyCount() const;

    // One step of `kStep`; then `Contacts` holds what it touched.
    void Step();
    // Begin, stay and end of every touching pair in the last step, ordered by (a, b) index.
    const std::vector<ContactEvent>& Contacts() const;

    Vec3 Position(BodyId body) const;
    Quat Rotation(BodyId body) const;
    // These teleport the body, frozen axes or not, wake it and bodies resting on it, and are seen by
    // ray casts at once. The draw pose jumps too.
    void SetPosition(BodyId body, Vec3 position);
    void SetRotation(BodyId body, const Quat& rotation);
    // Both at once, as one teleport.
    void SetPose(BodyId body, const Pose& pose);
    // Between the pose before the last step (0) and after it (1).
    Pose InterpolatedPose(BodyId body, float alpha) const;

    // A body driven in the last step reports the speed it was asked to move at.
    Vec3 LinearVelocity(BodyId body) const;
    Vec3 AngularVelocity(BodyId body) const;
    // Velocities, forces and impulses wake the body; static and kinematic bodies ignore them.
    void SetLinearVelocity(BodyId body, Vec3 velocity);
    void SetAngularVelocity(BodyId body, Vec3 velocity);
    // Applied at once as an impulse of force × `kStep`, so no force is lost between steps.
    void AddForce(BodyId body, Vec3 force);
    void AddImpulse(BodyId body, Vec3 impulse);

    // Drags a dynamic body toward `target` in the next step at `maxSpeed` at most, for as long as it
    // is called every step. The body's position follows exactly; the solver sees no more than
    // `kDriveSolverSpeed`, so a fast lift does not fling its neighbours, and `LinearVelocity` still
    // reports the asked speed. Gravity and contacts do not move it meanwhile; it may still turn.
    void DriveTo(BodyId body, Vec3 target, float maxSpeed);

    AxisFreeze Freeze(BodyId body) const;
    // Also zeroes the velocity along and about each newly frozen axis.
    void SetFreeze(BodyId body, const AxisFreeze& freeze);

    bool Gravity(BodyId body) const;
    void SetGravity(BodyId body, bool on);

    // Surface settings, taken up from the next step on.
    void SetFriction(BodyId body, float friction);
    void SetRestitution(BodyId body, float restitution);
    float Restitution(BodyId body) const;

    bool ContactResponse(BodyId body) const;
    // Off, the body passes through others, touches nothing in `Contacts` and is missed by rays; its
    // pairs end. Back on, its touches begin anew.
    void SetContactResponse(BodyId body, bool on);

    bool Enabled(BodyId body) const;
    // Disabled, the body is out of the world: it is not stepped, touched or hit, and keeps its state.
    void SetEnabled(BodyId body, bool on);

    void Wake(BodyId body);
    // Wakes the moving bodies in contact with this one, such as those resting on it, which would sleep
    // on in the air once it goes. The body itself and the bodies it does not touch stay as they are.
    void WakeTouching(BodyId body);
    // Only a dynamic body sleeps: it rests and ignores the world until it is woken or hit.
    bool IsSleeping(BodyId body) const;

    Vec3 Scale(BodyId body) const;
    void SetScale(BodyId body, Vec3 scale);
    float Mass(BodyId body) const;
    // 0 makes the body static; a kinematic body keeps the mass for nothing.
    void SetMass(BodyId body, float mass);

    uint32_t UserData(BodyId body) const;
    uint32_t Layer(BodyId body) const;
    // Throws std::invalid_argument for a layer beyond 31.
    void SetLayer(BodyId body, uint32_t layer);
    // Moving bodies of two layers set apart never meet: they pass through each other and do not wake
    // or keep awake each other's piles. Each still meets everything else. Layers beyond 31 throw.
    void SetLayersApart(uint32_t a, uint32_t b, bool apart);
    // The body's box in world space, margin included.
    Bounds WorldBounds(BodyId body) const;

    // Every body along the ray within `maxDistance` whose layer is in `layerMask`, nearest first
    // (ties by body index). The direction need not be of unit length; a zero one hits nothing. A ray
    // misses the body it starts in.
    std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers) const;
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers) const;

    // Exact bits of every body's pose and velocities: equal hashes mean the run repeated.
    uint64_t StateHash() const;

    // The bodies in the world now, copied into a `BareWorld`.
    BareWorld BareCopy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Copies of a world's bodies (shapes, poses, velocities, surfaces, sleep) in a plain physics world
// with the same solver settings, stepped with nothing around the step: no drives, poses kept for
// drawing or contacts gathered. Benchmarks weigh the engine's own work against one of its steps.
class BareWorld {
public:
    ~BareWorld();
    BareWorld(BareWorld&&) noexcept;
    BareWorld& operator=(BareWorld&&) noexcept;

    // One step of `PhysicsWorld::kStep`.
    void Step();
    // Dynamic bodies that are not asleep.
    int AwakeCount() const;

private:
    friend class PhysicsWorld;
    struct Impl;
    BareWorld();
    static BareWorld CopyOf(const btDynamicsWorld& world);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
