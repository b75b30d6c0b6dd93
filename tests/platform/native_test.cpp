/*
 * Drives the C++ side of the native bridge and its SDK wrappers against a recording Java side,
 * checking both the calls that go out and the answers that come back. An outgoing call lands in
 * java->Calls() and, as one JSON line, in java_calls.jsonl, so a test can compare memory with
 * file. An answer enters through java->CallBack and is looked for once Frames has run. The TEST_F
 * cases take a running platform from PlatformTest, while NativeLookupTest builds a bare engine
 * because it needs the Java class lookup to fail.
 */
#include <gtest/gtest.h>

#include "core/log/my_debug.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_settings.h"
#include "tests/platform/platform_fixture.h"

namespace velmora {
namespace {

class NativeTest : public PlatformTest {};

// std::get throws when the argument holds another type, so a call with a wrongly typed argument
// fails the test instead of comparing as different text.
std::string Text(const JavaArgument& arg) {
    return std::get<std::string>(arg);
}

// In the third row "fun" supplies the method f, "static" turns into the static mark, and only a
// and b are left to be printed as {{a = 1},{b = 2}}. The last row has no "fun", so nothing may be
// sent.
TEST_F(NativeTest, TheBridgeSplitsOutTheMethodAndTheStaticMark) {
    const struct {
        StringDictionary entries;
        const char* method;  // nullptr: no call
        bool isStatic;
        const char* text;
    } cases[] = {
        {{{"fun", "f"}}, "f", false, "{}"},
        {{{"fun", "f"}, {"static", ""}}, "f", true, "{}"},
        {{{"fun", "f"}, {"static", "1"}, {"a", "1"}, {"b", "2"}}, "f", true, "{{a = 1},{b = 2}}"},
        {{{"a", "1"}, {"fun", "g"}}, "g", false, "{{a = 1}}"},
        {{{"a", "1"}}, nullptr, false, ""},
    };
    for (const auto& c : cases) {
        // The list of calls grows from row to row, so each row is judged by the change in size.
        const size_t before = java->Calls().size();
        Engine2Android::Send(c.entries);
        if (!c.method) {
            EXPECT_EQ(java->Calls().size(), before);
            continue;
        }
        // Must stop the test on failure: back() below would otherwise read the previous row's
        // call, or an empty list.
        ASSERT_EQ(java->Calls().size(), before + 1) << c.method;
        const auto& call = java->Calls().back();
        EXPECT_EQ(call.className, "com.tarnwell.sdk.framework.AndroidFun");
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.isStatic, c.isStatic) << c.method;
        EXPECT_EQ(Text(call.args.at(0)), c.text);
    }
    EXPECT_TRUE(JavaCalls("getInstance").empty()) << "the framework class is called as it stands";
}

TEST_F(NativeTest, TheFrameworkClassIsLookedUpOnceAndItsFieldsRead) {
    // Set before the first use of the bridge, because the check at the end counts the line logged
    // when the class is loaded.
    MyDebug::isLog = true;
    java->fields = {{"channel", "local"}, {"version", "12"}, {"debug", "true"}};
    EXPECT_EQ(Engine2Android::Get("channel"), "local");
    EXPECT_EQ(Engine2Android::Get("missing"), std::nullopt);
    EXPECT_EQ(Engine2Android::Get<int>("version"), 12);
    // The field exists but "local" is no number, and that gives the same empty result as a field
    // that is missing.
    EXPECT_EQ(Engine2Android::Get<int>("channel"), std::nullopt);
    EXPECT_EQ(Engine2Android::Get<bool>("debug"), true);
    Engine2Android::Call("f", "{}");
    // Five reads and one call went before, so a count of 1 shows that the lookup result is reused.
    EXPECT_EQ(log.Count("com.tarnwell.sdk.framework.AndroidFun => 加载成功"), 1);
}

// Uses TEST rather than TEST_F, since the fixture would install a Java side and the lookup would
// succeed. Two calls and a field read follow, yet the failure is logged once.
TEST(NativeLookupTest, AFailedLookupIsLoggedOnceAndNotTriedAgain) {
    LogCapture log;
    TestEngine engine;  // no Java side at all
    MyDebug::isLog = true;
    Engine2Android::Call("f", "{}");
    Engine2Android::StaticCall("g", "{}");
    EXPECT_EQ(Engine2Android::Get("x"), std::nullopt);
    EXPECT_EQ(log.Count("com.tarnwell.sdk.framework.AndroidFun => 加载失败"), 1);
    EXPECT_NO_THROW(AppsflyerSDK::SendEvent("e", {}));
}

TEST_F(NativeTest, TheConsentRoadRunsOnTheMainThreadAFrameLater) {
    std::vector<std::string> heard;
    QXUtils::Initialize();
    QXUtils::Delegate().OnATTTrackDelegate = [&heard](std::string status) { heard.push_back(status); };
    // Setting the delegate must not answer on the spot; the status arrives with the next frame.
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"authorized"}));
    ASSERT_TRUE(world.Find("QXUtils"));
    EXPECT_TRUE(world.Find("QXUtils")->KeptAcrossLoads());
}

