/*
 * Checks random runs, shuffles and picks from lists. A forced raw number shows which index a pick
 * takes, and a replayed seed shows how many draws a call used. Those counts matter because the
 * stream is shared: one draw more or less shifts the results that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/random/list_draws.h"
#include "engine/base/random.h"
#include "tests/common/random/forced_draw.h"

namespace velmora {
namespace {

TEST(ListDrawsTest, IntegerRunsStayInRangeWithoutEqualNeighbours) {
    // A single possible value cannot fill five places without equal neighbours, so the result is
    // empty; one place, as below, has no neighbour to clash with.
    EXPECT_TRUE(Commonfun::RandomIntList(10, 1, 5).empty());
    EXPECT_TRUE(Commonfun::RandomIntList(10, 4, 0).empty());
    EXPECT_EQ(Commonfun::RandomIntList(10, 4, 1).size(), 1u);

    Random::Seed(3);
    const std::vector<int> pair = Commonfun::RandomIntList(10, 2, 6);
    ASSERT_EQ(pair.size(), 6u);
    // Two values, 10 and 11, can only alternate, and they add up to 21.
    for (size_t i = 1; i < pair.size(); ++i) EXPECT_EQ(pair[i], 21 - pair[i - 1]);

    const std::vector<int> run = Commonfun::RandomIntList(3, 5, 200);
    ASSERT_EQ(run.size(), 200u);
    EXPECT_EQ(*std::min_element(run.begin(), run.end()), 3);
    EXPECT_EQ(*std::max_element(run.begin(), run.end()), 7);
    EXPECT_EQ(std::adjacent_find(run.begin(), run.end()), run.end());
}

TEST(ListDrawsTest, ShuffleKeepsEveryItemLeavesTheInputAndRepeatsUnderOneSeed) {
    const std::vector<std::string> items{"a", "b", "c", "d", "e", "f", "g"};
    Random::Seed(11);
    const std::vector<std::string> first = Commonfun::RandomDisturbList(items);
    // One draw for each of the 7 items, the last remaining one included.
    EXPECT_TRUE(DrawsSince(11, 7));
    Random::Seed(11);
    EXPECT_EQ(Commonfun::RandomDisturbList(items), first);

    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), items.begin(), items.end()));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));

    // Each step takes one of the remaining items by a uniform index.
    SeedForNextBits(2);
    // 2 modulo the 3 remaining items is index 2, the 7.
    EXPECT_EQ(Commonfun::RandomDisturbList(std::vector<int>{5, 6, 7}).front(), 7);

    Random::Seed(5);
    EXPECT_TRUE(Commonfun::RandomDisturbList(std::vector<int>{}).empty());
    EXPECT_TRUE(DrawsSince(5, 0));
}

TEST(ListDrawsTest, DrawingAtLeastTheWholeListGivesItBackInOrderWithoutDrawing) {
    const std::vector<int> four{4, 3, 2, 1};
    for (int count : {4, 9}) {
        Random::Seed(8);
        EXPECT_EQ(Commonfun::RandomListByList(four, count), four) << count;
        EXPECT_TRUE(DrawsSince(8, 0));
    }
    // A count of zero or less gives an empty list, not an error.
    EXPECT_TRUE(Commonfun::RandomListByList(four, 0).empty());
    EXPECT_TRUE(Commonfun::RandomListByList(four, -2).empty());

    // Distinct places, not distinct values.
    const std::vector<int> repeated{1, 1, 2, 2, 3};
    Random::Seed(21);
    std::vector<int> drawn = CommonFunction::RandomListByList(repeated, 4);
    EXPECT_TRUE(DrawsSince(21, 4));
    ASSERT_EQ(drawn.size(), 4u);
    // 1 and 2 each stand at two places, so either may be drawn twice, but a third copy would mean
    // that a place was used again.
    for (int value : {1, 2, 3}) EXPECT_LE(std::count(drawn.begin(), drawn.end(), value), 2) << value;
    Random::Seed(21);
    EXPECT_EQ(Commonfun::RandomListByList(repeated, 4), drawn);
}

TEST(ListDrawsTest, SingleItemsComeFromAUniformIndex) {
    SeedForNextBits(2);
    EXPECT_EQ(Commonfun::RandomItemByList(std::vector<char>{'x', 'y', 'z'}), 'z');
    SeedForNextBits(1);
    // The keys are out of alphabetical order on purpose: index 1 is "early" by insertion, while
    // sorted keys would put "late" there and give 1.
    const OrderedMap<std::string, int> values{{"late", 1}, {"early", 2}, {"third", 3}};
    EXPECT_EQ(CommonFunction::RandomDicValue(values), 2);
    EXPECT_THROW(Commonfun::RandomItemByList(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(Commonfun::RandomDicValue(OrderedMap<int, int>{}), std::out_of_range);
}

}  // namespace
}  // namespace velmora
