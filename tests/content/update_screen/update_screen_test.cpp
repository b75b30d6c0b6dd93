// The update screen of the start scene drawn by the real renderer, waiting for its button with a
// version list on screen. The picture is written beside the test binary for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "content/update/hot_update.h"
#include "content/update/update_components.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/content/update/update_fixture.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// Everything runs in one process: three published bundles feed a local content server, the start
// scene finds it through AndroidURL, and frames are stepped by hand until the screen has listed
// all three.
TEST(UpdateScreenTest, TheStartSceneShowsWhatIsNewAndItsButton) {
    // SDL reads this variable when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    LogCapture log;
    TempFolder data;
    FakeContentServer server;
    BundleSet bundles;
    bundles.Add("ScriptableObjectExcel");
    bundles.Add("SpriteUI");
    bundles.Add("Curve");
    bundles.Publish(server, "build one");

    Window window;
    window.Open({.size = {540, 960}});
    Renderer renderer(RendererOptions{.size = {540, 960}});
    EngineSettings settings;
    settings.clock = std::make_unique<ManualClock>();
    // The engine takes ownership of the clock along with the settings, so the raw pointer is
    // fetched before the move and stays usable while the engine lives.
    ManualClock* clock = static_cast<ManualClock*>(settings.clock.get());
    Engine engine(std::move(settings));
    AddStandardModules(engine, {.contentFolder = BuiltContent(),
                                .dataFolder = data.Path(),
                                .audio = AudioOutput::None,
                                .renderer = &renderer});
    RegisterEngineComponents();
    RegisterUpdateComponents();
    InstallCatalogueSources();
    DataFolder::SetPath(data.Path().string());
    ResourceLoadType::i()->AndroidURL = server.Url();
    engine.GetWorld().LoadScene("StartScene");

    HotUpdate* screen = nullptr;
    // Game time moves 1/60 s a frame, while the sleep gives the content work at least five seconds
    // of real time in total before the loop gives up.
    for (int frame = 0; frame < 5000; ++frame) {
        clock->Advance(1.0 / 60);
        engine.RunFrame(false);
        if (!screen) screen = engine.GetWorld().FindFirst<HotUpdate>();
        if (screen && screen->m_Lists.size() == 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(screen, nullptr) << "the start scene holds the screen";
    ASSERT_EQ(screen->m_Lists.size(), 3u);
    // Half a second of game time lets the screen settle; only the last frame passes true, just
    // before the pixels are read.
    for (int frame = 0; frame < 30; ++frame) {
        clock->Advance(1.0 / 60);
        engine.RunFrame(frame == 29);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Bitmap picture = renderer.ReadPixels();
    WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / "update_screen.png", picture);
    EXPECT_EQ(picture.width, 540);
    log.TakeFailures();
}

}  // namespace
}  // namespace velmora
