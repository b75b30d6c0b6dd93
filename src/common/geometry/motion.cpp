/*
 * Solves uniformly accelerated motion for distance or time, splitting a capped trip into a
 * speeding-up part and a cruise at `max`.
 */
#include "common/geometry/motion.h"

#include <cmath>

namespace velmora {
namespace {

float Covered(float time, float speed, float acc) {
    return speed * time + acc / 2 * time * time;
}

}  // namespace

float Commonfun::DistanceBySpeedAccTime(float time, float speed, float acc, float max) {
    if (speed + acc * time < max) return Covered(time, speed, acc);
    const float t1 = (max - speed) / acc;
    return Covered(t1, speed, acc) + (time - t1) * max;
}

float Commonfun::GetTimeByDisSpeed(float dis, float speed, float acc) {
    if (acc == 0) return dis / speed;
    const float half = acc / 2;
    // The root of acc / 2 * t² + speed * t = dis with the plus sign. The division by `acc` is why
    // 0 is handled above.
    return (std::sqrt(speed * speed + 4 * half * dis) - speed) / (2 * half);
}

float Commonfun::GetTimeByDisSpeed2(float dis, float speed, float acc, float max) {
    const float t1 = (max - speed) / acc;
    const float d1 = Covered(t1, speed, acc);
    // From rest with `acc` 2, `max` 4 and `dis` 10, the top speed comes at t1 = 2 after 4 units;
    // the other 6 take 1.5, so 3.5 in all.
    if (dis > d1) return t1 + (dis - d1) / max;
    return GetTimeByDisSpeed(dis, speed, acc);
}

}  // namespace velmora
