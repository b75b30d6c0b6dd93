/*
 * Turns an object by interpolating Euler angles, local or world, between a start and an end fixed
 * when the run begins. The start is either given by the caller or read from the object, and some
 * classes bring a read start into a signed range first, which decides the direction of the turn.
 * The interpolated angles replace the current ones at every step. The shared-clock class and the
 * self-turning class do not place the object by their own progress.
 */
#include "core/animation/rotation_animations.h"

#include "common/geometry/interpolation.h"
#include "core/log/my_debug.h"
#include "core/log/text_form.h"
#include "engine/scene/transform.h"

namespace velmora {
namespace {

// Maps angles from [0, 360) to (-180, 180]: 270 becomes -90, while 180 stays as it is. The
// orientation is the same, but interpolation then starts from the other side.
Vec3 Adjusted(Vec3 angles) {
    for (int i = 0; i < 3; ++i) {
        if (angles[i] > 180) angles[i] -= 360;
    }
    return angles;
}

}  // namespace

void AniLocalEulerAngles::Begin(Vec3 end, const AniTail& tail) {
    // The start is used as read: from 300 to an end of 0, the angle halfway is 150.
    m_start = GetTransform().LocalEulerAngles();
    m_end = end;
    PlayValue(0, 1, tail);
}

void AniLocalEulerAngles::MyUpdata(float value) {
    GetTransform().SetLocalEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniLocalRat::Begin(Vec3 end, bool onlyY, const AniTail& tail) {
    m_start = GetTransform().LocalEulerAngles();
    // Giving x and z equal start and end values holds them still through the interpolation, so
    // `MyUpdata` needs no separate case for y alone.
    m_end = onlyY ? Vec3(m_start.x, end.y, m_start.z) : end;
    PlayValue(0, 1, tail);
}

void AniLocalRat::MyUpdata(float value) {
    GetTransform().SetLocalEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniLocalRat2Rat::Begin(Vec3 from, Vec3 to, const AniTail& tail) {
    m_start = from;
    m_end = to;
    PlayValue(0, 1, tail);
}

void AniLocalRat2Rat::MyUpdata(float value) {
    GetTransform().SetLocalEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniRat::OnPlay(float x, float y, float z, float dur, float delay, Delegate<void()> callBack,
                    const Curve* curve, bool isLoop) {
    // A start read as 300 becomes -60, so a turn to 0 passes -30 halfway instead of 150. The end
    // is not adjusted: an end of 300 from a start of 0 still turns the long way.
    m_start = Adjusted(GetTransform().EulerAngles());
    m_end = {x, y, z};
    PlayValue(0, 1, AniTail(dur, delay, std::move(callBack), curve, isLoop, false));
}

void AniRat::MyUpdata(float value) {
    GetTransform().SetEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniRat2Rat::Begin(Vec3 from, Vec3 to, const AniTail& tail) {
    m_start = from;
    m_end = to;
    PlayValue(0, 1, tail);
}

void AniRat2Rat::MyUpdata(float value) {
    GetTransform().SetEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniRatAngle::Begin(Vec3 end, const AniTail& tail) {
    m_start = Adjusted(GetTransform().EulerAngles());
    m_end = end;
    PlayValue(0, 1, tail);
}

void AniRatAngle::MyUpdata(float value) {
    GetTransform().SetEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniRatAngleSync::Begin(Vec3 end, const AniTail& tail) {
    m_start = Adjusted(GetTransform().EulerAngles());
    m_end = end;
    // The run is still needed to drive `MyUpdata` and to end on time, although its progress does
    // not set the angles.
    PlayValue(0, 1, tail);
}

void AniRatAngleSync::MyUpdata(float /*value*/) {
    // The factor is the inverse of the period, 1 / 0.0002 = 5000 s. Since the clock is shared,
    // instances with equal start and end angles stay in step whenever they began, and the first
    // step can place the object anywhere between the two.
    const float shared = Commonfun::GetProgressByTime(0.0002f);
    GetTransform().SetEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, shared));
}

void AniRotate::Begin(Vec3 end, const AniTail& tail) {
    // Not adjusted, unlike `AniRatAngle`: a start read as 270 runs down to 0 through 135, not up
    // from -90.
    m_start = GetTransform().EulerAngles();
    m_end = end;
    PlayValue(0, 1, tail);
}

void AniRotate::MyUpdata(float value) {
    GetTransform().SetEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniSelfRat::Begin(Vec3 end, const AniTail& tail) {
    m_end = end;
    PlayDelta(tail);
}

void AniSelfRat::MyUpdata(float value) {
    MyDebug::LogOrange("eeee" + TextForm(value));
    GetTransform().Rotate({0, 10, 0});
}

}  // namespace velmora
