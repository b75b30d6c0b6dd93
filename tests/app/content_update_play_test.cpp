// The whole game started against a content server on loopback that serves what the authoring
// program wrote: whatever the bundles hold, the game reaches its first level, now and at the next
// start.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "content/update/hot_update.h"
#include "engine/base/archive.h"
#include "engine/base/file_io.h"
#include "tests/app/saved_game.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// Serves the files of `folder` by name.
void ServeFolder(LoopbackServer& server, const std::filesystem::path& folder) {
    server.Route(R"(/(.+))", [folder](const httplib::Request& request, httplib::Response& response) {
        const std::filesystem::path file = folder / std::string(request.matches[1]);
        if (!std::filesystem::is_regular_file(file)) {
            response.status = 404;
            return;
        }
        response.set_content(ReadFile(file), "application/octet-stream");
    });
}

// Runs the game in real time, for the requests, until `done` holds or a while has passed.
bool RunUntil(GameSession& game, const std::function<bool()>& done) {
    for (int frame = 0; frame < 1200; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.Step();
    }
    return done();
}

// Presses the update screen's button where it is drawn, as a finger does.
void PressUpdate(GameSession& game) {
    HotUpdate* screen = *HotUpdate::_instance;
    ASSERT_NE(screen, nullptr);
    const Vec2 corner = screen->getPos(28);
    const auto height = static_cast<float>(game.GetEngine().Settings().screenHeight);
    game.Tap({corner.x + static_cast<float>(screen->w) / 2,
              height - corner.y - static_cast<float>(screen->h) / 2});
}

bool InFirstLevel() {
    const Data& game = SavedGame::Game();
    return game.gameState == GameState::game && game.LevelIndex() == 1;
}

TEST(ContentUpdatePlayTest, ABundleOfDamagedEntriesWithItsTrueMd5StillLeadsToTheFirstLevel) {
    LogCapture log;
    TempFolder bundles;
    TempFolder served;
    const std::filesystem::path built =
        std::filesystem::path(VELMORA_BUILT_CONTENT) / "bundles" / "PrefabsCommon.zip";
    const Archive original(ReadFile(built), built.string());
    FileSet files;
    for (const std::string& name : original.Names()) files[name] = "entries: \"\\q broken\"\n";
    ASSERT_TRUE(files.contains("Prefabs/Common/ProgressBar.yaml"));
    ReplaceFile(bundles.Path() / "PrefabsCommon.zip", Archive::Pack(files));
    const std::string command = std::string(VELMORA_AUTHOR) + " content-server --bundles " +
                                bundles.Path().string() + " --out " + served.Path().string() +
                                " --time 'build one' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    LoopbackServer server;
    ServeFolder(server, served.Path());
    server.Start();
    const GameSession::Settings settings{.contentServer = server.Url("/")};

    SavedGame play(0, {}, settings);
    ASSERT_TRUE(RunUntil(*play.game,
                         [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); }));
    PressUpdate(*play.game);
    EXPECT_TRUE(RunUntil(*play.game, InFirstLevel)) << "the first launch enters the first level";
    EXPECT_NE(play.game->Find("ItemTopBar(Clone)"), nullptr);
    play.game->RunFor(1);
    play.game.reset();

    GameSession::Settings again = settings;
    again.dataFolder = play.data.Path();
    play.game = std::make_unique<GameSession>(again);
    ASSERT_TRUE(RunUntil(*play.game,
                         [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); }));
    PressUpdate(*play.game);
    ASSERT_TRUE(RunUntil(*play.game,
                         [&] { return play.game->Find("PanelHome(Clone)") != nullptr || InFirstLevel(); }));
    if (!InFirstLevel()) {
        play.game->RunFor(1);
        ASSERT_TRUE(play.game->TapButton("PanelHome(Clone)", "Btn_Play"));
    }
    EXPECT_TRUE(RunUntil(*play.game, InFirstLevel)) << "so does the next one";
    EXPECT_EQ(log.Count("is not kept"), 2) << "the damaged bundle was refused at each start";
    play.game.reset();
}

}  // namespace
}  // namespace velmora
