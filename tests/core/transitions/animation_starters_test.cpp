/*
 * Tests the components that start a scale, turn or move animation on their own object once it is
 * instantiated. Each test writes the components as template text, instantiates it and reads the
 * transform after a number of frames. The end event is bound by name to a listener on the same
 * object, which records the frame it came in. Component types have to be registered before a
 * template names them, which SetUp does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timing/delay_function.h"
#include "core/transitions/animation_starters.h"
#include "engine/base/data_node.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Listener : public Component {
public:
    std::vector<int64_t> done;
    void Done() { done.push_back(Time::FrameCount()); }
    // Gives the method the name by which the template's event finds it.
    static void Describe(TypeBuilder<Listener>& type) { type.Handler("Done", &Listener::Done); }
};

// Starters built from templates; frames last 1/8 s.
class StarterTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTransitionComponents();
        RegisterComponent<Listener>("StarterListener");
    }
    void Frames(int count) { engine.Run(count, 0.125); }
    // The text goes under a "components:" key, so each entry needs its two spaces of indent. The
    // template name is reused, and the latest text is the one instantiated.
    SceneObject& Make(const std::string& components) {
        world.AddTemplate("Starter", DataNode::Parse("components:\n" + components, "Starter.yaml"));
        return world.Instantiate("Starter");
    }

    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    DelayFunction& hub = *DelayFunction::i();
};

// The delay is waited twice: once before the animation is made and once more by the animation.
TEST_F(StarterTest, AScaleStarterBeginsTwiceItsDelayAfterItsFirstFrameAndThenCallsItsEvent) {
    // One second is eight frames. Without a delay the scale first rises in frame 2 and arrives in
    // frame 9; a delay of 0.5 s is four frames, and waiting it twice moves both by eight, to 10
    // and 17.
    struct Case {
        const char* delay;
        int firstGrowth;  // the frame, counted from the first, in which the scale first rises
        int64_t end;
    } const cases[] = {{"0", 2, 9}, {"0.5", 10, 17}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.delay);
        SceneObject& object = Make(std::string("  - type: StarterListener\n"
                                               "  - type: CreateAniScale\n"
                                               "    start: 1\n    end: 2\n    dur: 1\n    delay: ") +
                                   one.delay + "\n    FinsihFun: [{target: ., handler: Done}]\n");
        const int64_t first = Time::FrameCount() + 1;
        int grew = 0;
        // The limit of 20 frames keeps a starter that does nothing from hanging the test; grew
        // then stays 0 and the check below fails.
        for (int frame = 0; frame < 20 && !grew; ++frame) {
            Frames(1);
            if (object.GetTransform().LocalScale().x > 1)
                grew = static_cast<int>(Time::FrameCount() - first + 1);
        }
        EXPECT_EQ(grew, one.firstGrowth);
        Frames(12);
        EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(2, 2, 2));
        // Case frames count from 1 at the first frame, the listener's are absolute, hence first -
        // 1.
        EXPECT_THAT(object.GetComponent<Listener>()->done, ElementsAre(first - 1 + one.end));
        world.Destroy(object);
        Frames(1);
    }
}

TEST_F(StarterTest, TurnMoveAndStretchStartersWithACurveAndALoop) {
    SceneObject& object = Make(
        "  - type: CreateAniLocalRat\n    start: [0, 0, 90]\n    dur: 0.5\n"
        "  - type: CreateAniOffect\n    start: [8, 0, 0]\n    dur: 0.5\n    loop: true\n    unIgnoreTime: "
        "true\n"
        "  - type: CreateAniScaleY\n    start: 1\n    end: 3\n    dur: 0.5\n    curve: [[0, 0], [1, 0.5]]\n");
    // The values for x and z differ from each other and from 1, so a starter that wrote more than
    // y would show. The curve ends at 0.5, so y stops at 1 + 0.5 * (3 - 1) = 2.
    object.GetTransform().SetLocalScale({4, 1, 5});
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(object.GetTransform().LocalEulerAngles(), Vec3(0, 0, 0)) << "scaled: stands still";
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(8, 0, 0)) << "unscaled: the whole stretch";
    Frames(1);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(0, 0, 0)) << "looping: back at its start";
    Time::SetTimeScale(1);
    Frames(6);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(4, 2, 5)) << "x and z kept, the curve ends at half";
}

TEST_F(StarterTest, AStarterWhoseObjectGoesDuringItsWaitStartsNothing) {
    SceneObject& object = Make("  - type: CreateAniScale\n    delay: 0.5\n");
    // Two frames are 0.25 s, half of the wait; the twelve after the destruction go well past its
    // end.
    Frames(2);
    world.Destroy(object);
    Frames(12);
    EXPECT_TRUE(log.TakeFailures().empty());
}

}  // namespace
}  // namespace velmora
