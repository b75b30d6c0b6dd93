// The shop page and window and their three kinds of cell, driven through their handlers over the
// built content.

#include <gtest/gtest.h>

#include "content/settings/settings_assets.h"
#include "content/tables/ShopInfo.h"
#include "tests/ui/shop/shop_fixture.h"
#include "ui/labels/value_labels.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/shop_cells.h"

namespace velmora {
namespace {

// The shop table's rows that these tests buy.
constexpr int kGold1000 = 1;
constexpr int kStarterPack = 4;  // gold 2000, two of each prop, once only
constexpr int kFlashSale = 6;    // shown 86400 s in every 259200 s

TEST_F(ShopTest, ThePageListsEachShownOfferOnceAsItsKindOfCell) {
    const struct {
        int launchAgo;     // seconds since the first launch
        int starterTaken;  // grants of the once-only pack so far
        int coins, gifts, limited;
    } cases[] = {
        {3600, 0, 3, 2, 1},         // inside the flash sale's window
        {90000, 0, 3, 2, 0},        // in its pause
        {259200 + 60, 0, 3, 2, 1},  // inside its next window
        {3600, 1, 3, 1, 1},         // the once-only pack is used up
    };
    // The sale's state follows from the time since launch modulo 259200: 3600 is below 86400 and
    // shows it, 90000 is above and hides it, 259260 leaves 60 and shows it again. Using up the
    // starter pack drops the gifts from 2 to 1, as the energy pack stays.
    for (const auto& c : cases) {
        // The launch time and the grant count are set before SetInit, which chooses the cells to
        // make from them.
        LocalData::SetLaunchTime(kNow - c.launchAgo);
        Row(kStarterPack)->Setpurchased(c.starterTaken);
        PanelShop* shop = PanelShop::Create(LayerControl::LayerGameUI.Get());
        shop->SetInit(ShopType::Main);
        EXPECT_EQ(Live<ItemShopcoins>(), c.coins) << c.launchAgo;
        EXPECT_EQ(Live<ItemShopnormalGift>(), c.gifts) << c.launchAgo;
        EXPECT_EQ(Live<ItemShoplimitedGift>(), c.limited) << c.launchAgo;
        EXPECT_FALSE(shop->m_Close->ActiveSelf()) << "the page has no close button";
        // Removes this case's page and lets a frame pass, because Live counts cells in the whole
        // world and would include the old ones.
        World::Current().Destroy(shop->Object());
        Frame();
    }
    PanelShop* window = PanelShop::Create(LayerControl::LayerWindowUI.Get());
    window->SetInit(ShopType::Game);
    EXPECT_TRUE(window->m_Close->ActiveSelf());
    EXPECT_EQ(window->m_SVSize->sizeDelta, (Vec2{1080, -300}));
}

TEST_F(ShopTest, CellsShowTheirGoodsAndALimitedOneGoesWhenItsWindowEnds) {
    // The launch was 86397 s ago, and the window closes at 86400.
    LocalData::SetLaunchTime(kNow - 86400 + 3);  // three seconds of the flash sale left
    PanelShop::Create(LayerControl::LayerGameUI.Get())->SetInit(ShopType::Main);
    Frame();

    EXPECT_EQ(CellOf<ItemShopcoins>(kGold1000)->iconText->text, "x1000");
    ItemShopnormalGift* starter = CellOf<ItemShopnormalGift>(kStarterPack);
    EXPECT_EQ(starter->titleText->text, "Starter Pack");
    EXPECT_TRUE(starter->mosedes->Object().Parent()->ActiveSelf()) << "its badge";
    EXPECT_EQ(starter->m_TMPros[3]->text, "x2") << "a normal gift shows the freeze prop";
    EXPECT_FALSE(starter->lifeLimitObj->ActiveSelf());
    EXPECT_TRUE(CellOf<ItemShopnormalGift>(5)->lifeLimitObj->ActiveSelf()) << "the energy pack's marker";
    EXPECT_FALSE(CellOf<ItemShopnormalGift>(5)->mosedes->Object().Parent()->ActiveSelf());

    ItemShoplimitedGift* flash = CellOf<ItemShoplimitedGift>(kFlashSale);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->m_TMPros[2]->text, "x5") << "gold, hint and magnet; no slot for freeze";
    EXPECT_EQ(flash->m_images[2]->sprite.name, "icon_prop2");
    Run(1.1);
    EXPECT_EQ(flash->limitTimeText->text, "00:00:01");
    // 3.3 s have passed in all, more than the three that were left, so the cell has removed itself
    // without the page being rebuilt.
    Run(2.2);
    EXPECT_EQ(Live<ItemShoplimitedGift>(), 0);
}

TEST_F(ShopTest, EachKindOfCellGrantsItsOfferAndAUsedUpOfferGrantsNothingMore) {
    PanelShop* shop = PanelShop::Create(LayerControl::LayerGameUI.Get());
    shop->SetInit(ShopType::Main);
    // Registered before the first purchase, since Heard counts only what is sent after it.
    int* paid = Heard("ShopPaySucc");

    CellOf<ItemShopcoins>(kGold1000)->Btn_Pay();
    EXPECT_EQ(Game().Gold(), 1000);
    EXPECT_TRUE(ToastShown("Purchase successful!"));
    EXPECT_TRUE(shop->m_hasPay);

    // Clears the stock so that the 5 below is the pack's own grant. The gold goes from 1000 to
    // 6000, so the sale gives 5000 as well.
    LocalData::SetProp3(0);
    CellOf<ItemShoplimitedGift>(kFlashSale)->Btn_Pay();
    EXPECT_EQ(Game().Gold(), 6000);
    EXPECT_EQ(Game().Prop3(), 5);

    // The once-only pack shown twice: the second cell must not grant it again.
    ItemShopnormalGift* twin = ItemShopnormalGift::Create(shop->m_parent.Get());
    twin->SetInit(Row(kStarterPack));
    // CellOf returns the first match, here the page's own cell and not the twin; the check that
    // the survivor is the twin confirms it.
    CellOf<ItemShopnormalGift>(kStarterPack)->Btn_Pay();
    Frame();
    EXPECT_EQ(Game().Gold(), 8000);
    EXPECT_TRUE(Row(kStarterPack)->BuyHide());
    // The two left are the twin and the energy pack's cell.
    ASSERT_EQ(Live<ItemShopnormalGift>(), 2) << "the taken cell went";
    ItemShopnormalGift* other = CellOf<ItemShopnormalGift>(kStarterPack);
    ASSERT_EQ(other, twin);
    // Waits out the one-second limit on presses, so that the refusal below comes from the used-up
    // offer and not from the limit.
    Run(1.1);
    twin->Btn_Pay();
    EXPECT_EQ(Game().Gold(), 8000);
    EXPECT_EQ(Row(kStarterPack)->purchased(), 1);
    // One message each for the coins, the flash sale and the starter pack; the twin's press sent
    // none.
    EXPECT_EQ(*paid, 3);
}

// The presses fall at 0, 0, 0.9 and 1.1 s, and the first and last are granted. The ignored press
// at 0.9 must not start the second anew, or the one at 1.1 would be refused too.
TEST_F(ShopTest, AGetButtonIgnoresPressesForASecond) {
    PanelShop::Create(LayerControl::LayerGameUI.Get())->SetInit(ShopType::Main);
    ItemShopcoins* cell = CellOf<ItemShopcoins>(kGold1000);
    cell->Btn_Pay();
    cell->Btn_Pay();
    Run(0.9);
    cell->Btn_Pay();
    EXPECT_EQ(Game().Gold(), 1000);
    Run(0.2);
    cell->Btn_Pay();
    EXPECT_EQ(Game().Gold(), 2000);
}

TEST_F(ShopTest, TheWindowsCloseButtonClosesItOnce) {
    PanelShop* window = PanelShop::Create(LayerControl::LayerWindowUI.Get());
    window->SetInit(ShopType::Game);
    window->Btn_Close();
    window->Btn_Close();
    // After two presses the window is still alive and closing; the object goes within the next 0.4
    // s and takes its cells along.
    EXPECT_TRUE(window->IsClosing());
    Run(0.4);
    EXPECT_EQ(Live<PanelShop>(), 0);
    EXPECT_EQ(Live<ItemShopcoins>(), 0);
}

}  // namespace
}  // namespace velmora
