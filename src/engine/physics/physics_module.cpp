/*
 * Ties scene objects to the physics world. Sync carries scene changes into the world, building
 * bodies where needed; FixedStep syncs, steps, writes the moved poses back to the transforms and
 * hands the contacts to the components' hooks. byBody_ leads from a body's index back to its
 * collider, for contacts and ray hits. Rigidbody methods reach the world through WithBody, and a
 * velocity or impulse given while there is no body waits in the component until Build. The Physics
 * functions forward to the running engine's module and do without if there is none.
 */
#include "engine/physics/physics_module.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

bool SamePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

// The product of the local scales up the tree. Unlike a scale read back from the world matrix it does
// not wobble as the object turns, which would rebuild its shape and keep it awake.
Vec3 ScaleOf(const SceneObject& object) {
    // A child at scale 0.5 under a parent at 2 comes out at 1.
    Vec3 scale(1);
    for (const SceneObject* node = &object; node; node = node->Parent())
        scale *= node->GetTransform().LocalScale();
    return scale;
}

Pose PoseOf(const SceneObject& object) {
    return {object.GetTransform().Position(), object.GetTransform().Rotation()};
}

AxisFreeze FreezeOf(uint32_t constraints) {
    AxisFreeze freeze;
    for (int axis = 0; axis < 3; ++axis) {
        // The flags of the three axes are neighbouring bits: FreezePositionX << 1 is 4, the Y
        // flag. Constraints of 80, which is 16 + 64, freeze rotation about X and Z.
        freeze.position[axis] = (constraints & (FreezePositionX << axis)) != 0;
        freeze.rotation[axis] = (constraints & (FreezeRotationX << axis)) != 0;
    }
    return freeze;
}

template <class Hook>
void CallAll(SceneObject& object, Hook hook) {
    // Hooks may add or remove components, so they are called over a copy; contacts come by the
    // thousand a step, and an object has a few components, so the copy is kept off the heap.
    constexpr size_t kInline = 8;
    const std::vector<Component*>& list = object.Components();
    std::array<Component*, kInline> inline_{};
    std::vector<Component*> heap;
    std::span<Component*> components;
    if (list.size() <= kInline) {
        std::copy(list.begin(), list.end(), inline_.begin());
        components = {inline_.data(), list.size()};
    } else {
        heap = list;
        components = heap;
    }
    for (Component* component : components) {
        // Asked just before each call, so a component switched off by an earlier hook is passed
        // over.
        if (!component->IsActiveAndEnabled()) continue;
        // A hook that throws is reported, and the remaining components still get their call.
        try {
            hook(*component);
        } catch (...) {
            World::ReportFailure(*component, std::current_exception());
        }
    }
}

}  // namespace

// --- the module ---

void PhysicsModule::Register(Collider& collider) {
    // OnEnabled comes here each time the component is switched on, and the list must hold a
    // collider once.
    if (collider.registered_) return;
    collider.registered_ = true;
    colliders_.push_back(&collider);
}

// Drops the body but leaves the entry in colliders_; Sync clears it out once the reference is
// empty.
void PhysicsModule::Unregister(Collider& collider) {
    if (collider.body_) {
        world_.DestroyBody(collider.body_);
        if (collider.body_.index < byBody_.size()) byBody_[collider.body_.index] = nullptr;
        collider.body_ = {};
    }
    collider.registered_ = false;
}

