// The loading screens, the blocker and the main pages drawn by the real renderer on a 9:16, a 3:4 and
// a notched 9:21 screen. The pictures are written to the test folder for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/loading/panel_waiting.h"

namespace velmora {
namespace {

struct ScreenSize {
    int width, height, notch;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

class MenuScreensTest : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const ScreenSize size = GetParam();
        window.Open({.size = {size.width, size.height}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {size.width, size.height}});
        // A returning player: past the first level, with a few stars.
        GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}, {"TotalStar", 140}});
        GameSession::Settings settings{.width = size.width,
                                       .height = size.height,
                                       .dataFolder = data.Path(),
                                       .renderer = renderer.get()};
        if (size.notch > 0)
            settings.safeArea = {0, 0, static_cast<float>(size.width),
                                 static_cast<float>(size.height - size.notch)};
        game = std::make_unique<GameSession>(settings);
        game->SetDrawing(false);
    }
    void TearDown() override { game.reset(); }

    // Draws one frame and writes it.
    void Shoot(const std::string& name) {
        game->SetDrawing(true);
        game->Step();
        game->SetDrawing(false);
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "screens";
        std::filesystem::create_directories(folder);
        WritePng(folder / (name + "_" + GetParam().Name() + ".png"), renderer->ReadPixels());
    }

    SceneObject& Required(std::string_view name) {
        SceneObject* found = game->Find(name);
        if (!found) throw std::runtime_error("no " + std::string(name));
        return *found;
    }

    LogCapture log;
    TempFolder data;
    Window window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<GameSession> game;
};

TEST_P(MenuScreensTest, LoadingMenuPagesBlockerAndTransition) {
    game->Step(8);
    Shoot("loading");
    game->RunFor(1);
    Shoot("home");
    game->Tap(Required("Btn_Rank"));
    game->RunFor(0.6);
    Shoot("rank");
    game->Tap(Required("Btn_Shop"));
    game->RunFor(0.6);
    Shoot("shop");
    game->Tap(Required("Btn_Home"));
    game->RunFor(0.6);
    PanelWaiting::Create(0, 2);
    game->RunFor(0.3);
    Shoot("waiting");
    game->RunFor(2);
    game->Tap(Required("Btn_Play"));
    game->Step(2);
    Shoot("loading_level");
}

// The main scene's play field under the level's interface, as a first launch shows it.
TEST_P(MenuScreensTest, TheFirstLevelOfAFirstLaunch) {
    game.reset();
    TempFolder fresh;
    GameSession::Settings settings{.width = GetParam().width,
                                   .height = GetParam().height,
                                   .dataFolder = fresh.Path(),
                                   .renderer = renderer.get()};
    game = std::make_unique<GameSession>(settings);
    game->SetDrawing(false);
    game->RunFor(4);
    Shoot("first_level");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreensTest,
                         testing::Values(ScreenSize{1080, 1920, 0}, ScreenSize{1536, 2048, 0},
                                         ScreenSize{1080, 2520, 110}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace velmora
