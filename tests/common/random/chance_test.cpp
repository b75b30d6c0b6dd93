/*
 * Checks percentage rolls, swings and the random points, colours and hits of the twin class. Most
 * cases force the next draw onto or beside a bound, so they show whether that bound is included.
 */
#include <gtest/gtest.h>

#include "common/random/chance.h"
#include "engine/base/random.h"
#include "tests/common/random/forced_draw.h"

namespace velmora {
namespace {

TEST(ChanceTest, SuccessIsADrawOfZeroToHundredAtMostThePercentage) {
    struct Case {
        double share;
        float percent;
        bool expected;
    };
    // The bound counts as success, so even 0 percent succeeds on a draw of 0. Half of kLastStep is
    // not a whole step, so the middle draw lands just off 50 and is tested with 49 and 51.
    for (const Case& c : {Case{0, 0, true}, Case{0, -1, false}, Case{0.5, 49, false}, Case{0.5, 51, true},
                          Case{1, 100, true}, Case{1, 99.9f, false}, Case{1, 250, true}}) {
        SeedForNextShare(c.share);
        EXPECT_EQ(Commonfun::RandomSucceed(c.percent), c.expected) << c.share << " " << c.percent;
    }
}

TEST(ChanceTest, SwingReachesBothEndsAndNoSwingDrawsNothing) {
    SeedForNextStep(0);
    EXPECT_EQ(Commonfun::RandomSwing(5, 2), 3);
    SeedForNextStep(kLastStep);
    EXPECT_EQ(Commonfun::RandomSwing(5, 2), 7);

    Random::Seed(42);
    EXPECT_EQ(Commonfun::RandomSwing(5, 0), 5);
    RandomStream untouched(42);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST(ChanceTest, TwinDrawsPointsColoursAndHits) {
    Random::Seed(9);
    RandomStream same(9);
    const Vec2 point = CommonFunction::RandomPointOnRect({1, 2, 10, 20});
    // Drawn into a local first, because C++ does not fix the order in which two constructor
    // arguments are evaluated.
    const float x = same.Range(1.0f, 11.0f);
    EXPECT_EQ(point, Vec2(x, same.Range(2.0f, 22.0f)));

    SeedForNextBits(254);
    const Color top = CommonFunction::RandomColor();
    EXPECT_EQ(top.r, 254);
    EXPECT_EQ(top.a, 255);
    // 255 wraps to 0 while 254 is kept, so a drawn channel covers 0..254; alpha stays at 255.
    SeedForNextBits(255);
    EXPECT_EQ(CommonFunction::RandomColor().r, 0);

    struct Case {
        uint64_t drawn;  // from 0..10000
        float prob;
        bool expected;
    };
    for (const Case& c : {Case{5000, 0.5f, true}, Case{5001, 0.5f, false}, Case{0, 0, true},
                          Case{10000, 1, true}, Case{1, 0, false}}) {
        SeedForNextBits(c.drawn);
        EXPECT_EQ(CommonFunction::isRandomHit(c.prob, 7), c.expected) << c.drawn;
    }
}

}  // namespace
}  // namespace velmora
