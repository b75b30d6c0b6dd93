/*
 * Answers read-only questions about a physics world: the box around a body, what a ray strikes,
 * and a hash of the simulation's state. Both ray casts run through one collector that Bullet calls
 * back during the test; its hits get their points and their order only afterwards. The collector
 * goes from a Bullet object's user index to its slot, while the hash walks the slots themselves.
 */
#include "engine/physics/physics_world_internal.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <bit>

namespace velmora {

using physics::RequireFinite;
using physics::ToBullet;
using physics::ToVec3;

Bounds PhysicsWorld::WorldBounds(BodyId id) const {
    const Impl::Slot* slot = impl_->Find(id);
    // An id that finds no slot gives default Bounds rather than an error.
    if (!slot) return {};
    btVector3 min, max;
    slot->body->getAabb(min, max);
    return {ToVec3(min), ToVec3(max)};
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    RequireFinite(ray.origin, "a ray origin");
    RequireFinite(ray.direction, "a ray direction");
    float length = glm::length(ray.direction);
    // Written as a negation so that a NaN distance is turned away too. An infinite one passes and
    // is cut to 1e6 below, since the cast needs a finite end point.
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
            // One bit per layer: a body on layer 3 passes a mask of 8, as 8 >> 3 leaves 1.
            return (mask >> impl->slots[object->getUserIndex()].layer) & 1;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const btCollisionObject* object = result.m_collisionObject;
            btVector3 normal = normalInWorldSpace
                                   ? result.m_hitNormalLocal
                                   : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // A cast that grazes an edge may find no normal; facing the ray is then the best guess.
            Vec3 unit = normal.length2() > 1e-12f ? ToVec3(normal.normalized()) : -direction;
            // Bullet gives the hit as a fraction of the segment, so 0.25 of a reach of 40 is a
            // distance of 10. The point stays zero until the cast is over.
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
        // Equal distances fall back on the body index, so ties between bodies do not depend on the
        // order in which Bullet reported them.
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
    // Takes the low byte first by shifting, so the machine's byte order does not matter.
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
        // Dead slots are skipped, so the index goes in to tell a body in slot 1 from the same body
        // in slot 2.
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
