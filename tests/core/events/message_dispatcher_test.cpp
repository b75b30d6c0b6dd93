/*
 * Pins down the contract of the static message dispatcher: listener order, changes made during a
 * dispatch, groups, failures, destroyed targets and the typed entry format. Ear components
 * register their handlers under message names, and each call they receive is appended to the
 * shared list heard as label and payload. Most tests dispatch a few numbered messages and compare
 * that list as a whole, so a missing, extra or misplaced call shows up alike. The last test leaves
 * the listeners aside and converts a map to coded entries and back to texts.
 */
#include "core/events/message_dispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/text_form.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Shared by all Ear objects, so that calls to different ears appear in one sequence; SetUp empties
// it for each test.
std::vector<std::string> heard;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets the
// types be tried in turn. The match is exact: a bare string literal would be held as const char*
// and come out as "?", so the tests pass std::string.
std::string PayloadText(const std::any& payload) {
    if (!payload.has_value()) return "none";
    if (const auto* number = std::any_cast<int>(&payload)) return TextForm(*number);
    if (const auto* text = std::any_cast<std::string>(&payload)) return *text;
    if (const auto* flag = std::any_cast<bool>(&payload)) return TextForm(*flag);
    return "?";
}

// A component with two handlers; what they do besides noting the call is set per test.
class Ear : public Component {
public:
    std::string label;
    // Runs after the call has been noted, so a handler that throws or removes itself still leaves
    // its entry in heard.
    std::function<void()> onHear;

    void Hear(const std::any& payload) {
        heard.push_back(label + ":" + PayloadText(payload));
        if (onHear) onHear();
    }
    void HearOld(const std::any& payload, const std::any& oldPayload) {
        heard.push_back(label + ":old:" + PayloadText(payload) + "," + PayloadText(oldPayload));
    }

    // Builds a new delegate on each call. Registration and removal work with such copies because
    // delegates compare equal by their target and method.
    DispathMethod::MethodDelgate Listener() { return {this, &Ear::Hear}; }
    DispathMethod::OldMethodDelgate OldListener() { return {this, &Ear::HearOld}; }
};

class DispatcherTest : public testing::Test {
protected:
    void SetUp() override { heard.clear(); }

    Ear& MakeEar(const std::string& label) {
        Ear& ear = world.CreateObject(label).AddComponent<Ear>();
        ear.label = label;
        return ear;
    }

    // Members are built in this order and destroyed in reverse: the log outlives the engine, and
    // the ears need world to be bound before MakeEar runs.
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    Ear& a = MakeEar("a");
    Ear& b = MakeEar("b");
    Ear& c = MakeEar("c");
};

using Heard = std::vector<std::string>;

TEST_F(DispatcherTest, ListenersRunOnceEachInRegistrationOrderWithThePayload) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    DispathMethod::registerEvent("Ping", a.Listener());  // made afresh, equal to the first
    DispathMethod::dispathEvent("Ping", 5);
    DispathMethod::dispathEvent("Ping", std::string("text"));
    DispathMethod::dispathEvent("Ping");
    DispathMethod::dispathEvent("Nobody", 1);
    // A dispatch without a name is ignored, just as one that nobody listens to.
    DispathMethod::dispathEvent(std::nullopt, 1);
    EXPECT_EQ(heard, (Heard{"a:5", "b:5", "a:text", "b:text", "a:none", "b:none"}));
}

TEST_F(DispatcherTest, ChangesMadeDuringADispatchTakeEffectFromTheNextOne) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    // All three changes happen while message 1 is being delivered. b still hears it although
    // already removed, and c does not although already registered; for message 2 only c is left.
    a.onHear = [&] {
        DispathMethod::removeEvent("Ping", b.Listener());
        DispathMethod::registerEvent("Ping", c.Listener());
        DispathMethod::removeEvent("Ping", a.Listener());
    };
    DispathMethod::dispathEvent("Ping", 1);
    DispathMethod::dispathEvent("Ping", 2);
    EXPECT_EQ(heard, (Heard{"a:1", "b:1", "c:2"}));
}

