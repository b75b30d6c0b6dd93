/*
 * Exercises callback chains that find their entries by name instead of comparing the bound
 * functions. A listener on a live scene object logs each call to a shared list, and the tests
 * compare that list to see which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/collections/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Shared by all tests of the fixture, so SetUp has to empty it before each one.
std::vector<std::string> calls;

class Listener : public Component {
public:
    void OnShow() { calls.push_back("OnShow"); }
    void OnHide() { calls.push_back("OnHide"); }
};

class CallbacksTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    // The order of these members matters: the listener is made in the engine's world, and both
    // chains bind to the listener.
    TestEngine engine;
    Listener& listener = engine.GetWorld().CreateObject("listener").AddComponent<Listener>();
    CallbackChain show{"OnShow", {&listener, &Listener::OnShow}};
    CallbackChain hide{"OnHide", {&listener, &Listener::OnHide}};
};

TEST_F(CallbacksTest, AFunctionIsAddedOnceByName) {
    CallbackChain action;
    Commonfun::AddAction(show, "OnShow", action);
    Commonfun::AddAction(hide, "OnHide", action);
    // Another callback under a name already present leaves the chain as it is.
    Commonfun::AddAction(hide, "OnShow", action);
    // A fresh binding of the same method is the same callback, found by its name.
    Commonfun::AddAction({"OnShow", {&listener, &Listener::OnShow}}, "OnShow", action);
    action();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShow", "OnHide"}));
}

TEST_F(CallbacksTest, RemovingTakesTheLastOccurrenceAndAnEmptiedChainIsUnset) {
    CallbackChain action;
    // The chain is show, hide, show. Taking the first show would leave hide, show, so the order of
    // the calls tells which one went.
    for (const CallbackChain* fun : {&show, &hide, &show}) action.Append(*fun);
    Commonfun::RemoveAction({"OnShow", {&listener, &Listener::OnShow}}, action);
    action();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShow", "OnHide"}));

    Commonfun::RemoveAction(show, action);
    // No show is left by now, so this call changes nothing and hide stays for the next line.
    Commonfun::RemoveAction(show, action);
    CommonFunction::RemoveAction(hide, action);
    EXPECT_FALSE(action);
    EXPECT_THROW(action(), std::bad_function_call);
    Commonfun::RemoveAction(hide, action);
    EXPECT_FALSE(action);
}

TEST_F(CallbacksTest, InvokingPicksOneChainAndSkipsUnsetOrDeadDelegates) {
    Commonfun::InvokeAction(true, show, hide);
    Commonfun::InvokeAction(false, show, hide);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShow", "OnHide"}));
    // An unset chain that gets picked throws, whereas InvokeVoidDelegate below passes over null.
    EXPECT_THROW(Commonfun::InvokeAction(false, show, nullptr), std::bad_function_call);

    calls.clear();
    Commonfun::InvokeVoidDelegate({&listener, &Listener::OnShow});
    Commonfun::InvokeVoidDelegate(nullptr);
    // The second delegate is bound to a destroyed listener and must be skipped, so OnHide is not
    // logged.
    engine.GetWorld().Destroy(listener);
    CommonFunction::InvokeVoidDelegate({&listener, &Listener::OnHide});
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShow"}));
}

}  // namespace
}  // namespace velmora
