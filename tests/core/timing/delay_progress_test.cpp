/*
 * Exercises the hub's two kinds of timed run: progress runs, which hand the current value to a
 * callback, and delta runs, which hand out increments adding up to 1. A test starts a run on
 * probe.ValueCall(), lets frames go by and compares what gathered in probe.values, while the
 * journal tells which end callback came and in which frame. The value callback identifies a run,
 * so a fresh ValueCall() of the same probe stops or replaces it.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/timing/delay_function.h"
#include "tests/core/timing/hub_fixture.h"

namespace velmora {
namespace {

using Hub = DelayFunction;
using Values = std::vector<float>;

// Frames of 0.25 s take a run from 0 to 10 over 1 s to 2.5, 5, 7.5 and 10; the curve x * x turns
// 0.25 into 0.0625, hence 0.625. A looping run gives its start value, not its end value, where a
// lap ends, and a run without duration gives the end value in its first frame.
TEST_F(HubTest, AValueRunGoesFromStartToEndAndThenCallsItsEnd) {
    struct Case {
        const char* name;
        ProgressCurve curve;
        bool loop;
        float duration;
        Values values;
    };
    const Case cases[] = {
        {"straight", {}, false, 1, {2.5f, 5, 7.5f, 10}},
        {"eased", [](float x) { return x * x; }, false, 1, {0.625f, 2.5f, 5.625f, 10}},
        {"looping", {}, true, 0.5f, {5, 0, 5, 0}},
        {"no duration", {}, false, 0, {10}},
        {"looping without duration", {}, true, 0, {10, 10, 10, 10}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        journal.clear();
        probe.values.clear();
        const auto started = Time::FrameCount();
        Hub::static_ProgressFunction(probe.ValueCall(), probe.EndCall(), owner, 0, 10, one.duration, 0,
                                     one.curve, one.loop);
        Frames(4);
        EXPECT_EQ(probe.values, one.values);
        // The end callback comes in the same frame as the last value, so four values from a start
        // in frame 0 give end@4.
        const std::string end = "end@" + std::to_string(started + static_cast<int>(one.values.size()));
        EXPECT_EQ(journal, one.loop ? Journal{} : Journal{end});
        // A looping case would otherwise go on filling probe.values during the next case.
        Hub::Static_RemoveProgressFunction(probe.ValueCall());
    }
}

TEST_F(HubTest, AValueRunStartsOnceItsDelayHasPassed) {
    Hub::static_ProgressFunction(probe.ValueCall(), {}, owner, 4, 8, 1, 0.5f);
    Frames(2);
    EXPECT_TRUE(probe.values.empty());
    Frames(5);
    // Started in the routine phase of frame 2 at 0.5 s; ticked from frame 3 on.
    EXPECT_EQ(probe.values, (Values{5, 6, 7, 8}));
}

TEST_F(HubTest, ARunStoppedDuringItsDelayNeverStarts) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        probe.values.clear();
        Hub::static_ProgressFunction(probe.ValueCall(), probe.EndCall(), owner, 0, 1, 0.25f, 0.5f, {}, false,
                                     unscaled);
        Hub::static_DeltaFunction(probe.ValueCall(), probe.EndCall(), owner, 0.25f, 0.5f, {}, false,
                                  unscaled);
        // One frame leaves both runs halfway through their 0.5 s delay; the six frames after the
        // removal would be enough for them to start and finish.
        Frames(1);
        Hub::Static_RemoveProgressFunction(probe.ValueCall());
        Hub::Static_RemoveDeltaFunction(probe.ValueCall());
        Frames(6);
        EXPECT_TRUE(probe.values.empty());
        EXPECT_TRUE(journal.empty());
    }
    // A run stopped once it runs ends without its end callback, and a new one starts again.
    Hub::static_ProgressFunction(probe.ValueCall(), probe.EndCall(), owner, 0, 1, 1, 0.25f);
    Frames(3);
    Hub::Static_RemoveProgressFunction(probe.ValueCall());
    Frames(6);
    EXPECT_EQ(probe.values.size(), 2u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(HubTest, ARunStartedFromAnEarlierWalkTicksInTheSameFrameFromItsStart) {
    // The run starts inside a tick of frame 1 and gets its own first tick with no time elapsed,
    // hence 3; frame 2 adds a quarter of the way to 7, hence 4.
    probe.onTick = [&] { Hub::static_ProgressFunction(probe.ValueCall(), {}, owner, 3, 7, 1); };
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 1, 1, 0, {});
    Frames(2);
    EXPECT_EQ(probe.values, (Values{3, 4}));
}

TEST_F(HubTest, DeltaRunsHandOutIncrementsThatAddUpToOne) {
    struct Case {
        const char* name;
        ProgressCurve curve;
        double frame;
        float duration;
    };
    const Case cases[] = {
        {"whole frames", {}, 0.375, 1},
        {"ragged frames", {}, 0.3, 1},
        {"eased", [](float x) { return x * x * x; }, 0.3, 1},
        {"no duration", {}, 0.25, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        journal.clear();
        probe.values.clear();
        Hub::static_DeltaFunction(probe.ValueCall(), probe.EndCall(), owner, one.duration, 0, one.curve);
        Frames(6, one.frame);
        // At 0.3 s a frame, a 1 s run is overshot at 1.2 s, so its last increment must shrink to
        // 0.1 for the sum to stay 1.
        EXPECT_FLOAT_EQ(std::accumulate(probe.values.begin(), probe.values.end(), 0.0f), 1);
        EXPECT_EQ(journal.size(), 1u);
    }
    // Started ahead of the hub's walk, a run clips its last increment.
    probe.values.clear();
    probe.onTick = [&] { Hub::static_DeltaFunction(probe.ValueCall(), {}, owner, 0.625f); };
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 1, 1, 0, {});
    Frames(5);
    // A full frame is worth 0.25 / 0.625 = 0.4, so two frames hand out 0.8, the third the
    // remaining 0.2 and the last nothing.
    ASSERT_EQ(probe.values.size(), 4u);
    EXPECT_FLOAT_EQ(probe.values[2], 0.2f);
    EXPECT_FLOAT_EQ(probe.values[3], 0);
    EXPECT_FLOAT_EQ(std::accumulate(probe.values.begin(), probe.values.end(), 0.0f), 1);
}

TEST_F(HubTest, ALoopingDeltaRunHandsBackWhatItHandedOutAtEachEnd) {
    Hub::static_DeltaFunction(probe.ValueCall(), probe.EndCall(), owner, 0.5f, 0, {}, true);
    Frames(4);
    EXPECT_EQ(probe.values, (Values{0.5f, -0.5f, 0.5f, -0.5f}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(HubTest, RestartingARunReplacesItInPlace) {
    Hub::static_ProgressFunction(probe.ValueCall(), probe.EndCall(), owner, 0, 1, 1);
    Frames(2);
    Hub::static_ProgressFunction(probe.ValueCall(), probe.OtherCall(), owner, 10, 20, 0.5f);
    Frames(3);
    // The first run gets as far as 0.5; its successor covers 10 to 20 in frames 3 and 4, and the
    // first run's end callback is dropped with it.
    EXPECT_EQ(probe.values, (Values{0.25f, 0.5f, 15, 20}));
    EXPECT_EQ(journal, (Journal{"other@4"}));
}

}  // namespace
}  // namespace velmora