void PhysicsModule::Build(Collider& collider) {
    if (collider.body_) Unregister(collider);
    // Unregister has just cleared the flag while the collider is still listed; without this the
    // next OnEnabled would list it twice.
    collider.registered_ = true;
    SceneObject& object = collider.Object();
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    const Pose pose = PoseOf(object);
    BodyDesc desc;
    desc.shape = collider.Shape();
    // Too few points for a solid. The collider stays dirty, so each Sync tries again until it has
    // a usable hull.
    if (desc.shape.kind == ShapeKind::ConvexHull && desc.shape.points.size() < 4) return;
    // CreateBody refuses a scale that is not positive, so a mirrored -2 becomes 2 and a flattened
    // 0 becomes 0.0001.
    desc.scale = glm::max(glm::abs(ScaleOf(object)), Vec3(1e-4f));
    // Without a Rigidbody the mass is 0 and the body stands still; with one, a mass of 0 is raised
    // to 0.001 so that it does not turn static.
    desc.mass = body ? std::max(body->mass, 1e-3f) : 0;
    desc.kinematic = body && body->IsKinematic();
    desc.position = pose.position;
    desc.rotation = pose.rotation;
    desc.friction = collider.friction;
    desc.restitution = collider.bounciness;
    desc.rollingFriction = collider.rollingFriction;
    desc.gravity = !body || body->UseGravity();
    desc.layer = static_cast<uint32_t>(std::clamp(object.Layer(), 0, 31));
    if (body) {
        desc.linearDamping = body->drag;
        desc.angularDamping = body->angularDrag;
    }
    collider.body_ = world_.CreateBody(desc);
    collider.dirty_ = false;
    collider.synced_ = pose;
    collider.syncedScale_ = ScaleOf(object);
    // Body indices can come in above the current size: index 5 needs six entries.
    if (byBody_.size() <= collider.body_.index) byBody_.resize(collider.body_.index + 1);
    byBody_[collider.body_.index] = &collider;
    // A collider that is switched off keeps its body but does not push others.
    world_.SetContactResponse(collider.body_, collider.Enabled());
    if (body) {
        // Comes before the waiting velocity and impulse, so that they are already cut to the free
        // axes.
        world_.SetFreeze(collider.body_, FreezeOf(body->Constraints()));
        auto& rigid = const_cast<Rigidbody&>(*body);
        // The exchange empties the waiting value, so a later rebuild does not apply it a second
        // time.
        if (rigid.pendingVelocity_)
            world_.SetLinearVelocity(collider.body_, *std::exchange(rigid.pendingVelocity_, std::nullopt));
        if (rigid.pendingImpulse_ != Vec3(0))
            world_.AddImpulse(collider.body_, std::exchange(rigid.pendingImpulse_, Vec3(0)));
    }
}

// Brings the world up to date with the scene, and sends only what differs from the last exchange.
// FixedStep, RaycastAll and WithBody call it, so changes to the scene count without waiting for
// the next step.
void PhysicsModule::Sync() {
    // Destroyed colliders have to go first, since the loop uses each reference unchecked.
    std::erase_if(colliders_, [](const Ref<Collider>& collider) { return !collider; });
    for (const Ref<Collider>& ref : colliders_) {
        Collider& collider = *ref;
        SceneObject& object = collider.Object();
        if (collider.dirty_ || !collider.body_) Build(collider);
        if (!collider.body_) continue;
        const bool active = object.ActiveInHierarchy();
        if (world_.Enabled(collider.body_) != active) world_.SetEnabled(collider.body_, active);
        const auto layer = static_cast<uint32_t>(std::clamp(object.Layer(), 0, 31));
        if (world_.Layer(collider.body_) != layer) world_.SetLayer(collider.body_, layer);
        const Pose pose = PoseOf(object);
        // synced_ holds the pose last exchanged, so a difference means that something other than
        // physics moved the object. Setting the pose regardless would interfere with the
        // simulation at every step.
        if (!SamePose(pose, collider.synced_)) {
            world_.SetPose(collider.body_, pose);
            collider.synced_ = pose;
        }
        const Vec3 scale = ScaleOf(object);
        if (scale != collider.syncedScale_) {
            world_.SetScale(collider.body_, glm::max(glm::abs(scale), Vec3(1e-4f)));
            collider.syncedScale_ = scale;
        }
    }
}

void PhysicsModule::FixedStep() {
    Sync();
    world_.Step();
    for (const Ref<Collider>& ref : colliders_) {
        Collider* collider = ref.Get();
        // Bodies without mass are placed by the scene, so nothing is written back for them.
        if (!collider || !collider->body_ || world_.Mass(collider->body_) <= 0) continue;
        if (!world_.Enabled(collider->body_) || world_.IsSleeping(collider->body_)) continue;
        Transform& transform = collider->GetTransform();
        transform.SetPosition(world_.Position(collider->body_));
        transform.SetRotation(world_.Rotation(collider->body_));
        // Read back from the transform, not the world, because a trip through the parents'
        // transforms can round the values; the next Sync would take that for a move.
        collider->synced_ = PoseOf(collider->Object());
    }
    // Hooks may destroy colliders and so change the list of contacts: copy it.
    contacts_ = world_.Contacts();
    for (const ContactEvent& contact : contacts_) Dispatch(contact);
}

