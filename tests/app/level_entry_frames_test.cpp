// A level entered behind a loading screen, stepped one frame at a time: the screen stays until the
// level is whole, so no frame shows the bars without their buttons, and nothing of the level's
// opening (its tutorial step) shows over the screen.

#include <gtest/gtest.h>

#include <string>

#include "content/save/local_data.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

constexpr const char* kControls[] = {"ItemTopBar(Clone)/Btn_Pause", "ItemBottomBar(Clone)/Tray/BtnUpSet",
                                     "ItemBottomBar(Clone)/Tray/BtnTips", "ItemBottomBar(Clone)/Tray/BtnBack",
                                     "ItemBottomBar(Clone)/Tray/BtnProp3"};

bool LoadingShows(const GameSession& game) {
    return game.Find("PanelLoading(Clone)") || game.Find("PanelLoadingLevel(Clone)");
}

// Steps up to `seconds` of frames, each `frame` long; fails on any frame that shows the level half
// made or the level's opening over a loading screen, and returns how many frames showed the whole
// level.
int WholeLevelFrames(GameSession& game, double seconds, double frameSeconds = 1.0 / 60) {
    int whole = 0;
    for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds); ++frame) {
        game.StepSlow(frameSeconds);
        if (LoadingShows(game)) {
            EXPECT_EQ(game.Find("PanelGuide(Clone)"), nullptr)
                << "the tutorial over a loading screen, frame " << frame;
            continue;
        }
        if (!game.Find("ItemTopBar(Clone)")) continue;
        bool complete = true;
        for (const char* control : kControls) {
            const SceneObject* shown = game.Find(control);
            if (!shown || !shown->ActiveInHierarchy()) {
                ADD_FAILURE() << control << " missing from the shown level, frame " << frame;
                complete = false;
            }
        }
        if (!complete) return whole;
        ++whole;
    }
    return whole;
}

TEST(LevelEntryFramesTest, TheLoadingScreenStaysUntilTheEnteredLevelIsWhole) {
    LogCapture log;
    {
        SCOPED_TRACE("first launch into level 1");
        TempFolder data;
        GameSession game({.width = 540, .height = 960, .dataFolder = data.Path()});
        EXPECT_GT(WholeLevelFrames(game, 3), 30);
        EXPECT_EQ(Data::i()->gameState, GameState::game);
    }
    {
        // A tenth of a second a frame: the screen's ticks, one a frame, then end after the level is
        // whole, and it must still not stand under the tutorial.
        SCOPED_TRACE("first launch into level 1 on a slow machine");
        TempFolder data;
        GameSession game({.width = 540, .height = 960, .dataFolder = data.Path()});
        EXPECT_GT(WholeLevelFrames(game, 4, 0.1), 10);
        EXPECT_EQ(Data::i()->gameState, GameState::game);
        EXPECT_EQ(LocalData::OpenNum(), 1) << "the screen's last steps still ran, once";
    }
    {
        SCOPED_TRACE("level 6 from the home page");
        TempFolder data;
        GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}});
        GameSession game({.width = 768, .height = 1024, .dataFolder = data.Path()});
        game.RunFor(1.5);
        ASSERT_TRUE(game.TapButton("PanelHome(Clone)", "Btn_Play"));
        EXPECT_GT(WholeLevelFrames(game, 3), 30);
        EXPECT_TRUE(Data::i()->isHelp) << "the level's controls are usable";
    }
}

}  // namespace
}  // namespace velmora
