/*
 * Checks straight and Bezier interpolation, curve reading and clock-driven progress. Interpolation
 * between points is left unclamped, while CurveValue limits its argument to 0..1. The clock cases
 * advance a TestEngine by steps of a quarter second, so each expected value depends on the Run
 * calls before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/geometry/interpolation.h"
#include "engine/animation/curve.h"
#include "engine/scene/time.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(InterpolationTest, StraightStepsExtrapolatePastTheEnds) {
    const Vec3 form{1, 2, 3}, to{3, 6, -1};
    struct Case {
        float value;
        Vec3 expected;
    };
    // Each component is form + (to - form) * value; at 1.5 the x is 1 + 2 * 1.5 = 4.
    for (const Case& c : {Case{0, form}, Case{1, to}, Case{0.5f, {2, 4, 1}}, Case{1.5f, {4, 8, -3}},
                          Case{-0.5f, {0, 0, 5}}}) {
        ExpectNear(Commonfun::Vector3Lerp(form, to, c.value), c.expected);
    }
    EXPECT_EQ(Commonfun::Vector2Lerp({0, 10}, {10, 0}, 1.5f), Vec2(15, -5));
    EXPECT_EQ(CommonFunction::Vector3Lerp(form, to, 0.5f), Vec3(2, 4, 1));
}

TEST(InterpolationTest, BezierCurvesRunThroughTheirEndsWithBinomialWeights) {
    const Vec3 p0{0, 0, 0}, p1{4, 8, 0}, p2{8, 0, 4}, p3{12, 4, -4};
    ExpectNear(Commonfun::Bezier_2(p0, p1, p2, 0), p0);
    ExpectNear(Commonfun::Bezier_2(p0, p1, p2, 1), p2);
    ExpectNear(Commonfun::Bezier_2(p0, p1, p2, 0.5f), p0 / 4.0f + p1 / 2.0f + p2 / 4.0f);
    // Outside 0..1 the weights go on by the same formula: at 2 they are 1, -4 and 4, and for the
    // cubic curve below -1, 6, -12 and 8.
    ExpectNear(Commonfun::Bezier_2(p0, p1, p2, 2), p0 - 4.0f * p1 + 4.0f * p2);
    ExpectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 0), p0);
    ExpectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 1), p3);
    ExpectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 0.5f), (p0 + 3.0f * p1 + 3.0f * p2 + p3) / 8.0f);
    ExpectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 2), -p0 + 6.0f * p1 - 12.0f * p2 + 8.0f * p3);
}

// The straight line from (0, 0) to (1, 1), reflected past both ends: read outside 0..1 it would give
// away that the parameter was not clamped.
Curve Reflecting() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}, WrapMode::PingPong, WrapMode::PingPong);
}

TEST(InterpolationTest, CurveValueClampsBeforeTheCurveReads) {
    const Curve curve = Reflecting();
    // Proves the probe curve first: unclamped, 1.7 reads as 0.3, whereas the clamped answer
    // expected below is 1.
    ASSERT_NEAR(curve.Evaluate(1.7f), 0.3f, 1e-5f);
    ASSERT_NEAR(curve.Evaluate(-0.2f), 0.2f, 1e-5f);
    const Curve doubled = Curve::Linear(1, 0, 2);

    struct Case {
        float value, clamped;
    };
    // NaN must come out as 0, so a clamp whose comparisons let NaN through would fail.
    for (const Case& c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.5f, 0.5f}, Case{std::nanf(""), 0}}) {
        EXPECT_EQ(Commonfun::CurveValue(nullptr, c.value), c.clamped) << c.value;
        EXPECT_NEAR(CommonFunction::CurveValue(&curve, c.value), c.clamped, 1e-5f) << c.value;
        EXPECT_NEAR(Commonfun::CurveValue(&doubled, c.value), 2 * c.clamped, 1e-5f) << c.value;
    }
}

TEST(InterpolationTest, ClockProgressFollowsTheScaledAndUnscaledClocks) {
    TestEngine engine;
    engine.Run(1, 0.25);
    ASSERT_EQ(Time::Now(), 0.25);

    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(2), 0);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(1), 0.5f);
    // The clock stands at 0.25, so this is (0.25 - 0.1) * 2 = 0.3. With a start of 1 the product
    // is -1.5, which wraps by whole units to 0.5 instead of stopping at 0.
    EXPECT_FLOAT_EQ(Commonfun::GetTimeProagressValue(0.1f, 2), 0.3f);
    EXPECT_FLOAT_EQ(Commonfun::GetTimeProagressValue(1, 2), 0.5f);  // before the start it still rises
    const Curve doubled = Curve::Linear(1, 0, 2);
    EXPECT_FLOAT_EQ(Commonfun::GetCurveTimeProagressValue(&doubled, 1, 2), 1);
    EXPECT_FLOAT_EQ(Commonfun::GetCurveTimeProagressValue(nullptr, 0.1f, 2), 0.3f);

    engine.Run(1, 0.25);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(2), 1);
    // Holds the scaled clock at 0.5 s, where progress stays 1; the unscaled clock runs on to 0.75
    // s and reads 0.
    Time::SetTimeScale(0);
    engine.Run(1, 0.25);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(2), 1);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByUnscaledTime(2), 0);
}

TEST(InterpolationTest, SpeedOfADuration) {
    // A negative duration gives speed 1, while zero is not replaced and gives infinity.
    EXPECT_EQ(Commonfun::DurationToSpeed(-3), 1);
    EXPECT_EQ(Commonfun::DurationToSpeed(0.5f), 2);
    EXPECT_EQ(Commonfun::DurationToSpeed(0), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace velmora
