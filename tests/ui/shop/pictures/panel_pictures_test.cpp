// Every shop and reward panel drawn by the real renderer over a stand-in game screen, at the
// reference size and at a wide and a tall one. The pictures are written beside the test binary for a
// person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/tables/Mat.h"
#include "engine/graphics/render_module.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "engine/window/window.h"
#include "tests/ui/shop/shop_fixture.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/rewards/skin_unlock_panel.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_purchase_items.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/panel_special_packages.h"

namespace velmora {
namespace {

// Draws the shop and reward panels at three screen sizes and saves a PNG of each. Screen opens an
// offscreen window and a renderer, PanelPicturesTest hands that renderer to the shared panel
// fixture and adds a backdrop, and the tests create a panel, initialise it and call Shoot. Shoot
// lets time pass, draws a frame and writes the pixels out. No assertion looks at the pixels, so a
// pass means that the panels were built and drawn without failing.
struct ScreenSize {
    int width;
    int height;
};

// The window and renderer exist before the engine that draws with them.
class Screen {
protected:
    explicit Screen(ScreenSize size) {
        // Must come before the window opens, since SDL picks its video driver when video starts.
        // The 1 replaces a value already set, so the tests need no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open({.size = {size.width, size.height}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {size.width, size.height}});
    }
    Window window;
    std::unique_ptr<Renderer> renderer;
};

// Screen has to stay the first base: bases are built in this order, and the PanelTest constructor
// takes the renderer that Screen made. On the way out the order is reversed, so the engine goes
// before the renderer and window it draws with.
class PanelPicturesTest : public Screen, public PanelTest, public testing::WithParamInterface<ScreenSize> {
protected:
    PanelPicturesTest() : Screen(GetParam()), PanelTest(renderer.get(), GetParam().width, GetParam().height) {
        *NetworkTime::TimeStart = 2'000'000;
        // Puts the first launch an hour before the clock's start, which falls inside the flash
        // sale's first 86400 s, so the shop pictures include that offer.
        LocalData::SetLaunchTime(2'000'000 - 3600);
        BuildGameScreen();
    }

    // A level-like backdrop under the panels.
    void BuildGameScreen() {
        // Needs the layer slots that PanelTest's constructor has built by now.
        SceneObject& backdrop = World::Current().CreateObject("Backdrop", LayerControl::LayerGameUI.Get());
        auto& rect = backdrop.AddComponent<RectLayout>();
        // Anchors at opposite corners with no extra size stretch the backdrop over its layer at
        // every screen size.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        backdrop.AddComponent<Image>().color = {0.45f, 0.72f, 0.95f, 1};
    }

    // `seconds` counts from the previous shot or step, not from the panel's creation, so repeated
    // shots of one panel add up.
    void Shoot(const std::string& name, double seconds = 1.2) {
        Run(seconds);
        engine_.Get().RunFrame(true);
        // When TempDir ends in a slash, parent_path drops just that slash: "/tmp/" leads to
        // "/tmp/shop_pictures".
        const auto folder = std::filesystem::path(::testing::TempDir()).parent_path() / "shop_pictures";
        std::filesystem::create_directories(folder);
        // The size is part of the name, as in shop_main_1080x1920.png, so the runs at other sizes
        // do not overwrite each other.
        WritePng(folder / (name + "_" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png"),
                 renderer->ReadPixels());
    }

    static std::vector<MatInfo> Rewards(std::initializer_list<std::pair<int, int>> goods) {
        std::vector<MatInfo> list;
        for (const auto& [id, count] : goods) {
            // A copy of the table's row, so setting the count leaves the table itself unchanged
            // for later tests. The id must exist in the table.
            MatInfo good = *MatInfo::GetInfoById(id);
            good.count = count;
            list.push_back(good);
        }
        return list;
    }
};

TEST_P(PanelPicturesTest, ShopPage) {
    PanelShop::Create(LayerControl::LayerGameUI.Get())->SetInit(ShopType::Main);
    Shoot("shop_main");
}

TEST_P(PanelPicturesTest, ShopWindow) {
    PanelShop::Create(LayerControl::LayerWindowUI.Get())->SetInit(ShopType::Game);
    Shoot("shop_window");
}

TEST_P(PanelPicturesTest, ShopWindowScrolledToItsEnd) {
    PanelShop* shop = PanelShop::Create(LayerControl::LayerWindowUI.Get());
    shop->SetInit(ShopType::Game);
    Run(0.5);
    shop->m_SVSize->Object().GetComponent<ScrollView>()->SetNormalizedPosition({0, 0});
    Shoot("shop_window_end", 0.3);
}

TEST_P(PanelPicturesTest, TopUps) {
    Panellife* life = Panellife::Create();
    life->SetInit();
    Shoot("panel_life");
    // Takes the energy dialog away first, so that it does not show in the next picture.
    World::Current().Destroy(life->Object());
    PanelPurchaseItems::Create()->SetInit(BuyType::Back);
    Shoot("panel_purchase_items");
}

TEST_P(PanelPicturesTest, SpecialPack) {
    Game().SetGiftInfoById(2, "GIFT_REAL_ID", 4);
    // Opened 20 minutes ago; this pack lasts an hour, so the picture shows a countdown of just
    // under 40 minutes. Both values must be stored before SetInit looks up the point.
    Game().SetGiftInfoById(2, "GIFT_OPEN_TIME", NetworkTime::Now() - 1200);
    PanelSpecialPackages::Create(LayerControl::LayerWindowUI.Get())->SetInit(2);
    Shoot("panel_special_packages");
}

TEST_P(PanelPicturesTest, Chests) {
    PanelBaoxiang::Create()->SetInit(Rewards({{1, 500}, {2, 1}, {6, 2}}), BoxType::Blue, "");
    Shoot("chest_blue_opening", 0.5);
    // Comes 2.5 s after the shot above, about 3 s into the same chest.
    Shoot("chest_blue_open", 2.5);
    PanelBaoxiang::DestroyInstance();
    PanelBaoxiang::Create()->SetInit(Rewards({{1, 800}, {3, 2}, {4, 3600}, {2, 2}}), BoxType::Gold, "");
    Shoot("chest_gold_open", 3.5);
}

TEST_P(PanelPicturesTest, PiggyBanks) {
    Game().m_showPigGold = 1500;
    // Stays in the save for both panels: the win panel is drawn first, then the bank with the same
    // 2000.
    Game().SetPig_Gold(2000);
    PanelPigWin::Create()->SetInit();
    Shoot("pig_win", 1.9);
    PanelPigWin::DestroyInstance();
    PanelPiggyBank::Create()->SetInit();
    Shoot("piggy_bank_not_full", 1.5);
}

TEST_P(PanelPicturesTest, SkinUnlock) {
    PanelCubeUnlock::Create(LayerControl::UI3D.Get())->SetInit(1);
    Shoot("cube_unlock");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelPicturesTest,
                         testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2520},
                                         ScreenSize{1440, 1920}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and they must be unique, so width and height are joined by an x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace velmora