void PhysicsModule::Dispatch(const ContactEvent& contact) {
    const auto find = [this](BodyId id) -> Collider* {
        return id.index < byBody_.size() ? byBody_[id.index].Get() : nullptr;
    };
    Collider* a = find(contact.a);
    Collider* b = find(contact.b);
    // If either collider is gone, neither side hears of the contact.
    if (!a || !b) return;
    // Held as references because a hook on the first object may destroy the second, which is
    // checked before its turn.
    const Ref<SceneObject> objectA = &a->Object();
    const Ref<SceneObject> objectB = &b->Object();
    // The contact's normal runs from b toward a, so with the sign turned for b each object gets a
    // normal pointing at itself. The relative velocity is turned in the same way.
    const Collision onA{objectB, contact.point, contact.normal, contact.relativeVelocity};
    const Collision onB{objectA, contact.point, -contact.normal, -contact.relativeVelocity};
    const auto send = [&contact](SceneObject& object, const Collision& collision) {
        CallAll(object, [&](Component& component) {
            switch (contact.phase) {
                case ContactPhase::Begin:
                    component.OnCollisionEnter(collision);
                    break;
                case ContactPhase::Stay:
                    component.OnCollisionStay(collision);
                    break;
                case ContactPhase::End:
                    component.OnCollisionExit(collision);
                    break;
            }
        });
    };
    send(*objectA, onA);
    if (objectB) send(*objectB, onB);
}

std::vector<RaycastHit> PhysicsModule::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    // Objects moved since the last step are then hit where they are now.
    Sync();
    std::vector<RaycastHit> hits;
    for (const RayHit& hit : world_.RaycastAll(ray, maxDistance, layerMask)) {
        Collider* collider = hit.body.index < byBody_.size() ? byBody_[hit.body.index].Get() : nullptr;
        if (!collider) continue;
        hits.push_back({collider, &collider->Object(), hit.point, hit.normal, hit.distance});
    }
    return hits;
}

std::optional<Pose> PhysicsModule::DrawPose(const SceneObject& object) const {
    const Collider* collider = object.GetComponent<Collider>();
    if (!collider || !collider->body_ || world_.Mass(collider->body_) <= 0 || !Engine::Exists())
        return std::nullopt;
    const FrameTimes& times = Engine::Current().Times();
    // The share of a step gone by since the last fixed step: a quarter of a step later gives 0.25,
    // and the pose is blended by that much.
    const auto alpha = static_cast<float>((times.time - times.fixedTime) / PhysicsWorld::kStep);
    return world_.InterpolatedPose(collider->body_, alpha);
}

// --- the components ---

void Collider::SetBounciness(float value) {
    bounciness = value;
    // An existing body takes the new value at once, with no rebuild; otherwise Build reads the
    // field.
    if (PhysicsModule* module = Physics::Module(); module && body_)
        module->GetWorld().SetRestitution(body_, value);
}

void Collider::OnEnabled() {
    PhysicsModule* module = Physics::Module();
    if (!module) return;
    module->Register(*this);
    // The body outlives being switched off, so it only needs its response back. A new collider has
    // none yet and gets it in the next Sync.
    if (body_) module->GetWorld().SetContactResponse(body_, true);
}

void Collider::OnDisabled() {
    PhysicsModule* module = Physics::Module();
    if (module && body_) module->GetWorld().SetContactResponse(body_, false);
}

void Collider::OnDestroyed() {
    if (PhysicsModule* module = Physics::Module()) module->Unregister(*this);
}

Collider* Rigidbody::FindCollider() const {
    return Object().GetComponent<Collider>();
}

// Runs the action on the object's body, building it first if it is missing or out of date. Without
// a module, a collider or a usable shape the action is silently not run, so callers that must know
// set a flag inside it.
template <class Action>
void Rigidbody::WithBody(Action action) const {
    PhysicsModule* module = Physics::Module();
    Collider* collider = FindCollider();
    if (!module || !collider) return;
    if (collider->NeedsBuild()) module->Sync();
    if (collider->Body()) action(module->GetWorld(), collider->Body());
}

