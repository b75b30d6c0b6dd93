/*
 * Moves bodies by velocity, impulse or drive. DriveTo only stores a request in the slot;
 * BeginDrives turns it into a velocity for the solver, and EndDrives puts the body at the planned
 * spot and drops the request, so a drive lasts one step. EndDrives relies on the start, move and
 * solverVelocity that BeginDrives worked out.
 */
#include "engine/physics/physics_world_internal.h"

namespace velmora {

using physics::Drive;
using physics::RequireFinite;
using physics::ToBullet;
using physics::ToVec3;

void PhysicsWorld::Impl::BeginDrives() {
    for (Slot& slot : slots) {
        if (!slot.live || !slot.drive) continue;
        Drive& drive = *slot.drive;
        drive.start = ToVec3(slot.body->getWorldTransform().getOrigin());
        Vec3 offset = drive.target - drive.start;
        float distance = glm::length(offset);
        float reach = drive.maxSpeed * kStep;
        // With a reach of 0.1 and a target 0.5 away, the offset is scaled by 0.2. A distance of
        // zero takes the first branch, so nothing is divided by it.
        drive.move = distance <= reach ? offset : offset * (reach / distance);
        Vec3 asked = drive.move / kStep;
        float speed = glm::length(asked);
        // The solver sees the same direction at a capped speed, so a fast drag does not hit its
        // neighbours at full speed.
        drive.solverVelocity = speed > kDriveSolverSpeed ? asked * (kDriveSolverSpeed / speed) : asked;
        slot.body->setLinearVelocity(ToBullet(drive.solverVelocity) * slot.body->getLinearFactor());
        slot.body->activate(true);
        // The uncapped speed goes here, and GatherContacts takes a contact's relative velocity
        // from it.
        slot.startVelocity = asked;
    }
}

void PhysicsWorld::Impl::EndDrives() {
    for (Slot& slot : slots) {
        if (!slot.live || !slot.drive) continue;
        const Drive& drive = *slot.drive;
        btTransform transform = slot.body->getWorldTransform();
        // Replaces whatever position the solver reached, but keeps the rotation it gave.
        transform.setOrigin(ToBullet(drive.start + drive.move));
        slot.body->setWorldTransform(transform);
        slot.body->setInterpolationWorldTransform(transform);
        if (slot.body->getBroadphaseHandle()) world.updateSingleAabb(slot.body.get());
        // What the solver saw stays the body's own velocity, so letting go does not fling it.
        slot.body->setLinearVelocity(ToBullet(drive.solverVelocity) * slot.body->getLinearFactor());
        slot.reportedVelocity = drive.move / kStep;
        slot.drive.reset();
    }
}

Vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? impl_->ReportedVelocity(*slot) : Vec3{0};
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot && slot->Dynamic() ? ToVec3(slot->body->getAngularVelocity()) : Vec3{0};
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec3 velocity) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || !slot->Dynamic()) return;
    slot->body->setLinearVelocity(ToBullet(velocity) * slot->body->getLinearFactor());
    slot->reportedVelocity.reset();
    slot->body->activate(true);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 velocity) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || !slot->Dynamic()) return;
    slot->body->setAngularVelocity(ToBullet(velocity) * slot->body->getAngularFactor());
    slot->body->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, Vec3 force) {
    // One call is worth one step of the force, so a lasting push needs a call every step.
    AddImpulse(id, force * kStep);
}

void PhysicsWorld::AddImpulse(BodyId id, Vec3 impulse) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || !slot->Dynamic()) return;
    slot->body->activate(true);
    slot->body->applyCentralImpulse(ToBullet(impulse));
}

void PhysicsWorld::DriveTo(BodyId id, Vec3 target, float maxSpeed) {
    RequireFinite(target, "a drive target");
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || !slot->Dynamic() || !slot->enabled) return;
    // A negative or non-finite speed becomes 0, which holds the body where it is for the step. A
    // later call before the step replaces this one.
    slot->drive = Drive{target, std::isfinite(maxSpeed) ? std::max(maxSpeed, 0.0f) : 0.0f};
}

AxisFreeze PhysicsWorld::Freeze(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->freeze : AxisFreeze{};
}

void PhysicsWorld::SetFreeze(BodyId id, const AxisFreeze& freeze) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    slot->freeze = freeze;
    auto factor = [](glm::bvec3 frozen) {
        return btVector3(frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1);
    };
    btVector3 linear = factor(freeze.position), angular = factor(freeze.rotation);
    slot->body->setLinearFactor(linear);
    slot->body->setAngularFactor(angular);
    // The factors only limit later changes, so the speed already present on a frozen axis is taken
    // out here.
    slot->body->setLinearVelocity(slot->body->getLinearVelocity() * linear);
    slot->body->setAngularVelocity(slot->body->getAngularVelocity() * angular);
    if (slot->reportedVelocity) *slot->reportedVelocity *= ToVec3(linear);
}

}  // namespace velmora
