// Start-up of the whole game: the loading screen, the first launch into level 1, the menu afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/launch_script.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "content/save/local_data.h"
#include "content/settings/settings_assets.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_store.h"
#include "gameplay/level/data.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/log_event.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_module.h"
#include "tests/app/game_session.h"
#include "tests/content/content_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/loading/panel_loading.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {
namespace {

// Starts the whole game in a GameSession, lets it run for about a second and checks which screen
// opened, what was saved and what was told to analytics. Saved state lives in the data folder: a
// test prepares it by committing a PreferenceStore there before the session starts, and plays a
// later launch by opening another session on the same folder. The earlier store or session is
// closed by its scope first, so that two never hold the folder at once.
TEST(StartUpTest, FirstLaunchEntersLevelOneWithoutEnergyAndTheNextLaunchOpensTheMenu) {
    LogCapture log;
    TempFolder data;
    int powerBefore = 0;
    {
        GameSession game({.dataFolder = data.Path()});
        ASSERT_NE(game.Component<PanelLoading>(), nullptr) << "the loading screen shows at once";
        // Taken before the frames that enter the level, so that a charge on entry would show as a
        // difference.
        powerBefore = LocalData::power();
        // The screen stays until the level's controls have come, a second after its entry.
        game.RunFor(1.5);
        EXPECT_EQ(game.Component<PanelLoading>(), nullptr) << "the loading screen has gone";
        EXPECT_EQ(PanelMainScrollView::i->Get(), nullptr) << "no menu on the first launch";
        EXPECT_EQ(Singleton<Data>::i()->gameState, GameState::game);
        EXPECT_FALSE(LocalData::isLaucherEntryLevel());
        EXPECT_EQ(LocalData::power(), powerBefore) << "the first level costs no energy";
        EXPECT_EQ(LocalData::OpenNum(), 1);
    }
    GameSession again({.dataFolder = data.Path()});
    again.RunFor(1);
    ASSERT_NE(PanelMainScrollView::i->Get(), nullptr) << "the second launch opens the menu";
    EXPECT_NE(again.Find("PanelHome(Clone)"), nullptr);
    // A count of 2 also shows that the first session's preferences reached the folder.
    EXPECT_EQ(LocalData::OpenNum(), 2);
}

// The attribution service tells a first launch once per install; only that launch sets the source.
TEST(StartUpTest, AStartPreloadsEveryGroupsIndexAndOpensTheMainSceneOnTheNextFrames) {
    LogCapture log;
    GameSession game;
    EXPECT_EQ(game.GetEngine().GetWorld().SceneName(), "velmoraScene");
    // Checked before the test steps the game itself, so it counts only the frames spent on
    // starting up.
    EXPECT_LE(Time::FrameCount(), 3) << "the preload holds the start up by no more than a frame or two";
    ASSERT_NE(game.Component<PanelLoading>(), nullptr);
    EXPECT_EQ(*ResourceLoadType::m_type, static_cast<int>(LoadMode::Addressable));
    std::set<std::string> preloaded;
    for (const auto& [group, container] : LoadManager::i()->m_abIndex) {
        // A group can be listed with an empty container; only those that hold one count as
        // preloaded.
        if (container) preloaded.insert(group);
    }
    const std::vector<std::string> built = BuiltGroups();
    // Comparing sets ignores order and fails both on a group left out and on one that was not
    // built.
    EXPECT_EQ(preloaded, std::set<std::string>(built.begin(), built.end()));
    EXPECT_EQ(log.Count("加载 id = "), 0) << "every name the start asks for is in the preloaded index";
}

TEST(StartUpTest, OnlyTheFirstLaunchTellsTheMediaSource) {
    LogCapture log;
    TempFolder data;
    // Reads the file from its beginning at each call; a file that cannot be opened counts as 0.
    const auto sourcesTold = [&data] {
        std::ifstream in(data.Path() / "analytics.jsonl");
        int told = 0;
        for (std::string line; std::getline(in, line);) {
            // Both words must stand on the same line, and a line counts once however often they
            // occur in it.
            if (line.find("\"user\"") != std::string::npos && line.find("\"Source\"") != std::string::npos)
                ++told;
        }
        return told;
    };
    // Each turn closes its session before the next one opens, so the three launches follow each
    // other on one folder and the open count equals `launch`.
    for (int launch = 1; launch <= 3; ++launch) {
        GameSession game({.dataFolder = data.Path()});
        game.RunFor(1);
        EXPECT_EQ(LocalData::OpenNum(), launch);
    }
    EXPECT_EQ(sourcesTold(), 1);
}

// The two accounts come with the content, empty until a port to real services fills them: the
// attribution one from the built-in resources, the social one through the catalogue.
TEST(StartUpTest, TheAccountSettingsAreAssetsWithEmptyKeys) {
    LogCapture log;
    GameSession game;
    game.RunFor(1);
    const AppsflyerSetting* attribution = AppsflyerSetting::i();
    ASSERT_NE(attribution, nullptr);
    EXPECT_EQ(attribution->AppKey, "");
    EXPECT_EQ(attribution->AppleID, "");
    const FacebookSetting* social = FacebookSetting::i();
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->AppID, "");
    // Asked after both accounts were fetched above, so that the way each was loaded has left its
    // trace in `datas`.
    EXPECT_TRUE(LoadManager::i()->datas.contains("FacebookSetting")) << "through the catalogue";
    EXPECT_FALSE(LoadManager::i()->datas.contains("AppsflyerSetting")) << "not through the catalogue";
    EXPECT_EQ(log.Count("失败"), 0);
    EXPECT_EQ(log.Count("missing from the built-in resources"), 0);
}

