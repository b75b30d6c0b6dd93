/*
 * Exercises routines and repeated calls on a component by letting each step append a word to a
 * journal, then comparing the journal after engine time has passed. The fixture gives each test
 * its own engine, world and runner. Time moves only through Run and RunFor, so a test starts
 * something, lets time pass and then counts the entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

class Runner : public Component {
public:
    // Kept by the test, so that it can be read after the runner is gone.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    // Bound while the runner is built, so journal must stay declared above it and must not be
    // pointed at another vector later.
    std::vector<std::string>& steps = *journal;

    Routine Child() {
        steps.push_back("child starts");
        co_await Wait::NextFrame();
        steps.push_back("child ends");
    }
    Routine Main() {
        steps.push_back("start");
        co_await Wait::Seconds(0.5f);
        steps.push_back("after scaled wait");
        // Main goes on only when the child has finished, so "child ends" comes before "after
        // child".
        co_await Child();
        steps.push_back("after child");
        co_await Wait::RealSeconds(0.1f);
        steps.push_back("after real wait");
    }
    Routine Failing() {
        co_await Wait::NextFrame();
        throw std::runtime_error("routine broke");
    }
    void Tick() { steps.push_back("tick"); }
};

class RoutineTest : public testing::Test {
protected:
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    Runner& runner = world.CreateObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsForScaledTimeChildrenAndRealTime) {
    runner.StartRoutine(runner.Main());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    Time::SetTimeScale(0);
    engine.RunFor(2);
    EXPECT_EQ(runner.steps.size(), 1u) << "scaled waits stand still at time scale 0";
    Time::SetTimeScale(1);
    // Clears the 0.5 second wait with a little to spare. Only entry 1 is checked, as the child may
    // already have added to the list.
    engine.RunFor(0.55);
    EXPECT_EQ(runner.steps[1], "after scaled wait");
    engine.RunFor(0.3);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"start", "after scaled wait", "child starts",
                                                      "child ends", "after child", "after real wait"}));
}

TEST_F(RoutineTest, EndsWithDeactivationStopAndDestruction) {
    runner.StartRoutine(runner.Main());
    runner.Object().SetActive(false);
    // Switching the object on again must not revive the routine: one second would be enough to
    // pass its first wait.
    runner.Object().SetActive(true);
    engine.RunFor(1);
    EXPECT_EQ(runner.steps.size(), 1u);
    const auto handle = runner.StartRoutine(runner.Main());
    runner.StopRoutine(handle);
    engine.RunFor(1);
    // Each start adds one "start" at once, so the size counts the starts: two here, three after
    // the next.
    EXPECT_EQ(runner.steps.size(), 2u);
    runner.StartRoutine(runner.Main());
    const auto journal = runner.journal;
    world.Destroy(runner.Object());
    engine.RunFor(1);
    EXPECT_EQ(journal->size(), 3u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    runner.StartRoutine(runner.Failing());
    engine.Run(3);
    const auto failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("routine broke"), std::string::npos);
}

TEST_F(RoutineTest, InvokeRepeatsAndCancelsByMethod) {
    const Delegate<void()> tick(&runner, &Runner::Tick);
    runner.InvokeRepeating(tick, 0.1f, 0.25f);
    engine.RunFor(0.62);
    EXPECT_EQ(runner.steps.size(), 3u);  // at 0.1, 0.35 and 0.6
    // This delegate is built anew, so it matches the pending call by object and method, not by
    // being the same delegate.
    EXPECT_TRUE(runner.IsInvoking(Delegate<void()>(&runner, &Runner::Tick)));
    runner.CancelInvoke(Delegate<void()>(&runner, &Runner::Tick));
    engine.RunFor(1);
    EXPECT_EQ(runner.steps.size(), 3u);
}

}  // namespace
}  // namespace velmora
