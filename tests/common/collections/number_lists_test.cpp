/*
 * Pins down list arithmetic with small inputs: shares of a total, sorted and thinned lists, lists
 * built from steps, and lists split into groups. Many cases sit on an edge, such as a zero or
 * negative count, an empty list or an item without a group, where a helper either returns
 * something empty or throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/collections/number_lists.h"
#include "common/collections/stages.h"

namespace velmora {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

TEST(NumberListsTest, SumsAndShares) {
    EXPECT_EQ(Commonfun::GetSumList({}), 0);
    EXPECT_EQ(Commonfun::GetSumList({4, -1, 7}), 10);
    // The sum wraps around at the top of the int range.
    EXPECT_EQ(Commonfun::GetSumList({2147483647, 1}), -2147483648);

    struct Case {
        int total, count;
        Ints expected;
    };
    // The remainder is dealt out one by one from the front: 7 in 3 is 2 each with 1 left, so 3, 2,
    // 2. A negative total is cut toward zero and its remainder is not dealt, so -7 in 2 gives -3
    // twice.
    for (const Case& c : {Case{7, 3, {3, 2, 2}}, Case{6, 3, {2, 2, 2}}, Case{-7, 2, {-3, -3}},
                          Case{2, 4, {1, 1, 0, 0}}, Case{5, 0, {}}, Case{5, -1, {}}}) {
        EXPECT_EQ(Commonfun::Average(c.total, c.count), c.expected) << c.total << " in " << c.count;
    }
    EXPECT_EQ(Commonfun::AverageFloat(1, 4), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(Commonfun::AverageFloat(1, 0).empty());
}

TEST(NumberListsTest, OrderingAndRemovingNearItems) {
    const Ints input{3, 9, 1, 9, 4};
    EXPECT_EQ(Commonfun::ListOrderbyDescending(input), (Ints{9, 9, 4, 3, 1}));
    EXPECT_EQ(input, (Ints{3, 9, 1, 9, 4}));

    // An item goes when it lies closer to a tip than the given distance. 3 is exactly 1 away from
    // 2, so it stays at 1 and goes at 1.01.
    EXPECT_EQ(Commonfun::ReMoveListTips({0.5f, 2, 3}, {2}, 1), (std::vector<float>{0.5f, 3}));
    EXPECT_EQ(Commonfun::ReMoveListTips({0.5f, 2, 3}, {2}, 1.01f), (std::vector<float>{0.5f}));
    EXPECT_EQ(Commonfun::ReMoveListTips({1, 5}, {}, 10), (std::vector<float>{1, 5}));
}

TEST(NumberListsTest, StepWalksAndDifferenceLists) {
    // Position i takes the first item that is not below i: positions 0 to 2 give 2, 3 to 5 give 5,
    // and the rest give 9. Positions past the last item repeat it.
    EXPECT_EQ(Commonfun::ChangeList({2, 5, 9}, 12), (Ints{2, 2, 2, 5, 5, 5, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(Commonfun::ChangeList({0, 1, 2}, 5), (Ints{0, 1, 2, 2, 2}));
    EXPECT_TRUE(Commonfun::ChangeList({}, 3).empty());
    EXPECT_TRUE(Commonfun::ChangeList({1}, 0).empty());

    // Each pair gives its first number minus its second, 5 - 2 = 3 and 9 - 4 = 5, and the last
    // result fills the list up to the length. Extra pairs are not cut off, so three pairs with
    // length 2 still give three items.
    EXPECT_EQ(Commonfun::ChangeList2({{5, 2}, {9, 4}}, 4), (Ints{3, 5, 5, 5}));
    EXPECT_EQ(Commonfun::ChangeList2({}, 2), (Ints{0, 0}));
    EXPECT_EQ(Commonfun::ChangeList2({{5, 2}, {9, 4}, {1, 1}}, 2), (Ints{3, 5, 0}));

    const OrderedMap<int, int> steps{{3, 1}, {4, 1}, {5, 1}, {6, 1}};
    // The first item is 5 - 2 = 3 plus the steps at keys 3, 4 and 5, which makes 6. The filling
    // items are 3.
    EXPECT_EQ(Commonfun::ChangeList3({{5, 2}}, steps, 3), (Ints{6, 3, 3}));
    EXPECT_EQ(CommonFunction::ChangeList3({}, steps, 1), (Ints{0}));

    // Adds the steps at keys above the first number and up to the second: 10 + 1 for keys 2 and 3.
    // An empty or reversed range gives 0.
    EXPECT_EQ(Commonfun::AcrossStep(1, 3, {{1, 100}, {2, 10}, {3, 1}, {4, 1000}}), 11);
    EXPECT_EQ(Commonfun::AcrossStep(3, 3, {{3, 1}}), 0);
    EXPECT_EQ(Commonfun::AcrossStep(5, 1, {{3, 1}}), 0);
}

TEST(NumberListsTest, SplittingDealsItemsOrFailsWhenOneHasNoList) {
    // Items are dealt in turn, one to each list, whereas SplitListString fills one list up to its
    // size before it starts the next.
    EXPECT_EQ(Commonfun::SplitListInt({1, 2, 3, 4, 5}, 2), (std::vector<Ints>{{1, 3, 5}, {2, 4}}));
    EXPECT_EQ(Commonfun::SplitListString2({"a", "b", "c"}, 3), (std::vector<Texts>{{"a"}, {"b"}, {"c"}}));
    EXPECT_EQ(Commonfun::SplitListString({"a", "b", "c", "d", "e"}, 3, 2),
              (std::vector<Texts>{{"a", "b"}, {"c", "d"}, {"e"}}));
    EXPECT_EQ(Commonfun::SplitListString({"a"}, 2, 3), (std::vector<Texts>{{"a"}, {}}));
    EXPECT_EQ(Commonfun::GetElementByList({"a", "b", "c", "d", "e"}, 2), (Texts{"a", "c", "e"}));
    EXPECT_EQ(Commonfun::GetElementByList({"a", "b"}, 5), (Texts{"a"}));

    // Zero lists are fine as long as there is no item to place.
    EXPECT_TRUE(Commonfun::SplitListInt({}, 0).empty());
    EXPECT_THROW(Commonfun::SplitListInt({1}, 0), std::out_of_range);
    EXPECT_THROW(Commonfun::SplitListString2({"a"}, -1), std::out_of_range);
    // With two items to a list, "c" belongs in a second list, and only one was asked for.
    EXPECT_THROW(Commonfun::SplitListString({"a", "b", "c"}, 1, 2), std::out_of_range);
    EXPECT_THROW(Commonfun::SplitListString({"a"}, 1, 0), std::out_of_range);
    EXPECT_THROW(Commonfun::SplitListString({"a", "b", "c"}, 1, -2), std::out_of_range);
    EXPECT_THROW(Commonfun::GetElementByList({"a"}, 0), std::out_of_range);
}

}  // namespace
}  // namespace velmora
