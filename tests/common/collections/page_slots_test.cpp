/*
 * Tests the arithmetic behind a row of pages that snaps into place after a drag, and behind slots
 * laid out around a centre. Pages sit at multiples of the negative canvas width, which is shared
 * static state, so the fixture sets it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/collections/page_slots.h"
#include "core/screen/canvas_width.h"
#include "engine/base/run_static.h"

namespace velmora {
namespace {

TEST(PageSlotsTest, NearestValueKeepsTheEarlierOfEquals) {
    const std::vector<float> list{0, 10, 20};
    // 5 is equally far from 0 and 10, so the order of the list decides: 0 here, and 10 when the
    // list is reversed.
    EXPECT_EQ(Commonfun::FindNearestValue(list, 5), 0);
    EXPECT_EQ(Commonfun::FindNearestValue(list, 16), 20);
    EXPECT_EQ(Commonfun::FindNearestValue(list, -100), 0);
    EXPECT_EQ(Commonfun::FindNearestValue({20, 10, 0}, 5), 10);
    EXPECT_THROW(Commonfun::FindNearestValue({}, 1), std::out_of_range);
    EXPECT_THROW(Commonfun::FindNearestValue2({}, 1, 0, 1, 0), std::out_of_range);
}

class PageSnapTest : public testing::Test {
protected:
    void SetUp() override { CanvasWidth::width = 1000; }
    void TearDown() override { RunStaticBase::ResetAll(); }

    static constexpr float W = 1000;
    const std::vector<float> pages{0, -W, -2 * W};
};

TEST_F(PageSnapTest, ALongEnoughDragFromAPageTurnsToItsNeighbourButNotPastTheEnds) {
    struct Case {
        float currX, value, expected;
    };
    // A drag has to cover more than W / 10 = 100. From -1000 to -1200 is 200 and turns the page,
    // while from -1000 to -1050 is 50 and snaps back. In the case ending at -0.6 W the nearest
    // page is already the neighbour, and the drag must not turn one further.
    for (const Case& c : {
             Case{-W, -1.2f * W, -2 * W},      // toward the next page
             Case{-W, -0.8f * W, 0},           // toward the previous page
             Case{-W, -1.05f * W, -W},         // too short a drag
             Case{0, 0.2f * W, 0},             // no page before the first
             Case{-2 * W, -2.2f * W, -2 * W},  // none after the last
             Case{0, -0.6f * W, -W},           // the drag already came nearer to another page
             Case{0, -0.2f * W, -W},
         }) {
        EXPECT_EQ(Commonfun::FindNearestValue2(pages, c.value, 12345, W / 10, c.currX), c.expected)
            << c.currX << " " << c.value;
    }
}

TEST_F(PageSnapTest, PageIndexIsTheFirstWithinLessThanOne) {
    EXPECT_EQ(Commonfun::JumpIndex(pages, -W + 0.5f), 1);
    // Exactly 1 away is no match, and without a match the index is 0, the same as for the first
    // page or an empty list.
    EXPECT_EQ(Commonfun::JumpIndex(pages, -W + 1), 0);
    EXPECT_EQ(Commonfun::JumpIndex(pages, -2 * W), 2);
    EXPECT_EQ(Commonfun::JumpIndex({}, 3), 0);
}

TEST(PageSlotsTest, SlotOffsetsAlternateAboutTheCentre) {
    // Odd i gives (i + 1) / 2 and even i gives -i / 2, so 3 gives 2 and 4 gives -2.
    const std::vector<int> plain{0, 1, -1, 2, -2, 3};
    // With an even number of slots no slot is at the centre, so each plain offset moves by half a
    // slot: down in this list, up in the next.
    const std::vector<float> evenShifted{-0.5f, 0.5f, -1.5f, 1.5f};
    const std::vector<float> evenRaised{0.5f, 1.5f, -0.5f, 2.5f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Commonfun::ChangeIndex(i), plain[i]) << i;
        EXPECT_EQ(Commonfun::ChangeIndex2(i, false), static_cast<float>(plain[i])) << i;
        EXPECT_EQ(Commonfun::ChangeIndex3(i, false), static_cast<float>(plain[i])) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Commonfun::ChangeIndex2(i, true), evenShifted[i]) << i;
        EXPECT_EQ(Commonfun::ChangeIndex3(i, true), evenRaised[i]) << i;
    }
    // Adding 1 to the largest int before halving would overflow, so this input guards the order of
    // the arithmetic.
    EXPECT_EQ(Commonfun::ChangeIndex(2147483647), 1073741824);
}

}  // namespace
}  // namespace velmora
