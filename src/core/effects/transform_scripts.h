#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// Small motions that templates carry; they act every frame from the values set on the template.

// Spins about the world vertical at 100 degrees a second of scaled time.
class Rotate : public Component {
public:
    Vec3 angle{0, 0, 0};

    static void Describe(TypeBuilder<Rotate>& type) { type.Field("angle", &Rotate::angle); }
    void OnFirstFrame() override;
    void OnUpdate() override;
};

// Undoes the target's local turn, axis by axis.
class InverseRotate : public Component {
public:
    Ref<SceneObject> m_target;

    static void Describe(TypeBuilder<InverseRotate>& type) {
        type.Field("m_target", &InverseRotate::m_target);
    }
    void OnUpdate() override;
};

// Stays upright and turns about the vertical so that its forward axis points away from the main
// camera.
class LookatCamera : public Component {
public:
    Vec3 Tmp{0, 0, 0};  // the angles written last

    void OnUpdate() override;
};

// Copies the target's local height; x and z stay.
class LockPosition : public Component {
public:
    Ref<SceneObject> m_target;

    static void Describe(TypeBuilder<LockPosition>& type) { type.Field("m_target", &LockPosition::m_target); }
    void OnUpdate() override;
};

}  // namespace velmora
