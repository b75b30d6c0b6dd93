#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// Which axes of the gravity point's space an object pulled toward it may not overshoot.
enum class GravitySystemLimitType : int32_t { Free = 0, LimitY = 1, LimitX = 2, LimitXY = 3 };

// Pulls its object toward a gravity point in the point's x-y plane, speeding up as it goes, and stops
// on the point for good. It acts only where a template or scene places it.
class GravitySystem : public Component {
public:
    Ref<SceneObject> m_gravityPoint;  // cleared on arrival
    GravitySystemLimitType type = GravitySystemLimitType::LimitY;
    float m_g = 1;
    float m_speedX = 0;
    float m_speedY = 0;
    float m_gX = 0;           // reserved
    float m_gY = 0;           // reserved
    bool isSetSpeed = false;  // at the next frame, launch once at a random speed

    static void Describe(TypeBuilder<GravitySystem>& type);
    void OnUpdate() override;

    void OnSetSpeed();
    // The step (offsetX, offsetY) cut short where it would cross the point on a limited axis; `p` is
    // the object's position in the point's space.
    Vec3 LimitType(Vec3 p, float offsetX, float offsetY) const;
};

}  // namespace velmora