TEST_F(NativeTest, AttributionStartsWithTheDeviceAndAccountAndHearsTheConversion) {
    *AppsflyerSetting::isReady = true;
    *AppsflyerSetting::Instance = std::make_shared<AppsflyerSetting>();
    (*AppsflyerSetting::Instance)->AppKey = "test-account";
    // The identifier is replaced before Initialize, which passes it on as the customer id.
    Game().DeviceUniqueIdentifier = [] { return "device-1"; };
    std::vector<std::string> conversions;
    AppsflyerConvertionDelegate holder;
    holder.OnConversionDataSuccess = [&conversions](std::string text) { conversions.push_back(text); };
    AppsflyerSDK::Initialize(holder);
    std::vector<std::string> methods;
    for (const auto& call : java->Calls()) methods.push_back(call.method);
    // Each SDK call fetches the instance first, hence the pairs. The customer id has to be set
    // before initialize.
    EXPECT_EQ(methods,
              (std::vector<std::string>{"getInstance", "setCustomerUserId", "getInstance", "initialize"}));
    EXPECT_EQ(Text(JavaCalls("setCustomerUserId").at(0).args.at(0)), "device-1");
    EXPECT_EQ(Text(JavaCalls("initialize").at(0).args.at(0)), "test-account");
    // The record in memory holds the account key, as the check above shows, but the file must
    // leave it out while still naming the device.
    std::ifstream in(folder / "java_calls.jsonl");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file.find("test-account"), std::string::npos) << "the account key is not written down";
    EXPECT_NE(file.find("device-1"), std::string::npos);
    Frames();
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(Json::parse(conversions[0])["af_status"], "Organic");
    // Only OnConversionDataSuccess was assigned on the holder, so this answer meets a callback
    // with no target. The frame after it gives a deferred delivery its chance to throw as well.
    EXPECT_NO_THROW(java->CallBack("AppsflyerSDK", "OnAppOpenAttribution", "x")) << "an empty callback";
    Frames();
}

// Stands in for a panel that asked and may be gone when the answer comes.
class Asker : public Component {
public:
    std::vector<std::string> answers;
    void Heard(std::string text) { answers.push_back(text); }
    // Joins both fields so that one comparison covers them: Name "Ann" with Status "ok" is kept as
    // "Ann/ok".
    void HeardInfo(FBUserInfo info) { answers.push_back(info.Name + "/" + info.Status); }
};

TEST_F(NativeTest, SocialAnswersGoOnceToTheLatestAskerAndNeverToOneThatIsGone) {
    FacebookSDK::Initialize();
    SceneObject& panel = world.CreateObject("Panel");
    auto& asker = panel.AddComponent<Asker>();
    FacebookSDK::getUserInfo({&asker, &Asker::HeardInfo});
    java->CallBack("FacebookSDK", "OnGetUserInfo", R"({"Name":"Ann","Status":"ok"})");
    // Arrives before any frame has run, so two answers are pending for one request and only the
    // first may reach the asker.
    java->CallBack("FacebookSDK", "OnGetUserInfo", R"({"Name":"Again","Status":"ok"})");
    Frames();
    EXPECT_EQ(asker.answers, (std::vector<std::string>{"Ann/ok"})) << "an answer clears the callback";

    FacebookSDK::getUserInfo({&asker, &Asker::HeardInfo});
    // The broken text uses up the callback, so the well-formed "Late" answer behind it finds
    // nobody waiting and the count stays at 1.
    java->CallBack("FacebookSDK", "OnGetUserInfo", "{not json");
    java->CallBack("FacebookSDK", "OnGetUserInfo", R"({"Name":"Late","Status":"ok"})");
    Frames();
    EXPECT_EQ(asker.answers.size(), 1u) << "a malformed answer is dropped with its callback";
    EXPECT_EQ(log.Count("the user info answer is not a JSON object"), 1);

    FacebookSDK::Login({&asker, &Asker::Heard});
    // The asker goes away between its request and the answer; the callback still names it, and
    // delivery has to notice that it is gone.
    world.Destroy(panel);
    java->CallBack("FacebookSDK", "OnCompleteLogin", "channel");
    EXPECT_NO_THROW(Frames(2));
    // No object has this name, so the message has no receiver and must be dropped quietly.
    java->CallBack("Nobody", "OnCompleteLogin", "channel");
    EXPECT_NO_THROW(Frames());
}

