// Energy spent in the real game comes back while the game is closed: the moment the next point is
// due is kept in the save, and the game clock of the next run, from the time server, is past it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "tests/app/saved_game.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/log_capture.h"
#include "ui/labels/value_labels.h"

namespace velmora {
namespace {

constexpr int kStart = 1'800'000'000;

Data& Game() {
    return SavedGame::Game();
}

// Lets the game run until its clock has taken the server's answer.
void WaitForServerTime(GameSession& game, int second) {
    for (int frame = 0; frame < 600 && std::abs(NetworkTime::Now() - second) > 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Step();
    }
    ASSERT_LE(std::abs(NetworkTime::Now() - second), 60) << "the server's time arrived";
}

TEST(EnergyPlayTest, EnergySpentBeforeTheGameClosesRefillsWhileItIsClosed) {
    LogCapture log;
    std::atomic<int> serverSecond = kStart;
    LoopbackServer server;
    server.Route("/getTime", [&serverSecond](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(serverSecond.load()), "text/plain");
    });
    server.Start();
    GameSession::Settings settings{.timeServer = server.Url("")};

    SavedGame play(6, {}, settings);
    WaitForServerTime(*play.game, kStart);
    ASSERT_TRUE(play.PlayFromHome());
    EXPECT_EQ(Game().Power(), 4);
    const int due = LocalData::powerTime();
    EXPECT_NEAR(due, NetworkTime::Now() + 600, 2) << "one point due in ten minutes";
    for (int replay = 0; replay < 2; ++replay) {
        play.game->RunFor(1.5);
        ASSERT_TRUE(play.game->TapButton("ItemTopBar(Clone)", "Btn_Pause"));
        play.game->RunFor(0.3);
        ASSERT_TRUE(play.game->TapButton("PanelPause(Clone)", "Btn_Replay"));
        ASSERT_TRUE(play.WaitForOpening());
    }
    EXPECT_EQ(Game().Power(), 2);
    EXPECT_EQ(LocalData::powerTime(), due) << "the refill already running keeps its moment";
    play.game->RunFor(1);
    play.game.reset();

    // Twenty minutes and a little more later: two points have come back, and the third is on its way.
    serverSecond = due + 600 + 100;
    settings.dataFolder = play.data.Path();
    play.game = std::make_unique<GameSession>(settings);
    WaitForServerTime(*play.game, serverSecond);
    play.game->RunFor(1.5);
    EXPECT_EQ(Game().Power(), 4);
    EXPECT_NEAR(LocalData::powerTime(), NetworkTime::Now() + 600, 2);
    const ItemUpdataPower* label = play.game->Component<ItemUpdataPower>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_text->text, "4") << "the home page shows it";
}

// Whatever the time server answers, or however often it fails, energy spent is spent: no answer
// makes the clock run below zero or wrap into endless energy, during the level or after it.
TEST(EnergyPlayTest, AHostileTimeServerGivesNoEndlessEnergy) {
    const std::vector<std::string> answers = {"-1",
                                              "-2147483648",
                                              "2147483643",
                                              "4294967296",
                                              "9223372036854775807",
                                              "99999999999999999999",
                                              "",
                                              "<html><body>Service Unavailable</body></html>",
                                              std::to_string(NetworkTime::kLatestSecond - 2)};
    for (const std::string& answer : answers) {
        SCOPED_TRACE("answer \"" + answer + "\"");
        std::atomic<int> requests = 0;
        LoopbackServer server;
        server.Route("/getTime", [&](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content(answer, "text/plain");
        });
        server.Start();
        SavedGame play(6, {{"power", 1}}, {.timeServer = server.Url("")});
        for (int frame = 0; frame < 120; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            play.game->Step();
        }
        ASSERT_TRUE(play.PlayFromHome());
        EXPECT_EQ(Game().Power(), 0);
        EXPECT_FALSE(Game().isInfinitePower());
        play.game->RunFor(12);
        EXPECT_EQ(Game().Power(), 0) << "no refill and no wrap in the seconds after";
        EXPECT_FALSE(Game().isInfinitePower());
        EXPECT_GT(LocalData::powerTime(), 0) << "a refill is due";
        EXPECT_LE(requests.load(), 12) << "a failing server is not hammered";
        play.game.reset();
    }
}

}  // namespace
}  // namespace velmora
