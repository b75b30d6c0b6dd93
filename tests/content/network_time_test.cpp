#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/clock/count_down.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "core/log/my_debug.h"
#include "core/timing/delay_function.h"
#include "engine/host/preferences.h"
#include "engine/host/service_modules.h"
#include "engine/scene/time.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 64;  // binary fractions keep the clocks exact

// A time server that plays a script, one step a request, the last step for ever after:
// a number to answer with, "fail" (an HTTP error), "stall" (no answer for 3 s) or any other body.
class TimeServer {
public:
    explicit TimeServer(std::vector<std::string> script) : script_(std::move(script)) {
        server_.Route("/levelData/getTime", [this](const httplib::Request&, httplib::Response& response) {
            // A kept connection would hold the server's thread past the test.
            response.set_header("Connection", "close");
            std::string step;
            {
                const std::lock_guard lock(mutex_);
                step = script_[std::min(requests_, script_.size() - 1)];
                ++requests_;
            }
            if (step == "fail") {
                response.status = 500;
                return;
            }
            if (step == "stall") {
                std::this_thread::sleep_for(std::chrono::seconds(3));
                step = "1";
            }
            response.set_content(step, "text/plain");
        });
        server_.Start();
    }
    std::string Base() const { return server_.Url("/levelData"); }
    size_t Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::vector<std::string> script_;
    std::mutex mutex_;
    size_t requests_ = 0;
    LoopbackServer server_;
};

class ClockTest : public testing::Test {
protected:
    ClockTest() { Start(); }

