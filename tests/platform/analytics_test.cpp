/*
 * Drives the shared event builder and checks what reaches the local analytics records and the Java
 * attribution calls. A chain starts with Track, which names the pending event, goes on with Add
 * for its pairs, and ends in Send, SendAF or one of the user property writes. Tests then read the
 * result back as JSON through the fixture, by event name or as the whole list of records. The list
 * also holds an install record, which tests that look at all records must allow for.
 */
#include <gtest/gtest.h>

#include "core/log/my_debug.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/widgets.h"
#include "platform/analytics/log_event.h"
#include "tests/platform/platform_fixture.h"

namespace velmora {
namespace {

class AnalyticsTest : public PlatformTest {};

// Hands out the one shared builder, so what a statement leaves pending is still there for the next
// statement.
LogEvent& Builder() {
    return LogEvent::I();
}

TEST_F(AnalyticsTest, TheOnePendingEventIsEmptiedByTrackAndKeepsAKeysFirstPlace) {
    // Track("B") throws away the unsent A with its x, so B goes out without keys and A never
    // appears.
    Builder().Track("A").Add("x", 1).Track("B").Send(false);
    // The second x replaces the value 1 with 2 but stays in front of y. The empty optional is not
    // skipped: it is sent as the floating-point number 0.0.
    Builder()
        .Track("C")
        .Add("x", 1)
        .Add("y", "t")
        .Add("x", 2)
        .Add("gone", std::optional<double>())
        .Send(false);
    Frames();
    const auto b = Events("B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(Keys(b[0]).empty());
    EXPECT_TRUE(Events("A").empty());
    const auto c = Events("C");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(Keys(c[0]), (std::vector<std::string>{"x", "y", "gone"}));
    EXPECT_EQ(c[0]["x"], 2);
    EXPECT_EQ(c[0]["gone"], 0.0);
    EXPECT_TRUE(c[0]["gone"].is_number_float());
}

TEST_F(AnalyticsTest, ValueKindsKeepTheirJsonKinds) {
    // The long value needs more than 32 bits, so any narrowing on the way would show. 0.5f is
    // exact in binary and therefore still equals the double 0.5 after widening.
    Builder()
        .Track("kinds")
        .Add("text", "a\"b")
        .Add("long", int64_t{1} << 40)
        .Add("int", -3)
        .Add("float", 0.5f)
        .Add("bool", true)
        .Add("object", Vec2{1, 2}.x)
        .Send(false);
    const Json e = Events("kinds").at(0);
    EXPECT_EQ(e["text"], "a\"b");
    EXPECT_EQ(e["long"], int64_t{1} << 40);
    EXPECT_EQ(e["int"], -3);
    EXPECT_EQ(e["float"], 0.5);
    EXPECT_EQ(e["bool"], true);
}

TEST_F(AnalyticsTest, ADebugBuildDropsSendsButNotUserPropertiesOrTimers) {
    // While this hook returns true, Send(true) and SendAF leave neither a record nor a Java call,
    // but UserSet still writes.
    Game().IsDebug = [] { return true; };
    Builder().TimeEvent("Leave_Game");
    Builder().Track("E").Add("x", 1).Send(true);
    Builder().SendAF();
    Builder().Track("").Add("OpenNum", 3).UserSet();
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u) << "the install record and the user property";
    EXPECT_EQ(records[0]["event"], "#app_install");
    EXPECT_EQ(records[1]["user"], "set");
    EXPECT_EQ(records[1]["properties"]["OpenNum"], 3);
    EXPECT_TRUE(JavaCalls("sendEvent").empty());

    // Removing the hook lets sends through again. The timer was started while it was set, and must
    // have kept running to give a duration of 2 seconds.
    Game().IsDebug = nullptr;
    engine.Run(1, 2.0);
    Builder().Track("Leave_Game").Send(false);
    EXPECT_NEAR(Events("Leave_Game").at(0)["#duration"].get<double>(), 2.0, 1e-6);
}

TEST_F(AnalyticsTest, AUserPropertyWriteEmptiesThePendingEvent) {
    Builder().Track("Half").Add("x", 1);
    Builder().Track("").Add("PhoneModel", "m").UserSet();
    EXPECT_EQ(*LogEvent::_keySend, "");
    // The one pair left is PhoneModel: Track("") dropped the x of Half, and UserSet does not clear
    // the pair it has just written.
    EXPECT_EQ(LogEvent::_keyValuePairs->size(), 1u);
}

TEST_F(AnalyticsTest, UserPropertiesSetSetOnceAndAdd) {
    Builder().Track("").Add("a", 1).UserSet();
    // a is already held as 1, so the 5 is ignored; b is new and is stored.
    Builder().Track("").Add("a", 5).Add("b", "x").UserSetOnce();
    Builder().Track("").Add("c", 2).UserAdd();
    Builder().Track("").Add("c", 3).UserAdd();
    const AnalyticsProperties& held = analytics->UserProperties();
    EXPECT_EQ(std::get<int>(held.at("a")), 1);
    EXPECT_EQ(std::get<std::string>(held.at("b")), "x");
    // The sum 2 + 3 is held as a double although both amounts were given as integers.
    EXPECT_EQ(std::get<double>(held.at("c")), 5.0);
    std::vector<std::string> kinds;
    for (const Json& record : Records()) {
        // Event records have no "user" key, so the install record is passed over here.
        if (record.contains("user")) kinds.push_back(record["user"]);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"set", "set_once", "add", "add"}));
}

