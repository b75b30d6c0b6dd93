// The way out of a level and the way into one: no banner and no interstitial lies over the loading
// screen, the menu gets no banner, and the level's banner comes once the screen has gone.

#include <gtest/gtest.h>

#include "engine/ui/rect_layout.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

constexpr const char* kScreen = "PanelLoadingLevel(Clone)";

float Alpha(const SceneObject& screen) {
    return screen.GetComponent<CanvasGroup>()->alpha;
}

TEST(LoadingScreenAdsTest, NoAdLiesOverTheLoadingScreenAndTheMenuGetsNoBanner) {
    LogCapture log;
    // Level 8 shows the banner, and the pause interstitial on the way home.
    SavedGame saved(8, {}, {.width = 540, .height = 960});
    ASSERT_TRUE(saved.PlayFromHome());
    GameSession& game = *saved.game;
    game.RunFor(1);
    ASSERT_NE(game.Find("AdBannerCard"), nullptr);

    ASSERT_TRUE(game.TapButton("ItemTopBar(Clone)", "Btn_Pause"));
    game.RunFor(0.5);
    ASSERT_TRUE(game.TapButton("PanelPause(Clone)", "Btn_Home"));
    int framesUnderCard = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        EXPECT_EQ(game.Find("AdBannerCard"), nullptr) << frame;
        const SceneObject* screen = game.Find(kScreen);
        ASSERT_NE(screen, nullptr) << "the screen waits under the card";
        if (!game.AdvertShows()) continue;
        // The card's own opening comes one delivery after it is drawn.
        if (++framesUnderCard > 1) {
            EXPECT_EQ(Alpha(*screen), 0) << frame;
        }
    }
    ASSERT_GT(framesUnderCard, 1) << "no interstitial came";

    ASSERT_TRUE(game.CloseAdvert());
    bool screenShown = false;
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        EXPECT_EQ(game.Find("AdBannerCard"), nullptr) << frame;
        if (const SceneObject* screen = game.Find(kScreen)) screenShown = screenShown || Alpha(*screen) == 1;
    }
    EXPECT_TRUE(screenShown) << "the screen shows once the card is closed";
    ASSERT_EQ(game.Find(kScreen), nullptr);
    ASSERT_NE(game.Find("PanelHome(Clone)"), nullptr);

    ASSERT_TRUE(game.TapButton("PanelHome(Clone)", "Btn_Play"));
    bool bannerCame = false;
    for (int frame = 0; frame < 300 && !bannerCame; ++frame) {
        game.Step();
        bannerCame = game.Find("AdBannerCard") != nullptr;
        if (bannerCame) {
            EXPECT_EQ(game.Find(kScreen), nullptr) << "the banner came over the screen";
        }
    }
    EXPECT_TRUE(bannerCame) << "the level's banner came back";
}

}  // namespace
}  // namespace velmora
