/*
 * Checks that the hub's update makes no heap allocation once its entries are running. The test
 * registers one or more entries of many kinds, lets the engine settle, then moves the clocks by
 * hand and calls the hub's OnUpdate directly, so that the rest of the engine's frame stays out of
 * the count.
 */
#include <gtest/gtest.h>

#include "core/timing/delay_function.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using Hub = DelayFunction;

TEST(HubAllocationTest, ASteadyTickAllocatesNothing) {
    if (!AllocationCounter::Works()) GTEST_SKIP() << "the sanitizers' allocator cannot be counted";
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    DelayFunction& hub = *DelayFunction::i();
    const Ref<SceneObject> owner = &world.CreateObject("owner");
    int calls = 0;
    float sum = 0;
    const Hub::VoidDelegate count = [&calls] { ++calls; };
    const Hub::FloatDelegate add = [&sum](float value) { sum += value; };

    Hub::Static_RunFunctionLoop(count, owner, 0.05f, 0);
    Hub::Static_RunFunctionLoopCallBack([&calls] { ++calls; }, owner, 100000, 0.1f, 0, count);
    Hub::Static_RunFunctionLoopCallBackIndex([&calls](int) { ++calls; }, owner, 100000, 0.1f, 0, count, true);
    Hub::Static_RunFunctionLoopUpdate([&calls] { ++calls; }, owner);
    Hub::Static_RunFunctionForSecondsUnscaledTime([&calls] { ++calls; }, owner, 1e6f);
    Hub::Static_RunFunctionInfiniteDelay([&calls] { ++calls; }, owner, 1e6f);
    Hub::static_ProgressFunction(
        add, count, owner, 0, 1, 0.5f, 0, [](float x) { return x * x; }, true);
    Hub::static_DeltaFunction([&sum](float value) { sum += value; }, count, owner, 0.5f, 0, {}, true, true);
    // Each pass makes a callback of its own, so these are twenty separate runs and not one run
    // restarted. At 1e6 s none of them ends while allocations are counted.
    for (int i = 0; i < 20; ++i) {
        Hub::static_ProgressFunction([&sum](float value) { sum += value; }, count, owner, 0, 1, 1e6f);
    }
    engine.Run(5);

    FrameTimes& times = engine.Get().MutableTimes();
    const int callsBefore = calls;
    const float sumBefore = sum;
    // Starting at -1 keeps the check for 0 from passing without a measurement.
    long allocations = -1;
    {
        const AllocationCounter counter;
        for (int frame = 0; frame < 2000; ++frame) {
            times.deltaTime = times.unscaledDeltaTime = 1.0f / 60;
            times.time += times.deltaTime;
            times.unscaledTime += times.unscaledDeltaTime;
            hub.OnUpdate();
        }
        allocations = counter.Count();
    }
    // The checks stand outside the counter's scope, so their own allocations cannot matter. 2000
    // frames of 1/60 s are about 33 s, room for some 1330 calls from the 0.05 s loop and the two
    // 0.1 s loops together; passing 3000 also takes the entry that runs by the frame.
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(calls - callsBefore, 3000) << "the entries did run";
    EXPECT_GT(sum, sumBefore);
}

}  // namespace
}  // namespace velmora
