#pragma once

// What the files of `PhysicsWorld` share: the world's private state and the checks and conversions
// its parts all use. Only those files include it.

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline void RequireFinite(Vec3 v, const char* what) {
    if (!IsFinite(v)) throw std::invalid_argument(std::string(what) + " is not finite");
}

inline Quat RequireRotation(const Quat& q) {
    float length = glm::length(q);
    if (!std::isfinite(length) || length < 1e-6f) throw std::invalid_argument("a rotation is not finite");
    return q / length;
}

inline void RequirePositive(Vec3 v, const char* what) {
    if (!IsFinite(v) || v.x <= 0 || v.y <= 0 || v.z <= 0) {
        throw std::invalid_argument(std::string(what) + " must be positive");
    }
}

inline void RequireLayer(uint32_t layer) {
    if (layer > 31) throw std::invalid_argument("a layer is beyond 31");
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
    const std::vector<Vec3>& Of(const std::vector<Vec3>& points);

private:
    static constexpr size_t kMostKept = 256;

    static std::vector<Vec3> Shrink(const std::vector<Vec3>& points);

    std::map<std::vector<Vec3>, std::vector<Vec3>, PointsBefore> corners_;
};

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc, ShrunkHulls& hulls);

struct Drive {
    Vec3 target;
    float maxSpeed;
    // Filled as the step begins.
    Vec3 start{0}, move{0}, solverVelocity{0};
};

}  // namespace velmora::physics

namespace velmora {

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
        std::optional<physics::Drive> drive;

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
    physics::ShrunkHulls hulls;
    // By layer, the layers whose moving bodies it never meets.
    std::array<uint32_t, 32> apart{};

    // Keeps pairs of moving bodies on layers set apart out of the broadphase, so that they are
    // neither touched nor joined into one island.
    struct LayerFilter final : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    } layerFilter;

    Impl();
    ~Impl();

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
        return {physics::ToVec3(t.getOrigin()), physics::ToQuat(t.getRotation())};
    }

    Vec3 ReportedVelocity(const Slot& slot) const {
        if (slot.reportedVelocity) return *slot.reportedVelocity;
        return slot.Dynamic() ? physics::ToVec3(slot.body->getLinearVelocity()) : Vec3{0};
    }

    // Bodies resting on a body that moves or goes would otherwise sleep on in the air.
    void WakeTouching(const btRigidBody* body);
    void Teleport(Slot& slot, const btTransform& transform);
    void UpdateMass(Slot& slot);
    void ApplyGravity(Slot& slot);

    // Drives set the solver's velocity before the step and put the body where it was asked after.
    void BeginDrives();
    void EndDrives();

    // The step's touching pairs, deepest point of each, into `events`.
    void GatherContacts();
};

}  // namespace velmora
