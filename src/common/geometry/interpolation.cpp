/*
 * Blends points along straight and Bezier paths, and turns clock readings into repeating progress
 * values. The clock helpers keep no state: each call derives its phase from the current time, so
 * equal arguments at the same reading agree.
 */
#include "common/geometry/interpolation.h"

#include <cmath>

#include "engine/animation/curve.h"
#include "engine/scene/time.h"

namespace velmora::Commonfun {
namespace {

// The triangle wave of a clock reading: |1 - 2 f| with f the fraction cut toward zero.
float Triangle(double clock, float cycle) {
    // With `cycle` 0.5, a reading of 1 gives x = 0.5 and a result of 0; a reading of 1.5 gives
    // 0.75 and 0.5.
    const double x = clock * cycle;
    return static_cast<float>(std::abs(1 - 2 * (x - std::trunc(x))));
}

}  // namespace

Vec3 Vector3Lerp(Vec3 form, Vec3 to, float value) {
    return form + (to - form) * value;
}

Vec2 Vector2Lerp(Vec2 form, Vec2 to, float value) {
    return form + (to - form) * value;
}

Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const Vec3 a = p0 * (1 - t) + p1 * t;
    const Vec3 b = p1 * (1 - t) + p2 * t;
    return a * (1 - t) + b * t;
}

// Repeated linear blending: four points become three, then two, then one. At t = 0 this yields
// `p0`, at t = 1 `p3`.
Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 a = p0 * (1 - t) + p1 * t;
    const Vec3 b = p1 * (1 - t) + p2 * t;
    const Vec3 c = p2 * (1 - t) + p3 * t;
    const Vec3 ab = a * (1 - t) + b * t;
    const Vec3 bc = b * (1 - t) + c * t;
    return ab * (1 - t) + bc * t;
}

float CurveValue(const Curve* curve, float value) {
    const float clamped = Clamp01(value);
    return curve ? curve->Evaluate(clamped) : clamped;
}

float GetTimeProagressValue(float time, float amp) {
    const double x = (Time::Now() - time) * amp;
    // Flooring keeps the phase rising even before `time`: x = -0.25 gives 0.75, where truncation
    // would give -0.25.
    return static_cast<float>(x - std::floor(x));
}

float GetCurveTimeProagressValue(const Curve* curve, float o, float amp) {
    return CurveValue(curve, GetTimeProagressValue(o, amp));
}

float GetProgressByTime(float cycle) {
    return Triangle(Time::Now(), cycle);
}

float GetProgressByUnscaledTime(float cycle) {
    return Triangle(Time::UnscaledNow(), cycle);
}

float DurationToSpeed(float dur) {
    return dur < 0 ? 1 : 1 / dur;
}

}  // namespace velmora::Commonfun
