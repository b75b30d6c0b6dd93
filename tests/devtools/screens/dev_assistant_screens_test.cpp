// The developer panel drawn by the real renderer over a running level, one picture per group, written to
// the test folder for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/scene/templates.h"
#include "devtools/dev_assistant_gui.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

TEST(DevAssistantScreensTest, EachGroupOverALevel) {
    // SDL reads this variable when its video system starts, so it has to be set before the window
    // opens; the last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    LogCapture log;
    TempFolder data;
    Window window;
    window.Open({.size = {1080, 1920}});
    Renderer renderer(RendererOptions{.size = {1080, 1920}});
    // The session keeps a pointer to the renderer, so the renderer is declared first and, by
    // reverse destruction, outlives it.
    GameSession game(
        {.width = 1080, .height = 1920, .dataFolder = data.Path(), .renderer = &renderer, .debug = true});
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "screens";
    std::filesystem::create_directories(folder);
    game.RunFor(3);
    auto* panel = game.Component<DevAssistantGUI>();
    ASSERT_NE(panel, nullptr);
    for (int group = 1; group <= 8; ++group) {
        panel->SwitchEnable(group);
        game.Step(2);
        WritePng(folder / ("devtools_group" + std::to_string(group) + ".png"), renderer.ReadPixels());
    }
    panel->SwitchEnable(1);
    Commonfun::InstancePrefab("Reporter", nullptr, false);
    // Forty numbered lines and one warning give the log view both kinds of entry to show in the
    // last picture.
    for (int line = 1; line <= 40; ++line) Log::Info("日志 line " + std::to_string(line));
    Log::Warning("a warning");
    game.Step(2);
    WritePng(folder / "devtools_reporter.png", renderer.ReadPixels());
    // The name is appended without a separator, so this file lies beside the temporary folder
    // unless the path ends in one. Removing a file that does not exist just returns false.
    std::filesystem::remove(data.Path().string() + "dicString");
}

}  // namespace
}  // namespace velmora