TEST_F(DispatcherTest, ANestedDispatchRunsToTheEndInsideTheListener) {
    DispathMethod::registerEvent("Outer", a.Listener());
    DispathMethod::registerEvent("Outer", b.Listener());
    DispathMethod::registerEvent("Inner", c.Listener());
    // c's entry falls between those of a and b: the inner dispatch finishes before the outer one
    // moves on to its next listener.
    a.onHear = [] { DispathMethod::dispathEvent("Inner", 7); };
    DispathMethod::dispathEvent("Outer", 1);
    EXPECT_EQ(heard, (Heard{"a:1", "c:7", "b:1"}));
}

TEST_F(DispatcherTest, RemovingAndRegisteringAgainMovesTheListenerLast) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    DispathMethod::removeEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::removeEvent("Ping", c.Listener());  // never listed
    DispathMethod::removeEvent("Unknown", c.Listener());
    DispathMethod::dispathEvent("Ping", 1);
    EXPECT_EQ(heard, (Heard{"b:1", "a:1"}));
}

TEST_F(DispatcherTest, DroppingANameKeepsItKnownAndANewRegistrationStartsAfresh) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    // Two-argument listeners are kept apart from the others, so hasFun does not find c under this
    // name.
    DispathMethod::registerEvent("Ping", c.OldListener());
    EXPECT_TRUE(DispathMethod::hasFun("Ping", a.Listener()));
    EXPECT_FALSE(DispathMethod::hasFun("Ping", c.Listener()));
    EXPECT_FALSE(DispathMethod::hasFun("Unknown", {}));

    // Without a listener the call empties both kinds of list but leaves the name itself known,
    // which the queries with an empty listener show.
    DispathMethod::removeEvent("Ping");
    EXPECT_TRUE(DispathMethod::hasFun("Ping", {}));
    EXPECT_FALSE(DispathMethod::hasFun("Ping", a.Listener()));
    EXPECT_TRUE(DispathMethod::oldHasFun("Ping", {}));
    EXPECT_FALSE(DispathMethod::oldHasFun("Ping", c.OldListener()));
    DispathMethod::dispathEvent("Ping", 1);
    EXPECT_TRUE(heard.empty());

    DispathMethod::registerEvent("Ping", c.Listener());
    DispathMethod::dispathEvent("Ping", 2);
    EXPECT_EQ(heard, (Heard{"c:2"}));
}

TEST_F(DispatcherTest, TwoArgumentListenersRunAfterTheOthersWithBothPayloads) {
    // Registered before b, yet it is called after b, because the one-argument listeners run first.
    DispathMethod::registerEvent("Ping", a.OldListener());
    DispathMethod::registerEvent("Ping", b.Listener());
    DispathMethod::dispathEvent("Ping", 1, false, std::string("old"));
    DispathMethod::removeEvent("Ping", a.OldListener());
    DispathMethod::dispathEvent("Ping", 2, false, std::string("old"));
    EXPECT_EQ(heard, (Heard{"b:1", "a:old:1,old", "b:2"}));
}

TEST_F(DispatcherTest, AGroupBelongsToTheClassSoRemovingItSilencesEveryInstance) {
    DispathMethod::registerEvent2("EarEventGroup", "Ping", a.Listener());
    DispathMethod::registerEvent2("EarEventGroup", "Ping", b.Listener());
    DispathMethod::registerEvent2("EarEventGroup", "Pong", c.Listener());
    // This registration bypasses the group, so c still hears message 2 after the group is removed,
    // while c's grouped registration for "Pong" is gone.
    DispathMethod::registerEvent("Ping", c.Listener());  // not grouped under "Ping"
    DispathMethod::dispathEvent("Ping", 1);
    DispathMethod::removeEvent2("EarEventGroup");
    DispathMethod::removeEvent2("EarEventGroup");  // already forgotten
    DispathMethod::dispathEvent("Ping", 2);
    DispathMethod::dispathEvent("Pong", 3);
    EXPECT_EQ(heard, (Heard{"a:1", "b:1", "c:1", "c:2"}));
}

