/*
 * Places objects under a parent or on the ground and pushes rigid bodies.
 */
#include "common/scene/placement.h"

#include "engine/physics/physics_components.h"

namespace velmora {

void Commonfun::Static_InitParent(SceneObject* target, SceneObject* parent, Vec3 postion, Vec3 euler,
                                  Vec3 scale) {
    if (!target) return;
    // Parenting comes first because the local values set below are relative to the parent. Without
    // one given, the object stays where it hangs and the values count there.
    if (parent) target->SetParent(parent, true);
    Transform& transform = target->GetTransform();
    transform.SetLocalPosition(postion);
    transform.SetLocalScale(scale);
    transform.SetLocalEulerAngles(euler);
}

void Commonfun::SetPosition(Transform* t1, const Transform* t2) {
    if (!t1 || !t2) return;
    const Vec3 ground = t2->Position();
    // With t2 at (3, 5, -2), t1 lands at (3, 0, -2).
    t1->SetPosition({ground.x, 0, ground.z});
}

void Commonfun::RigidbodyAddFroce(Rigidbody* rigidbody, const Transform& player, float forward, float up) {
    if (!rigidbody) return;
    rigidbody->AddForce(player.Forward() * forward, ForceMode::Impulse);
    rigidbody->AddForce(player.Up() * up, ForceMode::Impulse);
}

}  // namespace velmora