TEST_F(AnalyticsTest, EventsCarrySuperThenDynamicPropertiesReadAfresh) {
    int gold = 10;
    Game().Gold = [&gold] { return gold; };
    Game().LevelIndex = [] { return 7; };
    Builder().Track("Early").Send(false);  // before the start-up: kept, without the dynamic ones
    // From here on events carry the dynamic properties; the call also writes the #app_start
    // record, which therefore follows Early.
    TAApiUtility::Instance()->AutoTrack();
    Builder().SetSuperProperties({{"channel", std::string("local")}});
    Builder().Track("E").Add("own", 1).Send(false);
    // The hook reads this variable by reference. The first E must keep 10 and the second show 20,
    // so the value has to be taken at each send and not once at the start.
    gold = 20;
    Builder().Track("E").Send(false);
    const auto records = Records();
    std::vector<std::string> names;
    for (const Json& record : records) names.push_back(record.value("event", ""));
    EXPECT_EQ(names, (std::vector<std::string>{"#app_install", "Early", "#app_start", "E", "E"}));
    const auto e = Events("E");
    std::vector<std::string> keys;
    for (const auto& [key, value] : e[0].items()) keys.push_back(key);
    // The order is the event's own pair, then the super property, then the dynamic ones. Comparing
    // a vector makes a changed order fail as well as a missing key.
    EXPECT_EQ(keys, (std::vector<std::string>{"own", "channel", "level_Max", "gold", "energy", "isNew",
                                              "isInfiniteLife", "isTessavor"}));
    EXPECT_EQ(e[0]["level_Max"], 7);
    EXPECT_EQ(e[0]["gold"], 10);
    EXPECT_EQ(e[1]["gold"], 20);
    EXPECT_EQ(e[1]["isTessavor"], true);
}

TEST_F(AnalyticsTest, WritesByTheFramesEndAndRecordsTheInstallOnlyOnce) {
    Builder().Track("Framed").Send(false);
    // One frame with no Flush call has to be enough to put the event into the file.
    engine.Run();
    std::ifstream in(analytics->FilePath());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"Framed\""), std::string::npos);
    // A second instance on the same folder acts like a restart of the app; it must notice that the
    // install was already recorded.
    LocalAnalytics again(folder.Path());
    again.Flush();
    int installs = 0;
    for (const Json& record : Records()) installs += record.value("event", "") == "#app_install";
    EXPECT_EQ(installs, 1);
}

