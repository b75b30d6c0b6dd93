/*
 * Checks when component hooks run and how objects end: activation, destruction now or later,
 * failing hooks, reparenting and scene loads. Recorder writes its hooks to a shared journal, and
 * the tests act on the world, run frames and compare the entries. Several tests clear or read the
 * journal between steps, so a new hook call or frame changes what they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Entries read label, dot, hook, as in "r.update". It lives outside the fixture, so it carries
// over from one test to the next until SetUp clears it.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    bool destroySelfInUpdate = false;

    void OnCreated() override { journal.push_back(label + ".created"); }
    void OnEnabled() override { journal.push_back(label + ".enabled"); }
    void OnDisabled() override { journal.push_back(label + ".disabled"); }
    void OnFirstFrame() override { journal.push_back(label + ".first"); }
    void OnFixedUpdate() override { journal.push_back(label + ".fixed"); }
    void OnUpdate() override {
        journal.push_back(label + ".update");
        if (destroySelfInUpdate) {
            // Destroying twice is deliberate: the second call must not run the hooks again. The
            // code after it still uses the component, which is dead by then but not yet freed.
            Object().GetWorld().Destroy(*this);
            Object().GetWorld().Destroy(*this);
            journal.push_back(label + (IsAlive() ? ".alive" : ".dead"));
        }
    }
    void OnDestroyed() override { journal.push_back(label + ".destroyed"); }
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // The order of these members matters. world is taken from engine, so engine comes first, and
    // log is declared before both so that it outlasts the engine's shutdown.
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
};

TEST_F(SceneTest, HooksRunInOrderAndFirstFrameComesBeforeFixedStep) {
    auto& recorder = world.CreateObject("a").AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.created", "r.enabled"}));
    journal.clear();
    // A frame of 0.02 is long enough for one fixed step. The 0.001 frame further down brings none,
    // so no "r.fixed" appears there.
    engine.Run(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.first", "r.fixed", "r.update"}));
    journal.clear();
    world.Destroy(recorder.Object());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the frame's end";
    engine.Run(1, 0.001);
    // The component still gets its update in the frame that ends it, and "r.first" does not come a
    // second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.update", "r.disabled", "r.destroyed"}));
}

TEST_F(SceneTest, InactiveObjectsWaitForTheirFirstActivation) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    engine.Run();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    // Even OnCreated was held back while the parent was inactive; both hooks run within SetActive,
    // without another frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.created", "r.enabled"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "r.disabled");
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Only the parent was switched off, so the child keeps its own flag and will come back with
    // the parent.
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(SceneTest, ComponentDestroyedFromItsOwnHookIsDeadAtOnceAndHooksRunOnce) {
    auto& recorder = world.CreateObject("a").AddComponent<Recorder>();
    recorder.destroySelfInUpdate = true;
    const Ref<Recorder> ref = &recorder;
    engine.Run();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->label, DeadReferenceError);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.destroyed"), 1);
    // "r.dead" is written right after the Destroy calls, so with it last, "r.destroyed" must have
    // come during them. A destroyed object, by contrast, runs its hooks at the frame's end.
    EXPECT_EQ(journal.back(), "r.dead");
    engine.Run();
    EXPECT_EQ(world.Find("a")->Components().size(), 0u);
}

TEST_F(SceneTest, RefsAndDelegatesOutliveTheirTargetsSafely) {
    SceneObject& object = world.CreateObject("a");
    const Ref<Recorder> recorder = &object.AddComponent<Recorder>();
    const Ref<SceneObject> objectRef = &object;
    int calls = 0;
    struct Counter : Component {
        // Points at the test's own counter, which can still be read once the component is gone.
        int* calls = nullptr;
        void Count() { ++*calls; }
    };
    auto& counter = object.AddComponent<Counter>();
    counter.calls = &calls;
    const Delegate<void()> bound(&counter, &Counter::Count);
    EXPECT_EQ(bound, Delegate<void()>(&counter, &Counter::Count)) << "made afresh, it is equal";
    const auto lambda = Delegate<void()>([] {});
    EXPECT_EQ(lambda, Delegate<void()>(lambda));
    // Bound delegates compare by target and method, but a lambda equals only its own copies, even
    // if another has the same body.
    EXPECT_NE(lambda, Delegate<void()>([] {}));
    bound();
    EXPECT_EQ(calls, 1);
    world.Destroy(object);
    engine.Run();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorder) << "components go with their object";
    bound();
    EXPECT_EQ(calls, 1) << "a delegate whose target is gone is not called";
}

TEST_F(SceneTest, HookFailuresAreLoggedWithThePathAndTheFrameGoesOn) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("broken"); }
    };
    SceneObject& parent = world.CreateObject("Parent");
    world.CreateObject("Child", &parent).AddComponent<Thrower>();
    // Created after the thrower, so its update shows that the frame went on past the failure.
    world.CreateObject("b").AddComponent<Recorder>();
    engine.Run();
    const auto failures = log.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Parent/Child"), std::string::npos);
    EXPECT_NE(failures[0].find("broken"), std::string::npos);
    EXPECT_EQ(journal.back(), "r.update");
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacementAndAppendsLast) {
    SceneObject& a = world.CreateObject("a");
    a.GetTransform().SetLocalPosition({1, 2, 3});
    a.GetTransform().SetLocalScale({2, 2, 2});
    a.GetTransform().SetLocalEulerAngles({0, 90, 0});
    SceneObject& first = world.CreateObject("first", &a);
    SceneObject& b = world.CreateObject("b");
    b.GetTransform().SetPosition({5, 0, 0});
    b.SetParent(&a);
    EXPECT_EQ(b.SiblingIndex(), 1);
    const Vec3 world_position = b.GetTransform().Position();
    EXPECT_NEAR(world_position.x, 5, 1e-4);
    EXPECT_NEAR(world_position.y, 0, 1e-4);
    EXPECT_NEAR(world_position.z, 0, 1e-4);
    // The parent's scale is 2, so keeping a world scale of 1 means the child's local scale was
    // halved.
    EXPECT_NEAR(b.GetTransform().LossyScale().x, 1, 1e-4);
    // Moving the parent by -1 in x takes the child from 5 to 4. The local offset from SetParent
    // already allows for the parent's turn and scale.
    a.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(b.GetTransform().Position().x, 4, 1e-4) << "children follow a moved parent";
    EXPECT_EQ(a.Find("first"), &first);
    const Vec3 euler = a.GetTransform().EulerAngles();
    EXPECT_NEAR(euler.y, 90, 1e-3);
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveASceneLoad) {
    world.AddTemplate("Next", DataNode::Parse("objects:\n  - name: Placed\n", "Next.yaml"));
    SceneObject& kept = world.CreateObject("kept");
    world.KeepAcrossLoads(kept);
    // Carries a Recorder so that the journal shows its hooks ran on unloading, not just that the
    // object went missing.
    world.CreateObject("dropped").AddComponent<Recorder>();
    world.LoadScene("Next");
    engine.Run();
    EXPECT_NE(world.Find("kept"), nullptr);
    EXPECT_EQ(world.Find("dropped"), nullptr);
    EXPECT_NE(world.Find("Placed"), nullptr);
    EXPECT_EQ(world.SceneName(), "Next");
    EXPECT_EQ(journal.back(), "r.destroyed");
}

TEST_F(SceneTest, DelayedDestructionFollowsScaledTime) {
    SceneObject& object = world.CreateObject("a");
    world.Destroy(object, 0.5f);
    // At scale 0 a whole second passes without using up any of the 0.5 delay; at scale 1, 0.6 is
    // enough. The scale is set through a static call, so the test leaves it at 1.
    Time::SetTimeScale(0);
    engine.RunFor(1);
    EXPECT_NE(world.Find("a"), nullptr);
    Time::SetTimeScale(1);
    engine.RunFor(0.6);
    EXPECT_EQ(world.Find("a"), nullptr);
}

}  // namespace
}  // namespace velmora
