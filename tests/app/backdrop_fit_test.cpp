// The loading screens' backdrop covers every screen shape, kept at its picture's shape: the start-up
// screen and the screen between the menu and a level, on phones tall and short, a tablet and a
// landscape window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/ui/rect_layout.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

struct Shape {
    int width;
    int height;
};

// 9:16, 9:19.5, 9:21, a phone just taller than 16:9 (where the fit turns), 3:4 and 16:9 landscape.
constexpr Shape kShapes[] = {{540, 960}, {1080, 2340}, {540, 1260}, {1080, 1916}, {1536, 2048}, {1280, 720}};

// What of the screen the backdrop leaves uncovered, or "" when it covers it all at the picture's shape.
std::string Uncovered(const GameSession& game, const char* screen, Shape shape) {
    const SceneObject* backdrop = game.FindIn(screen, "Background");
    if (!backdrop) return std::string("no backdrop on ") + screen;
    const std::array<Vec2, 4> corners = backdrop->GetComponent<RectLayout>()->WorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    std::string gaps;
    if (left > 0) gaps += " left";
    if (right < static_cast<float>(shape.width)) gaps += " right";
    if (bottom > 0) gaps += " bottom";
    if (top < static_cast<float>(shape.height)) gaps += " top";
    const float aspect = (top - bottom) / (right - left);
    if (std::abs(aspect - 1135.0f / 640.0f) > 0.002f) gaps += " stretched to " + std::to_string(aspect);
    return gaps;
}

TEST(BackdropFitTest, TheLoadingScreensBackdropCoversEveryScreenShape) {
    LogCapture log;
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        TempFolder data;
        GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}});
        GameSession game({.width = shape.width, .height = shape.height, .dataFolder = data.Path()});
        game.Step(2);
        EXPECT_EQ(Uncovered(game, "PanelLoading(Clone)", shape), "");

        game.RunFor(1);
        ASSERT_TRUE(game.TapButton("PanelHome(Clone)", "Btn_Play"));
        bool seen = false;
        for (int frame = 0; frame < 30 && !seen; ++frame) {
            game.Step();
            seen = game.Find("PanelLoadingLevel(Clone)") != nullptr;
        }
        ASSERT_TRUE(seen) << "the way into the level passes its loading screen";
        game.Step();
        EXPECT_EQ(Uncovered(game, "PanelLoadingLevel(Clone)", shape), "");
    }
}

}  // namespace
}  // namespace velmora
