// Each level dialog, the tutorial overlay and a toast drawn by the real renderer at 1080 x 1920 over a
// stand-in level. The pictures are written beside the test binary for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/render_module.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "engine/window/window.h"
#include "gameplay/field/cell3d.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

// Renders each dialog to a PNG and compares no pixels, so judging the looks is left to whoever
// opens the pictures. Each block builds its own Screens, which opens a window, creates the
// renderer and the engine and puts a backdrop in the game layer. The block then sets the saved
// data that selects a layout, opens the dialog and calls Shoot, which lets it settle and writes
// the image.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class Screens {
public:
    Screens() {
        // Set before the window opens, since SDL reads the variable when its video starts; with
        // the offscreen driver no display is needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {kWidth, kHeight}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {kWidth, kHeight}});
        // Null is passed explicitly, because the default NoText would leave every picture without
        // its text. The engine gets a plain pointer to the renderer and does not own it.
        game = std::make_unique<DialogEngine>(nullptr, kWidth, kHeight, renderer.get());
        Backdrop();
    }

    // A sky-blue level with a box, standing in for the play field under the dialogs.
    void Backdrop() {
        World& world = game->GetWorld();
        SceneObject* slot = LayerControl::LayerGameUI.Get();
        SceneObject& sky = world.CreateObject("Sky", slot);
        auto& rect = sky.AddComponent<RectLayout>();
        // Anchors at opposite corners with no extra size stretch the sky over the whole layer,
        // whatever its size.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        sky.AddComponent<Image>().color = {0.55f, 0.78f, 0.93f, 1};
        SceneObject& box = world.CreateObject("Box", &sky);
        auto& boxRect = box.AddComponent<RectLayout>();
        boxRect.sizeDelta = {900, 1200};
        box.AddComponent<Image>().color = {0.93f, 0.8f, 0.55f, 1};
    }

    // Runs 0.6 s so that the opening movement is over, then one more frame, and reads the pixels
    // straight after it. The dialog must already be open when this is called.
    void Shoot(const char* name) {
        game->RunFor(0.6);
        game->engine.Get().RunFrame(true);
        WritePng(std::filesystem::path(::testing::TempDir()).parent_path() / name, renderer->ReadPixels());
    }

    // The order matters: members are destroyed in reverse, so the engine goes before the renderer
    // it points to, and the renderer before the window.
    Window window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<DialogEngine> game;
};

TEST(DialogScreensTest, EachDialogIsDrawn) {
    LogCapture log;
    {
        // The braces end one engine before the next is built. The dialogs, Data and LocalData are
        // reached through static calls, so two engines alive at once would get in each other's
        // way.
        Screens screens;
        LocalData::SetLevelIndex(3);
        LocalData::SetLevelChestBoxIndex(3);
        Data::i()->star = 2;
        PanelWin::Create()->SetInitBar();
        screens.Shoot("dialog_win_plain.png");
    }
    {
        Screens screens;
        // Level 9 is high enough for the multiplier strip, while level 3 above gives the plain
        // layout.
        LocalData::SetLevelIndex(9);
        LocalData::SetLevelChestBoxIndex(7);
        Data::i()->star = 3;
        PanelWin::Create()->SetInitBar();
        Toask::Show(7);
        screens.Shoot("dialog_win_multiplier_and_toast.png");
    }
    {
        Screens screens;
        PanelFail::Create()->SetInit();
        screens.Shoot("dialog_fail.png");
    }
    {
        Screens screens;
        LocalData::Setresurgence(0);
        // An empty stock with its refill still 3600 ahead keeps the countdown on screen; a moment
        // already past would refill the stock on opening.
        LocalData::SetresurgenceTime(NetworkTime::Now() + 3600);
        PanelFail::Create()->SetInit();
        screens.Shoot("dialog_fail_no_revives.png");
    }
    {
        Screens screens;
        PanelPause::Create()->SetInit();
        screens.Shoot("dialog_pause.png");
    }
    {
        Screens screens;
        PanelPause::Create()->SetInit2();
        screens.Shoot("dialog_settings.png");
    }
    {
        Screens screens;
        PanelTimeIsUp::Create()->SetInit();
        screens.Shoot("dialog_time_is_up.png");
    }
    {
        Screens screens;
        SceneObject& button =
            screens.game->GetWorld().CreateObject("BtnTips", LayerControl::LayerGameUI.Get());
        auto& rect = button.AddComponent<RectLayout>();
        rect.anchoredPosition = {200, -760};
        rect.sizeDelta = {180, 180};
        button.AddComponent<Image>().color = {0.3f, 0.75f, 0.35f, 1};
        screens.game->Run();
        PanelGuide::Create()->SetInit(3);
        screens.Shoot("dialog_guide.png");
    }
    {
        Screens screens;
        Data& data = *Data::i();
        // The measures of the field are filled in by hand, as the backdrop is only two images and
        // sets none of them.
        data.m_gameWidth = 8.6f;
        data.m_gameHeight = 15.3f;
        data.Max_z = 3.85f;
        World& world = screens.game->GetWorld();
        SceneObject& piece = world.CreateObject("62_0");
        piece.GetTransform().SetPosition({1.5f, 1.6f, 1.0f});
        piece.AddComponent<Cell3D>();
        SceneObject& mark = world.CreateObject("guidetargetPos", LayerControl::Overlay.Get());
        screens.game->Run();
        // On this canvas 540 is the middle of the 1080 width. The mark is placed before the guide
        // opens, so the guide starts with it there.
        mark.GetTransform().SetPosition({540, 1560, 0});
        PanelGuide::Create()->SetInit(1);
        screens.Shoot("dialog_guide_drag.png");
    }
}

}  // namespace
}  // namespace velmora
