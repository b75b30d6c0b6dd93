/*
 * Runs that roll a number or count down time are started here, stepped by frames of known length,
 * and judged by the text they show and the frame in which they call back. Most write to the
 * fixture's label. The gold roll has no label: it attaches to the layer root and sends its text as
 * an event, so GoldTest sets that root and registers a listener before each test and takes the
 * listener off afterwards. Expected callback frames follow from duration divided by frame length,
 * plus one frame for gold.
 */
#include <any>
#include <set>
#include <string>

#include "core/animation/counter_animations.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "engine/ui/graphics.h"
#include "tests/core/animation/ani_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The label sits on the same object the runs attach to, so tests can fetch a run with
// go.GetComponent.
class CounterTest : public AniTest {
protected:
    Label& label = go.AddComponent<Label>();
};

// Half a second is 8 frames, so the value grows by 0.625 a frame: 0.625, 1.25, 1.875, 2.5, 3.125,
// 3.75, 4.375, 5. Cut to whole numbers, that is 0, 1, 1, 2, 3, 3, 4, 5, and the set drops the
// repeats.
TEST_F(CounterTest, AnIntegerRollShowsEveryWholeNumberAndEndsOnItsEnd) {
    std::set<std::string> shown;
    AniRollInt::Create(label, 0, 5, 0.5f, 0, Noting("done"));
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        shown.insert(label.text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(label.text, "5");
    EXPECT_THAT(calls, ElementsAre("done@8"));
}

// MyUpdata is called directly, with no frame run, so the text comes from exactly the value passed
// in. Rounding down would turn -0.6 into -1, and rounding to nearest would turn 999.9 into 1,000;
// both cases rule those out.
TEST_F(CounterTest, RolledNumbersAreCutTowardZeroAndGrouped) {
    AniRollInt::Create(label, 0, 1234567, 0.25f);
    AniRollInt& roll = *go.GetComponent<AniRollInt>();
    struct Case {
        float value;
        const char* text;
    } const cases[] = {{-0.6f, "0"}, {-1.5f, "-1"}, {999.9f, "999"}, {1234567, "1,234,567"}};
    for (const Case& one : cases) {
        roll.MyUpdata(one.value);
        EXPECT_EQ(label.text, one.text) << one.value;
    }
    AniRollFloat::Create(label, 1000, 2000, 0.25f);
    go.GetComponent<AniRollFloat>()->MyUpdata(1234.5f);
    EXPECT_EQ(label.text, "1,234.50");
}

// 3661 s is 01:01:01. After one quarter second 3660.75 s are left, shown as 01:01:00; after 244
// frames, or 61 s, exactly one hour is left; after 14644 frames nothing is.
TEST_F(CounterTest, ATimeRollCountsDownOneSecondASecondToZero) {
    AniRollTime::CreateZero(label, 3661, CDFormat::HHMMSS, 0, Noting("done"));
    Frames(1, 0.25);
    EXPECT_EQ(label.text, "01:01:00");
    Frames(4 * 61 - 1, 0.25);
    EXPECT_EQ(label.text, "01:00:00");
    Frames(4 * 3600, 0.25);
    EXPECT_EQ(label.text, "00:00:00");
    EXPECT_THAT(calls, ElementsAre("done@14644"));
}

// Start and end are both 65 s, so the text depends on the form alone. Forms 1 and 2 write the same
// text here.
TEST_F(CounterTest, TheTimeFormsAndAFormOutsideThemWhichWritesNothing) {
    struct Case {
        int format;
        const char* text;
    } const cases[] = {{0, "01:05"}, {1, "00:01:05"}, {2, "00:01:05"}, {7, "unchanged"}};
    for (const Case& one : cases) {
        calls.clear();
        // The marker text is put back before each case, so a form that writes nothing can be told
        // from one that repeats the previous text.
        label.text = "unchanged";
        AniRollTime::Create(label, 65.0f, 65.0f, static_cast<CDFormat>(one.format), 0.125f, 0,
                            Noting("done"));
        Frames(2);
        EXPECT_EQ(label.text, one.text) << one.format;
        EXPECT_EQ(calls.size(), 1u) << "ends and calls back all the same";
    }
}

// The gold counter: only the last request of a frame rolls, from its own start.
class GoldTest : public CounterTest {
protected:
    void SetUp() override {
        LayerControl::newSceneObject = &layerRoot;
        DispathMethod::registerEvent("ItemUpdataGoldUpdata", listener);
    }
    // The listener captures this fixture, so it must be off the dispatcher before the fixture is
    // destroyed.
    void TearDown() override { DispathMethod::removeEvent("ItemUpdataGoldUpdata"); }

    SceneObject& layerRoot = world.CreateObject("layer root");
    std::vector<std::string> sent;
    DispathMethod::MethodDelgate listener = [this](const std::any& text) {
        // The payload must be exactly a std::string; any other type makes any_cast throw.
        sent.push_back(std::any_cast<std::string>(text));
    };
};

// The 0.25 s roll takes 4 frames but starts one frame after the request, hence frame 5. A text
// below 120 would betray the dropped request, which started from 100.
TEST_F(GoldTest, TwoChangesInOneFrameRollOnceFromTheLastStart) {
    AniRollGold::Create(100, 150, 0.25f, 0, Noting("first"));
    AniRollGold::Create(150, 120, 0.25f, 0, Noting("second"));
    Frames(8);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "120");
    for (const std::string& text : sent) {
        EXPECT_GE(std::stoi(text), 120);
        EXPECT_LE(std::stoi(text), 150);
    }
    EXPECT_THAT(calls, ElementsAre("second@5"));
    EXPECT_EQ(Count<AniRollGold>(layerRoot), 0);
}

