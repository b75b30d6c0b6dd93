/*
 * Decides which bodies may touch and reports those that do. LayerFilter turns away pairs whose
 * layers SetLayersApart has parted. After a step, GatherContacts boils each Bullet manifold down
 * to one touch, feeds it to the contact tracker, and keeps the resulting events for Contacts until
 * the next gathering.
 */
#include "engine/physics/physics_world_internal.h"

namespace velmora {

using physics::RequireLayer;
using physics::ToVec3;

bool PhysicsWorld::Impl::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                              btBroadphaseProxy* proxy1) const {
    // A filter callback takes the place of Bullet's own group and mask test, so that test is
    // repeated here.
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (a->isStaticObject() || b->isStaticObject()) return true;
    const uint32_t layerA = impl->slots[static_cast<size_t>(a->getUserIndex())].layer;
    const uint32_t layerB = impl->slots[static_cast<size_t>(b->getUserIndex())].layer;
    // If apart[2] is 32, bit 5 is set and layers 2 and 5 do not collide. One lookup is enough
    // because SetLayersApart writes both directions.
    return !((impl->apart[layerA] >> layerB) & 1);
}

void PhysicsWorld::Impl::WakeTouching(const btRigidBody* body) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // A manifold without points only means that the bounds are close, not that the bodies
        // touch.
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == body) other = manifold->getBody1();
        if (manifold->getBody1() == body) other = manifold->getBody0();
        if (other && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::Impl::GatherContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        // A pair skipped here counts as not touching, so one that touched before gets its End.
        if ((body0->getCollisionFlags() | body1->getCollisionFlags()) &
            btCollisionObject::CF_NO_CONTACT_RESPONSE) {
            continue;
        }
        int deepest = 0;
        for (int c = 1; c < manifold->getNumContacts(); ++c) {
            // Distance is negative when the bodies overlap, so of 0.01 and -0.02 the second is
            // deeper.
            if (manifold->getContactPoint(c).getDistance() <
                manifold->getContactPoint(deepest).getDistance()) {
                deepest = c;
            }
        }
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        BodyId id0 = IdOf(body0), id1 = IdOf(body1);
        // The tracker wants the lower index in a. Swapping also flips the normal and takes the
        // point from the other surface, so the normal runs from b toward a and the point lies on b
        // either way.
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

const std::vector<ContactEvent>& PhysicsWorld::Contacts() const {
    return impl_->events;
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

}  // namespace velmora
