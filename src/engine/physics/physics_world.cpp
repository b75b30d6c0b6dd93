#include "engine/physics/physics_world.h"

#include "engine/physics/contact_tracker.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/solver_settings.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace velmora {
namespace {

// Collision margin; hulls are shrunk by it so their rounded surface stays where the points put it.
constexpr float kMargin = 0.04f;
// A hull is shrunk by at most this share of its centre's distance to the nearest face.
constexpr float kMostShrink = 0.5f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void RequireFinite(Vec3 v, const char* what) {
    if (!IsFinite(v)) throw std::invalid_argument(std::string(what) + " is not finite");
}

Quat RequireRotation(const Quat& q) {
    float length = glm::length(q);
    if (!std::isfinite(length) || length < 1e-6f) throw std::invalid_argument("a rotation is not finite");
    return q / length;
}

void RequirePositive(Vec3 v, const char* what) {
    if (!IsFinite(v) || v.x <= 0 || v.y <= 0 || v.z <= 0) {
        throw std::invalid_argument(std::string(what) + " must be positive");
    }
}

struct PointsBefore {
    bool operator()(const std::vector<Vec3>& a, const std::vector<Vec3>& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](Vec3 p, Vec3 q) {
            return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
        });
    }
};

// The corners each point cloud shrinks to. Every piece of a kind brings the same cloud, and
// shrinking it is most of the cost of making a body.
class ShrunkHulls {
public:
    const std::vector<Vec3>& Of(const std::vector<Vec3>& points) {
        auto known = corners_.find(points);
        if (known != corners_.end()) return known->second;
        // Clouds of a kind come back; a stream of new ones should not pile up.
        if (corners_.size() >= kMostKept) corners_.clear();
        return corners_.emplace(points, Shrink(points)).first->second;
    }

private:
    static constexpr size_t kMostKept = 256;

    static std::vector<Vec3> Shrink(const std::vector<Vec3>& points) {
        btConvexHullComputer shrunk;
        btScalar done =
            shrunk.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), kMargin, kMostShrink);
        std::vector<Vec3> corners;
        if (done >= 0) {
            for (int i = 0; i < shrunk.vertices.size(); ++i) corners.push_back(ToVec3(shrunk.vertices[i]));
        }
        // Cutting the corners off multiplies the points, and with them the cost of every contact;
        // the farthest of them give back the count the hull came with.
        if (corners.size() > points.size()) {
            corners = ConvexHullFromPoints(corners, std::max(4, static_cast<int>(points.size())));
        }
        // A flat or tiny cloud cannot shrink; the margin then pads it.
        if (corners.empty()) corners = points;
        return corners;
    }

    std::map<std::vector<Vec3>, std::vector<Vec3>, PointsBefore> corners_;
};

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc, ShrunkHulls& hulls) {
    switch (desc.kind) {
        case ShapeKind::Box: {
            RequirePositive(desc.halfExtents, "box half extents");
            auto box = std::make_unique<btBoxShape>(ToBullet(desc.halfExtents));
            box->setMargin(kMargin);
            return box;
        }
        case ShapeKind::Sphere:
            if (!(desc.radius > 0) || !std::isfinite(desc.radius)) {
                throw std::invalid_argument("a sphere radius must be positive");
            }
            return std::make_unique<btSphereShape>(desc.radius);
        case ShapeKind::ConvexHull: {
            if (desc.points.empty()) throw std::invalid_argument("a convex hull has no points");
            for (const Vec3& p : desc.points) RequireFinite(p, "a hull point");
            const std::vector<Vec3>& corners = hulls.Of(desc.points);
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vec3& p : corners) hull->addPoint(ToBullet(p), false);
            hull->recalcLocalAabb();
            hull->setMargin(kMargin);
            return hull;
        }
    }
    throw std::invalid_argument("unknown shape kind");
}

void RequireLayer(uint32_t layer) {
    if (layer > 31) throw std::invalid_argument("a layer is beyond 31");
}

struct Drive {
    Vec3 target;
    float maxSpeed;
    // Filled as the step begins.
    Vec3 start{0}, move{0}, solverVelocity{0};
};

}  // namespace

struct PhysicsWorld::Impl {
    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
        float mass = 0;
        bool kinematic = false;
        bool enabled = true;
        bool gravity = true;
        uint32_t userData = 0;
        uint32_t layer = 0;
        AxisFreeze freeze;
        Pose previous;
        std::optional<Vec3> reportedVelocity;
        Vec3 startVelocity{0};
        std::optional<Drive> drive;

