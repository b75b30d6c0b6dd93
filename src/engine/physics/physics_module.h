#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"

namespace velmora {

struct RaycastHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

// Binds colliders and bodies to the physics world. Before each step a moved transform teleports its
// body; after it the bodies' poses go back to their objects and contacts reach the components'
// collision hooks on both sides.
class PhysicsModule final : public EngineModule {
public:
    PhysicsWorld& GetWorld() { return world_; }

    void FixedStep() override;
    uint64_t StateHash() const override { return world_.StateHash(); }
    // Brings bodies up to date with the scene; ray casts do it by themselves.
    void Sync();
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask);
    // Where to draw an object with a moving body: between its last two steps, for smooth motion.
    std::optional<Pose> DrawPose(const SceneObject& object) const;

    void Register(Collider& collider);
    void Unregister(Collider& collider);

private:
    void Build(Collider& collider);
    void Dispatch(const ContactEvent& contact);

    PhysicsWorld world_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Collider>> byBody_;   // by body index
    std::vector<ContactEvent> contacts_;  // of the last step, as the hooks receive them
};

// The running engine's physics.
namespace Physics {

// Nearest first; empty without a physics module.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f, uint32_t layerMask = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e6f, uint32_t layerMask = kAllLayers);
PhysicsModule* Module();
// Moving bodies on objects of the two layers never meet (see `PhysicsWorld::SetLayersApart`); an
// object that changes layer takes it to its body at the next step.
void SetLayersApart(int a, int b, bool apart = true);
void RegisterComponents();

}  // namespace Physics
}  // namespace velmora
