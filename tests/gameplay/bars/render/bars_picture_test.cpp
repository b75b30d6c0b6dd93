// The in-level bars drawn by the real renderer over a stand-in play field, at the canvas size the
// game lays out for: mid-level with a combo running and stars in flight, then under a freeze. The
// pictures are written beside the test binary for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "content/tables/sheet_table.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/layers/message_channels.h"
#include "core/timing/delay_function.h"
#include "engine/graphics/render_module.h"
#include "engine/host/standard_modules.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/window/window.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_fly_star.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/game_components.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/platform_components.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

// Window, renderer, engine and the canvas's reference resolution all use this one size, so the
// layout is drawn unscaled and one canvas unit is one pixel.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Sets up its own engine instead of using the bars' shared fixture, because that one has a text
// renderer that draws nothing and has no renderer for a picture.
class BarsPictureTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so this has to come before the window is
        // opened. The offscreen driver needs no display, and the last argument replaces a value
        // already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {kWidth, kHeight}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {kWidth, kHeight}});
        EngineSettings settings;
        settings.clock = std::make_unique<ManualClock>();
        settings.screenWidth = kWidth;
        settings.screenHeight = kHeight;
        // The pointer is taken before the settings are moved into the engine. Moving the
        // unique_ptr leaves the clock where it is, so the pointer stays valid for as long as the
        // engine keeps the clock.
        clock = static_cast<ManualClock*>(settings.clock.get());
        engine = std::make_unique<Engine>(std::move(settings));
        AddStandardModules(*engine, {.contentFolder = VELMORA_BUILT_CONTENT,
                                     .dataFolder = data.Path(),
                                     .audio = AudioOutput::None,
                                     .renderer = renderer.get()});
        RegisterGameComponents();
        AddLocalPlatform(*engine, data.Path());
        InstallCatalogueSources();
        *sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            // A missing asset becomes an empty optional, so the reader of the table can tell it
            // from an asset whose text is empty.
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        DelayFunction::i();
        engine->GetWorld().CreateObject("Ads").AddComponent<AdmobManager>();
        BuildScreen();
    }

    // The interface root with a stand-in for the box under it.
    void BuildScreen() {
        World& world = engine->GetWorld();
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {kWidth, kHeight};
        // Anchors at 0 and 1 with no size delta stretch the layer over its whole parent. The field
        // is made first so that it lies beneath the layers with the bars.
        const auto layer = [&](const char* name) -> SceneObject& {
            SceneObject& made = world.CreateObject(name, &canvas);
            auto& rect = made.AddComponent<RectLayout>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            return made;
        };
        SceneObject& field = layer("Field");
        field.AddComponent<Image>().color = {0.42f, 0.74f, 0.55f, 1};
        SceneObject& box = world.CreateObject("Box", &field);
        auto& boxRect = box.AddComponent<RectLayout>();
        // As parts of the 1080 by 1920 canvas the box runs from about 65 to 1015 across and from
        // 384 to 1382 in height, leaving the top and bottom free for the bars.
        boxRect.anchorMin = {0.06f, 0.2f};
        boxRect.anchorMax = {0.94f, 0.72f};
        boxRect.sizeDelta = {0, 0};
        box.AddComponent<Image>().color = {0.86f, 0.66f, 0.42f, 1};
        LayerControl::LayerWindowUI = &layer("LayerWindowUI");
        LayerControl::Overlay = &layer("Overlay");
        LayerControl::Loading = &layer("Loading");
        LayerControl::newSceneObject = &canvas;
    }

    // Rounds to whole frames before counting, so 0.55 s is 33 frames, free of drift from adding
    // fractions. These frames are run without drawing, since only the one that is shot needs
    // pixels.
    void Run(double seconds) {
        const auto frames = std::lround(seconds * 60);
        for (long i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60);
            engine->RunFrame(false);
        }
    }
    // Moves the clock on by one more frame and draws that one. The pixels must be read after it,
    // as the frames from Run leave no picture.
    void Shoot(const char* name) {
        clock->Advance(1.0 / 60);
        engine->RunFrame(true);
        WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / name, renderer->ReadPixels());
    }

    LogCapture log;
    TempFolder data;
    Window window;
    std::unique_ptr<Renderer> renderer;
    ManualClock* clock = nullptr;
    // Declared after the renderer and the window and so destroyed before them: the engine's
    // modules hold a bare pointer to the renderer.
    std::unique_ptr<Engine> engine;
};

TEST_F(BarsPictureTest, MidLevelAndUnderAFreeze) {
    Data& game = *Data::i();
    game.SetLevelIndex(4);
    // The three props get different counts, 2, 1 and later 1 spent to 0, so the checks at the end
    // can tell which of them changed.
    game.SetProp1(2);
    game.SetProp2(1);
    game.gameState = GameState::game;
    game.isHelp = true;
    ItemBottomBar::Create()->SetInit();
    ItemTopBar::Create()->SetInit();
    DispathMethod::dispathEvent("ItemBottomBarEventLock");
    DispathMethod::dispathEvent("ItemComboEventHide");
    // Each target gives its kind, the number wanted and the number already collected. The cells
    // show what is left: 3 - 1 = 2, 6 - 0 = 6 and 3 - 2 = 1.
    game.m_listTargetNow = {{61, 3, 1}, {62, 6, 0}, {63, 3, 2}};
    // The extra braces matter: this is a list of waves, here holding a single wave with a single
    // target. A waiting wave is what keeps the box in the strip.
    game.m_listTargetNext = {{{64, 3, 0}}};
    DispathMethod::dispathEvent("ItemTopBarEventCDTime", 90);
    DispathMethod::dispathEvent("EventInitTop", false);
    DispathMethod::dispathEvent("EventRefreshTop");
    DispathMethod::dispathEvent("EventSetUpCd");
    HideObjectManager::DispathEvent(HideEvent::Control, true);
    // Steps of the timer at 0, 1 and 2 s fit in here, so the clock goes from 90 to 87 and reads
    // 01:27 in the first picture.
    Run(2.2);
    for (int piece = 0; piece < 3; ++piece) {
        // The count goes up before the event, because the meter takes its number from the game
        // state.
        game.m_combo += 1;
        DispathMethod::dispathEvent("ItemComboEventCombo");
    }
    for (int star = 0; star < 3; ++star) {
        // Create can return null, and the picture is then made without that star. The others start
        // at x 300, 520 and 740, each 60 units apart in y.
        if (ItemFlyStar* flying = ItemFlyStar::Create(300 + star * 220.0f, 900 - star * 60.0f, 0))
            flying->SetInit();
    }
    // Short enough to catch the stars before they reach the counter.
    Run(0.55);
    Shoot("bars_mid_level.png");

    game.SetProp3(1);
    game.SetLevelIndex(6);
    // Sent again after the level index changed, so that the buttons' locks match level 6 before
    // the freeze is pressed.
    DispathMethod::dispathEvent("ItemBottomBarEventLock");
    ItemBottomBar::i->Btn_Ice();
    Run(1.2);
    Shoot("bars_freeze.png");
    EXPECT_TRUE(game.m_IceOn);
    // The freeze spends the one piece of prop 3 and leaves prop 1 at 2, which is also the number
    // its button must still show.
    EXPECT_EQ(game.Prop1(), 2);
    EXPECT_EQ(game.Prop3(), 0);
    EXPECT_EQ(ItemBottomBar::i->Object().Find("Tray/BtnTips/Count/Num")->GetComponent<Label>()->text, "2");
}

}  // namespace
}  // namespace velmora