TEST_F(DispatcherTest, RemovingOneGroupedRegistrationLeavesTheRestOfTheGroup) {
    DispathMethod::registerEvent2("G", "Ping", a.Listener());
    DispathMethod::registerEvent2("G", "Ping", b.Listener());
    DispathMethod::removeEvent3("G", "Pong", a.Listener());  // other name: kept
    DispathMethod::removeEvent3("G", "Ping", a.Listener());
    DispathMethod::dispathEvent("Ping", 1);
    // b is still in the group after a's removal, so this call silences it and message 2 reaches
    // nobody.
    DispathMethod::removeEvent2("G");
    DispathMethod::dispathEvent("Ping", 2);
    EXPECT_EQ(heard, (Heard{"b:1"}));
}

TEST_F(DispatcherTest, AThrowingListenerStopsThatDispatchOnly) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    DispathMethod::registerEvent("Ping", c.Listener());
    bool fail = true;
    // b notes message 1 before throwing, and the exception leaves dispathEvent before c is
    // reached. The second dispatch reaches all three, so the failure cost no listener its
    // registration.
    b.onHear = [&fail] {
        if (fail) throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(DispathMethod::dispathEvent("Ping", 1), std::runtime_error);
    fail = false;
    DispathMethod::dispathEvent("Ping", 2);
    EXPECT_EQ(heard, (Heard{"a:1", "b:1", "a:2", "b:2", "c:2"}));
}

TEST_F(DispatcherTest, AListenerOfADestroyedComponentStaysListedButIsNotCalled) {
    DispathMethod::registerEvent("Ping", a.Listener());
    DispathMethod::registerEvent("Ping", b.Listener());
    // No frame runs before the next dispatch, so a is skipped as soon as it has been marked for
    // destruction.
    world.Destroy(a);
    DispathMethod::dispathEvent("Ping", 1);
    world.Destroy(b.Object());
    engine.Run();
    DispathMethod::dispathEvent("Ping", 2);
    EXPECT_EQ(heard, (Heard{"b:1"}));
}

TEST_F(DispatcherTest, TypedEntriesCarryCodesAndReadBackAsTexts) {
    DispathMethod::ObjectMap inner{{std::string("deep"), true}};
    DispathMethod::ObjectMap params{{std::string("name"), std::string("gold")},
                                    {std::string(" count "), 12},
                                    {std::string("on"), true},
                                    {std::string("nested"), inner}};
    const std::vector<std::any> entries = DispathMethod::buildMapArray(params);
    // The conversion empties the map it is given; a caller that needs the contents afterwards must
    // keep a copy.
    EXPECT_TRUE(params.empty());
    ASSERT_EQ(entries.size(), 4u);
    // An entry holds the key's code, the key, the value's code and the value. For name and gold
    // both codes are 4, the one for text; a bool value has code 1.
    const auto& first = std::any_cast<const std::vector<std::any>&>(entries[0]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(first[0]), 4);
    EXPECT_EQ(std::any_cast<int>(first[2]), 4);
    const auto& flag = std::any_cast<const std::vector<std::any>&>(entries[2]);
    EXPECT_EQ(std::any_cast<int>(flag[2]), 1);
    const auto& nested = std::any_cast<const std::vector<std::any>&>(entries[3]);
    // A nested map has code 5 and an entry one slot longer, with the usual value slot left empty.
    ASSERT_EQ(nested.size(), 5u);
    EXPECT_EQ(std::any_cast<int>(nested[2]), 5);
    EXPECT_FALSE(nested[3].has_value());

    // Reading back turns values into text, 12 into "12" and true into "True", and trims keys, so "
    // count " is found as "count". A nested map becomes a nested TextMap.
    const DispathMethod::TextMap map = DispathMethod::buildMap(entries);
    EXPECT_EQ(std::any_cast<std::string>(map.at("name")), "gold");
    EXPECT_EQ(std::any_cast<std::string>(map.at("count")), "12");
    EXPECT_EQ(std::any_cast<std::string>(map.at("on")), "True");
    const auto& deep = std::any_cast<const DispathMethod::TextMap&>(map.at("nested"));
    EXPECT_EQ(std::any_cast<std::string>(deep.at("deep")), "True");

    // The same key occurring twice is rejected instead of the later one replacing the earlier.
    std::vector<std::any> twice{entries[0], entries[0]};
    EXPECT_THROW(DispathMethod::buildMap(twice), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