// The second request comes after frame 3 and ends at 3 + 1 + 4 = 8. The run goes on to frame 11,
// past frame 9 where the first roll would have called back.
TEST_F(GoldTest, ANewRollReplacesTheRunningOneWithoutItsCallback) {
    AniRollGold::Create(0, 1000, 0.5f, 0, Noting("first"));
    Frames(3);
    AniRollGold::Create(1000, 2000, 0.25f, 0, Noting("second"));
    Frames(8);
    EXPECT_EQ(sent.back(), "2,000");
    EXPECT_THAT(calls, ElementsAre("second@8"));
    EXPECT_EQ(Count<AniRollGold>(layerRoot), 0);
}

TEST_F(GoldTest, WithoutTheLayerRootNothingRolls) {
    world.Destroy(layerRoot);
    // A frame passes after the destruction, so the request meets a root that is already gone.
    Frames(1);
    AniRollGold::Create(0, 10, 0.25f);
    Frames(8);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CounterTest, ACountdownShowsTheSecondsLeftAndEndsASecondAfterItsMoment) {
    AniTimeCD::Create(label, 2.0, CDFormat::MMSS, 0, Noting("done"));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 14; ++frame) {
        Frames(1, 0.25);
        shown.push_back(label.text);
    }
    // Frames of 0.25 s: the end moment is frame 8; the first update a second or more past it ends.
    EXPECT_THAT(shown, ElementsAre("00:01", "00:01", "00:01", "00:01", "00:00", "00:00", "00:00", "00:00",
                                   "00:00", "00:00", "00:00", "00:00", "00:00", "00:00"));
    EXPECT_THAT(calls, ElementsAre("done@12"));
    EXPECT_EQ(Count<AniTimeCD>(go), 0);
    EXPECT_EQ(AniTimeCD().des(), "00:00") << "a form outside the three";
}

TEST_F(CounterTest, ACountdownStandsStillAtTimeScaleZeroAndCatchesUp) {
    AniTimeCD::Create(label, 100.0, CDFormat::HHMMSS);
    Frames(1, 0.25);
    EXPECT_EQ(label.text, "00:01:39");
    Time::SetTimeScale(0);
    Frames(40, 0.25);
    EXPECT_EQ(label.text, "00:01:39");
    Time::SetTimeScale(1);
    Frames(1, 0.25);
    EXPECT_EQ(label.text, "00:01:29");
}

// One countdown is stopped through Shop and the other loses its component directly. The labels are
// then overwritten and 3 s pass, well beyond both ends, so a late write or callback would show.
TEST_F(CounterTest, AStoppedOrDestroyedCountdownLeavesNothingBehind) {
    AniTimeCD::Create(label, 0.5, CDFormat::MMSS, 0, Noting("stopped"));
    Frames(1, 0.25);
    AniBase::Shop<AniTimeCD>(go);
    SceneObject& other = world.CreateObject("other");
    Label& second = other.AddComponent<Label>();
    AniTimeCD::Create(second, 0.5, CDFormat::MMSS, 0, Noting("destroyed"));
    Frames(1, 0.25);
    world.Destroy(*other.GetComponent<AniTimeCD>());
    label.text = second.text = "kept";
    Frames(12, 0.25);
    EXPECT_EQ(label.text, "kept");
    EXPECT_EQ(second.text, "kept");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace velmora
