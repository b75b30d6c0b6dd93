// Start-up of the whole game: the loading screen, the first launch into level 1, the menu afterwards.

#include <gtest/gtest.h>

#include "content/save/local_data.h"
#include "engine/storage/preference_store.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/loading/panel_loading.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {
namespace {

TEST(StartUpTest, FirstLaunchEntersLevelOneWithoutEnergyAndTheNextLaunchOpensTheMenu) {
    LogCapture log;
    TempFolder data;
    int powerBefore = 0;
    {
        GameSession game({.dataFolder = data.Path()});
        ASSERT_NE(game.Component<PanelLoading>(), nullptr) << "the loading screen shows at once";
        powerBefore = LocalData::power();
        game.RunFor(1);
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
    EXPECT_EQ(LocalData::OpenNum(), 2);
}

TEST(StartUpTest, ALaterLevelOnTheFirstLaunchOpensTheMenuAndKeepsTheFlag) {
    LogCapture log;
    TempFolder data;
    {
        PreferenceStore store;
        store.Open(data.Path());
        store.SetInt("LocalKeyLevelIndex", 4);
        store.Commit();
    }
    GameSession game({.dataFolder = data.Path()});
    game.RunFor(1);
    EXPECT_NE(PanelMainScrollView::i->Get(), nullptr);
    EXPECT_TRUE(LocalData::isLaucherEntryLevel());
}

}  // namespace
}  // namespace velmora
