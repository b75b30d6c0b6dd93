// The shop and the two top-ups, walked through the whole game by taps only: energy for a video, energy
// bought with gold after a shop window over the top-up filled the purse, props for a video and for gold
// inside a level, and a limited offer that two shops show at once.

#include "content/save/local_data.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "tests/app/road.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/shop_cells.h"

namespace velmora {
namespace {

constexpr const char* kLife = "Panellife(Clone)";
constexpr const char* kProps = "PanelPurchaseItems(Clone)";

class ShopRoadTest : public Road {
protected:
    // The shop opened over a dialog (it has a close button), or the main menu's page.
    PanelShop* Shop(bool window) {
        for (PanelShop* shop : Game().GetWorld().FindAll<PanelShop>(false)) {
            if (shop->m_Close && shop->m_Close->ActiveSelf() == window) return shop;
        }
        return nullptr;
    }
    // The get button of the first cell of type T in `shop`.
    template <class T>
    SceneObject& GetButton(const PanelShop& shop) {
        for (T* cell : Game().GetWorld().template FindAll<T>(false)) {
            if (cell->Object().IsChildOf(shop.Object())) {
                if (SceneObject* get = GameSession::FindUnder(cell->Object(), "Btn_Get")) return *get;
            }
        }
        throw std::runtime_error("no such cell in that shop");
    }
    // A long upward drag over the list of `shop`, as to see its last offers.
    void ScrollToEnd(const PanelShop& shop) {
        const Vec2 list = GameSession::ScreenPosition(shop.m_SVSize->Object());
        Game().Drag({list.x, list.y - 500}, {list.x, list.y + 700}, 20);
        Game().RunFor(1.5);
    }
    void Tap(SceneObject& button, double after = 0.5) {
        Game().Tap(button);
        Game().RunFor(after);
    }
    static int SecondsLeft() { return ItemTopBar::i->_timeSecond->LeftTime(); }
};

TEST_F(ShopRoadTest, EnergyAndPropsAreToppedUpByGoldVideoOrAShopOffer) {
    Start({{"LevelIndex", 6}, {"power", 0}, {"Gold", 500}, {"Prop1", 0}, {"Prop2", 0}});
    ASSERT_TRUE(WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5));
    Game().RunFor(0.5);

    // No energy: Play opens the top-up, and a watched video gives one energy.
    Press("PanelHome(Clone)", "Btn_Play");
    ASSERT_NE(Open(kLife), nullptr);
    EXPECT_EQ(State().gameState, GameState::main);
    Press(kLife, "Btn_Ad");
    WatchVideo();
    EXPECT_EQ(State().Power(), 1);
    EXPECT_EQ(Toast(), "Reward received!");
    EXPECT_EQ(Open(kLife), nullptr);

    // While energy refills, its plus opens the same top-up; its gold price is more than the purse, so
    // the shop opens over it.
    Press("ItemPower(Clone)", "Btn_Add");
    ASSERT_NE(Open(kLife), nullptr);
    Press(kLife, "Btn_Gold");
    const Ref<PanelShop> window = Shop(true);
    ASSERT_NE(window, nullptr) << "the shop opened over the top-up";
    EXPECT_EQ(State().Power(), 1);
    // The second coin pack of the table: 5500 gold.
    SceneObject* second = nullptr;
    for (ItemShopcoins* cell : Game().GetWorld().FindAll<ItemShopcoins>(false)) {
        if (cell->Object().IsChildOf(window->Object()) && cell->m_Info && cell->m_Info->m_Id == 2)
            second = GameSession::FindUnder(cell->Object(), "Btn_Get");
    }
    ASSERT_NE(second, nullptr);
    Tap(*second);
    EXPECT_EQ(State().Gold(), 6000);
    EXPECT_EQ(Toast(), "Purchase successful!");
    Tap(*GameSession::FindUnder(window->Object(), "Btn_Close"));
    EXPECT_EQ(Shop(true), nullptr);
    ASSERT_NE(Open(kLife), nullptr) << "the top-up stayed under the shop";
    Press(kLife, "Btn_Gold");
    EXPECT_EQ(State().Gold(), 5400);
    EXPECT_EQ(State().Power(), 6);
    EXPECT_EQ(Open(kLife), nullptr);

    // In the level, a prop without stock offers the top-up, which holds the timer.
    Press("PanelHome(Clone)", "Btn_Play", 0);
    ASSERT_TRUE(WaitFor(
        [this] { return State().gameState == GameState::game && !Open("PanelLoadingLevel(Clone)"); }, 10));
    Game().RunFor(1.5);
    Press("ItemBottomBar(Clone)", "BtnTips");
    ASSERT_NE(Open(kProps), nullptr);
    const int left = SecondsLeft();
    Game().RunFor(3);
    EXPECT_EQ(SecondsLeft(), left) << "the timer stands under the top-up";
    Press(kProps, "Btn_Ads");
    WatchVideo();
    EXPECT_EQ(State().Prop1(), 1);
    EXPECT_EQ(Open(kProps), nullptr);
    Game().RunFor(2);
    EXPECT_LT(SecondsLeft(), left);

    Press("ItemBottomBar(Clone)", "BtnBack");
    ASSERT_NE(Open(kProps), nullptr);
    Press(kProps, "Btn_Gold");
    EXPECT_EQ(State().Prop2(), 3);
    EXPECT_EQ(State().Gold(), 5400 - 900);
    EXPECT_EQ(Open(kProps), nullptr);
}

TEST_F(ShopRoadTest, ALimitedOfferTakenInOneShopIsRefusedInTheOtherThatStillShowsIt) {
    // The offer's show window opened an hour ago.
    Start({{"LevelIndex", 6}, {"power", 0}, {"Gold", 100}, {"LaunchTime", DeviceNow() - 3600}});
    ASSERT_TRUE(WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5));
    Game().RunFor(0.5);
    const Ref<PanelShop> page = Shop(false);
    ASSERT_NE(page, nullptr);
    const Ref<SceneObject> onPage = &GetButton<ItemShoplimitedGift>(*page);

    Press("PanelHome(Clone)", "Btn_Play");
    Press(kLife, "Btn_Gold");
    const Ref<PanelShop> window = Shop(true);
    ASSERT_NE(window, nullptr);
    // The window opens on the top of its list; the limited offer comes last.
    ScrollToEnd(*window);
    Tap(GetButton<ItemShoplimitedGift>(*window));
    const int gold = State().Gold();
    EXPECT_EQ(gold, 5100);
    Tap(*GameSession::FindUnder(window->Object(), "Btn_Close"));
    Press(kLife, "Btn_Close");

    // The shop page still lists it, as it was built before; its button grants nothing now.
    Press("ItemHomeBottomBar(Clone)", "Btn_Shop", 1);
    ScrollToEnd(*page);
    ASSERT_TRUE(onPage);
    ASSERT_LT(GameSession::ScreenPosition(*onPage.Get()).y, page->m_SVSize->WorldCorners()[2].y);
    ASSERT_GT(GameSession::ScreenPosition(*onPage.Get()).y, page->m_SVSize->WorldCorners()[0].y);
    Tap(*onPage.Get(), 1.5);
    EXPECT_EQ(State().Gold(), gold);
    EXPECT_EQ(State().Power(), 0);
    EXPECT_NE(Toast(), "Purchase successful!");
}

}  // namespace
}  // namespace velmora
