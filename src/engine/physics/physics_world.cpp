/*
 * Carries out the calls on a physics world by turning a `BodyId` into its slot and changing the
 * slot and its Bullet body together. Arguments that are checked are checked before the lookup, so
 * a bad value throws even for a stale id. `Step` records each live body's state, then runs the
 * drives, Bullet's step and the contact gathering in that order. Changes to enabling, mass or
 * layer take the body out of Bullet's world or put it in, and each insertion must be followed by
 * `ApplyGravity`.
 */
#include "engine/physics/physics_world_internal.h"

#include "engine/physics/solver_settings.h"

namespace velmora {

using physics::RequireFinite;
using physics::RequireLayer;
using physics::RequirePositive;
using physics::RequireRotation;
using physics::ToBullet;
using physics::ToQuat;
using physics::ToVec3;

PhysicsWorld::PhysicsWorld(Vec3 gravity) : impl_(std::make_unique<Impl>()) {
    SetUpSolver(impl_->world, gravity);
}

// Defaulted here and not in the header, since `unique_ptr` can only destroy `Impl` where its type
// is complete. A move hands over the pointer alone, so `Impl` keeps its address and ids stay good
// in the new owner; the source may then only be destroyed or assigned to.
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;

BareWorld PhysicsWorld::BareCopy() const {
    return BareWorld::CopyOf(impl_->world);
}
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

void PhysicsWorld::Step() {
    Impl& impl = *impl_;
    for (Impl::Slot& slot : impl.slots) {
        if (!slot.live) continue;
        slot.previous = impl.CurrentPose(slot);
        // Must come before the reset below: a body driven in the last step still counts at the
        // speed it was asked for.
        slot.startVelocity = impl.ReportedVelocity(slot);
        slot.reportedVelocity.reset();
    }
    // Only after the loop, or the velocities set for the drives would end up in `startVelocity`.
    impl.BeginDrives();
    // No substeps: the step is exactly one fixed step, whatever time Bullet thinks has gone by.
    impl.world.stepSimulation(kStep, 0, kStep);
    impl.EndDrives();
    impl.GatherContacts();
}

Vec3 PhysicsWorld::Position(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? ToVec3(slot->body->getWorldTransform().getOrigin()) : Vec3{0};
}

Quat PhysicsWorld::Rotation(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? ToQuat(slot->body->getWorldTransform().getRotation()) : Quat{1, 0, 0, 0};
}

void PhysicsWorld::SetPosition(BodyId id, Vec3 position) {
    RequireFinite(position, "a position");
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    // A copy, so the rotation is kept and the body itself changes only through `Teleport`.
    btTransform transform = slot->body->getWorldTransform();
    transform.setOrigin(ToBullet(position));
    impl_->Teleport(*slot, transform);
}

void PhysicsWorld::SetRotation(BodyId id, const Quat& rotation) {
    // Scaled to unit length: (2, 0, 0, 0) becomes (1, 0, 0, 0), while a length below 1e-6 throws.
    Quat unit = RequireRotation(rotation);
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    btTransform transform = slot->body->getWorldTransform();
    transform.setRotation(ToBullet(unit));
    impl_->Teleport(*slot, transform);
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    RequireFinite(pose.position, "a position");
    Quat unit = RequireRotation(pose.rotation);
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    impl_->Teleport(*slot, btTransform(ToBullet(unit), ToBullet(pose.position)));
}

// With x going from 1 to 2 in the last step, an alpha of 0.25 gives 1.25, and 1.5 is clamped to 1
// and gives 2. A stale id gives the default pose.
Pose PhysicsWorld::InterpolatedPose(BodyId id, float alpha) const {
    const Impl::Slot* slot = impl_->Find(id);
    if (!slot) return {};
    float t = Clamp01(alpha);
    Pose now = impl_->CurrentPose(*slot);
    return {glm::mix(slot->previous.position, now.position, t),
            glm::slerp(slot->previous.rotation, now.rotation, t)};
}

bool PhysicsWorld::Gravity(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot && slot->gravity;
}

void PhysicsWorld::SetGravity(BodyId id, bool on) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->gravity == on) return;
    slot->gravity = on;
    impl_->ApplyGravity(*slot);
    // Bullet does not move a sleeping body, so without this one would hang in place after its
    // gravity came on.
    if (slot->Dynamic()) slot->body->activate(true);
}

// Does not wake the body.
void PhysicsWorld::SetFriction(BodyId id, float friction) {
    if (Impl::Slot* slot = impl_->Find(id)) slot->body->setFriction(friction);
}

void PhysicsWorld::SetRestitution(BodyId id, float restitution) {
    if (Impl::Slot* slot = impl_->Find(id)) slot->body->setRestitution(restitution);
}

