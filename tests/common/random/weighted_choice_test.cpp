#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/random/weighted_choice.h"
#include "engine/base/random.h"
#include "tests/common/random/forced_draw.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

TEST(ForcedDrawTest, TheNextRawNumberIsTheOneAskedFor) {
    for (uint64_t bits : {uint64_t{0}, uint64_t{1}, uint64_t{0x123456789ABCDEF0}}) {
        SeedForNextBits(bits);
        EXPECT_EQ(Random::Range(0, 0x7FFFFFFF), static_cast<int>(bits % 0x7FFFFFFF)) << bits;
    }
    SeedForNextStep(kLastStep);
    EXPECT_EQ(Random::Value(), 1.0f);
    SeedForNextStep(0);
    EXPECT_EQ(Random::Value(), 0.0f);
}

TEST(WeightedChoiceTest, FractionsRunOverTheIntegerTotal) {
    EXPECT_EQ(Commonfun::ListIntToProgress({1, 1, 2}), (std::vector<float>{0.25f, 0.5f, 1}));
    EXPECT_EQ(Commonfun::ListIntToProgress({3, -1, 2}), (std::vector<float>{0.75f, 0.5f, 1}));
    EXPECT_TRUE(Commonfun::ListIntToProgress({}).empty());
    EXPECT_TRUE(std::isnan(Commonfun::ListIntToProgress({0}).front()));
}

struct Draw {
    double share;  // of the draw's range
    int expected;
};

// The draw runs over 0..60; a draw of exactly the last entry belongs to no entry and falls back to 0.
TEST(WeightedChoiceTest, CumulativeWeightsTakeTheFirstEntryAboveTheDraw) {
    const std::vector<int> cumulative{10, 30, 60};
    for (const Draw& draw : {Draw{0, 0}, Draw{9.99 / 60, 0}, Draw{10.01 / 60, 1}, Draw{29.99 / 60, 1},
                             Draw{30.01 / 60, 2}, Draw{59.99 / 60, 2}, Draw{1, 0}}) {
        SeedForNextShare(draw.share);
        EXPECT_EQ(Commonfun::RandomIndexByWeight(cumulative), draw.expected) << draw.share;
    }
    EXPECT_THROW(Commonfun::RandomIndexByWeight({}), std::out_of_range);
}

TEST(WeightedChoiceTest, PerItemWeightsFallBackToTheFirstIndexOnADrawOfExactlyOne) {
    for (const Draw& draw : {Draw{0, 1}, Draw{0.5, 1}, Draw{0.9999, 1}, Draw{1, 0}}) {
        SeedForNextShare(draw.share);
        EXPECT_EQ(Commonfun::RandomIndexByWeight2({0, 5, 0}), draw.expected) << draw.share;
    }
    for (const Draw& draw : {Draw{0, 0}, Draw{0.2, 0}, Draw{0.3, 1}, Draw{0.9, 2}, Draw{1, 0}}) {
        SeedForNextShare(draw.share);
        EXPECT_EQ(Commonfun::RandomIndexByProgress({0.25f, 0.5f, 1}), draw.expected) << draw.share;
    }
    // Fractions that end below the draw.
    SeedForNextShare(0.9);
    EXPECT_EQ(Commonfun::RandomIndexByProgress({0.25f, 0.5f}), 0);
    // A total of 0 gives no fraction to stand above any draw.
    SeedForNextShare(0.5);
    EXPECT_EQ(Commonfun::RandomIndexByWeight2({0, 0}), 0);
}

TEST(WeightedChoiceTest, KeysWithoutPositiveWeightNeverWinButTheTwinKeepsThem) {
    const OrderedMap<int, int> weights{{7, 0}, {8, -3}, {9, 4}};
    for (double share : {0.0, 0.5, 1.0}) {
        SeedForNextShare(share);
        EXPECT_EQ(Commonfun::RandomKeyByWeight(weights), 9) << share;
    }
    // Over all weights the total is 1 and the fractions 0, -3, 1: a draw of 1 passes them all and the
    // first key takes it.
    for (const Draw& draw : {Draw{0, 9}, Draw{0.5, 9}, Draw{1, 7}}) {
        SeedForNextShare(draw.share);
        EXPECT_EQ(CommonFunction::RandomKeyByWeight(weights), draw.expected) << draw.share;
    }
    // The last kept key holds a draw equal to the last fraction back for the first kept key.
    SeedForNextShare(1);
    EXPECT_EQ(Commonfun::RandomKeyByWeight({{4, 1}, {5, 0}, {6, 1}}), 4);

    EXPECT_THROW(Commonfun::RandomKeyByWeight({{1, 0}, {2, -1}}), std::out_of_range);
    EXPECT_THROW(CommonFunction::RandomKeyByWeight({}), std::out_of_range);
}

TEST(WeightedChoiceTest, ChancesOfNumberedKeysAreWalkedInKeyOrder) {
    // Inserted out of order: the keys are visited 1, 2, 3 whatever the insertion order.
    const OrderedMap<int, float> chances{{2, 0.25f}, {1, 0.5f}, {3, 0.0f}};
    struct Case {
        uint64_t drawn;  // the whole number drawn from 0..99999
        int expected;
    };
    for (const Case& c :
         {Case{0, 1}, Case{49999, 1}, Case{50000, 2}, Case{74999, 2}, Case{75000, 3}, Case{99999, 3}}) {
        SeedForNextBits(c.drawn);
        EXPECT_EQ(CommonFunction::RandomIdxByDict(chances, 1), c.expected) << c.drawn;
    }
    SeedForNextBits(60000);
    EXPECT_THROW(CommonFunction::RandomIdxByDict({{1, 0.5f}, {5, 0.5f}}, 1), std::out_of_range);
}

TEST(WeightedChoiceTest, WeightListsLetTheFirstRunningSumThatReachesTheDrawWin) {
    const std::vector<char> items{'a', 'b'};
    struct Case {
        uint64_t drawn;  // the whole number drawn from 0..5
        int expected;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}}) {
        SeedForNextBits(c.drawn);
        EXPECT_EQ(CommonFunction::RandomListByWeightList(items, std::vector<int>{2, 3}), c.expected)
            << c.drawn;
    }
    // Cut to 1 and 1: the draw runs over 0..2, and 2 needs both.
    SeedForNextBits(2);
    EXPECT_EQ(CommonFunction::RandomListByWeightList(items, std::vector<float>{1.9f, 1.9f}), 1);
    SeedForNextBits(1);
    EXPECT_EQ(CommonFunction::RandomListByWeightList(items, std::vector<float>{1.9f, 1.9f}), 0);

    LogCapture log;
    EXPECT_EQ(CommonFunction::RandomListByWeightList(items, std::vector<int>{1}), 0);
    EXPECT_EQ(log.Count("未能成功随机"), 0);
    SeedForNextBits(0);
    EXPECT_EQ(CommonFunction::RandomListByWeightList(items, std::vector<int>{-1, -2}), 0);
    EXPECT_EQ(CommonFunction::RandomListByWeightList(std::vector<int>{}, std::vector<int>{}), 0);
    EXPECT_EQ(log.Count("未能成功随机"), 2);
}

}  // namespace
}  // namespace velmora
