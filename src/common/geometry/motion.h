#pragma once

namespace velmora {

// Travel from a starting speed under a constant acceleration, up to a top speed. An acceleration of 0
// where a top speed must be reached gives non-finite results.
namespace Commonfun {

// The distance covered in `time`, at most `max` fast.
float DistanceBySpeedAccTime(float time, float speed, float acc, float max);
// The time to cover `dis` without a top speed.
float GetTimeByDisSpeed(float dis, float speed, float acc);
// The time to cover `dis` when the speed stops growing at `max`.
float GetTimeByDisSpeed2(float dis, float speed, float acc, float max);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::DistanceBySpeedAccTime;
using Commonfun::GetTimeByDisSpeed;

}  // namespace CommonFunction
}  // namespace velmora
