// On a tall screen with a notch, what the player reads and presses at the top stays below the notch:
// the level's top bar and the menu's, and the shop page's title comes below the menu's bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 2520;
constexpr int kNotch = 110;
constexpr float kSafeTop = kHeight - kNotch;

GameSession::Settings Notched(const TempFolder& data) {
    return {.width = kWidth,
            .height = kHeight,
            .safeArea = {0, 0, static_cast<float>(kWidth), kSafeTop},
            .dataFolder = data.Path()};
}

// The vertical reach on the screen of the shown graphics under `root`, and the names of those whose top
// edge reaches into the notch.
struct Reach {
    float bottom = kHeight;
    float top = 0;
    std::string intoNotch;
};

void Collect(const SceneObject& root, Reach& reach) {
    if (!root.ActiveInHierarchy()) return;
    const auto* rect = root.GetComponent<RectLayout>();
    const auto* graphic = root.GetComponent<Graphic>();
    if (rect && graphic && graphic->color.a > 0) {
        float bottom = kHeight;
        float top = 0;
        for (const Vec2& corner : rect->WorldCorners()) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        reach.bottom = std::min(reach.bottom, bottom);
        reach.top = std::max(reach.top, top);
        if (top > kSafeTop + 0.5f) reach.intoNotch += " " + root.Name();
    }
    for (const SceneObject* child : root.Children()) Collect(*child, reach);
}

Reach ReachOf(const GameSession& game, std::string_view name) {
    Reach reach;
    if (const SceneObject* root = game.Find(name)) {
        Collect(*root, reach);
    } else {
        reach.intoNotch = "no " + std::string(name);
    }
    return reach;
}

TEST(SafeAreaTest, TheLevelsTopBarStaysBelowTheNotch) {
    LogCapture log;
    TempFolder data;
    GameSession game(Notched(data));
    game.RunFor(4);  // a first launch opens level 1
    ASSERT_NE(game.Find("Btn_Pause"), nullptr);
    EXPECT_EQ(ReachOf(game, "ItemTopBar(Clone)").intoNotch, "");
}

TEST(SafeAreaTest, TheMenuBarStaysBelowTheNotchAndTheShopTitleBelowTheBar) {
    LogCapture log;
    TempFolder data;
    GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}});
    GameSession game(Notched(data));
    game.RunFor(1);
    const Reach bar = ReachOf(game, "ItemHomeTopBar(Clone)");
    EXPECT_EQ(bar.intoNotch, "");
    game.Tap(*game.Find("Btn_Shop"));
    game.RunFor(1);
    const Reach title = ReachOf(game, "PanelShop(Clone)/Title");
    ASSERT_GT(title.top, 0) << "no shop title";
    EXPECT_LT(title.top, bar.bottom) << "the title runs into the bar";
}

}  // namespace
}  // namespace velmora
