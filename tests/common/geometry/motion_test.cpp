/*
 * Checks the distance covered under an acceleration that stops at a top speed, and the helpers
 * that turn such a distance back into a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/motion.h"

namespace velmora {
namespace {

TEST(MotionTest, DistanceAndTimeUnderACappedAcceleration) {
    struct Case {
        float time, speed, acc, max, distance;
    };
    // In the second case speed 5 is reached after 2 s and 6 units; the remaining 8 s at 5 add 40,
    // which makes 46.
    for (const Case& c :
         {Case{2, 1, 2, 10, 6}, Case{10, 1, 2, 5, 46}, Case{2, 1, 2, 5, 6}, Case{4, 3, 0, 5, 12}}) {
        EXPECT_FLOAT_EQ(Commonfun::DistanceBySpeedAccTime(c.time, c.speed, c.acc, c.max), c.distance)
            << c.time;
        EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed2(c.distance, c.speed, c.acc, c.max), c.time)
            << c.distance;
    }
    EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed(6, 1, 2), 2);
    // Without acceleration the time is plain distance over speed, 6 / 3.
    EXPECT_FLOAT_EQ(CommonFunction::GetTimeByDisSpeed(6, 3, 0), 2);
    EXPECT_FLOAT_EQ(CommonFunction::DistanceBySpeedAccTime(1, 4, -2, 10), 3);
    // Reaching a top speed without accelerating has no answer.
    EXPECT_FALSE(std::isfinite(Commonfun::DistanceBySpeedAccTime(1, 1, 0, 0.5f)));
}

}  // namespace
}  // namespace velmora
