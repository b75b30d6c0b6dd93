/*
 * Runs the effect objects and the particle and transform scripts through simulated time and checks
 * what they leave behind. SetUp registers the skeleton and the templates that the Create calls
 * instantiate under a common parent. Lifetimes are then followed by stepping the engine to just
 * before and just after an expected end, with Ref handles telling whether an object still exists.
 * Scripts that act on other components are judged by the emitter values or transforms they
 * produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/effects/effect_objects.h"
#include "core/effects/particle_scripts.h"
#include "core/effects/transform_scripts.h"
#include "core/events/message_dispatcher.h"
#include "core/log/my_debug.h"
#include "core/timing/delay_function.h"
#include "engine/animation/animation_module.h"
#include "engine/effects/effects_module.h"
#include "engine/graphics/scene_graphics.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

// The opening takes 0.5 seconds and the idle 1 second; the chest tests choose their delays and
// running times against these lengths.
constexpr const char* kChest = R"(
name: Chest
bones:
  - {name: root}
animations:
  open: {duration: 0.5}
  openIdle: {duration: 1}
)";

class EffectsTest : public SceneContentTest {
protected:
    void SetUp() override {
        engine.Get().AddModule(std::make_unique<AnimationModule>());
        DelayFunction::i();
        // The chest templates refer to this skeleton by the name Chest, so it has to be registered
        // before one of them is instantiated.
        Skeletons::Add(
            std::make_shared<const SkeletonData>(ReadSkeletonData(DataNode::Parse(kChest, "Chest.yaml"))));
        // The three templates differ only in the script type appended at the end. The indentation
        // in the appended text is significant YAML: it makes skeletonGraphic a field of that last
        // component.
        for (const char* name : {"SpineBlueBox", "SpineGoldBox", "SpineFangkuaibaoxiang"}) {
            AddTemplate(name, std::string(R"(
components:
  - type: CanvasGroup
  - type: SkeletonPlayer
    skeleton: Chest
  - type: )") + name + "\n    skeletonGraphic: .\n");
        }
        AddTemplate("jiao_caidai4", "components: [{type: CanvasGroup}, {type: jiao_caidai4}]\n");
        AddTemplate("bubbleFX", "components: [{type: clearFX}]\n");
        AddTemplate("ItemRecieveFX", "components: [{type: ItemRecieveFX}]\n");
    }
    // A frame of 0.125 seconds is exact in binary, so sums of frames carry no rounding error into
    // the lifetime checks.
    void Frames(int count) { engine.Run(count, 0.125); }

    SceneObject& parent = world.CreateObject("parent");
};

TEST_F(EffectsTest, TimedEffectsEndThemselves) {
    ItemRecieveFX* atOnce = ItemRecieveFX::Create(&parent, "ItemRecieveFX");
    ItemRecieveFX* later = ItemRecieveFX::Create(&parent, "ItemRecieveFX");
    ItemRecieveFX* staying = ItemRecieveFX::Create(&parent, "ItemRecieveFX");
    clearFX* bubble = clearFX::Create(&parent);
    EXPECT_EQ(clearFX::i.Get(), bubble);
    // The raw pointers dangle once their effects end, so survival is read from these handles,
    // which turn false.
    const Ref<ItemRecieveFX> refs[] = {atOnce, later, staying};
    const Ref<clearFX> bubbleRef(bubble);
    atOnce->SetInit({1, 2, 3}, 0);
    later->SetInit({1, 0.1f, 2}, 0.5f);
    staying->SetInit({4, 5, 6});
    bubble->SetInit({0, 0, 0});
    EXPECT_EQ(later->GetTransform().Position(), Vec3(1, 0.1f, 2));
    Frames(1);
    EXPECT_FALSE(refs[0]) << "0 ends it at once";
    EXPECT_TRUE(refs[1]);
    // Five frames make 0.625 seconds, past the 0.5 given to later, while the bubble still lives.
    // Four more make 1.125, by which time the bubble has ended without having been given a time.
    Frames(4);
    EXPECT_FALSE(refs[1]);
    EXPECT_TRUE(bubbleRef);
    Frames(4);
    EXPECT_FALSE(bubbleRef);
    Frames(40);
    EXPECT_TRUE(refs[2]) << "without a time it stays";
    EXPECT_EQ(ItemRecieveFX::Create(&parent, "nothing"), nullptr);
}

TEST_F(EffectsTest, RibbonsArePlacedAndLastFourSecondsWithTheirGroup) {
    jiao_caidai4* ribbon = jiao_caidai4::Create(&parent);
    ASSERT_NE(ribbon, nullptr);
    const Ref<jiao_caidai4> ref(ribbon);
    ribbon->SetInit({500, -300, -800}, {0, -180, 0});
    EXPECT_EQ(ribbon->GetTransform().LocalPosition(), Vec3(500, -300, -800));
    // -180 and 180 degrees are the same turn, and the angle is read back in its positive form.
    EXPECT_NEAR(ribbon->GetTransform().LocalEulerAngles().y, 180, 1e-3);
    const std::string message(jiao_caidai4::EventXxx);
    // An empty listener asks only whether the message name is known, so this passes without naming
    // the ribbon's handler.
    EXPECT_TRUE(DispathMethod::hasFun(message, {}));
    // 3.9 and then 4.1 seconds enclose the four-second life from both sides.
    engine.RunFor(3.9);
    EXPECT_TRUE(ref);
    engine.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, ChestsPlayTheirOpeningThenTheirIdleOnTheirTracks) {
    SpineBlueBox* blue = SpineBlueBox::Create(&parent);
    SpineGoldBox* gold = SpineGoldBox::Create(&parent);
    ASSERT_TRUE(blue && gold);
    // The last argument is the wait before the idle starts, not the length of the opening. At 1.2
    // seconds gold's 1.1 has passed and blue's 1.5 has not; at 1.6 both have. Gold plays both
    // clips on track 1, whereas blue opens on track 10 and idles on track 100.
    blue->SetInit2("open", "openIdle", 1.5f);
    gold->SetInit2("open", "openIdle", 1.1f);
    EXPECT_EQ(blue->GetTransform().LocalPosition(), Vec3(0, -200, 0));
    EXPECT_EQ(blue->skeletonGraphic->CurrentAnimation(10), "open");
    EXPECT_EQ(gold->skeletonGraphic->CurrentAnimation(1), "open");
    engine.RunFor(1.2);
    EXPECT_EQ(gold->skeletonGraphic->CurrentAnimation(1), "openIdle");
    EXPECT_EQ(blue->skeletonGraphic->CurrentAnimation(100), "");
    engine.RunFor(0.4);
    EXPECT_EQ(blue->skeletonGraphic->CurrentAnimation(100), "openIdle");
    // Five times the length of the idle clip, so an idle that played only once would have
    // finished.
    engine.RunFor(5);
    EXPECT_EQ(blue->skeletonGraphic->CurrentAnimation(100), "openIdle") << "it loops and stays";
    EXPECT_TRUE(Ref<SpineBlueBox>(blue));

    SpineFangkuaibaoxiang* box = SpineFangkuaibaoxiang::Create(&parent);
    const Ref<SpineFangkuaibaoxiang> boxRef(box);
    box->SetInit("open", 0.5f);
    EXPECT_EQ(box->skeletonGraphic->CurrentAnimation(1), "open");
    engine.RunFor(0.6);
    EXPECT_FALSE(boxRef);
}

TEST_F(EffectsTest, OnlyTheBlockChestClosesWithoutTheClick) {
    *MyDebug::isLog = true;  // the click's row is missing, so each click leaves its trace
    SpineBlueBox::Create(&parent)->Btn_Close();
    SpineGoldBox::Create(&parent)->Btn_Close();
    jiao_caidai4::Create(&parent)->Btn_Close();
    EXPECT_EQ(log.Count("无法找到 id = 1"), 3);
    // The log count is cumulative: staying at 3 means that this close left no trace of a click.
    SpineFangkuaibaoxiang::Create(&parent)->Btn_Close();
    EXPECT_EQ(log.Count("无法找到 id = 1"), 3);
}

TEST_F(EffectsTest, ParticleScalersScaleOnlyOnChangesAboveZero) {
    AddTemplate("Sparks", R"(
components:
  - type: ParticleSystemScaler
    ScaleX: 2
children:
  - name: A
    components:
      - type: ParticleEmitter
        startSize: 1.5
        startSpeed: 3
        gravity: [0, -1, 0]
)");
    SceneObject& sparks = world.Instantiate("Sparks");
    ParticleEmitter& emitter = *sparks.Find("A")->GetComponent<ParticleEmitter>();
    // The template gives A no ParticleScaler; this one was put there by the ParticleSystemScaler
    // on the parent.
    ParticleScaler& scaler = *sparks.Find("A")->GetComponent<ParticleScaler>();
    EXPECT_FLOAT_EQ(emitter.startSize.min, 3) << "doubled once at creation";
    EXPECT_EQ(sparks.GetComponent<ParticleSystemScaler>()->m_ParticleScaler.Get(), &scaler);
    Frames(2);
    EXPECT_FLOAT_EQ(emitter.startSize.max, 3) << "a scale set before the first frame counts as applied";
    EXPECT_FLOAT_EQ(emitter.startSpeed.min, 3);

    // Each accepted scale acts relative to the last one applied. Going from 2 to 4 doubles size 3
    // to 6, speed 3 to 6 and gravity -1 to -2. Then 0 and -1 are passed over without being
    // remembered, so the final 2 is measured against 4 and halves everything again.
    const struct {
        float scale;
        float size, speed, gravity;
    } steps[] = {{4, 6, 6, -2}, {0, 6, 6, -2}, {-1, 6, 6, -2}, {2, 3, 3, -1}};
    for (const auto& step : steps) {
        scaler.particleScale = step.scale;
        Frames(2);
        EXPECT_FLOAT_EQ(emitter.startSize.min, step.size) << step.scale;
        EXPECT_FLOAT_EQ(emitter.startSpeed.max, step.speed) << step.scale;
        EXPECT_FLOAT_EQ(emitter.gravity.y, step.gravity) << step.scale;
    }
}

TEST_F(EffectsTest, ParticleSpeedsSetThePaceOfTheEmittersBelowTheObject) {
    AddTemplate("Burst", R"(
components:
  - type: ParticleSystemSetTime
    m_time: 5
  - type: ParticleSystemSpeed
children:
  - name: A
    components: [{type: ParticleEmitter}]
)");
    AddTemplate("Slow", R"(
components: [{type: ParticleSystemSpeed}]
children:
  - name: A
    components: [{type: ParticleEmitter}]
)");
    SceneObject& burst = world.Instantiate("Burst");
    const ParticleEmitter& fast = *burst.Find("A")->GetComponent<ParticleEmitter>();
    EXPECT_FLOAT_EQ(fast.playbackSpeed, 0.3f) << "the speed script ran after the fast start";
    engine.Run(1, 0.02);
    EXPECT_FLOAT_EQ(fast.playbackSpeed, 1) << "one physics step later it plays at its own pace";
    burst.SetActive(false);
    burst.SetActive(true);
    // A pace of 5 rather than 0.3 also shows that ParticleSystemSpeed does not set its own pace
    // again on enabling.
    EXPECT_FLOAT_EQ(fast.playbackSpeed, 5) << "every enabling starts it fast again";
    // Two enablings have happened by now, and the one emitter is still listed once.
    EXPECT_EQ(burst.GetComponent<ParticleSystemSetTime>()->ParticleSystemArrow.size(), 1u);

    // The pace is what the emitter plays at, not only a note beside it.
    engine.Get().AddModule(std::make_unique<EffectsModule>());
    const ParticleEmitter& slow = *world.Instantiate("Slow").Find("A")->GetComponent<ParticleEmitter>();
    const float before = slow.CycleTime();
    engine.Run(10, 0.02);
    // Ten steps of 0.02 seconds at pace 0.3 advance the cycle by 0.06 seconds; at normal pace it
    // would be 0.2.
    EXPECT_NEAR(slow.CycleTime() - before, 0.3f * 10 * 0.02f, 1e-4f);
}

TEST_F(EffectsTest, TransformScriptsSpinCounterTurnFollowAndFace) {
    SceneObject& spinner = world.CreateObject("spinner");
    spinner.AddComponent<Rotate>();
    SceneObject& target = world.CreateObject("target");
    target.GetTransform().SetLocalEulerAngles({10, 20, 30});
    target.GetTransform().SetLocalPosition({0, 7, 0});
    SceneObject& counter = world.CreateObject("counter");
    counter.AddComponent<InverseRotate>().m_target = &target;
    SceneObject& follower = world.CreateObject("follower");
    follower.GetTransform().SetLocalPosition({1, 0, 2});
    // Only the height is taken over: (1, 0, 2) beside a target at (0, 7, 0) becomes (1, 7, 2).
    follower.AddComponent<LockPosition>().m_target = &target;
    SceneObject& eye = world.CreateObject("eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<SceneCamera>();
    // The camera is above as well as behind, so a face that turned fully towards it would tilt;
    // the checks below require the tilt to stay 0.
    eye.GetTransform().SetPosition({0, 5, -10});
    SceneObject& face = world.CreateObject("face");
    auto& facing = face.AddComponent<LookatCamera>();

    // At 100 degrees a second, a quarter of a second gives the 25 degrees expected of the spinner.
    engine.Run(1, 0.25);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().y, 25, 1e-3) << "100 degrees a second";
    // Built from negated angles, which for a turn about several axes is not the inverse
    // quaternion. A quaternion and its negative describe the same rotation, hence the absolute
    // value of the dot product.
    const Quat undone = FromEuler(-Vec3(10, 20, 30));
    EXPECT_NEAR(std::abs(glm::dot(counter.GetTransform().LocalRotation(), undone)), 1, 1e-5);
    EXPECT_EQ(follower.GetTransform().LocalPosition(), Vec3(1, 7, 2));
    EXPECT_EQ(facing.Tmp.x, 0) << "upright";
    EXPECT_NEAR(face.GetTransform().EulerAngles().x, 0, 1e-3);
    // Its forward axis points away from the camera, in the ground plane.
    const Vec3 forward = face.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 0, 1e-4);
    EXPECT_GT(forward.z, 0.99f);
}

}  // namespace
}  // namespace velmora
