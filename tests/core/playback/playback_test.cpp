/*
 * Runs clip sequences and skeleton animations on a test engine and checks them frame by frame. The
 * shared fixture adds the animation module, creates the delay hub and fills the catalogues of
 * clips and skeletons, which playback reads by name. A test starts playback on an object, advances
 * time with Frames or engine.Run, and then reads the player, the calls counter or the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/message_dispatcher.h"
#include "core/log/my_debug.h"
#include "core/playback/clip_sequences.h"
#include "core/playback/skeleton_playback.h"
#include "core/timing/delay_function.h"
#include "engine/animation/animation_module.h"
#include "engine/ui/widgets.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

// Animations by index: 0 "idle" (1 s), 1 "wave" (0.5 s), 2 "pop" (0.25 s, with an event).
constexpr const char* kBox = R"(
name: Box
bones:
  - {name: root}
animations:
  idle: {duration: 1}
  wave: {duration: 0.5}
  pop:
    duration: 0.25
    events: [{time: 0.125, name: ding}]
)";

class PlaybackTest : public SceneContentTest {
protected:
    void SetUp() override {
        engine.Get().AddModule(std::make_unique<AnimationModule>());
        DelayFunction::i();
        AddClip("first", 0.5f);
        AddClip("second", 0.25f);
        skeletons["Box"] =
            std::make_shared<const SkeletonData>(ReadSkeletonData(DataNode::Parse(kBox, "Box.yaml")));
    }
    void AddClip(const std::string& name, float length) {
        auto clip = std::make_shared<AnimationClip>();
        // Unlike the key, so that a test can tell when playback has renamed the shared clip.
        clip->name = "catalogue name";
        clip->length = length;
        animations[name] = clip;
    }
    // Steps of 0.125 s divide the clip lengths exactly: "first" at 0.5 s takes 4 frames, "second"
    // at 0.25 s takes 2.
    void Frames(int count) { engine.Run(count, 0.125); }

    int calls = 0;
    SceneObject& target = world.CreateObject("target");
};

TEST_F(PlaybackTest, AClipSequenceStepsOneClipLengthAtATime) {
    Delegate<void()> done = [this] { ++calls; };
    MyAnimation::Create(target, true, done, {"first", "second"});
    Animation& player = MyAnimation::GetAnimation(target);
    EXPECT_EQ(target.GetComponents<Animation>().size(), 1u);
    EXPECT_TRUE(player.IsPlaying("first"));
    EXPECT_EQ(animations["first"]->name, "first") << "the shared clip takes the name it was asked by";
    EXPECT_EQ(animations["first"]->wrap, WrapMode::Loop);
    // Three frames make 0.375 s, short of the 0.5 s of "first"; the fourth reaches 0.5 s and moves
    // on.
    Frames(3);
    EXPECT_TRUE(player.IsPlaying("first")) << "a looping clip plays one whole length";
    Frames(1);
    EXPECT_TRUE(player.IsPlaying("second"));
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1) << "one length of the last clip after it started";
    // One more second is four lengths of "second", so a callback per cycle would show here.
    Frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(player.IsPlaying("second")) << "the last clip goes on looping";
}

TEST_F(PlaybackTest, ASequenceOnAGoneObjectNeverCallsBack) {
    MyAnimation::Create(target, false, [this] { ++calls; }, {"first"});
    world.Destroy(target);
    Frames(10);
    EXPECT_EQ(calls, 0);
    // The player of a gone object is forgotten once another object plays.
    SceneObject& other = world.CreateObject("other");
    MyAnimation::Create(other, false, {}, {"first"});
    // dic is keyed by object id. Size 1 with the new id in it shows that the destroyed target's
    // entry is gone.
    EXPECT_EQ(MyAnimation::dic->size(), 1u);
    EXPECT_TRUE(MyAnimation::dic->contains(other.Id().Key()));
}

TEST_F(PlaybackTest, ATemplateStarterPlaysAfterItsDelayAndCallsItsHandlers) {
    AddTemplate("Starter", R"(
components:
  - type: PlayAnimation
    Ani: [second]
    delay: 0.25
)");
    SceneObject& starter = world.Instantiate("Starter");
    starter.GetComponent<PlayAnimation>()->FinsihFun.push_back([this] { ++calls; });
    Frames(1);
    EXPECT_EQ(starter.GetComponent<Animation>(), nullptr) << "waits for its delay";
    // Three frames in all make 0.375 s, past the 0.25 s delay; two more make 0.625 s, enough for
    // the 0.25 s clip to end.
    Frames(2);
    ASSERT_NE(starter.GetComponent<Animation>(), nullptr);
    EXPECT_TRUE(starter.GetComponent<Animation>()->IsPlaying("second"));
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(PlaybackTest, AGraphicWaitsHiddenThenChainsItsAnimations) {
    std::vector<std::string> completed;
    SkeletonPlayer& graphic = MySpine::Create(
        target, "Box", true, 1.5f,
        [&](SkeletonPlayer* done) { completed.emplace_back(done->CurrentAnimation(1)); }, [this] { ++calls; },
        std::vector<int>{2, 1});
    SceneObject& object = graphic.Object();
    EXPECT_EQ(object.Name(), "MySpine");
    EXPECT_EQ(object.Parent(), &target);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden until 4 physics steps have passed";
    EXPECT_EQ(graphic.GetTransform().LocalScale(), Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(graphic.CurrentAnimation(1), "pop") << "set while still hidden";
    ASSERT_NE(object.GetComponent<Button>(), nullptr);
    object.GetComponent<Button>()->onClick.front()();
    EXPECT_EQ(calls, 1);

    engine.Run(4, 0.02);
    EXPECT_TRUE(object.ActiveSelf());
    Frames(2);
    EXPECT_EQ(graphic.CurrentAnimation(1), "wave") << "the first plays once, then the next starts";
    EXPECT_TRUE(completed.empty()) << "only the last animation calls back";
    // 1.5 s hold three cycles of the 0.5 s "wave". The callback notes what track 1 plays at that
    // moment, so each cycle adds one entry.
    Frames(12);
    EXPECT_EQ(completed, (std::vector<std::string>{"wave", "wave", "wave"})) << "once each cycle";
}

TEST_F(PlaybackTest, AnIndexBeyondTheAnimationsLogsAndSetsNothing) {
    SkeletonPlayer& graphic = MySpine::Create(target, "Box");
    // The skeleton has animations 0 to 2, so 3 is the first index out of range. PlayIndex answers
    // false and the completion callback is never called.
    EXPECT_FALSE(MySpine::PlayIndex(graphic, 3, false, [this](SkeletonPlayer*) { ++calls; }));
    EXPECT_EQ(log.Count("<b><color=yellow>spine索引超范围</color></b>"), 1);
    EXPECT_EQ(graphic.CurrentAnimation(1), "");
    engine.Run(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(PlaybackTest, EventsOfPlayedAnimationsSoundThroughEveryListener) {
    *MyDebug::isLog = true;  // an id without a row leaves a trace, which shows the sound was asked for
    const auto listen = [this](std::vector<std::string> names, std::vector<int> ids) {
        SceneObject& object = world.CreateObject("listener");
        // Inactive while it is set up, so the component first becomes active with both lists
        // filled.
        object.SetActive(false);
        auto& sound = object.AddComponent<SpineEventSound>();
        sound._event = std::move(names);
        sound._id = std::move(ids);
        object.SetActive(true);
    };
    // Names and ids pair up by position: ding goes with 7, while dong has no id. The second
    // listener maps ding to 8, so one event must reach both.
    listen({"ding", "dong"}, {7});
    listen({"ding"}, {8});
    SkeletonPlayer& graphic = MySpine::Create(target, "Box", false, 1, nullptr, nullptr, 2);
    engine.Run(4, 0.02);
    // "pop" fires ding at 0.125 s and ends at 0.25 s; 0.375 s covers both, and without looping the
    // event comes once.
    Frames(3);
    EXPECT_EQ(log.Count("Spine事件 = <color=#00FF00>ding"), 1);
    EXPECT_EQ(log.Count("无法找到 id = 7"), 1);
    EXPECT_EQ(log.Count("无法找到 id = 8"), 1);
    DispathMethod::dispathEvent(SpineEventSound::EventSound, std::string("dong"));
    EXPECT_EQ(log.Count("无法找到 id = 7"), 1) << "a name without an id plays nothing";
    // The same animation set directly on track 5 passes its ding moment too, yet the count stays
    // at 1.
    graphic.SetAnimation(5, "pop", false);
    Frames(3);
    EXPECT_EQ(log.Count("Spine事件"), 1) << "only what PlayIndex started is broadcast";
}

}  // namespace
}  // namespace velmora
