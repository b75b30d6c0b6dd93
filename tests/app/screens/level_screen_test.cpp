// The first level of a first launch drawn by the real renderer on a 9:16 screen: the box
// with its pieces under the in-level bars and the tutorial, and again with a piece held up under the
// finger. The pictures are written to the test folder for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/graphics/scene_graphics.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

struct Phone {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

class LevelScreenTest : public testing::TestWithParam<Phone> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {GetParam().width, GetParam().height}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {GetParam().width, GetParam().height}});
        game = std::make_unique<GameSession>(GameSession::Settings{
            .width = GetParam().width, .height = GetParam().height, .renderer = renderer.get()});
    }
    void TearDown() override { game.reset(); }

    void Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "screens";
        std::filesystem::create_directories(folder);
        WritePng(folder / (name + "_" + GetParam().Name() + ".png"), renderer->ReadPixels());
    }

    LogCapture log;
    Window window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<GameSession> game;
};

TEST_P(LevelScreenTest, TheFirstLevelWithItsTutorialAndAPieceHeld) {
    game->RunFor(4);
    ASSERT_EQ(Singleton<Data>::i()->gameState, GameState::game);
    Shoot("level_one");
    ASSERT_TRUE(PanelGuide::Ins);
    const Cell3D* piece = PanelGuide::Ins->m_targetCell.Get();
    ASSERT_NE(piece, nullptr);
    const Vec3 at = SceneCamera::Main()->WorldToScreenPoint(piece->GetTransform().Position());
    game->Press({at.x, at.y});
    game->RunFor(0.3);
    for (int i = 1; i <= 20; ++i) game->MoveTo({at.x + 10.0f * i, at.y + 6.0f * i});
    game->RunFor(0.3);
    EXPECT_EQ(piece->m_state, CellState::ClickUp);
    Shoot("level_one_held");
}

INSTANTIATE_TEST_SUITE_P(Phones, LevelScreenTest, testing::Values(Phone{1080, 1920}),
                         [](const testing::TestParamInfo<Phone>& info) { return info.param.Name(); });

}  // namespace
}  // namespace velmora