    // A run of the game: an engine with web requests, preferences on `data` and the timer hub.
    void Start() {
        engine = std::make_unique<TestEngine>();
        engine->Get().AddModule(std::make_unique<HttpModule>());
        engine->Get().AddModule(std::make_unique<PreferencesModule>(data.Path()));
        DelayFunction::i();
        MyDebug::isLog = true;
    }
    void Restart() {
        engine.reset();
        Start();
    }
    NetworkTime& StartClock(const std::string& base) {
        NetworkTime::ServerBase = base;
        NetworkTime& clock = engine->GetWorld().CreateObject("clock").AddComponent<NetworkTime>();
        engine->Run(1, kFrame);
        return clock;
    }
    // Runs frames, with real pauses for the server, until `done` holds.
    template <class Done>
    void RunUntil(Done done) {
        for (int round = 0; round < 4000 && !done(); ++round) {
            engine->Run(1, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done()) << "gave up waiting";
    }
    void RunSeconds(double seconds) { engine->Run(static_cast<int>(seconds / kFrame), kFrame); }

    // Replaces the server; only while no request is in flight, since a server that goes while one is
    // waits for it.
    TimeServer& Serve(std::vector<std::string> script) {
        server = std::make_unique<TimeServer>(std::move(script));
        return *server;
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<TimeServer> server;  // outlives the engine and its requests
    std::unique_ptr<TestEngine> engine;
};

TEST_F(ClockTest, WithoutAnyBaseTheClockCountsFromTheStart) {
    RunSeconds(2.5);
    EXPECT_EQ(NetworkTime::Now(), 2);
    EXPECT_DOUBLE_EQ(NetworkTime::Nowf(), 2.5);
}

TEST_F(ClockTest, TheServerAnswerBecomesTheBaseAndTheLaunchTime) {
    TimeServer& server = Serve({"1700000000"});
    StartClock(server.Base());
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    EXPECT_EQ(NetworkTime::Now(), 1700000000);
    EXPECT_EQ(LocalData::LaunchTime(), 1700000000);
    EXPECT_EQ(log.Count("网络时间加载完毕"), 1);
    RunSeconds(2);
    EXPECT_EQ(NetworkTime::Now(), 1700000002);
    RunSeconds(5);
    EXPECT_EQ(server.Requests(), 1u);

    Restart();
    StartClock(Serve({"1700009000"}).Base());
    RunUntil([] { return *NetworkTime::TimeStart == 1700009000; });
    EXPECT_EQ(LocalData::LaunchTime(), 1700000000);
}

TEST_F(ClockTest, FailedAndNonsenseAnswersAreAskedAgain) {
    TimeServer& server = Serve({"fail", "abc", "", "12x", "1700000100"});
    StartClock(server.Base());
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    EXPECT_EQ(server.Requests(), 5u);
    EXPECT_EQ(NetworkTime::Now(), 1700000100);
    EXPECT_EQ(LocalData::LaunchTime(), 1700000100);
}

// Seconds that no live clock gives: before 1970, or too late for the saved keys to hold the moments
// the game stores from them. Each is asked again, and the clock never runs below zero or wraps.
TEST_F(ClockTest, SecondsNoLiveClockGivesAreRefused) {
    const std::vector<std::string> refused = {
        "-1",         "-2147483648",         "2147483643",
        "4294967296", "9223372036854775807", std::to_string(NetworkTime::kLatestSecond + 1)};
    std::vector<std::string> script = refused;
    script.push_back(std::to_string(NetworkTime::kLatestSecond));
    TimeServer& server = Serve(script);
    StartClock(server.Base());
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    EXPECT_EQ(server.Requests(), refused.size() + 1);
    EXPECT_EQ(NetworkTime::Now(), NetworkTime::kLatestSecond);
    EXPECT_EQ(LocalData::LaunchTime(), NetworkTime::kLatestSecond);
}

TEST_F(ClockTest, TheClockRunsOnPastTheEndOfThirtyTwoBitsWithoutWrapping) {
    NetworkTime::TimeStart = int64_t{INT32_MAX} - 5;
    RunSeconds(10);
    EXPECT_EQ(NetworkTime::Now(), int64_t{INT32_MAX} + 5);
    EXPECT_EQ(NetworkTime::ToSaved(NetworkTime::Now()), INT32_MAX) << "a saved moment holds at the end";
    NetworkTime::TimeStart = 4102444800;  // 2100-01-01
    EXPECT_EQ(NetworkTime::Now(), 4102444810);
    EXPECT_EQ(NetworkTime::DayNow(), 8 * 3600 + 10);
}

TEST_F(ClockTest, ASavedMomentNoLiveClockGivesIsNoBase) {
    NetworkTime::SetisServerTimeBefore(true);
    LocalData::SetInt(LocalKey::ServerTimeBefore, -70000);
    StartClock(Serve({"fail"}).Base());
    RunSeconds(2);
    EXPECT_GE(NetworkTime::Now(), 0);
    EXPECT_LE(NetworkTime::Now(), 3);
}

// A dead or hostile server is asked again after pauses that double up to a few seconds, never at
// once. Twenty seconds then hold at most nine requests: 0.25 + 0.5 + 1 + 2 + 4 + 4 + ... s apart.
TEST_F(ClockTest, RetriesArePacedWithAGrowingPause) {
    for (const std::string answer : {"", "<html><body>busy</body></html>", "fail"}) {
        SCOPED_TRACE(answer);
        Restart();
        TimeServer& server = Serve({answer});
        StartClock(server.Base());
        for (int frame = 0; frame < 20 * 64; ++frame) {
            engine->Run(1, kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        EXPECT_GE(server.Requests(), 3u);
        EXPECT_LE(server.Requests(), 9u);
        EXPECT_FALSE(NetworkTime::isServerTimeBefore());
        engine.reset();  // no request outlives its server
    }
    Start();
}

TEST_F(ClockTest, AStalledRequestTimesOutAndIsAskedAgain) {
    TimeServer& server = Serve({"stall", "1700000200"});
    StartClock(server.Base());
    // The answer comes from the second request, which may arrive within the frame that sends it.
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(NetworkTime::Now(), 1700000200);
}

TEST_F(ClockTest, ALaterStartResumesFromTheLastSaveUntilTheServerAnswers) {
    StartClock(Serve({"1700000000"}).Base());
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    RunSeconds(7);  // two saves after the answer
    const int saved = LocalData::GetInt(LocalKey::ServerTimeBefore, 0);
    EXPECT_GE(saved, 1700000003);
    EXPECT_LE(saved, 1700000006);
    engine->Run(1, kFrame);  // the frame's end saves the writes
    Restart();

    StartClock(Serve({"fail"}).Base());
    RunSeconds(1);
    EXPECT_EQ(NetworkTime::Now(), saved + 1);
}

TEST_F(ClockTest, WithoutAServerTheDeviceClockAnswers) {
    StartClock("");
    RunUntil([] { return NetworkTime::isServerTimeBefore(); });
    const auto device =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(NetworkTime::Now()), static_cast<double>(device), 5);
    EXPECT_EQ(LocalData::LaunchTime(), static_cast<int>(*NetworkTime::TimeStart));
}

TEST_F(ClockTest, TheTickAndTheSavePauseWithGameTimeButTheClockDoesNot) {
    int ticks = 0;
    NetworkTime::OnSecond = [&ticks] { ++ticks; };
    StartClock(Serve({"fail"}).Base());
    RunSeconds(3);
    EXPECT_EQ(ticks, 4);  // at the first frame and every second after
    const int saved = LocalData::GetInt(LocalKey::ServerTimeBefore, -1);

    Time::SetTimeScale(0);
    const int before = NetworkTime::Now();
    RunSeconds(10);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(LocalData::GetInt(LocalKey::ServerTimeBefore, -1), saved);
    EXPECT_EQ(NetworkTime::Now(), before + 10);
}

TEST_F(ClockTest, ADeveloperShiftMovesTheClockAtOnce) {
    const int before = NetworkTime::Now();
    NetworkTime::SetTestTime(3600);
    EXPECT_EQ(NetworkTime::Now(), before + 3600);
    EXPECT_TRUE(NetworkTime::isServerTimeBefore());
    NetworkTime::SetTestTime(-60);
    EXPECT_EQ(NetworkTime::Now(), before + 3540);
}

TEST_F(ClockTest, DayFormsOfTheClock) {
    NetworkTime::TimeStart = 1704628800;  // Sunday 2024-01-07 12:00 UTC
    EXPECT_EQ(NetworkTime::DayNow(), 20 * 3600);
    EXPECT_EQ(NetworkTime::Zore(), 1704585600 + 57600);
}

// Moments chosen so that every time zone within 11 hours of UTC sees the same weekday.
TEST_F(ClockTest, TheSaveTracesDayChangesAndKeepsTheWeeklyStamp) {
    NetworkTime& clock = engine->GetWorld().CreateObject("clock").AddComponent<NetworkTime>();
    struct Step {
        int64_t now;
        int stampBefore;  // -1: keep
        int expectedStamp;
        int dayTraces;
    };
    const std::vector<Step> steps = {
        // A first save on a Sunday moves the stamp 36 hours ahead.
        {1704628800, 0, 1704628800 + 129600, 1},
        // On a Wednesday a fresh stamp stays where it is.
        {1704888000, 0, 1704888000, 2},
        // The next Wednesday lies past another Monday: the stamp moves again.
        {1705492800, -1, 1705492800 + 129600, 3},
    };
    for (const Step& step : steps) {
        NetworkTime::TimeStart = step.now;
        if (step.stampBefore >= 0) clock.SetLastWeekClearTime(step.stampBefore);
        clock.SaveTime();
        EXPECT_EQ(clock.ServerTimeBefore(), static_cast<int>(step.now));
        EXPECT_EQ(clock.LastWeekClearTime(), step.expectedStamp) << step.now;
        EXPECT_EQ(log.Count("换天重刷数据"), step.dayTraces) << step.now;
    }

    // The UTC+8 day begins at 16:00 UTC.
    NetworkTime::TimeStart = 1705507199;  // 15:59:59 UTC
    clock.SaveTime();
    EXPECT_EQ(log.Count("换天重刷数据"), 3);
    NetworkTime::TimeStart = 1705507200;
    clock.SaveTime();
    EXPECT_EQ(log.Count("换天重刷数据"), 4);
}

TEST_F(ClockTest, CountDownsShowTheRemainingTimeAndEndOnce) {
    SceneObject& object = engine->GetWorld().CreateObject("label");
    Label& label = object.AddComponent<Label>();
    CountDown& countDown = object.AddComponent<CountDown>();
    countDown.m_time = &label;
    int ended = 0;
    countDown.StartCountDown(0, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label.text, "");

    countDown.StartCountDown(10, [&ended] { ++ended; });
    engine->Run(1, kFrame);
    EXPECT_EQ(label.text, "00:00:09");
    RunSeconds(5);
    countDown.m_Format = CountDownFormat::M_S;
    RunSeconds(0.5);
    EXPECT_EQ(label.text, "00:04");
    RunSeconds(5);
    EXPECT_EQ(ended, 2);
    RunSeconds(2);
    EXPECT_EQ(ended, 2);

    TimeState gate;
    EXPECT_TRUE(gate.IsCan());
    gate.SetTime(1);
    EXPECT_FALSE(gate.IsCan());
    RunSeconds(1);
    EXPECT_TRUE(gate.IsCan());
}

}  // namespace
}  // namespace velmora