float PhysicsWorld::Restitution(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->body->getRestitution() : 0;
}

bool PhysicsWorld::ContactResponse(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot && slot->Responds();
}

void PhysicsWorld::SetContactResponse(BodyId id, bool on) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->Responds() == on) return;
    int flags = slot->body->getCollisionFlags();
    if (on) {
        // Clears this one bit and leaves the flags that mark a static or kinematic body.
        slot->body->setCollisionFlags(flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        // What rests on the body is about to lose its support and would not fall while asleep.
        impl_->WakeTouching(slot->body.get());
        slot->body->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // `true` forces this on static and kinematic bodies too, which Bullet otherwise passes over.
    slot->body->activate(true);
}

bool PhysicsWorld::Enabled(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot && slot->enabled;
}

// A disabled body keeps its live slot, so its id stays valid and setters still reach it.
void PhysicsWorld::SetEnabled(BodyId id, bool on) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->enabled == on) return;
    slot->enabled = on;
    if (on) {
        impl_->world.addRigidBody(slot->body.get());
        // Adding takes the world's gravity again.
        impl_->ApplyGravity(*slot);
        slot->body->activate(true);
        // Both ends of the drawn motion start at the current pose, so the body does not glide in
        // from an older one.
        slot->previous = impl_->CurrentPose(*slot);
    } else {
        // Removal drops the body's contact pairs, so the waking has to come first.
        impl_->WakeTouching(slot->body.get());
        impl_->world.removeRigidBody(slot->body.get());
        // A drive still waiting must not act when the body comes back.
        slot->drive.reset();
    }
}

void PhysicsWorld::Wake(BodyId id) {
    Impl::Slot* slot = impl_->Find(id);
    // Activating also restarts the time Bullet counts toward sleep, even if the body is awake.
    if (slot && slot->Dynamic()) slot->body->activate(true);
}

void PhysicsWorld::WakeTouching(BodyId id) {
    // A disabled body is out of Bullet's world and has no contacts to follow.
    if (const Impl::Slot* slot = impl_->Find(id); slot && slot->enabled)
        impl_->WakeTouching(slot->body.get());
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    // Bullet can give static bodies this state too, hence the test for a dynamic one.
    return slot && slot->Dynamic() && slot->body->getActivationState() == ISLAND_SLEEPING;
}

Vec3 PhysicsWorld::Scale(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? ToVec3(slot->shape->getLocalScaling()) : Vec3{1};
}

void PhysicsWorld::SetScale(BodyId id, Vec3 scale) {
    RequirePositive(scale, "a scale");
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    impl_->WakeTouching(slot->body.get());
    // Each slot owns its shape, so scaling it leaves other bodies as they are.
    slot->shape->setLocalScaling(ToBullet(scale));
    impl_->UpdateMass(*slot);
    // Without a handle the body is out of the world, and its box is worked out when it is added
    // again.
    if (slot->body->getBroadphaseHandle()) impl_->world.updateSingleAabb(slot->body.get());
    slot->body->activate(true);
}

float PhysicsWorld::Mass(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->mass : 0;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    // Written as a negation so that NaN, which fails every comparison, throws as well.
    if (!(mass >= 0) || !std::isfinite(mass)) throw std::invalid_argument("a mass is negative");
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->mass == mass) return;
    slot->mass = mass;
    // The new mass is stored for `Mass` to return, but the Bullet body of a kinematic slot stays
    // untouched.
    if (slot->kinematic) return;
    // The broadphase files static and moving bodies apart, so the body goes out and in again.
    if (slot->enabled) {
        impl_->WakeTouching(slot->body.get());
        impl_->world.removeRigidBody(slot->body.get());
    }
    impl_->UpdateMass(*slot);
    if (slot->enabled) {
        impl_->world.addRigidBody(slot->body.get());
        impl_->ApplyGravity(*slot);
    }
    slot->body->activate(true);
}

uint32_t PhysicsWorld::UserData(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->userData : 0;
}

uint32_t PhysicsWorld::Layer(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->layer : 0;
}

void PhysicsWorld::SetLayer(BodyId id, uint32_t layer) {
    RequireLayer(layer);
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->layer == layer) return;
    slot->layer = layer;
    // The stored layer is enough for a disabled body, whose pairs are found when `SetEnabled` adds
    // it.
    if (!slot->enabled) return;
    // Filed again, its pairs are found anew through the filter of its new layer; what rested on it
    // and no longer meets it must not sleep on in the air.
    impl_->WakeTouching(slot->body.get());
    impl_->world.removeRigidBody(slot->body.get());
    impl_->world.addRigidBody(slot->body.get());
    impl_->ApplyGravity(*slot);
    if (slot->Dynamic()) slot->body->activate(true);
}

}  // namespace velmora
