/*
 * Drives an object's transform frame by frame, from a running angle, from a target object or from
 * the main camera. With no target or no camera, the transform is left alone.
 */
#include "core/effects/transform_scripts.h"

#include "engine/graphics/scene_graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace velmora {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

void Rotate::OnFirstFrame() {
    angle = GetTransform().EulerAngles();
}

void Rotate::OnUpdate() {
    // The sum is kept in `angle` and written whole, so turns made by other code are overwritten. A
    // frame of 0.02 s adds 2 degrees.
    angle.y += kDegreesPerSecond * Time::DeltaTime();
    GetTransform().SetEulerAngles(angle);
}

void InverseRotate::OnUpdate() {
    if (const SceneObject* target = m_target.Get()) {
        GetTransform().SetLocalEulerAngles(-target->GetTransform().LocalEulerAngles());
    }
}

void LookatCamera::OnUpdate() {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return;
    Transform& transform = GetTransform();
    const Vec3 toCamera = camera->GetTransform().Position() - transform.Position();
    if (glm::length(toCamera) > 0) transform.SetRotation(LookRotation(toCamera));
    const Vec3 facing = transform.EulerAngles();
    // Pitch is dropped to stay upright; a yaw of 90 towards the camera becomes 270, facing away.
    Tmp = {0, facing.y + 180, facing.z};
    transform.SetEulerAngles(Tmp);
}

void LockPosition::OnUpdate() {
    if (const SceneObject* target = m_target.Get()) {
        Vec3 position = GetTransform().LocalPosition();
        position.y = target->GetTransform().LocalPosition().y;
        GetTransform().SetLocalPosition(position);
    }
}

}  // namespace velmora