        bool Dynamic() const { return mass > 0 && !kinematic; }
        bool Responds() const {
            return !(body->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
    };

    // Declared in the order they depend on each other; the destructor takes the bodies out first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int liveCount = 0;
    ContactTracker contacts;
    std::vector<ContactEvent> events;
    ShrunkHulls hulls;
    // By layer, the layers whose moving bodies it never meets.
    std::array<uint32_t, 32> apart{};

    // Keeps pairs of moving bodies on layers set apart out of the broadphase, so that they are
    // neither touched nor joined into one island.
    struct LayerFilter final : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
                !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
                return false;
            const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
            if (a->isStaticObject() || b->isStaticObject()) return true;
            const uint32_t layerA = impl->slots[static_cast<size_t>(a->getUserIndex())].layer;
            const uint32_t layerB = impl->slots[static_cast<size_t>(b->getUserIndex())].layer;
            return !((impl->apart[layerA] >> layerB) & 1);
        }
    } layerFilter;

    Impl() {
        layerFilter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&layerFilter);
    }

    ~Impl() {
        for (Slot& slot : slots) {
            if (slot.live && slot.enabled) world.removeRigidBody(slot.body.get());
        }
    }

    Slot* Find(BodyId id) {
        if (id.index >= slots.size()) return nullptr;
        Slot& slot = slots[id.index];
        return slot.live && slot.generation == id.generation ? &slot : nullptr;
    }
    const Slot* Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }

    BodyId IdOf(const btCollisionObject* object) const {
        auto index = static_cast<uint32_t>(object->getUserIndex());
        return {index, slots[index].generation};
    }

    Pose CurrentPose(const Slot& slot) const {
        const btTransform& t = slot.body->getWorldTransform();
        return {ToVec3(t.getOrigin()), ToQuat(t.getRotation())};
    }

    Vec3 ReportedVelocity(const Slot& slot) const {
        if (slot.reportedVelocity) return *slot.reportedVelocity;
        return slot.Dynamic() ? ToVec3(slot.body->getLinearVelocity()) : Vec3{0};
    }

    // Bodies resting on a body that moves or goes would otherwise sleep on in the air.
    void WakeTouching(const btRigidBody* body) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() == 0) continue;
            const btCollisionObject* other = nullptr;
            if (manifold->getBody0() == body) other = manifold->getBody1();
            if (manifold->getBody1() == body) other = manifold->getBody0();
            if (other && !other->isStaticOrKinematicObject())
                const_cast<btCollisionObject*>(other)->activate(true);
        }
    }

    void Teleport(Slot& slot, const btTransform& transform) {
        WakeTouching(slot.body.get());
        slot.body->setWorldTransform(transform);
        slot.body->setInterpolationWorldTransform(transform);
        if (slot.body->getBroadphaseHandle()) world.updateSingleAabb(slot.body.get());
        slot.body->activate(true);
        slot.previous = CurrentPose(slot);
    }

    void UpdateMass(Slot& slot) {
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

    void ApplyGravity(Slot& slot) {
        int flags = slot.body->getFlags();
        slot.body->setFlags(slot.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                         : flags | BT_DISABLE_WORLD_GRAVITY);
        slot.body->setGravity(slot.gravity ? world.getGravity() : btVector3(0, 0, 0));
    }

    void BeginDrives() {
        for (Slot& slot : slots) {
            if (!slot.live || !slot.drive) continue;
            Drive& drive = *slot.drive;
            drive.start = ToVec3(slot.body->getWorldTransform().getOrigin());
            Vec3 offset = drive.target - drive.start;
            float distance = glm::length(offset);
            float reach = drive.maxSpeed * kStep;
            drive.move = distance <= reach ? offset : offset * (reach / distance);
            Vec3 asked = drive.move / kStep;
            float speed = glm::length(asked);
            drive.solverVelocity = speed > kDriveSolverSpeed ? asked * (kDriveSolverSpeed / speed) : asked;
            slot.body->setLinearVelocity(ToBullet(drive.solverVelocity) * slot.body->getLinearFactor());
            slot.body->activate(true);
            slot.startVelocity = asked;
        }
    }

    void EndDrives() {
        for (Slot& slot : slots) {
            if (!slot.live || !slot.drive) continue;
            const Drive& drive = *slot.drive;
            btTransform transform = slot.body->getWorldTransform();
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

    void GatherContacts() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() == 0) continue;
            const btCollisionObject* body0 = manifold->getBody0();
            const btCollisionObject* body1 = manifold->getBody1();
            if ((body0->getCollisionFlags() | body1->getCollisionFlags()) &
                btCollisionObject::CF_NO_CONTACT_RESPONSE) {
                continue;
            }
            int deepest = 0;
            for (int c = 1; c < manifold->getNumContacts(); ++c) {
                if (manifold->getContactPoint(c).getDistance() <
                    manifold->getContactPoint(deepest).getDistance()) {
                    deepest = c;
                }
            }
            const btManifoldPoint& point = manifold->getContactPoint(deepest);
            BodyId id0 = IdOf(body0), id1 = IdOf(body1);
            bool swapped = id1.index < id0.index;
            ContactEvent touch;
            touch.a = swapped ? id1 : id0;
            touch.b = swapped ? id0 : id1;
            touch.point = ToVec3(swapped ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
            touch.normal = ToVec3(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
            contacts.Add(touch, point.getDistance());
        }
        events = contacts.Finish();
        for (ContactEvent& event : events) {
            const Slot* a = Find(event.a);
            const Slot* b = Find(event.b);
            if (a && b) event.relativeVelocity = a->startVelocity - b->startVelocity;
        }
    }
};

PhysicsWorld::PhysicsWorld(Vec3 gravity) : impl_(std::make_unique<Impl>()) {
    SetUpSolver(impl_->world, gravity);
}

PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;

BareWorld PhysicsWorld::BareCopy() const {
    return BareWorld::CopyOf(impl_->world);
}
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    RequireFinite(desc.position, "a position");
    Quat rotation = RequireRotation(desc.rotation);
    RequirePositive(desc.scale, "a scale");
    if (!(desc.mass >= 0) || !std::isfinite(desc.mass)) throw std::invalid_argument("a mass is negative");
    RequireLayer(desc.layer);
    Impl& impl = *impl_;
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
    info.m_rollingFriction = 0;
    info.m_spinningFriction = 0;
    info.m_linearSleepingThreshold = 0.3f;
    info.m_angularSleepingThreshold = 0.6f;
    slot.body = std::make_unique<btRigidBody>(info);
    slot.body->setUserIndex(static_cast<int>(index));
    impl.UpdateMass(slot);
    if (desc.kinematic) {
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
        impl_->WakeTouching(slot->body.get());
        impl_->world.removeRigidBody(slot->body.get());
    }
    slot->body.reset();
    slot->shape.reset();
    slot->live = false;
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

void PhysicsWorld::Step() {
    Impl& impl = *impl_;
    for (Impl::Slot& slot : impl.slots) {
        if (!slot.live) continue;
        slot.previous = impl.CurrentPose(slot);
        slot.startVelocity = impl.ReportedVelocity(slot);
        slot.reportedVelocity.reset();
    }
    impl.BeginDrives();
    // No substeps: the step is exactly one fixed step, whatever time Bullet thinks has gone by.
    impl.world.stepSimulation(kStep, 0, kStep);
    impl.EndDrives();
    impl.GatherContacts();
}

const std::vector<ContactEvent>& PhysicsWorld::Contacts() const {
    return impl_->events;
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
    btTransform transform = slot->body->getWorldTransform();
    transform.setOrigin(ToBullet(position));
    impl_->Teleport(*slot, transform);
}

void PhysicsWorld::SetRotation(BodyId id, const Quat& rotation) {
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

Pose PhysicsWorld::InterpolatedPose(BodyId id, float alpha) const {
    const Impl::Slot* slot = impl_->Find(id);
    if (!slot) return {};
    float t = Clamp01(alpha);
    Pose now = impl_->CurrentPose(*slot);
    return {glm::mix(slot->previous.position, now.position, t),
            glm::slerp(slot->previous.rotation, now.rotation, t)};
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
    slot->body->setLinearVelocity(slot->body->getLinearVelocity() * linear);
    slot->body->setAngularVelocity(slot->body->getAngularVelocity() * angular);
    if (slot->reportedVelocity) *slot->reportedVelocity *= ToVec3(linear);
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
    if (slot->Dynamic()) slot->body->activate(true);
}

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
        slot->body->setCollisionFlags(flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        impl_->WakeTouching(slot->body.get());
        slot->body->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    slot->body->activate(true);
}

bool PhysicsWorld::Enabled(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot && slot->enabled;
}

void PhysicsWorld::SetEnabled(BodyId id, bool on) {
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->enabled == on) return;
    slot->enabled = on;
    if (on) {
        impl_->world.addRigidBody(slot->body.get());
        // Adding takes the world's gravity again.
        impl_->ApplyGravity(*slot);
        slot->body->activate(true);
        slot->previous = impl_->CurrentPose(*slot);
    } else {
        impl_->WakeTouching(slot->body.get());
        impl_->world.removeRigidBody(slot->body.get());
        slot->drive.reset();
    }
}

void PhysicsWorld::Wake(BodyId id) {
    Impl::Slot* slot = impl_->Find(id);
    if (slot && slot->Dynamic()) slot->body->activate(true);
}

void PhysicsWorld::WakeTouching(BodyId id) {
    if (const Impl::Slot* slot = impl_->Find(id); slot && slot->enabled)
        impl_->WakeTouching(slot->body.get());
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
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
    slot->shape->setLocalScaling(ToBullet(scale));
    impl_->UpdateMass(*slot);
    if (slot->body->getBroadphaseHandle()) impl_->world.updateSingleAabb(slot->body.get());
    slot->body->activate(true);
}

float PhysicsWorld::Mass(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    return slot ? slot->mass : 0;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    if (!(mass >= 0) || !std::isfinite(mass)) throw std::invalid_argument("a mass is negative");
    Impl::Slot* slot = impl_->Find(id);
    if (!slot || slot->mass == mass) return;
    slot->mass = mass;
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
    if (!slot->enabled) return;
    // Filed again, its pairs are found anew through the filter of its new layer; what rested on it
    // and no longer meets it must not sleep on in the air.
    impl_->WakeTouching(slot->body.get());
    impl_->world.removeRigidBody(slot->body.get());
    impl_->world.addRigidBody(slot->body.get());
    impl_->ApplyGravity(*slot);
    if (slot->Dynamic()) slot->body->activate(true);
}

void PhysicsWorld::SetLayersApart(uint32_t a, uint32_t b, bool apart) {
    RequireLayer(a);
    RequireLayer(b);
    const auto set = [apart](uint32_t& mask, uint32_t layer) {
        mask = apart ? mask | (1u << layer) : mask & ~(1u << layer);
    };
    set(impl_->apart[a], b);
    set(impl_->apart[b], a);
}

Bounds PhysicsWorld::WorldBounds(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    if (!slot) return {};
    btVector3 min, max;
    slot->body->getAabb(min, max);
    return {ToVec3(min), ToVec3(max)};
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    RequireFinite(ray.origin, "a ray origin");
    RequireFinite(ray.direction, "a ray direction");
    float length = glm::length(ray.direction);
    if (!(maxDistance > 0) || length < 1e-12f) return {};
    float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;

    struct Collector : btCollisionWorld::RayResultCallback {
        const Impl* impl;
        uint32_t mask;
        float reach;
        Vec3 direction;
        std::vector<RayHit> hits;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!RayResultCallback::needsCollision(proxy)) return false;
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
            return (mask >> impl->slots[object->getUserIndex()].layer) & 1;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const btCollisionObject* object = result.m_collisionObject;
            btVector3 normal = normalInWorldSpace
                                   ? result.m_hitNormalLocal
                                   : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // A cast that grazes an edge may find no normal; facing the ray is then the best guess.
            Vec3 unit = normal.length2() > 1e-12f ? ToVec3(normal.normalized()) : -direction;
            hits.push_back({impl->IdOf(object), Vec3{0}, unit, result.m_hitFraction * reach});
            m_collisionObject = object;
            // Never narrowing the search keeps every hit.
            return m_closestHitFraction;
        }
    } collector;
    collector.impl = impl_.get();
    collector.mask = layerMask;
    Vec3 direction = ray.direction / length;
    collector.reach = reach;
    collector.direction = direction;
    collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

    Vec3 end = ray.origin + direction * reach;
    impl_->world.rayTest(ToBullet(ray.origin), ToBullet(end), collector);
    for (RayHit& hit : collector.hits) hit.point = ray.origin + direction * hit.distance;
    std::sort(collector.hits.begin(), collector.hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.body.index < b.body.index;
    });
    return std::move(collector.hits);
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

uint64_t PhysicsWorld::StateHash() const {
    // FNV-1a over the raw bits, body by body in index order.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    auto mixVector = [&mix](const btVector3& v) {
        for (int i = 0; i < 3; ++i) mix(std::bit_cast<uint32_t>(static_cast<float>(v[i])));
    };
    for (uint32_t index = 0; index < impl_->slots.size(); ++index) {
        const Impl::Slot& slot = impl_->slots[index];
        if (!slot.live) continue;
        mix(index);
        mix(slot.generation);
        const btTransform& transform = slot.body->getWorldTransform();
        mixVector(transform.getOrigin());
        for (int row = 0; row < 3; ++row) mixVector(transform.getBasis()[row]);
        mixVector(slot.body->getLinearVelocity());
        mixVector(slot.body->getAngularVelocity());
    }
    return hash;
}

}  // namespace velmora
