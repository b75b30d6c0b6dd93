// The three placeholder ads drawn by the real renderer over a stand-in game screen. The pictures are
// written beside the test binary for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/graphics/render_module.h"
#include "engine/host/standard_modules.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"
#include "engine/window/window.h"
#include "platform/ads/local_ad_network.h"
#include "platform/analytics/local_analytics.h"
#include "platform/native/local_java_side.h"
#include "platform/platform_module.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

// Runs the real renderer and the local ad network in a window without a display. Members are
// destroyed in reverse order, so the ad units go first, then the engine, then the renderer it
// draws with, and the window last. Keep the declarations in this order.
class AdCardsTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it must be set before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {540, 960}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {540, 960}});
        EngineSettings settings;
        settings.clock = std::make_unique<ManualClock>();
        // The pointer is taken before the settings move into the engine. Moving a unique_ptr
        // leaves the object where it is, so the pointer stays valid as long as the engine keeps
        // the clock. The ad network below is handled the same way.
        clock = static_cast<ManualClock*>(settings.clock.get());
        engine = std::make_unique<Engine>(std::move(settings));
        AddStandardModules(
            *engine,
            {.contentFolder = folder.Path(), .audio = AudioOutput::None, .renderer = renderer.get()});
        RegisterEngineComponents();
        auto network = std::make_unique<LocalAdNetwork>();
        ads = network.get();
        engine->AddModule(std::make_unique<PlatformModule>(std::make_unique<LocalAnalytics>(folder.Path()),
                                                           std::make_unique<LocalJavaSide>(folder.Path()),
                                                           std::move(network)));
        BuildGameScreen();
    }

    // A light screen with a title and a play button, standing in for the game under the ads.
    void BuildGameScreen() {
        World& world = engine->GetWorld();
        SceneObject& canvas = world.CreateObject("Game");
        canvas.AddComponent<Canvas>();
        // Adds a child that fills the part of its parent between two anchors, given as fractions.
        // With sizeDelta zero nothing is added to that span: Play, from 0.25 to 0.75, takes the
        // middle half of the width.
        const auto element = [&world](SceneObject& parent, const char* name, Vec2 min,
                                      Vec2 max) -> SceneObject& {
            SceneObject& object = world.CreateObject(name, &parent);
            auto& rect = object.AddComponent<RectLayout>();
            rect.anchorMin = min;
            rect.anchorMax = max;
            rect.sizeDelta = {0, 0};
            return object;
        };
        // Times 255 this colour is about (140, 199, 237), the values the tests look for where the
        // game should show through.
        element(canvas, "Sky", {0, 0}, {1, 1}).AddComponent<Image>().color = {0.55f, 0.78f, 0.93f, 1};
        SceneObject& play = element(canvas, "Play", {0.25f, 0.12f}, {0.75f, 0.2f});
        play.AddComponent<Image>().color = {0.3f, 0.75f, 0.35f, 1};
        auto& label = element(play, "Text", {0, 0}, {1, 1}).AddComponent<Label>();
        label.text = "Play";
        label.fontSize = 40;
        label.alignment = TextAlignment::MiddleCenter;
        auto& title = element(canvas, "Title", {0, 0.7f}, {1, 0.85f}).AddComponent<Label>();
        title.text = "Velmora";
        title.fontSize = 64;
        title.color = {0.15f, 0.2f, 0.35f, 1};
        title.alignment = TextAlignment::MiddleCenter;
    }

    // Steps the manual clock at 60 frames a second, so the result does not depend on the machine's
    // speed. With drawLast only the final frame is drawn, which is the one ReadPixels should see.
    void Run(double seconds, bool drawLast) {
        // Rounding keeps a product just below a whole number from losing a frame; 0.2 seconds is
        // 12 frames.
        const auto frames = std::lround(seconds * 60);
        for (long i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60);
            engine->RunFrame(drawLast && i == frames - 1);
        }
    }

    // Shows a loaded ad of the format, runs `seconds` and writes the picture.
    Bitmap Shoot(AdFormat format, double seconds, const char* name) {
        auto unit = ads->Create(format, "test-unit", {});
        unit->Load();
        // Gives the ad a second of engine time to load before it is shown.
        Run(1, false);
        unit->Show();
        Run(seconds, true);
        Bitmap frame = renderer->ReadPixels();
        WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / name, frame);
        EXPECT_TRUE(ads->Card(format));
        // Keeps the unit alive after this function returns, since the rewarded test goes on
        // running the same ad.
        units.push_back(unit);
        return frame;
    }

    // Compares red, green and blue but not alpha. Each may differ by up to 23, so an expected 140
    // accepts 117 to 163.
    static bool Near(const uint8_t* pixel, int r, int g, int b) {
        return std::abs(pixel[0] - r) < 24 && std::abs(pixel[1] - g) < 24 && std::abs(pixel[2] - b) < 24;
    }

    LogCapture log;
    TempFolder folder;
    Window window;
    std::unique_ptr<Renderer> renderer;
    // Borrowed from the engine, like ads below; neither may be used once the engine is gone.
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    LocalAdNetwork* ads = nullptr;
    std::vector<std::shared_ptr<AdUnit>> units;
};

TEST_F(AdCardsTest, TheBannerSitsAtTheBottomOverTheGame) {
    const Bitmap frame = Shoot(AdFormat::Banner, 0.2, "ad_banner.png");
    // Rows count from the top, so 960 - 25 is 25 pixels above the lower edge. The banner is
    // narrower than the screen, which is why the sky must still show at x = 30 in the same row.
    EXPECT_TRUE(Near(frame.At(270, 960 - 25), 247, 245, 235)) << "the strip at the bottom centre";
    EXPECT_TRUE(Near(frame.At(30, 960 - 25), 140, 199, 237)) << "the game beside it";
    EXPECT_TRUE(Near(frame.At(270, 960 - 480), 140, 199, 237)) << "the game above it";
}

TEST_F(AdCardsTest, TheInterstitialCoversTheScreenWithItsCloseButton) {
    const Bitmap frame = Shoot(AdFormat::Interstitial, 0.2, "ad_interstitial.png");
    // The same sky colour that the banner test expects at the sides must be gone here, even near
    // the corner.
    EXPECT_FALSE(Near(frame.At(30, 30), 140, 199, 237)) << "the game is covered";
    EXPECT_TRUE(Near(frame.At(80, 560), 247, 245, 235)) << "the card";
}

TEST_F(AdCardsTest, TheRewardedVideoCountsDownThenShowsTheReward) {
    Shoot(AdFormat::Rewarded, 1.2, "ad_rewarded_counting.png");
    // Together with the 1.2 seconds inside Shoot the ad has now run for 3.7 seconds, which must be
    // past the end of the countdown. The card stays up afterwards, so its label can still be read.
    Run(2.5, true);
    WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / "ad_rewarded_earned.png",
             renderer->ReadPixels());
    const auto* label = ads->Card(AdFormat::Rewarded)->Find("Card/Countdown")->GetComponent<Label>();
    EXPECT_EQ(label->text, "Reward earned");
}

}  // namespace
}  // namespace velmora