void Rigidbody::OnEnabled() {
    // The collider's body becomes a moving one.
    if (Collider* collider = FindCollider()) collider->Rebuild();
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    WithBody([on](PhysicsWorld& world, BodyId body) { world.SetGravity(body, on); });
}

void Rigidbody::SetKinematic(bool on) {
    // A rebuilt body starts at rest, so setting the same value again must not cause a rebuild.
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (Collider* collider = FindCollider()) collider->Rebuild();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    constraints_ = constraints;
    WithBody(
        [constraints](PhysicsWorld& world, BodyId body) { world.SetFreeze(body, FreezeOf(constraints)); });
}

Vec3 Rigidbody::Velocity() const {
    Vec3 velocity = pendingVelocity_.value_or(Vec3(0));
    WithBody([&velocity](PhysicsWorld& world, BodyId body) { velocity = world.LinearVelocity(body); });
    return velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    bool applied = false;
    WithBody([&](PhysicsWorld& world, BodyId body) {
        world.SetLinearVelocity(body, velocity);
        applied = true;
    });
    // Only the last velocity asked for is kept, while waiting impulses add up in AddForce.
    if (!applied) pendingVelocity_ = velocity;
}

Vec3 Rigidbody::AngularVelocity() const {
    Vec3 velocity{0};
    WithBody([&velocity](PhysicsWorld& world, BodyId body) { velocity = world.AngularVelocity(body); });
    return velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    WithBody([velocity](PhysicsWorld& world, BodyId body) { world.SetAngularVelocity(body, velocity); });
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    const float step = PhysicsWorld::kStep;
    // Every mode is brought to an impulse. With mass 2 and a value of 10, Force gives 10 * step,
    // Acceleration 20 * step, Impulse 10, and VelocityChange 20, which changes the speed by 10.
    const Vec3 impulse = mode == ForceMode::Force          ? force * step
                         : mode == ForceMode::Acceleration ? force * step * mass
                         : mode == ForceMode::Impulse      ? force
                                                           : force * mass;
    bool applied = false;
    WithBody([&](PhysicsWorld& world, BodyId body) {
        world.AddImpulse(body, impulse);
        applied = true;
    });
    if (!applied) pendingImpulse_ += impulse;
}

void Rigidbody::DriveTo(Vec3 target, float speed) {
    WithBody([&](PhysicsWorld& world, BodyId body) { world.DriveTo(body, target, speed); });
}

void Rigidbody::Sleep() {
    WithBody([](PhysicsWorld& world, BodyId body) {
        world.SetLinearVelocity(body, Vec3(0));
        world.SetAngularVelocity(body, Vec3(0));
    });
}

void Rigidbody::WakeUp() {
    WithBody([](PhysicsWorld& world, BodyId body) { world.Wake(body); });
}

void Rigidbody::WakeTouching() {
    WithBody([](PhysicsWorld& world, BodyId body) { world.WakeTouching(body); });
}

bool Rigidbody::IsSleeping() const {
    // An object without a body counts as awake.
    bool sleeping = false;
    WithBody([&sleeping](PhysicsWorld& world, BodyId body) { sleeping = world.IsSleeping(body); });
    return sleeping;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size)
        .Field("friction", &Collider::friction)
        .Field("rollingFriction", &Collider::rollingFriction)
        .Field("bounciness", &Collider::bounciness);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Field("hull", &MeshCollider::hull)
        .Field("friction", &Collider::friction)
        .Field("rollingFriction", &Collider::rollingFriction)
        .Field("bounciness", &Collider::bounciness);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::kinematic_)
        .Field("constraints", &Rigidbody::constraints_);
}

// --- the running engine's physics ---

PhysicsModule* Physics::Module() {
    // Null without a running engine; the callers here check for it.
    return Engine::Exists() ? Engine::Current().Module<PhysicsModule>() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    PhysicsModule* module = Module();
    return module ? module->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

void Physics::SetLayersApart(int a, int b, bool apart) {
    if (PhysicsModule* module = Module())
        module->GetWorld().SetLayersApart(static_cast<uint32_t>(a), static_cast<uint32_t>(b), apart);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    // Relies on RaycastAll giving the nearest hit first.
    return hits.front();
}

void Physics::RegisterComponents() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<Rigidbody>("Rigidbody");
}

}  // namespace velmora
