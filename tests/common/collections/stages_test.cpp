/*
 * Tests how a progress or a value is placed among ascending marks. Both lookups give the index of
 * the last mark reached, or -1 before the first, and the other helpers compare or interpolate such
 * positions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/collections/stages.h"

namespace velmora {
namespace {

TEST(StagesTest, MarksAndTheStageOfAProgress) {
    // The marks are spread evenly from 0 to 1, and a count of 1 or less leaves the single mark 0.
    EXPECT_EQ(Commonfun::CountDistribute(3), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(Commonfun::CountDistribute(1), (std::vector<float>{0}));
    EXPECT_EQ(Commonfun::CountDistribute(-2), (std::vector<float>{0}));

    struct Case {
        float progress;
        int expected;
    };
    // The marks are 0, 0.5 and 1. Reaching a mark is enough, so 0.5 is stage 1, and anything past
    // the end stays at stage 2.
    for (const Case& c : {Case{-0.1f, -1}, Case{0, 0}, Case{0.4f, 0}, Case{0.5f, 1}, Case{0.99f, 1},
                          Case{1, 2}, Case{7, 2}}) {
        EXPECT_EQ(Commonfun::IsProgressDistribute(c.progress, 3), c.expected) << c.progress;
    }
    // 0.4 is in stage 0 and 0.5 in stage 1. The Inc variant reports only a change to a higher
    // stage.
    EXPECT_TRUE(Commonfun::IsProgressDifferent(0.4f, 0.5f, 3));
    EXPECT_FALSE(Commonfun::IsProgressDifferent(0.1f, 0.4f, 3));
    EXPECT_TRUE(Commonfun::IsProgressDifferentInc(0.4f, 0.5f, 3));
    EXPECT_FALSE(Commonfun::IsProgressDifferentInc(0.5f, 0.4f, 3));
    EXPECT_FALSE(CommonFunction::IsProgressDifferentInc(0.1f, 0.4f, 3));
}

TEST(StagesTest, ThresholdSegmentsAndProgress) {
    const std::vector<int> thresholds{10, 20, 30};
    struct IndexCase {
        int value, expected;
    };
    for (const IndexCase& c :
         {IndexCase{5, -1}, IndexCase{10, 0}, IndexCase{25, 1}, IndexCase{30, 2}, IndexCase{99, 2}}) {
        EXPECT_EQ(Commonfun::GetIndexByList(thresholds, c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Commonfun::GetIndexByList({}, 3), -1);

    struct ProgressCase {
        std::vector<int> list;
        int value;
        float expected;
    };
    // Every segment counts for an equal share, however wide it is. 20 is one full segment plus
    // half of the next, so 1.5 / 2 = 0.75. Below the first mark the result goes negative: -5 is
    // half a segment short, giving -0.25. A single mark has no segment and gives just 0 or 1.
    for (const ProgressCase& c : {ProgressCase{{0, 10, 30}, 20, 0.75f}, ProgressCase{{0, 10, 30}, 30, 1},
                                  ProgressCase{{0, 10, 30}, -5, -0.25f}, ProgressCase{{0, 10, 30}, 5, 0.25f},
                                  ProgressCase{{10}, 5, 0}, ProgressCase{{10}, 10, 1}}) {
        EXPECT_FLOAT_EQ(Commonfun::GetProgressByList(c.list, c.value), c.expected) << c.value;
    }
    EXPECT_THROW(Commonfun::GetProgressByList({}, 0), std::out_of_range);
}

}  // namespace
}  // namespace velmora
