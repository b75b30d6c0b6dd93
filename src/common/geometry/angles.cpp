#include "common/geometry/angles.h"

#include <cmath>
#include <numbers>

#include "engine/scene/transform.h"

namespace velmora {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

float CompassAngle(double dx, double dy) {
    double degrees = std::atan2(dx, dy) * kDegreesPerRadian;
    if (degrees <= 0) degrees += 360;
    return static_cast<float>(degrees);
}

}  // namespace

float Commonfun::XYToAngle(Vec2 vector2) {
    return CompassAngle(vector2.x, vector2.y);
}

float Commonfun::PostionToAngle(const Transform& t1, const Transform& t2) {
    return PostionToAngle(t1.Position(), t2.Position());
}

float Commonfun::PostionToAngle(Vec3 p1, Vec3 p2) {
    return CompassAngle(p1.x - p2.x, p1.z - p2.z);
}

float Commonfun::PostionToAngle2(const Transform& t1, const Transform& t2) {
    const Vec3 p1 = t1.Position();
    const Vec3 p2 = t2.Position();
    return CompassAngle(p1.x - p2.x, p1.y - p2.y);
}

float Commonfun::LookAtTarget(const Transform* t, const Transform* target) {
    if (!t || !target) return 0;
    const Vec3 d = target->Position() - t->Position();
    return static_cast<float>(-std::atan2(static_cast<double>(d.z), static_cast<double>(d.x)) *
                              kDegreesPerRadian);
}

void Commonfun::UILookAtTarget(Transform* item, const Transform* target) {
    if (!item || !target) return;
    const Vec3 from = item->Position();
    const Vec3 to = target->Position();
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * (180.0f / kPi);
    item->SetEulerAngles({0, 0, angle + 270});
}

Vec2 Commonfun::AngleForceToXY(float angle, float force) {
    const double radians = angle * (std::numbers::pi / 180);
    return {static_cast<float>(std::sin(radians) * force), static_cast<float>(std::cos(radians) * force)};
}

float Commonfun::AngleDifference(float currentAngle, float TargetAngle) {
    const float d = currentAngle - TargetAngle;
    if (d < -180) {
        TargetAngle -= 360;
    } else if (d > 180) {
        TargetAngle += 360;
    }
    return std::abs(TargetAngle - currentAngle);
}

float Commonfun::DiffValue(float curr, float target) {
    const float d = curr - target;
    if (d < -180) return d + 360;
    if (d > 180) return d - 360;
    return d;
}

float CommonFunction::PostionToAngle(const Transform& t1, const Transform& t2) {
    return Commonfun::PostionToAngle(t1, t2);
}

}  // namespace velmora
