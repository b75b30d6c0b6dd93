/*
 * Creates and destroys bodies and keeps their slots. CreateBody checks the description, has
 * MakeShape build the collision shape, and fills a freed or new slot; the id it returns pairs the
 * slot's index with its generation. DestroyBody raises that generation, so an old id no longer
 * matches once the slot is used again. Hulls go through ShrunkHulls, which remembers the corners
 * worked out for a cloud. Teleport, UpdateMass and ApplyGravity keep the Bullet body in line with
 * its slot.
 */
#include "engine/physics/physics_world_internal.h"

#include "engine/physics/convex_hull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace velmora {

namespace physics {
namespace {

// Collision margin; hulls are shrunk by it so their rounded surface stays where the points put it.
constexpr float kMargin = 0.04f;
// A hull is shrunk by at most this share of its centre's distance to the nearest face.
constexpr float kMostShrink = 0.5f;

}  // namespace

// The reference points into corners_, which a later call may clear, so use it up before asking for
// another cloud.
const std::vector<Vec3>& ShrunkHulls::Of(const std::vector<Vec3>& points) {
    auto known = corners_.find(points);
    if (known != corners_.end()) return known->second;
    // Clouds of a kind come back; a stream of new ones should not pile up.
    if (corners_.size() >= kMostKept) corners_.clear();
    return corners_.emplace(points, Shrink(points)).first->second;
}

// Needs at least one point, since it takes the address of the first; MakeShape refuses an empty
// cloud before coming here. A cube with half side 0.5 may shrink by up to 0.25, so it loses the
// full 0.04 and the margin brings it back to 0.5. A plate with half thickness 0.02 loses only
// 0.01.
std::vector<Vec3> ShrunkHulls::Shrink(const std::vector<Vec3>& points) {
    btConvexHullComputer shrunk;
    btScalar done =
        shrunk.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), kMargin, kMostShrink);
    std::vector<Vec3> corners;
    // A negative result means the shrinking failed; corners then stays empty and the points
    // themselves are used below.
    if (done >= 0) {
        for (int i = 0; i < shrunk.vertices.size(); ++i) corners.push_back(ToVec3(shrunk.vertices[i]));
    }
    // Cutting the corners off multiplies the points, and with them the cost of every contact;
    // the farthest of them give back the count the hull came with.
    if (corners.size() > points.size()) {
        // The floor of 4 is there because ConvexHullFromPoints throws on a smaller limit.
        corners = ConvexHullFromPoints(corners, std::max(4, static_cast<int>(points.size())));
    }
    // A flat or tiny cloud cannot shrink; the margin then pads it.
    if (corners.empty()) corners = points;
    return corners;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc, ShrunkHulls& hulls) {
    switch (desc.kind) {
        case ShapeKind::Box: {
            RequirePositive(desc.halfExtents, "box half extents");
            auto box = std::make_unique<btBoxShape>(ToBullet(desc.halfExtents));
            box->setMargin(kMargin);
            return box;
        }
        case ShapeKind::Sphere:
            // Written as a negated comparison so that NaN is refused too.
            if (!(desc.radius > 0) || !std::isfinite(desc.radius)) {
                throw std::invalid_argument("a sphere radius must be positive");
            }
            return std::make_unique<btSphereShape>(desc.radius);
        case ShapeKind::ConvexHull: {
            if (desc.points.empty()) throw std::invalid_argument("a convex hull has no points");
            for (const Vec3& p : desc.points) RequireFinite(p, "a hull point");
            const std::vector<Vec3>& corners = hulls.Of(desc.points);
            auto hull = std::make_unique<btConvexHullShape>();
            // The shape keeps its own copy of each point, so it does not depend on the cached
            // corners. Passing false puts off the bounds until all points are in.
            for (const Vec3& p : corners) hull->addPoint(ToBullet(p), false);
            hull->recalcLocalAabb();
            hull->setMargin(kMargin);
            return hull;
        }
    }
    throw std::invalid_argument("unknown shape kind");
}

}  // namespace physics

using physics::MakeShape;
using physics::RequireFinite;
using physics::RequireLayer;
using physics::RequirePositive;
using physics::RequireRotation;
using physics::ToBullet;

PhysicsWorld::Impl::Impl() {
    layerFilter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&layerFilter);
}

// Only enabled bodies are in the world, and they must leave it before the slots free them.
PhysicsWorld::Impl::~Impl() {
    for (Slot& slot : slots) {
        if (slot.live && slot.enabled) world.removeRigidBody(slot.body.get());
    }
}

