/*
 * Integrates the pull frame by frame: OnUpdate turns the angle to the point into a change of
 * speed, has LimitType trim the resulting step, then either takes the step or lands. The speed is
 * kept between frames, so a launch from OnSetSpeed goes on acting until the pull bends it.
 */
#include "gameplay/field/gravity_system.h"

#include <cmath>

#include "common/geometry/angles.h"
#include "common/geometry/distances.h"
#include "core/log/my_debug.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "fmt/format.h"

namespace velmora {

void GravitySystem::Describe(TypeBuilder<GravitySystem>& type) {
    type.Field("m_gravityPoint", &GravitySystem::m_gravityPoint)
        .Field("type", &GravitySystem::type)
        .Field("m_g", &GravitySystem::m_g)
        .Field("m_speedX", &GravitySystem::m_speedX)
        .Field("m_speedY", &GravitySystem::m_speedY)
        .Field("isSetSpeed", &GravitySystem::isSetSpeed);
}

// Replaces the current speed instead of adding to it, so whatever the pull had built up is lost.
void GravitySystem::OnSetSpeed() {
    const auto angle = static_cast<float>(Random::Range(150, 210));
    const auto force = static_cast<float>(Random::Range(300, 500));
    const Vec2 speed = CommonFunction::AngleForceToXY(angle, force);
    m_speedX = speed.x;
    m_speedY = speed.y;
}

void GravitySystem::OnUpdate() {
    // Handled before the check for a point: an object without one still uses up its launch, and
    // the speed waits for a point to be set.
    if (isSetSpeed) {
        isSetSpeed = false;
        OnSetSpeed();
    }
    SceneObject* point = m_gravityPoint.Get();
    if (!point) return;
    const float a = CommonFunction::PostionToAngle2(point->GetTransform(), GetTransform());
    const double radians = static_cast<double>(a) * 0.017453292;
    const auto dt = static_cast<float>(Time::DeltaTime());
    m_speedX += static_cast<float>(dt * std::sin(radians) * m_g);
    m_speedY += static_cast<float>(dt * std::cos(radians) * m_g);
    const Vec3 v = CommonFunction::InverseTransformPoint(point->GetTransform(), GetTransform());
    const Vec3 step = LimitType(v, m_speedX * dt, m_speedY * dt);
    // Lands as soon as the step is at least as long as the way left: 3 units away, a step of 5
    // ends on the point.
    const float distance = glm::length(Vec2(v.x, v.y));
    if (distance > glm::length(Vec2(step.x, step.y))) {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + step);
    } else {
        // Steps have z 0 and leave the depth alone; landing takes over the point's full position,
        // depth included.
        GetTransform().SetPosition(point->GetTransform().Position());
        m_gravityPoint = nullptr;
    }
    MyDebug::LogDarkblue(
        fmt::format("重力角度 = {0}   x = {1}  y = {2}  xspeed = {3}  yspeed = {4} dis = {5}", a,
                    std::sin(radians), std::cos(radians), m_speedX, m_speedY, distance));
}

Vec3 GravitySystem::LimitType(Vec3 p, float offsetX, float offsetY) const {
    const bool limitY = type == GravitySystemLimitType::LimitY || type == GravitySystemLimitType::LimitXY;
    const bool limitX = type == GravitySystemLimitType::LimitX || type == GravitySystemLimitType::LimitXY;
    // With p.y = 2 and offsetY = -5 the sign would flip at -3, so the step becomes -2 and ends
    // level with the point. At exactly 0 there is no side to cross from and the step passes uncut.
    if (limitY && p.y != 0 && (p.y > 0) != (p.y + offsetY > 0)) offsetY = -p.y;
    if (limitX && p.x != 0 && (p.x > 0) != (p.x + offsetX > 0)) offsetX = -p.x;
    return {offsetX, offsetY, 0};
}

}  // namespace velmora
