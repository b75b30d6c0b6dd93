// The whole game started against a content server on loopback that serves what the authoring
// program wrote: whatever the bundles hold, the game reaches its first level, now and at the next
// start.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/text/time_texts.h"
#include "content/update/cheak_asset_bundle_version.h"
#include "content/update/hot_update.h"
#include "engine/base/archive.h"
#include "engine/base/file_io.h"
#include "tests/app/saved_game.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// How often each file was asked for; the server answers on its own thread.
struct Asked {
    // Held by the server's handler while it counts and by the test while it reads the counts.
    std::mutex lock;
    std::map<std::string, int> times;
};

// Serves the files of `folder` by name.
void ServeFolder(LoopbackServer& server, const std::filesystem::path& folder, Asked* asked = nullptr) {
    // The folder is copied into the handler but `asked` is kept as a pointer, so the counts must
    // outlive the server; declare them before it. The pattern hands over the path without its
    // leading slash.
    server.Route(R"(/(.+))", [folder, asked](const httplib::Request& request, httplib::Response& response) {
        if (asked) {
            const std::scoped_lock hold(asked->lock);
            // Counted before the file is looked for, so requests that end in 404 count too.
            ++asked->times[request.matches[1]];
        }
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
    // Up to 1200 frames with at least 2 ms of sleep each, so a wait that fails takes 2.4 seconds
    // or more. The condition is asked before each frame and once more after the last.
    for (int frame = 0; frame < 1200; ++frame) {
        if (done()) return true;
        // Frames alone would rush past the network; the sleep gives the server's thread real time
        // to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.Step();
    }
    return done();
}

// Presses the update screen's button where it is drawn, as a finger does.
void PressUpdate(GameSession& game) {
    HotUpdate* screen = *HotUpdate::_instance;
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on to its own
    // checks.
    ASSERT_NE(screen, nullptr);
    const Vec2 corner = screen->getPos(28);
    const auto height = static_cast<float>(game.GetEngine().Settings().screenHeight);
    // Aims at the button's middle. The corner's y and the tap's y run in opposite directions: with
    // a height of 1000, a corner at y 100 and a button 60 high, the tap lands at 870.
    game.Tap({corner.x + static_cast<float>(screen->w) / 2,
              height - corner.y - static_cast<float>(screen->h) / 2});
}

// The content server's files for the bundles that the build made.
void WriteServer(const std::filesystem::path& folder, const std::string& time) {
    // The quotes around the time keep a value with a space, such as "build one", a single argument
    // for the shell.
    const std::string command = std::string(VELMORA_AUTHOR) + " content-server --bundles " +
                                (std::filesystem::path(VELMORA_BUILT_CONTENT) / "bundles").string() +
                                " --out " + folder.string() + " --time '" + time + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// Both parts are needed: the state alone would also hold in any other level.
bool InFirstLevel() {
    const Data& game = SavedGame::Game();
    return game.gameState == GameState::game && game.LevelIndex() == 1;
}

// Starts the game twice over one data folder against a server whose only bundle unpacks well but
// holds entries that cannot be parsed. Each start has to get past the bundle and into the first
// level.
TEST(ContentUpdatePlayTest, ABundleOfDamagedEntriesWithItsTrueMd5StillLeadsToTheFirstLevel) {
    LogCapture log;
    TempFolder bundles;
    TempFolder served;
    const std::filesystem::path built =
        std::filesystem::path(VELMORA_BUILT_CONTENT) / "bundles" / "PrefabsCommon.zip";
    const Archive original(ReadFile(built), built.string());
    FileSet files;
    // Keeps every entry's name but replaces its text with a quoted string holding \q, which is no
    // valid YAML escape. The zip itself stays whole, so the damage shows only when an entry is
    // read.
    for (const std::string& name : original.Names()) files[name] = "entries: \"\\q broken\"\n";
    // Makes sure that the damage reaches a known template and that the loop did not run over an
    // empty archive.
    ASSERT_TRUE(files.contains("Prefabs/Common/ProgressBar.yaml"));
    ReplaceFile(bundles.Path() / "PrefabsCommon.zip", Archive::Pack(files));
    const std::string command = std::string(VELMORA_AUTHOR) + " content-server --bundles " +
                                bundles.Path().string() + " --out " + served.Path().string() +
                                " --time 'build one' >/dev/null";
    // The server's files are written from the damaged zip, after the damage, so what they say of
    // the bundle fits the bytes that are served.
    ASSERT_EQ(std::system(command.c_str()), 0);

    LoopbackServer server;
    ServeFolder(server, served.Path());
    server.Start();
    const GameSession::Settings settings{.contentServer = server.Url("/")};

    SavedGame play(0, {}, settings);
    // The screen must exist and have its list of bundles before the press; a non-empty list also
    // shows that the server was reached.
    ASSERT_TRUE(RunUntil(*play.game,
                         [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); }));
    PressUpdate(*play.game);
    EXPECT_TRUE(RunUntil(*play.game, InFirstLevel)) << "the first launch enters the first level";
    EXPECT_NE(play.game->Find("ItemTopBar(Clone)"), nullptr);
    play.game->RunFor(1);
    // Closes the first run while `play` keeps its data folder for the second.
    play.game.reset();

    GameSession::Settings again = settings;
    // The same folder makes this a next start and not another first one.
    again.dataFolder = play.data.Path();
    play.game = std::make_unique<GameSession>(again);
    // The list is filled again, as the refused bundle is still to be fetched.
    ASSERT_TRUE(RunUntil(*play.game,
                         [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); }));
    PressUpdate(*play.game);
    // This start may open the home page or go straight into the level; both are accepted, and from
    // the home page the play button leads on.
    ASSERT_TRUE(RunUntil(*play.game,
                         [&] { return play.game->Find("PanelHome(Clone)") != nullptr || InFirstLevel(); }));
    if (!InFirstLevel()) {
        play.game->RunFor(1);
        ASSERT_TRUE(play.game->TapButton("PanelHome(Clone)", "Btn_Play"));
    }
    EXPECT_TRUE(RunUntil(*play.game, InFirstLevel)) << "so does the next one";
    // One refusal for each of the two starts; a count of 1 would mean that one of them took the
    // bundle or never tried it.
    EXPECT_EQ(log.Count("is not kept"), 2) << "the damaged bundle was refused at each start";
    play.game.reset();
}

// Follows one update from press to level and compares three counts with the number of listed
// bundles: the bar's steps, the lines of the saved record and the zips that the server was asked
// for.
TEST(ContentUpdatePlayTest, TheFileCheckersBarFollowsTheDownloadsWhichItSharesWithTheScreen) {
    LogCapture log;
    TempFolder served;
    WriteServer(served.Path(), "build one");
    // Stands before the server so that it is destroyed after it, as the handler writes to it.
    Asked asked;
    LoopbackServer server;
    ServeFolder(server, served.Path(), &asked);
    server.Start();
    SavedGame play(0, {}, {.contentServer = server.Url("/")});
    ASSERT_TRUE(RunUntil(*play.game,
                         [] { return *HotUpdate::_instance && !(*HotUpdate::_instance)->m_Lists.empty(); }));
    // Taken before the press, as the number that the later checks are measured by.
    const size_t bundles = (*HotUpdate::_instance)->m_Lists.size();
    ASSERT_GE(bundles, 2u);
    play.game->Step(5);
    EXPECT_EQ(*CheakAssetBundleVersion::Instance, nullptr) << "the bar waits for the press";

    PressUpdate(*play.game);
    play.game->Step();
    CheakAssetBundleVersion* checker = *CheakAssetBundleVersion::Instance;
    ASSERT_NE(checker, nullptr) << "the press shows the bar";
    Slider* bar = checker->m_slider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value, 0);
    std::vector<float> shown;
    // Attached while the bar is still at 0, so that no step is missed.
    bar->onValueChanged.emplace_back([&] { shown.push_back(bar->value); });
    std::vector<std::string> texts;
    // The condition runs once a frame and so also serves to watch the label: it notes a text only
    // when it differs from the last one noted.
    ASSERT_TRUE(RunUntil(*play.game, [&] {
        if (const Label* label = checker->m_label.Get();
            label && !label->text.empty() && (texts.empty() || texts.back() != label->text))
            texts.push_back(label->text);
        return InFirstLevel();
    }));

    // One step a bundle, each further on, the last full.
    ASSERT_EQ(shown.size(), bundles);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown.front(), 1);
    EXPECT_FLOAT_EQ(shown.back(), 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), Commonfun::FormatSizeMB(checker->totalSize)) << "first the size to fetch";
    // The object is inactive by now but can still be read, which the checks of its last text rely
    // on.
    EXPECT_EQ(checker->Object().ActiveInHierarchy(), false) << "the bar leaves with the start scene";
    ASSERT_NE(checker->m_label.Get(), nullptr);
    EXPECT_EQ(checker->m_label.Get()->text,
              "资源下载完毕    (✪ω✪)Y__" + Commonfun::FormatSizeMB(checker->totalSize));
    const std::string record = ReadFile(play.data.Path() / "LocalAssetBundleVersion.txt");
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(record, '\n')), bundles) << "a line a bundle";

    // The server is still running on its own thread, so the counts are read under the lock.
    const std::scoped_lock hold(asked.lock);
    EXPECT_EQ(asked.times["AssetBundleVersion.txt"], 1) << "the list is fetched once";
    size_t fetched = 0;
    for (const auto& [file, times] : asked.times) {
        if (!file.ends_with(".zip")) continue;
        // A second request for the same zip would mean that the bar and the screen each ran a
        // download of their own.
        EXPECT_EQ(times, 1) << file << " is fetched once";
        ++fetched;
    }
    // Rules out the opposite case, a listed bundle that was never asked for.
    EXPECT_EQ(fetched, bundles);
}

}  // namespace
}  // namespace velmora