TEST(StartUpTest, ALaterLevelOnTheFirstLaunchOpensTheMenuAndKeepsTheFlag) {
    LogCapture log;
    TempFolder data;
    {
        // Only the level is written, so the open count and the entry flag are still those of a new
        // install.
        PreferenceStore store;
        store.Open(data.Path());
        store.SetInt("LocalKeyLevelIndex", 4);
        store.Commit();
    }
    GameSession game({.dataFolder = data.Path()});
    game.RunFor(1);
    EXPECT_NE(PanelMainScrollView::i->Get(), nullptr);
    // The first test finds this flag false after level 1 was entered; opening the menu instead
    // leaves it set.
    EXPECT_TRUE(LocalData::isLaucherEntryLevel());
}

TEST(StartUpTest, TheGameStartsAtTickFiveAndThePlatformServicesOnceAtTickFifteen) {
    LogCapture log;
    TempFolder data;
    {
        PreferenceStore store;
        store.Open(data.Path());
        // Past level 1 the launch opens the menu, whose appearance marks the tick at which the
        // game starts.
        store.SetInt("LocalKeyLevelIndex", 2);
        store.Commit();
    }
    GameSession game({.dataFolder = data.Path()});
    int menuAt = -1;
    int servicesAt = -1;
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        // The -1 guard keeps the first frame at which each thing was seen; later frames do not
        // overwrite it.
        if (menuAt < 0 && PanelMainScrollView::i->Get()) menuAt = frame;
        if (servicesAt < 0 && LocalData::OpenNum() == 1) servicesAt = frame;
    }
    ASSERT_GE(menuAt, 0);
    // Only the distance is compared, as the session may have used up some ticks before the loop: a
    // menu at frame 3 wants the services at frame 13. Services that never start leave -1, which
    // fails here too.
    EXPECT_EQ(servicesAt - menuAt, 10) << "one tick a frame, ten ticks apart";
    EXPECT_EQ(LocalData::OpenNum(), 1) << "the services start once";
}

TEST(StartUpTest, ACleanStartWipesThePreferencesOnceARun) {
    LogCapture log;
    GameSession game;
    game.RunFor(1);
    ASSERT_NE(ConfigDev::i(), nullptr);
    Preferences::SetInt("LocalKeyGold", 77);
    // Has to be set before the component is added, because the wipe is expected at once, with no
    // frame stepped in between.
    ConfigDev::i()->IsClear = true;
    game.GetWorld().CreateObject("Entry").AddComponent<LaunchScript>();
    EXPECT_FALSE(Preferences::HasKey("LocalKeyGold")) << "wiped";
    EXPECT_FALSE(ConfigDev::i()->IsClear) << "the loaded settings forget the request";
    Preferences::SetInt("LocalKeyGold", 78);
    game.GetWorld().CreateObject("Again").AddComponent<LaunchScript>();
    EXPECT_EQ(Preferences::GetInt("LocalKeyGold"), 78) << "a second entry component keeps the store";
    game.RunFor(1);
}

TEST(StartUpTest, AFirstLaunchTellsItsMediaSourceOrOrganic) {
    LogCapture log;
    GameSession game;
    game.RunFor(1);
    auto* analytics = dynamic_cast<LocalAnalytics*>(Platform::Analytics());
    // The cast gives null for any other analytics service; the cases below read the properties
    // this one keeps in memory.
    ASSERT_NE(analytics, nullptr);
    struct Case {
        std::string data;
        std::string source;  // "-" when no source is told
    };
    // A source is told only when the data says outright that this is the first launch: a missing
    // flag counts as no, a missing source becomes "Organic", and text that cannot be parsed tells
    // nothing.
    const std::vector<Case> cases = {
        {"", "-"},
        {R"({"media_source": "ads", "is_first_launch": false})", "-"},
        {R"({"media_source": "ads"})", "-"},
        {R"({"is_first_launch": true})", "Organic"},
        {R"({"media_source": "ads", "is_first_launch": true})", "ads"},
        {"not json", "-"},
    };
    for (const Case& test : cases) {
        // A user property keeps its last value, so it is put back to "-" before each case.
        // Otherwise "not json" would still find the "ads" told by the case before it.
        LogEvent::I().Track("").Add("Source", "-").UserSet();
        PanelLoading::OnConversionDataSuccess(test.data);
        const auto told = analytics->UserProperties().find("Source");
        ASSERT_NE(told, analytics->UserProperties().end());
        EXPECT_EQ(AnalyticsValueText(told->second), test.source) << test.data;
    }
}

}  // namespace
}  // namespace velmora
