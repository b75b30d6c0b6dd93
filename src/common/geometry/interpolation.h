#pragma once

#include "engine/base/math.h"

namespace velmora {

class Curve;

// Straight and Bezier steps never clamp their parameter: past 0..1 they extrapolate.
namespace Commonfun {

Vec3 Vector3Lerp(Vec3 form, Vec3 to, float value);
Vec2 Vector2Lerp(Vec2 form, Vec2 to, float value);
Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

// The one place where a progress is clamped: `value` is brought into 0..1 (NaN counts as 0) before
// the curve reads it, so a curve is never evaluated outside 0..1. Without a curve the progress is
// linear.
float CurveValue(const Curve* curve, float value);

// A sawtooth on the scaled clock: rises from 0 to just below 1, `amp` times a second, measured from
// the moment `time`.
float GetTimeProagressValue(float time, float amp);
// That sawtooth passed through `CurveValue`.
float GetCurveTimeProagressValue(const Curve* curve, float o, float amp);

// A triangle wave on the scaled (or unscaled) clock: 1 at the start of each period of 1 / `cycle`
// seconds, 0 at its middle.
float GetProgressByTime(float cycle);
float GetProgressByUnscaledTime(float cycle);

// 1 for a negative duration; a duration of 0 gives infinity.
float DurationToSpeed(float dur);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::CurveValue;
using Commonfun::DurationToSpeed;
using Commonfun::GetCurveTimeProagressValue;
using Commonfun::GetProgressByTime;
using Commonfun::GetProgressByUnscaledTime;
using Commonfun::GetTimeProagressValue;
using Commonfun::Vector3Lerp;

}  // namespace CommonFunction
}  // namespace velmora
