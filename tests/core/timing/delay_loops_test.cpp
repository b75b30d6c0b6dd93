/*
 * Pins down in which frame, and in what order, the hub runs callbacks registered through its
 * static calls. A registration files a callback with an owner, in many forms keyed by the callback
 * itself; the hub walks its registries each frame and calls what is due. The probe writes
 * name@frame into the journal, so comparing a whole journal checks timing, order and the absence
 * of stray calls at once. An entry @0 was made inside the registering call, before a frame ran,
 * and frame numbers go on when a test clears its journal. A step is 0.25 s unless Frames gets
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/log/my_debug.h"
#include "core/timing/delay_function.h"
#include "tests/core/timing/hub_fixture.h"

namespace velmora {
namespace {

using Hub = DelayFunction;

// A call runs in the first frame that ends at or after its due moment. Frame 3 ends at 0.75 s,
// between the moments 0.5 and 1.0, and so stays silent.
TEST_F(HubTest, ALoopCallsAtTheNextTickThenOnEachDueMoment) {
    Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 0.5f, 0);
    EXPECT_TRUE(journal.empty()) << "never inside the registering call";
    Frames(6);
    // Due at 0, 0.5, 1.0, 1.5; frames end at 0.25, 0.5, ...
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "tick@4", "tick@6"}));
}

TEST_F(HubTest, ALoopBehindItsScheduleCatchesUpOneCallAFrame) {
    // 1/16 s, and the 1/64 s frames below, are exact in binary, so rounding cannot push floor to
    // the wrong side of a due moment.
    constexpr float period = 0.0625f;
    int calls = 0;
    Hub::Static_RunFunctionLoop([&calls] { ++calls; }, owner, period, 0);
    Frames(2);
    EXPECT_EQ(calls, 2) << "at most one call a frame";
    for (int frame = 0; frame < 24; ++frame) {
        const int before = calls;
        Frames(1, 1.0 / 64);
        // At 0.5 s nine calls were due and two made. Small frames add a call each while a new one
        // falls due every fourth frame, so after nine of them both stand at 11. From then on min()
        // yields due, and frames between two moments make no call.
        const int due = static_cast<int>(std::floor(Time::Now() / period)) + 1;
        EXPECT_EQ(calls, std::min(before + 1, due)) << "small frame " << frame;
    }
    EXPECT_EQ(calls, static_cast<int>(std::floor(Time::Now() / period)) + 1) << "caught up";
}

TEST_F(HubTest, ACountedLoopEndsWithItsCompletionInTheFrameOfItsLastCall) {
    // After the count come the period and then the first delay. Calls are due at 0.25, 0.5 and
    // 0.75 s, the ends of frames 1 to 3.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 3, 0.25f, 0.25f, probe.EndCall());
    Frames(6);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "tick@3", "end@3"}));
}

TEST_F(HubTest, CountedLoopEdgeCases) {
    // No calls asked: only the completion, at once.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 0, 0.25f, 0, probe.EndCall());
    EXPECT_EQ(journal, (Journal{"end@0"}));
    journal.clear();
    // A period of 0 makes one call a frame.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 2, 0, 0, probe.EndCall());
    // The calls are spread over frames and not run in one burst; the third frame shows that the
    // loop has ended after two.
    Frames(3);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "end@2"}));
    journal.clear();
    // The parameter form hands its parameter to the completion.
    std::string got;
    // The parameter travels in a std::any, so it is given as a std::string; a plain literal would
    // be stored as a const char* and the any_cast would throw.
    Hub::Static_RunFunctionLoopCallBackParameter(
        probe.TickCall(), owner, 1, 0.25f, 0,
        [&got](const std::any& value) { got = std::any_cast<std::string>(value); }, std::string("done"));
    Frames(1);
    EXPECT_EQ(got, "done");
    // The overload with a float count is an endless loop.
    journal.clear();
    // The type of the third argument picks the overload. Registered at 1.0 s with period 0.5, the
    // loop is due at 1.0, 1.5 and 2.0 s, hence frames 5, 6 and 8; the completion is not called.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 99.0f, 0.5f, 0, probe.EndCall());
    Frames(4);
    EXPECT_EQ(journal, (Journal{"tick@5", "tick@6", "tick@8"}));
}

TEST_F(HubTest, SchedulingAnEqualCallbackAgainRestartsItAndTheOldCompletionNeverRuns) {
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 3, 0.25f, 0, probe.EndCall());
    Frames(1);
    // A callback made afresh from the same object and method is the same key.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 2, 0.25f, 0.5f, probe.OtherCall());
    // The new registration is made at 0.25 s, so its 0.5 s delay ends at 0.75 s, frame 3, and its
    // second call ends the loop in frame 4. The missing tick@2 shows that nothing of the old
    // schedule is left.
    Frames(5);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@3", "tick@4", "other@4"}));
}

TEST_F(HubTest, OnTheLastCallTheEntryGoesBeforeTheCompletionRuns) {
    // A re-registration made by the last call is lost...
    int ticks = 0;
    probe.onTick = [&] {
        // The key is the same callback, so this lands in the entry that is on its last call and
        // goes with it. Had it stayed, the loop would show as tick@2; the counter limits the
        // attempt to the first call.
        if (++ticks == 1) Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 0.25f, 0);
    };
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 1, 0.25f, 0, probe.EndCall());
    Frames(3);
    EXPECT_EQ(journal, (Journal{"tick@1", "end@1"}));
    // ... while one made by the completion stays.
    journal.clear();
    probe.onTick = nullptr;
    probe.onEnd = [&] {
        probe.onEnd = nullptr;
        Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 0.25f, 0);
    };
    // When the completion runs, the old entry is already out of the registry, so the loop
    // registered under the same key is a new entry, first called in the next frame.
    Hub::Static_RunFunctionLoopCallBack(probe.TickCall(), owner, 1, 0.25f, 0, probe.EndCall());
    Frames(2);
    EXPECT_EQ(journal, (Journal{"tick@4", "end@4", "tick@5"}));
}

TEST_F(HubTest, IndexedLoopsCountFromZeroAndEndInTheSameFrame) {
    // Unlike the counted loop, which spreads a period of 0 over frames, the indexed loop runs
    // through inside the registering call, completion included.
    Hub::Static_RunFunctionLoopCallBackIndex(probe.IndexCall(), owner, 3, 0, 0, probe.EndCall());
    EXPECT_EQ(journal, (Journal{"i0@0", "i1@0", "i2@0", "end@0"})) << "a period of 0: all at once";
    journal.clear();
    Hub::Static_RunFunctionLoopCallBackIndex(probe.IndexCall(), owner, 0, 0.25f, 0, probe.EndCall());
    EXPECT_EQ(journal, (Journal{"end@0"}));
    journal.clear();
    Hub::Static_RunFunctionLoopCallBackIndex(probe.IndexCall(), owner, 3, 0.25f, 0.25f, probe.EndCall());
    Frames(5);
    EXPECT_EQ(journal, (Journal{"i0@1", "i1@2", "i2@3", "end@3"}));
}

TEST_F(HubTest, PerFrameCallsCountFramesAndSurviveTheirOwnerUntilRemoved) {
    // The last argument is a number of frames, not seconds. The 50 of the next call has no effect,
    // as the callback is already registered.
    Hub::Static_RunFunctionLoopUpdate(probe.TickCall(), owner, 2);
    Hub::Static_RunFunctionLoopUpdate2(probe.TickCall(), owner, 50);  // present: kept as it is
    Frames(4);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2"}));
    EXPECT_FALSE(Hub::Static_IsRunFunctionLoopUpdate(probe.TickCall()))
        << "removed the frame after its last call";

    journal.clear();
    Hub::Static_RunFunctionLoopUpdate(probe.OtherCall(), owner);
    Frames(2);
    world.Destroy(ownerObject);
    // Frame 7 still calls, because the owner goes at the end of that frame; frame 8 is silent. The
    // entry itself stays, so the registering code has to remove it.
    Frames(2);
    EXPECT_EQ(journal, (Journal{"other@5", "other@6", "other@7"}));
    EXPECT_TRUE(Hub::Static_IsRunFunctionLoopUpdate(probe.OtherCall())) << "a gone owner only silences it";
    Hub::Static_RemoveRunFunctionLoopUpdate(probe.OtherCall());
    EXPECT_FALSE(Hub::Static_IsRunFunctionLoopUpdate(probe.OtherCall()));
}

TEST_F(HubTest, UnscaledOneShotsRunAtTimeScaleZeroAndARepeatReplacesThePendingOne) {
    Time::SetTimeScale(0);
    Hub::Static_RunFunctionForSecondsUnscaledTime(probe.TickCall(), owner, 0.5f);
    // One frame into the wait the same callback is scheduled again: 0.25 s + 0.5 s gives frame 3.
    // The first request alone would have run in frame 2.
    Frames(1);
    Hub::Static_RunFunctionForSecondsUnscaledTime(probe.TickCall(), owner, 0.5f);
    Frames(4);
    EXPECT_EQ(journal, (Journal{"tick@3"}));
    journal.clear();
    Hub::Static_RunFunctionForSecondsUnscaledTime(probe.OtherCall(), nullptr, 0);
    EXPECT_EQ(journal, (Journal{"other@5"})) << "0: at once, the owner not tested";
}

TEST_F(HubTest, AOneShotThatSchedulesItselfAgainLosesTheNewEntry) {
    // The pending entry is dropped after its callback returns, and a new one under the same key
    // goes with it, so the frames after tick@1 stay empty. The debounced form below does the same
    // after tick@4.
    probe.onTick = [&] { Hub::Static_RunFunctionForSecondsUnscaledTime(probe.TickCall(), owner, 0.25f); };
    Hub::Static_RunFunctionForSecondsUnscaledTime(probe.TickCall(), owner, 0.25f);
    Frames(3);
    probe.onTick = [&] { Hub::Static_RunFunctionInfiniteDelay(probe.TickCall(), owner, 0.25f); };
    Hub::Static_RunFunctionInfiniteDelay(probe.TickCall(), owner, 0.25f);
    Frames(3);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@4"}));
}

TEST_F(HubTest, ADebouncedOneShotFiresOnceAfterTheLastOfARunOfRequests) {
    for (int request = 0; request < 4; ++request) {
        // Requests come 0.25 s apart, less than the 0.5 s wait, so each one restarts the wait
        // before it runs out. After four of them 1.0 s has passed and nothing has fired.
        Hub::Static_RunFunctionInfiniteDelay(probe.TickCall(), owner, 0.5f);
        Frames(2, 0.125);
    }
    EXPECT_TRUE(journal.empty());
    Frames(6, 0.125);
    // The last request came at 0.75 s; 1.25 s is the end of frame 10.
    EXPECT_EQ(journal, (Journal{"tick@10"}));
}

TEST_F(HubTest, ScaledOneShotsRunEachOnTheirOwnAndOnlyWhileTheOwnerLives) {
    // These are not keyed by callback: the same one is scheduled twice and runs twice, at 0.5 s in
    // frame 2 and at 0.75 s in frame 3.
    Hub::Static_RunFunctionForSeconds(probe.TickCall(), owner, 0.5f);
    Hub::Static_RunFunctionForSeconds(probe.TickCall(), owner, 0.75f);
    Hub::Static_RunFunctionForSeconds(probe.OtherCall(), nullptr, 0);
    EXPECT_EQ(journal, (Journal{"other@0"})) << "0: at once, the owner not tested";
    Frames(4);
    EXPECT_EQ(journal, (Journal{"other@0", "tick@2", "tick@3"}));

    journal.clear();
    Hub::Static_RunFunctionForSeconds(probe.TickCall(), owner, 0.5f);
    world.Destroy(ownerObject);
    Frames(4);
    EXPECT_TRUE(journal.empty());
}

TEST_F(HubTest, AFailingScaledOneShotIsTracedAndTheHubGoesOn) {
    MyDebug::isLog = true;
    Hub::Static_RunFunctionForSeconds([] { throw std::runtime_error("gone"); }, owner, 0.25f);
    // Due in the same frame as the throwing one, so tick@1 shows that the exception does not keep
    // other one-shots from running.
    Hub::Static_RunFunctionForSeconds(probe.TickCall(), owner, 0.25f);
    Frames(1);
    EXPECT_EQ(log.Count("物体被销毁了就不在委托调用其方法了"), 1);
    EXPECT_EQ(journal, (Journal{"tick@1"}));
}

TEST_F(HubTest, ATickWalksTheRegistriesInAFixedOrderAndEachInOrderOfItsKeys) {
    const auto value = [this](const char* what) {
        return DelayFunction::FloatDelegate([this, what](float) { probe.Note(what); });
    };
    // Scheduled in the reverse of the order expected below, so the result cannot come from the
    // order of registration.
    Hub::static_DeltaFunction(value("delta"), {}, owner, 1);
    Hub::static_ProgressFunction(value("progress"), {}, owner, 0, 1, 1);
    Hub::Static_RunFunctionLoopCallBackIndex([this](int) { probe.Note("indexed"); }, owner, 1, 1, 0.25f, {});
    Hub::Static_RunFunctionInfiniteDelay(Noting("debounced"), owner, 0.25f);
    Hub::Static_RunFunctionForSecondsUnscaledTime(Noting("unscaled"), owner, 0.25f);
    Hub::Static_RunFunctionLoopUpdate(Noting("update"), owner, 1);
    const auto a = Noting("loop a");
    const auto b = Noting("loop b");
    Hub::Static_RunFunctionLoop(a, owner, 1, 0);
    Hub::Static_RunFunctionLoop(b, owner, 1, 0);
    Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 1, 0);
    Hub::Static_RunFunctionLoop(a, owner, 1, 0);  // replaced: keeps its place
    Hub::Static_RemoveRunFunctionLoop(b);
    Hub::Static_RunFunctionLoop(b, owner, 1, 0);  // removed and added: goes last
    Frames(1);
    EXPECT_EQ(journal, (Journal{"loop a@1", "tick@1", "loop b@1", "update@1", "unscaled@1", "debounced@1",
                                "indexed@1", "progress@1", "delta@1"}));
}

TEST_F(HubTest, AFailingCallbackInTheTickIsReportedOnceAndTheOthersKeepTheirTime) {
    const DelayFunction::VoidDelegate fail = [] { throw std::runtime_error("callback failed"); };
    // The same callback is filed in two registries here. A key counts within its own registry, so
    // neither entry replaces the other.
    Hub::Static_RunFunctionForSecondsUnscaledTime(fail, owner, 0.25f);
    Hub::Static_RunFunctionLoopCallBack(fail, owner, 1, 0.25f, 0, probe.EndCall());
    Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 0.25f, 0);
    Frames(3);
    // One failure per entry, though three frames ran: a throwing call counts as made, so the
    // one-shot is spent and the counted loop goes on to its completion.
    EXPECT_EQ(log.TakeFailures().size(), 2u);
    EXPECT_EQ(journal, (Journal{"end@1", "tick@1", "tick@2", "tick@3"}));
}

// Callbacks change the registries while they are walked.
TEST_F(HubTest, EntriesAddedDuringTheirOwnWalkWaitForTheNextFrame) {
    probe.onTick = [&] {
        probe.onTick = nullptr;
        Hub::Static_RunFunctionLoop(probe.OtherCall(), owner, 1, 0);
        // Goes into a registry walked later in this frame. Its 0.125 s wait is shorter than the
        // 0.25 s frame, so it runs in frame 1 already.
        Hub::Static_RunFunctionForSecondsUnscaledTime(Noting("later walk"), owner, 0.125f);
    };
    Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 1, 0);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"tick@1", "later walk@1", "other@2"}));
}

TEST_F(HubTest, ACallbackCanRemoveOrReplaceLaterEntriesAndItsOwn) {
    HubProbe& second = world.CreateObject("second").AddComponent<HubProbe>();
    second.journal = &journal;
    second.name = "second ";
    probe.onTick = [&] {
        Hub::Static_RemoveRunFunctionLoop(probe.TickCall());                 // its own entry
        Hub::Static_RunFunctionLoop(second.TickCall(), owner, 0.25f, 0.5f);  // replaces a later one
        Hub::Static_RemoveRunFunctionLoop(probe.OtherCall());                // removes a later one
    };
    Hub::Static_RunFunctionLoop(probe.TickCall(), owner, 0.25f, 0);
    Hub::Static_RunFunctionLoop(second.TickCall(), owner, 0.25f, 0);
    Hub::Static_RunFunctionLoop(probe.OtherCall(), owner, 0.25f, 0);
    // The replacement is still visited in frame 1, which takes 0.25 s off its 0.5 s delay, so it
    // calls at 0.5 s in frame 2. The other loop was due in frame 1 too, but is removed before its
    // turn.
    Frames(3);
    // The replaced entry is visited with its new delay; the removed ones are skipped.
    EXPECT_EQ(journal, (Journal{"tick@1", "second tick@2", "second tick@3"}));
}

TEST_F(HubTest, ADestroyedOwnerDropsEveryKindOfEntryWithoutCallingBack) {
    Hub::Static_RunFunctionLoop(Noting("loop"), owner, 0.25f, 0);
    Hub::Static_RunFunctionLoopCallBack(Noting("counted"), owner, 5, 0.25f, 0, Noting("counted end"));
    Hub::Static_RunFunctionLoopCallBackIndex(probe.IndexCall(), owner, 5, 0.25f, 0, Noting("indexed end"));
    Hub::Static_RunFunctionForSecondsUnscaledTime(Noting("unscaled"), owner, 1);
    Hub::Static_RunFunctionInfiniteDelay(Noting("debounced"), owner, 1);
    Hub::Static_RunFunctionForSeconds(Noting("scaled"), owner, 1);
    Hub::static_ProgressFunction(probe.ValueCall(), Noting("progress end"), owner, 0, 1, 1);
    Hub::static_DeltaFunction(Delegate<void(float)>([&](float) { probe.Note("delta"); }), Noting("delta end"),
                              owner, 1);
    Frames(1);
    const size_t before = journal.size();
    const size_t valuesBefore = probe.values.size();
    world.Destroy(ownerObject);
    // The owner is gone at the end of this frame, whose walks still see it.
    Frames(1);
    const size_t atDestruction = journal.size();
    Frames(8);
    EXPECT_GT(before, 0u);
    EXPECT_EQ(journal.size(), atDestruction);
    EXPECT_EQ(probe.values.size(), valuesBefore + 1);
    // Of the names noted here only the completions contain "end", so one search covers them all.
    for (const std::string& line : journal) EXPECT_EQ(line.find("end"), std::string::npos) << line;
}

TEST_F(HubTest, AtTimeScaleZeroOnlyTheUnscaledFormsGoOn) {
    struct Case {
        const char* name;
        // Files the given callback under one form. The indexed, progress and delta forms take it
        // as their completion, so for them a journal line means that they reached their end.
        std::function<void(const Ref<SceneObject>&, const DelayFunction::VoidDelegate&)> schedule;
        bool runs;
    };
    const Case cases[] = {
        {"loop",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionLoop(call, own, 0.25f, 0.25f);
         },
         false},
        {"counted",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionLoopCallBack(call, own, 1, 0.25f, 0.25f, {});
         },
         false},
        {"scaled one-shot",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionForSeconds(call, own, 0.25f);
         },
         false},
        {"scaled debounced",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             // The last argument selects unscaled time: false here, true in the matching case
             // further down.
             Hub::Static_RunFunctionInfiniteDelay(call, own, 0.25f, false);
         },
         false},
        {"scaled indexed",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionLoopCallBackIndex([](int) {}, own, 1, 0.25f, 0.25f, call, false);
         },
         false},
        {"scaled progress",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::static_ProgressFunction([](float) {}, call, own, 0, 1, 0.25f, 0, {}, false, false);
         },
         false},
        {"scaled delta",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::static_DeltaFunction([](float) {}, call, own, 0.25f, 0, {}, false, false);
         },
         false},
        {"unscaled one-shot",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionForSecondsUnscaledTime(call, own, 0.25f);
         },
         true},
        {"unscaled debounced",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionInfiniteDelay(call, own, 0.25f, true);
         },
         true},
        {"unscaled indexed",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::Static_RunFunctionLoopCallBackIndex([](int) {}, own, 1, 0.25f, 0.25f, call, true);
         },
         true},
        {"unscaled progress",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::static_ProgressFunction([](float) {}, call, own, 0, 1, 0.25f, 0.25f, {}, false, true);
         },
         true},
        {"unscaled delta",
         [](const Ref<SceneObject>& own, const DelayFunction::VoidDelegate& call) {
             Hub::static_DeltaFunction([](float) {}, call, own, 0.25f, 0.25f, {}, false, true);
         },
         true},
    };
    Time::SetTimeScale(0);
    for (const Case& one : cases) one.schedule(owner, Noting(one.name));
    // Four frames are 1 s of unscaled time, enough even for the cases with a 0.25 s delay and a
    // 0.25 s duration; scaled time does not move.
    Frames(4);
    for (const Case& one : cases) {
        // A prefix match, not a search: "scaled one-shot" is also part of "unscaled one-shot",
        // whose line must not count for it.
        const bool ran = std::any_of(journal.begin(), journal.end(),
                                     [&](const std::string& line) { return line.rfind(one.name, 0) == 0; });
        EXPECT_EQ(ran, one.runs) << one.name;
    }
    journal.clear();
    Time::SetTimeScale(1);
    Frames(4);
    for (const Case& one : cases) {
        if (one.runs) continue;
        const bool ran = std::any_of(journal.begin(), journal.end(),
                                     [&](const std::string& line) { return line.rfind(one.name, 0) == 0; });
        EXPECT_TRUE(ran) << one.name << " goes on once time runs again";
    }
}

TEST(HubAbsentTest, WithoutAHubOnlyTheCountedFormsCallTheirCompletion) {
    LogCapture log;
    TestEngine engine;
    Ref<SceneObject> owner = &engine.GetWorld().CreateObject("owner");
    Journal journal;
    const auto noting = [&journal](std::string what) {
        return DelayFunction::VoidDelegate([&journal, what] { journal.push_back(what); });
    };
    // Run twice, before a hub exists and after one is destroyed. Several waits are 0, which with a
    // hub present can mean a call at once, so their silence comes from the missing hub and not
    // from a wait still running.
    const auto everything = [&] {
        Hub::Static_RunFunctionLoop(noting("loop"), owner, 0.25f, 0);
        Hub::Static_RunFunctionLoopCallBack(noting("counted"), owner, 2, 0.25f, 0, noting("counted end"));
        Hub::Static_RunFunctionLoopCallBackParameter(
            noting("param"), owner, 2, 0.25f, 0,
            [&journal](const std::any&) { journal.push_back("param end"); }, {});
        Hub::Static_RunFunctionLoopCallBackIndex([&journal](int) { journal.push_back("indexed"); }, owner, 2,
                                                 0, 0, noting("indexed end"));
        Hub::Static_RunFunctionLoopUpdate(noting("update"), owner);
        Hub::Static_RunFunctionForSecondsUnscaledTime(noting("unscaled"), owner, 0);
        Hub::Static_RunFunctionForSeconds(noting("scaled"), owner, 0);
        Hub::Static_RunFunctionInfiniteDelay(noting("debounced"), owner, 0);
        Hub::Static_RunFunctionForFixed(noting("fixed"), owner, 0);
        Hub::Static_FrameFun(noting("frame"), owner);
        Hub::Static_CoolDownFun(noting("throttled"), 0);
        Hub::static_ProgressFunction([&journal](float) { journal.push_back("progress"); }, {}, owner, 0, 1,
                                     0);
        Hub::static_DeltaFunction([&journal](float) { journal.push_back("delta"); }, {}, owner, 0);
        engine.Run(4);
        EXPECT_FALSE(Hub::Static_IsRunFunctionLoopUpdate(noting("update")));
    };
    const Journal completions{"counted end", "param end", "indexed end"};
    everything();
    EXPECT_EQ(journal, completions);

    // A destroyed hub counts as absent, and its pending work is gone with it.
    DelayFunction* hub = DelayFunction::i();
    Hub::Static_RunFunctionLoop(noting("before"), owner, 0.25f, 0.25f);
    Hub::Static_RunFunctionForSeconds(noting("before"), owner, 0.25f);
    // Both entries are still pending here. No frame runs between Destroy and the next
    // registrations, so the hub counts as absent from the moment it is destroyed.
    engine.GetWorld().Destroy(*hub);
    journal.clear();
    everything();
    EXPECT_EQ(journal, completions);
}

}  // namespace
}  // namespace velmora
