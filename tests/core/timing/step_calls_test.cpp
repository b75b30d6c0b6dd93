/*
 * Covers the hub's calls that wait for fixed steps, its per-handler throttle, the choice between
 * scaled and unscaled time, and the component that removes its object after a delay. Step calls
 * are checked against a counter of fixed steps, the others through the journal's frame stamps.
 * Frame numbers start at 0 in each test, so a note stamped @0 was made before any frame ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/timing/delay_function.h"
#include "core/timing/delayed_removal.h"
#include "tests/core/timing/hub_fixture.h"

namespace velmora {
namespace {

using Hub = DelayFunction;

// Counts the fixed steps the engine has run, as a measure that does not depend on the frame
// length.
class StepCounter : public Component {
public:
    int steps = 0;
    void OnFixedUpdate() override { ++steps; }
};

class StepCallTest : public HubTest {
protected:
    StepCounter& counter = world.CreateObject("counter").AddComponent<StepCounter>();
    // The number of fixed steps run when `call` came.
    DelayFunction::VoidDelegate AtStep(std::vector<int>& seen) {
        // The vector is captured by reference, so it has to outlive every frame in which the call
        // may still come.
        return [this, &seen] { seen.push_back(counter.steps); };
    }
};

TEST_F(StepCallTest, AFixedStepCallComesAfterItsStepsOrAtOnceForNone) {
    std::vector<int> seen;
    Hub::Static_RunFunctionForFixed(AtStep(seen), owner, 0);
    EXPECT_EQ(seen, (std::vector<int>{0})) << "before returning";
    Hub::Static_RunFunctionForFixed(AtStep(seen), owner, 4);
    // Had this call been made, a 1 would stand between the 0 and the 4.
    Hub::Static_RunFunctionForFixed(AtStep(seen), nullptr, 1);  // no owner: skipped
    Frames(3);
    EXPECT_EQ(seen, (std::vector<int>{0, 4}));
}

TEST_F(StepCallTest, AtTimeScaleZeroStepCallsWaitForTimeToRunAgain) {
    std::vector<int> seen;
    Time::SetTimeScale(0);
    Hub::Static_RunFunctionForFixed(AtStep(seen), owner, 1);
    Hub::Static_FrameFun(AtStep(seen), owner);
    Frames(4);
    EXPECT_TRUE(seen.empty());
    Time::SetTimeScale(1);
    // A frame of 0.02 s is long enough for exactly one fixed step, and both waiting calls come
    // after it.
    Frames(1, 0.02);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
}

TEST_F(StepCallTest, RequestsOfOneFrameGiveOneCallOfTheLatestAfterTheNextStep) {
    Frames(1);
    Hub::Static_FrameFun(Noting("A"), owner);
    Hub::Static_FrameFun(Noting("B"), owner);
    Hub::Static_FrameFun(Noting("C"), owner);
    EXPECT_TRUE(journal.empty());
    Frames(3);
    EXPECT_EQ(journal, (Journal{"C@2"}));
}

// The request that first asks in a frame sets the owner, while later ones replace only the
// handler: B is the latest here and its own owner lives, yet nothing is called.
TEST_F(StepCallTest, AFrameCallIsSkippedWhenTheOwnerOfItsFirstRequestIsGone) {
    Frames(1);
    SceneObject& other = world.CreateObject("other");
    Hub::Static_FrameFun(Noting("A"), &other);
    Hub::Static_FrameFun(Noting("B"), owner);
    world.Destroy(other);
    Frames(1, 0.001);  // no fixed step: the owner goes at this frame's end
    Frames(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StepCallTest, TheThrottleIgnoresRepeatsOfOneHandlerForItsCoolingTime) {
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    Frames(4, 0.125);
    Hub::Static_CoolDownFun(probe.TickCall(), 1);  // 0.5 s later: ignored
    Frames(5, 0.125);
    // The ignored call at 0.5 s does not prolong the cooling; if it did, the handler would still
    // be cooling until 1.5 s.
    Hub::Static_CoolDownFun(probe.TickCall(), 1);  // 1.125 s after the first: runs
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@9"}));
}

TEST_F(StepCallTest, ThrottlingIsPerHandlerAndZeroNeverThrottles) {
    HubProbe& second = world.CreateObject("second").AddComponent<HubProbe>();
    second.journal = &journal;
    second.name = "second ";
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    Hub::Static_CoolDownFun(probe.OtherCall(), 1);  // another method
    Hub::Static_CoolDownFun(second.TickCall(), 1);  // another object
    Hub::Static_CoolDownFun(probe.TickCall(), 1);   // the same method and object: cooling
    // A cooling time of 0 gets through even while the same handler is cooling from the call with
    // 1.
    Hub::Static_CoolDownFun(probe.TickCall(), 0);   // 0: every time
    Hub::Static_CoolDownFun(probe.TickCall(), 0);
    EXPECT_EQ(journal, (Journal{"tick@0", "other@0", "second tick@0", "tick@0", "tick@0"}));
}

TEST_F(StepCallTest, TheCoolingStandsStillAtTimeScaleZero) {
    Time::SetTimeScale(0);
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    Frames(8);
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    Time::SetTimeScale(1);
    // Eight frames at scale 0 used up none of the cooling. These four make exactly 1 s of scaled
    // time, and a handler is free again when its time is just reached.
    Frames(4);
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@12"}));
}

TEST_F(StepCallTest, AFailingHandlerLeavesNoCoolingBehind) {
    bool fail = true;
    // The probe notes its tick before this throws, so the failed call is in the journal too. Only
    // the third call is ignored, cooling from the second, which succeeded.
    probe.onTick = [&fail] {
        if (fail) throw std::runtime_error("press failed");
    };
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    EXPECT_EQ(log.TakeFailures().size(), 1u) << "reported as a failure of the hub";
    fail = false;
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    Hub::Static_CoolDownFun(probe.TickCall(), 1);
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@0"}));
}

TEST_F(StepCallTest, DestroyingTheHubEndsEveryCoolingAndPendingStepCall) {
    std::vector<int> seen;
    Hub::Static_CoolDownFun(probe.TickCall(), 10);
    Hub::Static_RunFunctionForFixed(AtStep(seen), owner, 2);
    // The hub reference must not be used after the frames below. The throttled call that follows
    // runs nothing, and the pending step call is lost with the hub.
    world.Destroy(hub);
    Hub::Static_CoolDownFun(probe.TickCall(), 10);
    Frames(2);
    EXPECT_TRUE(seen.empty());
    DelayFunction::i();  // a new hub knows no cooling
    // Only 0.5 s of the 10 s have passed, so this tick shows that the cooling belonged to the old
    // hub.
    Hub::Static_CoolDownFun(probe.TickCall(), 10);
    EXPECT_EQ(journal, (Journal{"tick@0", "tick@2"}));
}

TEST_F(StepCallTest, TheSelectorPicksTheClock) {
    Time::SetTimeScale(0);
    Hub::Static_RunFunctionForSecondsUnscaledTimeBool(Noting("unscaled"), owner, 0.25f, true);
    Hub::Static_RunFunctionForSecondsUnscaledTimeBool(Noting("scaled"), owner, 0.25f, false);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"unscaled@1"}));
}

TEST_F(StepCallTest, DelayedRemovalTakesItsObjectAfterItsDelayFromTheFirstFrame) {
    for (const float delay : {1.0f, 0.5f}) {
        SceneObject& doomed = world.CreateObject("doomed");
        DelayDestory& removal = doomed.AddComponent<DelayDestory>();
        // The pass with 1 s leaves the field alone and so checks the component's default as well.
        if (delay != 1.0f) removal.delay = delay;
        // The Ref turns false once the object is gone, which ends the loop below; the limit of 3 s
        // stops it if the removal does not come.
        const Ref<SceneObject> kept = &doomed;
        const double start = Time::Now();
        while (kept && Time::Now() - start < 3) Frames(1, 0.125);
        EXPECT_DOUBLE_EQ(Time::Now() - start, delay + 0.125) << "the first frame comes after its creation";
    }
}

}  // namespace
}  // namespace velmora
