/*
 * Checks MyBehaviour's hook order and the lookup and on-demand creation of Singleton against a
 * running TestEngine. Probe's hooks write their names into the shared journal, which SetUp empties
 * so that no entry carries over between tests. The singleton tests judge by object names and by
 * the lines LogCapture caught.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/component/singleton.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

std::vector<std::string> journal;

class Probe : public MyBehaviour {
public:
    void OnAwake() override { journal.push_back("OnAwake"); }
    void RegistEvent() override { journal.push_back("RegistEvent"); }
    void OnStart() override { journal.push_back("OnStart"); }
    void OnInit() override { journal.push_back("OnInit"); }
    void RemoveEvent() override { journal.push_back("RemoveEvent"); }
    void Destroy() override { journal.push_back("Destroy"); }
};

class Solo : public Singleton<Solo> {};

class ComponentBaseTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
};

TEST_F(ComponentBaseTest, HooksRunInTheirFixedOrderAndTheCallbackOnceBetweenRemoveAndDestroy) {
    auto& probe = world.CreateObject("probe").AddComponent<Probe>();
    probe.DestroyCallBack = [] { journal.push_back("DestroyCallBack"); };
    engine.Run();
    // The teardown hooks are only expected in the journal after the Run that follows this call.
    world.Destroy(probe.Object());
    engine.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"OnAwake", "RegistEvent", "OnStart", "OnInit", "RemoveEvent",
                                                 "DestroyCallBack", "Destroy"}));
}

TEST_F(ComponentBaseTest, SingletonIsMadeOnDemandOnceAndKeptAcrossLoads) {
    Solo* made = Singleton<Solo>::i();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "(singleton) Solo");
    EXPECT_TRUE(made->Object().KeptAcrossLoads());
    EXPECT_EQ(Singleton<Solo>::Instance(), made);
    EXPECT_EQ(log.Count("[Singleton]"), 0);
    world.Destroy(made->Object());
    engine.Run();
    // The old pointer must not be used after the destruction, and a new object could even reuse
    // its address, so the check is against null and not against made.
    EXPECT_NE(Singleton<Solo>::i(), nullptr) << "after its destruction the next access makes one anew";
}

TEST_F(ComponentBaseTest, SingletonFindsPlacedOnesAndComplainsAboutTwo) {
    // Inactive before the component is added, so that Solo's creation step waits for
    // SetActive(true) below.
    world.CreateObject("first").SetActive(false);
    world.Roots().back()->AddComponent<Solo>();
    Singleton<Solo>::_instance = nullptr;  // the placed one has not run its creation step
    world.Roots().back()->SetActive(true);
    // Activation may have filled the static pointer; clearing it again forces i() to search the
    // world.
    Singleton<Solo>::_instance = nullptr;
    EXPECT_EQ(Singleton<Solo>::i()->Object().Name(), "first");
    EXPECT_EQ(log.Count("[Singleton] Using instance already created: first"), 1);
    world.CreateObject("second").AddComponent<Solo>();
    Singleton<Solo>::_instance = nullptr;
    EXPECT_EQ(Singleton<Solo>::i()->Object().Name(), "first");
    EXPECT_EQ(log.Count("there should never be more than 1 singleton"), 1);
}

}  // namespace
}  // namespace velmora