void PhysicsWorld::Impl::Teleport(Slot& slot, const btTransform& transform) {
    // Comes before the move, while the contacts still tell who was touching; a sleeping body that
    // rested on this one would otherwise stay hanging in the air.
    WakeTouching(slot.body.get());
    slot.body->setWorldTransform(transform);
    slot.body->setInterpolationWorldTransform(transform);
    if (slot.body->getBroadphaseHandle()) world.updateSingleAabb(slot.body.get());
    slot.body->activate(true);
    // With both poses equal, drawing does not sweep the body from its old place to the new one.
    slot.previous = CurrentPose(slot);
}

void PhysicsWorld::Impl::UpdateMass(Slot& slot) {
    // Bullet takes mass 0 as immovable. The slot keeps the mass it was given, so it can be applied
    // again once the body is dynamic.
    float mass = slot.Dynamic() ? slot.mass : 0;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) slot.shape->calculateLocalInertia(mass, inertia);
    slot.body->setMassProps(mass, inertia);
    slot.body->updateInertiaTensor();
    if (mass == 0) {
        slot.body->setLinearVelocity(btVector3(0, 0, 0));
        slot.body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::ApplyGravity(Slot& slot) {
    int flags = slot.body->getFlags();
    // While the flag is set, Bullet does not put the world's gravity on the body when it is added.
    // setGravity works out a force from the current mass, so UpdateMass has to come first.
    slot.body->setFlags(slot.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    slot.body->setGravity(slot.gravity ? world.getGravity() : btVector3(0, 0, 0));
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    RequireFinite(desc.position, "a position");
    Quat rotation = RequireRotation(desc.rotation);
    RequirePositive(desc.scale, "a scale");
    if (!(desc.mass >= 0) || !std::isfinite(desc.mass)) throw std::invalid_argument("a mass is negative");
    RequireLayer(desc.layer);
    Impl& impl = *impl_;
    // The checks and the shape come before a slot is taken, so input that throws leaves the slots
    // as they were.
    std::unique_ptr<btCollisionShape> shape = MakeShape(desc.shape, impl.hulls);
    shape->setLocalScaling(ToBullet(desc.scale));

    uint32_t index;
    if (impl.freeSlots.empty()) {
        index = static_cast<uint32_t>(impl.slots.size());
        impl.slots.emplace_back();
    } else {
        index = impl.freeSlots.back();
        impl.freeSlots.pop_back();
    }
    Impl::Slot& slot = impl.slots[index];
    slot.live = true;
    slot.mass = desc.mass;
    slot.kinematic = desc.kinematic;
    slot.enabled = true;
    slot.gravity = desc.gravity;
    slot.userData = desc.userData;
    slot.layer = desc.layer;
    slot.freeze = {};
    slot.reportedVelocity.reset();
    slot.drive.reset();
    slot.shape = std::move(shape);

    btTransform transform(ToBullet(rotation), ToBullet(desc.position));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, slot.shape.get());
    info.m_startWorldTransform = transform;
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    info.m_linearDamping = desc.linearDamping;
    info.m_angularDamping = desc.angularDamping;
    info.m_rollingFriction = desc.rollingFriction;
    info.m_spinningFriction = desc.rollingFriction;
    info.m_linearSleepingThreshold = 0.3f;
    info.m_angularSleepingThreshold = 0.6f;
    slot.body = std::make_unique<btRigidBody>(info);
    // LayerFilter finds the slot through this index, and adding the body to the world may already
    // ask the filter.
    slot.body->setUserIndex(static_cast<int>(index));
    impl.UpdateMass(slot);
    if (desc.kinematic) {
        // Has to be set before the body is added, because Bullet picks the collision group and
        // mask from it at that point.
        slot.body->setCollisionFlags(slot.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        slot.body->setActivationState(DISABLE_DEACTIVATION);
    }
    impl.ApplyGravity(slot);
    impl.world.addRigidBody(slot.body.get());
    slot.previous = impl.CurrentPose(slot);
    ++impl.liveCount;
    return {index, slot.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot) return;
    if (slot->enabled) {
        // Removing the body also drops its contacts, so its neighbours are woken first.
        impl_->WakeTouching(slot->body.get());
        impl_->world.removeRigidBody(slot->body.get());
    }
    // The body points to the shape, so it goes first.
    slot->body.reset();
    slot->shape.reset();
    slot->live = false;
    // When the counter wraps around to 0 it moves on to 1.
    if (++slot->generation == 0) slot->generation = 1;
    impl_->contacts.Forget(id.index);
    impl_->freeSlots.push_back(id.index);
    --impl_->liveCount;
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl_->Find(body) != nullptr;
}

int PhysicsWorld::BodyCount() const {
    return impl_->liveCount;
}

}  // namespace velmora
