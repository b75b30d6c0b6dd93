// A first launch drawn by the real renderer: level 1 behind the start-up screen, then the level as the
// player meets it. The pictures are written to the test folder for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

TEST(LevelScreensTest, AFirstLaunchOpensLevelOne) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    LogCapture log;
    TempFolder data;
    Window window;
    window.Open({.size = {1080, 1920}});
    Renderer renderer(RendererOptions{.size = {1080, 1920}});
    GameSession game({.width = 1080, .height = 1920, .dataFolder = data.Path(), .renderer = &renderer});
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "screens";
    std::filesystem::create_directories(folder);

    game.RunFor(3);
    ASSERT_NE(Data::i(), nullptr);
    EXPECT_EQ(Data::i()->gameState, GameState::game);
    WritePng(folder / "level1_start.png", renderer.ReadPixels());
}

}  // namespace
}  // namespace velmora