TEST_F(AnalyticsTest, TheFileIsRotatedBeforeItPassesItsLimit) {
    // The limit is 2000 bytes, which 200 records exceed many times over. Flushing after each event
    // makes the size matter at every write, and both the current file and the rotated one must
    // stay within the limit.
    LocalAnalytics small(folder / "small", 2000);
    for (int i = 0; i < 200; ++i) {
        small.Track("Rotated", {{"i", i}});
        small.Flush();
    }
    EXPECT_LE(std::filesystem::file_size(small.FilePath()), 2000u);
    EXPECT_LE(std::filesystem::file_size(folder / "small" / "analytics.1.jsonl"), 2000u);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenCostsOneErrorLineAndNothingElse) {
    // A plain file with the folder's name keeps the folder from being created, so both flushes
    // below fail. Only the first failure may be logged.
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    LocalAnalytics blocked(folder / "blocked");
    blocked.Track("Lost", {});
    EXPECT_NO_THROW(blocked.Flush());
    blocked.Track("Lost", {});
    EXPECT_NO_THROW(blocked.Flush());
    EXPECT_EQ(log.Count("analytics: cannot write"), 1);
}

TEST_F(AnalyticsTest, TheEchoLineShowsEveryPairInOrder) {
    // The echo is checked with logging switched on. The expected text has the separator after
    // every pair, including the last.
    MyDebug::isLog = true;
    LogEvent::DebugLog("Ads_Click", {{"AdsType", std::string("AdBox")}, {"Level_ID", 3}});
    EXPECT_EQ(log.Count("<b><color=#FFA500>Ads_Click</color>  =>  [<b><color=yellow>AdsType</color></b> = "
                        "<b><color=#00FFFF>AdBox</color> </b>]  ,  [<b><color=yellow>Level_ID</color></b> = "
                        "<b><color=#00FFFF>3</color> </b>]  ,  </b>"),
              1);
}

TEST_F(AnalyticsTest, PlacementNamesFallBackToTheDefaults) {
    // A name unknown to one kind falls back to that kind's default: "None" for rewarded,
    // "AdInterstitial" for interstitial. AdGameInterstitial is known only as an interstitial, so
    // its rewarded place is "None".
    const struct {
        std::string_view value, rewarded, interstitial;
    } cases[] = {{"AdHint", "AdHint", "AdInterstitial"},
                 {"None", "None", "AdInterstitial"},
                 {"nothing", "None", "AdInterstitial"},
                 {"AdGameInterstitial", "None", "AdGameInterstitial"},
                 {"AdPower", "AdPower", "AdInterstitial"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Builder()._Get_RewardedVideo_Place(c.value), c.rewarded) << c.value;
        EXPECT_EQ(Builder()._Get_Interstitial_Place(c.value), c.interstitial) << c.value;
    }
}

TEST_F(AnalyticsTest, TheAttributionCopyCarriesTheParametersAsAJsonObject) {
    // Passing true to Send adds the attribution copy: one Java call with the event name first and
    // a JSON object second. The object keeps the order of the Adds and writes numbers and booleans
    // without quotes.
    Builder().Track("Copy").Add("n", 2).Add("f", 1.5f).Add("b", false).Add("t", "x").Send(true);
    const auto calls = JavaCalls("sendEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com.tarnwell.sdk.appsflyer.AppsflyerSDK");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "Copy");
    const auto& object = std::get<std::shared_ptr<const JavaObject>>(calls[0].args.at(1));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->className, "org.json.JSONObject");
    EXPECT_EQ(object->text, R"({"n":2,"f":1.5,"b":false,"t":"x"})");
}

TEST_F(AnalyticsTest, AReportingButtonFromATemplateSendsItsEventWithoutTheAttributionCopy) {
    // The component types must be registered before the template is instantiated, because the YAML
    // refers to them by name.
    RegisterEngineComponents();
    world.AddTemplate("ShopButton", DataNode::Parse(R"(
components:
  - type: Canvas
children:
  - name: Shop
    components:
      - type: RectLayout
        sizeDelta: [200, 100]
      - type: Image
      - type: Button
      - type: LogEventButtonClick
        _type: Home_Button_Click
        _position: Shop
)",
                                                    "ShopButton"));
    world.Instantiate("ShopButton");
    Frames();
    // The point has to fall inside the 200 by 100 button, which the template leaves at its default
    // anchors.
    Click({270, 480});
    const auto clicks = Events("Home_Button_Click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Keys(clicks[0]), (std::vector<std::string>{"Type"}));
    EXPECT_EQ(clicks[0]["Type"], "Shop");
    EXPECT_TRUE(JavaCalls("sendEvent").empty());
}

}  // namespace
}  // namespace velmora
