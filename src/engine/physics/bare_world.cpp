/*
 * Clones the rigid bodies of a Bullet dynamics world into a second world that owns its own shapes
 * and bodies, then steps that world directly. CopyOf sets up the solver and passes each rigid body
 * to Impl::Add, which rebuilds its shape through CopyShape and carries over its motion and sleep
 * state. Step then advances the copy, and AwakeCount reads from it.
 */
#include "engine/physics/physics_world.h"

#include <stdexcept>

#include "engine/physics/solver_settings.h"

namespace velmora {
namespace {

std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape& shape) {
    std::unique_ptr<btConvexInternalShape> copy;
    if (const auto* hull = dynamic_cast<const btConvexHullShape*>(&shape)) {
        copy = std::make_unique<btConvexHullShape>(&hull->getUnscaledPoints()->x(), hull->getNumPoints(),
                                                   static_cast<int>(sizeof(btVector3)));
    } else if (const auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
        // A box keeps its sides scaled, less the margin.
        const btScalar margin = box->getMargin();
        // Adding the margin back and dividing by the scale gives the plain half extents: 0.5 at
        // scale 2 with margin 0.04 is kept as 0.96, and (0.96 + 0.04) / 2 is 0.5 again.
        copy = std::make_unique<btBoxShape>(
            (box->getImplicitShapeDimensions() + btVector3(margin, margin, margin)) / box->getLocalScaling());
    } else if (const auto* sphere = dynamic_cast<const btSphereShape*>(&shape)) {
        // This is the radius before scaling; getRadius() already has the scale in it, which would
        // then count twice.
        copy = std::make_unique<btSphereShape>(sphere->getImplicitShapeDimensions().x());
    } else {
        throw std::logic_error("BareWorld: a shape of an unknown kind");
    }
    copy->setMargin(shape.getMargin());
    copy->setLocalScaling(shape.getLocalScaling());
    if (auto* hull = dynamic_cast<btConvexHullShape*>(copy.get())) hull->recalcLocalAabb();
    return copy;
}

}  // namespace

// The order of the members matters: the world takes the addresses of the four above it, and since
// destruction runs backwards, bodies go before the shapes they point to.
struct BareWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // Runs while the bodies are still alive; otherwise they would be freed first and the world's
    // destructor would visit dangling pointers.
    ~Impl() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    void Add(const btRigidBody& from) {
        shapes.push_back(CopyShape(*from.getCollisionShape()));
        btCollisionShape* shape = shapes.back().get();
        // Bullet keeps the inverse: 0.25 means mass 4, and 0 means a body without mass, which must
        // not be divided by.
        const btScalar mass = from.getInvMass() > 0 ? 1 / from.getInvMass() : 0;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = from.getWorldTransform();
        info.m_friction = from.getFriction();
        info.m_restitution = from.getRestitution();
        info.m_linearDamping = from.getLinearDamping();
        info.m_angularDamping = from.getAngularDamping();
        info.m_rollingFriction = from.getRollingFriction();
        info.m_spinningFriction = from.getSpinningFriction();
        info.m_linearSleepingThreshold = from.getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = from.getAngularSleepingThreshold();
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(from.getCollisionFlags());
        body->setLinearFactor(from.getLinearFactor());
        body->setAngularFactor(from.getAngularFactor());
        body->setLinearVelocity(from.getLinearVelocity());
        body->setAngularVelocity(from.getAngularVelocity());
        body->setFlags(from.getFlags());
        const btBroadphaseProxy* proxy = from.getBroadphaseHandle();
        world.addRigidBody(body.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
        // Adding takes the world's gravity and wakes the body; both go back to the original's.
        body->setGravity(from.getGravity());
        // The forced call sets the state even where setActivationState would refuse, as when
        // leaving DISABLE_DEACTIVATION.
        body->forceActivationState(from.getActivationState());
        body->setDeactivationTime(from.getDeactivationTime());
        bodies.push_back(std::move(body));
    }
};

BareWorld::BareWorld() : impl_(std::make_unique<Impl>()) {}
BareWorld::~BareWorld() = default;
BareWorld::BareWorld(BareWorld&&) noexcept = default;
BareWorld& BareWorld::operator=(BareWorld&&) noexcept = default;

BareWorld BareWorld::CopyOf(const btDynamicsWorld& world) {
    BareWorld bare;
    const btVector3 gravity = world.getGravity();
    SetUpSolver(bare.impl_->world, {gravity.x(), gravity.y(), gravity.z()});
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (const btRigidBody* body = btRigidBody::upcast(objects[i])) bare.impl_->Add(*body);
    }
    return bare;
}

void BareWorld::Step() {
    // Zero substeps make Bullet take one step of exactly this length, with no time carried over.
    impl_->world.stepSimulation(PhysicsWorld::kStep, 0, PhysicsWorld::kStep);
}

int BareWorld::AwakeCount() const {
    int awake = 0;
    for (const auto& body : impl_->bodies) {
        if (!body->isStaticOrKinematicObject() && body->isActive()) ++awake;
    }
    return awake;
}

}  // namespace velmora
