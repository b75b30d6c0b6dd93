/*
 * Plays small animation clips on scene objects in a test engine and checks what they leave behind:
 * positions, active flags, fired events and log messages. A clip is parsed from YAML text, added
 * to the shared clips or directly to a component, and then advanced by running the engine in fixed
 * steps. Objects made from the Walker template find their clip by name when they are instantiated,
 * so the clip has to be added before that. The step lengths are exact binary fractions, which lets
 * a run end precisely on an event or key time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Stands in for a game component that reacts to clip events. The event name in the clip, Tick, is
// matched to the handler name given in Describe, so the two strings must stay the same.
class TickCounter : public Component {
public:
    int ticks = 0;
    static void Describe(TypeBuilder<TickCounter>& type) { type.Handler("Tick", &TickCounter::Tick); }
    void Tick() { ++ticks; }
};

// Builds a one-second clip whose x follows 10 * time, because both slopes equal the chord, 10 / 1.
// Lamp's active curve stays at 1 until 0.5 s and is down to 0 from 0.51 s on, and Tick sits at
// 0.25 s. The expected numbers in the tests derive from these keys.
std::shared_ptr<const AnimationClip> Clip(const std::string& wrap, const std::string& name = "Move") {
    return std::make_shared<const AnimationClip>(ReadAnimationClip(DataNode::Parse(R"(
name: )" + name + R"(
wrap: )" + wrap + R"(
curves:
  - {property: position.x, keys: [[0, 0, 10, 10], [1, 10, 10, 10]]}
  - {path: Lamp, property: active, keys: [[0, 1], [0.5, 1], [0.51, 0], [1, 0]]}
events:
  - {time: 0.25, name: Tick}
)",
                                                                                   name + ".yaml")));
}

class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Get().AddModule(std::make_unique<AnimationModule>());
        RegisterAnimationComponents();
        RegisterComponent<TickCounter>("TickCounter");
        // Walker names the clip Move without supplying it; a test that instantiates Walker adds
        // that clip first.
        world.AddTemplate("Walker", DataNode::Parse(R"(
components:
  - type: TickCounter
  - type: Animation
    clips: [Move]
children:
  - name: Lamp
)",
                                                    "Walker.yaml"));
    }

    LogCapture log;
    TestEngine engine;
    // Bound from engine, so it must stay declared below it: members are initialised in declaration
    // order.
    World& world = engine.GetWorld();
};

TEST_F(AnimationTest, LoopingAndSingleClipsMoveToggleAndFireOncePerPass) {
    struct Case {
        std::string wrap;
        float x;
        bool lampOn;
        int ticks;
        bool playing;
    };
    // State after 1.25 s. Loop is 0.25 s into its second pass: x is 2.5, the lamp is lit again and
    // Tick has fired at 0.25 and 1.25. Once holds the end at x 10. Ping-pong is running back at
    // 0.75 s, so x is 7.5, the lamp is still off and the event at 0.25 has not been reached again.
    const std::vector<Case> cases = {
        {"loop", 2.5f, true, 2, true},
        {"once", 10, false, 1, false},
        {"pingPong", 7.5f, false, 1, true},
    };
    for (const Case& c : cases) {
        // Each round adds its clip under the same name, Move, and the new walker has to play the
        // latest one.
        AnimationClips::Add(Clip(c.wrap));
        SceneObject& walker = world.Instantiate("Walker");
        auto& animation = *walker.GetComponent<Animation>();
        int heard = 0;
        animation.SetEventListener([&heard](const std::string& name) { heard += name == "Tick"; });
        ASSERT_TRUE(animation.IsPlaying()) << "plays automatically";
        EXPECT_FLOAT_EQ(animation.ClipLength("Move"), 1);

        // All three wraps are still on their first forward pass here, past the 0.51 s key, so one
        // expectation fits them all.
        engine.Run(6, 0.125);  // 0.75 s
        EXPECT_FALSE(walker.Find("Lamp")->ActiveSelf()) << c.wrap;
        engine.Run(4, 0.125);  // 1.25 s
        EXPECT_NEAR(walker.GetTransform().LocalPosition().x, c.x, 1e-4f) << c.wrap;
        EXPECT_EQ(walker.Find("Lamp")->ActiveSelf(), c.lampOn) << c.wrap;
        EXPECT_EQ(walker.GetComponent<TickCounter>()->ticks, c.ticks) << c.wrap;
        EXPECT_EQ(heard, c.ticks) << c.wrap;
        EXPECT_EQ(animation.IsPlaying(), c.playing) << c.wrap;
        world.Destroy(walker);
        engine.Run();
    }
}

TEST_F(AnimationTest, ZeroTimeScaleHoldsScaledClipsButNotUnscaledOnes) {
    AnimationClips::Add(Clip("loop"));
    SceneObject& scaled = world.Instantiate("Walker");
    SceneObject& unscaled = world.Instantiate("Walker");
    unscaled.GetComponent<Animation>()->SetUnscaledTime(true);
    Time::SetTimeScale(0);
    // Four steps make 0.5 s of unscaled time: x reaches 5 and the event at 0.25 s has fired once.
    engine.Run(4, 0.125);
    EXPECT_EQ(scaled.GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(scaled.GetComponent<TickCounter>()->ticks, 0);
    EXPECT_NEAR(unscaled.GetTransform().LocalPosition().x, 5, 1e-4f);
    EXPECT_EQ(unscaled.GetComponent<TickCounter>()->ticks, 1);
    Time::SetTimeScale(1);
    // The held clip resumes from 0 and does not catch up on the 0.5 s it missed, so two steps
    // bring it to 0.25 s and x 2.5.
    engine.Run(2, 0.125);
    EXPECT_NEAR(scaled.GetTransform().LocalPosition().x, 2.5f, 1e-4f);
}

TEST_F(AnimationTest, NamedPropertiesComeFromTheRegistryAndUnknownOnesNameTheLine) {
    // Starts outside the curve's range of 0 to 1, so an animation that never calls the setter is
    // noticed.
    float alpha = -1;
    AnimatedProperties::Register("Fader.alpha", [&alpha](SceneObject&, float value) { alpha = value; });
    auto clip = std::make_shared<const AnimationClip>(ReadAnimationClip(DataNode::Parse(R"(
name: Fade
curves:
  - {property: Fader.alpha, keys: [[0, 0, 1, 1], [1, 1, 1, 1]]}
  - {property: euler.z, keys: [[0, 0, 90, 90], [1, 90, 90, 90]]}
)",
                                                                                        "Fade.yaml")));
    auto broken = std::make_shared<const AnimationClip>(ReadAnimationClip(DataNode::Parse(R"(
name: Broken
curves:
  - {property: Nothing.alpha, keys: [[0, 0]]}
)",
                                                                                          "Broken.yaml")));
    SceneObject& object = world.CreateObject("Fader");
    auto& animation = object.AddComponent<Animation>();
    animation.AddClip(clip);
    animation.AddClip(broken);
    ASSERT_TRUE(animation.Play("Fade"));
    engine.Run(2, 0.25);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 45, 1e-3f);
    try {
        animation.Play("Broken");
        ADD_FAILURE() << "an unknown property was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.yaml:4"), std::string::npos) << error.what();
    }
    // A clip name that is not known is milder than a bad property: Play returns false and logs one
    // message.
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_EQ(log.Count("no clip \"Missing\""), 1);

    world.AddTemplate("Lost",
                      DataNode::Parse("components:\n  - {type: Animation, clips: [Nowhere]}\n", "Lost.yaml"));
    // A missing clip named in a template does not throw out of Instantiate. It is logged as a
    // failure that names the object and the component.
    world.Instantiate("Lost");
    const std::vector<std::string> failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Lost:Animation: no animation clip \"Nowhere\""), std::string::npos)
        << failures[0];
}

}  // namespace
}  // namespace velmora