TEST_F(NativeTest, SocialCallsAndJsonArgumentsReachTheJavaSide) {
    FacebookSDK::LogAppEvent("fb_Level");
    FacebookSDK::LogAppEvent("fb_Buy", 2.5, {{"n", 1}});
    FacebookSDK::ShareLink("http://link", "quote", nullptr);
    const auto logged = JavaCalls("logAppEvent");
    ASSERT_EQ(logged.size(), 2u);
    // The short form sends the event name alone; the long form adds the value and the parameters,
    // which travel as a JSON object.
    EXPECT_EQ(logged[0].args.size(), 1u);
    EXPECT_EQ(std::get<double>(logged[1].args.at(1)), 2.5);
    EXPECT_EQ(std::get<std::shared_ptr<const JavaObject>>(logged[1].args.at(2))->text, R"({"n":1})");
    EXPECT_EQ(Text(JavaCalls("shareLink").at(0).args.at(1)), "quote");
    // Written to a file of its own, one object a line.
    std::ifstream in(folder / "java_calls.jsonl");
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), java->Calls().size());
    EXPECT_EQ(lines.back()["method"], "shareLink");
    EXPECT_EQ(lines[3]["args"], (Json{"fb_Buy", 2.5, R"({"n":1})"}));
    EXPECT_EQ(lines[2]["static"], true) << "getInstance";
    EXPECT_EQ(lines[3]["static"], false);
}

TEST_F(NativeTest, ALongRunKeepsOnlyTheLatestCallsInMemoryAndWritesThemAll) {
    const size_t before = java->Calls().size();
    // Sends 40 more than memory holds, so earlier calls drop out too: the oldest one kept is
    // "fb_40" and the newest is number sent - 1.
    const size_t sent = LocalJavaSide::kKeptCalls + 40;
    for (size_t i = 0; i < sent; ++i)
        java->CallStatic("org.json.JSONObject", "m", {"fb_" + std::to_string(i)});
    ASSERT_EQ(java->Calls().size(), LocalJavaSide::kKeptCalls);
    EXPECT_EQ(Text(java->Calls().back().args.at(0)), "fb_" + std::to_string(sent - 1));
    EXPECT_EQ(Text(java->Calls().front().args.at(0)),
              "fb_" + std::to_string(sent - LocalJavaSide::kKeptCalls));
    std::ifstream in(folder / "java_calls.jsonl");
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    // The file is never trimmed here, so it also holds the calls made before the loop.
    EXPECT_EQ(lines, before + sent);
}

TEST_F(NativeTest, TheCallFileIsRotatedBeforeItPassesItsLimit) {
    LocalJavaSide small(folder / "small", 2000);
    std::filesystem::create_directories(folder / "small");
    for (int i = 0; i < 200; ++i) small.CallStatic("org.json.JSONObject", "m", {"call " + std::to_string(i)});
    EXPECT_LE(std::filesystem::file_size(folder / "small" / "java_calls.jsonl"), 2000u);
    // file_size throws for a missing file, so this line also proves that a rotation took place.
    EXPECT_LE(std::filesystem::file_size(folder / "small" / "java_calls.1.jsonl"), 2000u);
    std::ifstream in(folder / "small" / "java_calls.jsonl");
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    EXPECT_NE(last.find("call 199"), std::string::npos) << "the newest call is kept";
}

TEST_F(NativeTest, AJsonObjectTheJavaSideRefusesTravelsAsNothing) {
    // Valid JSON is not enough, the text must be an object: an array is refused just like the
    // unfinished brace below. Another class name is refused even with good text.
    EXPECT_FALSE(java->NewObject("org.json.JSONObject", "[1]"));
    EXPECT_FALSE(java->NewObject("org.json.JSONObject", "{"));
    EXPECT_TRUE(java->NewObject("org.json.JSONObject", "{}"));
    EXPECT_FALSE(java->NewObject("org.example.Other", "{}"));
    // Text that is not UTF-8 still makes valid JSON.
    EXPECT_TRUE(QXUtils::ConvertDictionaryToJsonObject({{"bad", std::string("\xff")}}));
}

TEST_F(NativeTest, TheSmallComponents) {
    // The value depends on a live AppConfig: 1 without one, 500 while it exists, and 1 again once
    // it is destroyed and a frame has passed.
    EXPECT_EQ(AppConfig::Static_LuckGold(), 1);
    SceneObject& config = world.CreateObject("AppConfig");
    config.AddComponent<AppConfig>();
    EXPECT_EQ(AppConfig::Static_LuckGold(), 500);
    world.Destroy(config);
    Frames();
    EXPECT_EQ(AppConfig::Static_LuckGold(), 1);

    SceneObject& exit = world.CreateObject("Exit");
    exit.AddComponent<GameExitManager>();
    Frames();
    EXPECT_TRUE(world.Find("Exit"));
    // Written out instead of calling Frames, because the key has to be injected between
    // PrepareFrame and the run that reads it.
    inputModule->PrepareFrame(0);
    input.InjectKey(Key::Escape);
    engine.Run();
    Frames();
    EXPECT_FALSE(world.Find("Exit"));
}

}  // namespace
}  // namespace velmora
