// The two top-up dialogs and the offer panel, driven through their handlers over the built content.

#include <gtest/gtest.h>

#include "content/settings/settings_assets.h"
#include "content/tables/ShopInfo.h"
#include "tests/ui/shop/shop_fixture.h"
#include "ui/labels/value_labels.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_purchase_items.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/panel_special_packages.h"
#include "ui/shop/shop_cells.h"

namespace velmora {
namespace {

// Drives the prop dialog, the energy dialog and the offer panel by calling their handlers, then
// checks the purse, the stocks and the game's flags. The fixtures build on ShopTest, which fixes
// the clock, dates the launch an hour earlier and empties the purse. Amounts are saved first, then
// the panel is created and given SetInit, then a handler is called; a short run afterwards lets a
// closing panel go. Tests of videos call Ads() to load one and FinishVideo to end it.
class PropTopUpTest : public ShopTest {};

TEST_F(PropTopUpTest, GoldBuysThreeAtTheShownCostOfEachProp) {
    const ConfigOther& config = *ConfigOther::i();
    const struct {
        BuyType type;
        int cost;
        const char* icon;
        // A plain function pointer, which the captureless lambdas below convert to, so that each
        // row reads the stock of its own prop.
        int (*stock)();
        int pack;
    } cases[] = {
        {BuyType::Tips, config.m_prop1Gold, "item_gamemain_1", [] { return Game().Prop1(); }, 10},
        {BuyType::Back, config.m_prop2Gold, "item_gamemain_2", [] { return Game().Prop2(); }, 11},
        {BuyType::Prop3, config.m_prop3Gold, "item_gamemain_3", [] { return Game().Prop3(); }, 12},
    };
    for (const auto& c : cases) {
        // Exactly the price, so the purse must end at 0 and any other charge would show.
        LocalData::SetGold(c.cost);
        const int before = c.stock();
        PanelPurchaseItems* panel = PanelPurchaseItems::Create();
        panel->SetInit(c.type);
        EXPECT_EQ(panel->_txtGold->text, std::to_string(c.cost));
        EXPECT_EQ(panel->m_Icon->sprite.name, c.icon);
        EXPECT_EQ(panel->_listShop[0]->m_Info->m_Id, c.pack);
        EXPECT_TRUE(Game().IsPausePanelOn);
        panel->Btn_Gold();
        // Called past the button itself. A second grant would raise the stock by six instead of
        // three.
        panel->CoolingGold();  // a second tap while it fades
        EXPECT_EQ(Game().Gold(), 0);
        EXPECT_EQ(c.stock(), before + 3);
        EXPECT_TRUE(Game().LayerHasAward);
        EXPECT_TRUE(panel->IsClosing());
        Run(0.4);
        EXPECT_EQ(Live<PanelPurchaseItems>(), 0);
        // The pause flag is held while the dialog lives and is released once it has gone.
        EXPECT_FALSE(Game().IsPausePanelOn);
    }
}

TEST_F(PropTopUpTest, TooLittleGoldOpensTheShopWindowOverTheDialog) {
    // One gold short of the price, the nearest amount that must be refused. The purse stays
    // untouched and the dialog stays open under the shop.
    LocalData::SetGold(ConfigOther::i()->m_prop2Gold - 1);
    PanelPurchaseItems* panel = PanelPurchaseItems::Create();
    panel->SetInit(BuyType::Back);
    panel->Btn_Gold();
    EXPECT_EQ(Game().Gold(), ConfigOther::i()->m_prop2Gold - 1);
    EXPECT_EQ(Live<PanelShop>(), 1);
    // A visible close button tells the shop's window from its page, which has none.
    EXPECT_TRUE(World::Current().FindAll<PanelShop>()[0]->m_Close->ActiveSelf());
    EXPECT_FALSE(panel->IsClosing());
    EXPECT_FALSE(Game().LayerHasAward);
}

TEST_F(PropTopUpTest, TheComboPausesWhileItIsOpenAndAPackTakenInsideCounts) {
    // Both counters are registered before the dialog is created, because the pause is sent while
    // it opens.
    int* paused = Heard("ItemComboEventPause");
    int* resumed = Heard("ItemComboEventResume");
    PanelPurchaseItems* panel = PanelPurchaseItems::Create();
    panel->SetInit(BuyType::Tips);
    EXPECT_EQ(*paused, 1);
    // Opening the dialog does not count as an award; the pack bought below does.
    EXPECT_FALSE(Game().LayerHasAward);
    const int hints = Game().Prop1();
    panel->_listShop[0]->Btn_Pay();
    EXPECT_EQ(Game().Prop1(), hints + 3);
    EXPECT_TRUE(Game().LayerHasAward);
    panel->Btn_Close();
    Run(0.4);
    EXPECT_EQ(*resumed, 1);
}

TEST_F(PropTopUpTest, VideosGrantOnlyWhenWatchedAndOnlyOnce) {
    PanelPurchaseItems* panel = PanelPurchaseItems::Create();
    panel->SetInit(BuyType::Prop3);
    // Pressed before Ads() has loaded anything, which gives the toast instead of a video.
    panel->Btn_Ads();
    EXPECT_TRUE(ToastShown("No video is ready, try again later."));

    Ads();
    const int stock = Game().Prop3();
    panel->Btn_Ads();
    // Closes the card after 1 s, short of the 3.2 s that a watched video gets.
    FinishVideo(false);
    EXPECT_EQ(Game().Prop3(), stock);
    EXPECT_FALSE(panel->IsClosing()) << "a video not watched leaves the dialog open";

    // Allows the same 0.7 s that Ads() gives the first video to load, so the next press has one to
    // show.
    Run(0.7);
    panel->Btn_Ads();
    FinishVideo(true);
    EXPECT_EQ(Game().Prop3(), stock + 1);
    EXPECT_TRUE(ToastShown("Reward received!"));
    EXPECT_TRUE(Game().LayerHasAward);
    // Reports a second success straight to the closing dialog, with no video behind it.
    panel->AdCallBack(AdResult::Succ);
    EXPECT_EQ(Game().Prop3(), stock + 1) << "a closing dialog grants nothing more";
}

TEST_F(PropTopUpTest, TheGoldVideoPaysAHundredUntilItsUsesRunOut) {
    Ads();
    // Leaves a single use, so one watched video takes the count to 0 and the next dialog must
    // refuse.
    LocalData::SetGoldAds(1);
    PanelPurchaseItems* panel = PanelPurchaseItems::Create();
    panel->SetInit(BuyType::Tips);
    EXPECT_EQ(panel->m_AdCount->text, "1");
    panel->Btn_AdsGold();
    FinishVideo(true);
    EXPECT_EQ(Game().Gold(), 100);
    EXPECT_EQ(LocalData::GoldAds(), 0);
    Run(0.4);

    PanelPurchaseItems* again = PanelPurchaseItems::Create();
    again->SetInit(BuyType::Tips);
    again->Btn_AdsGold();
    // Ads() returns the network already set up, and a null card means that no rewarded video is on
    // show.
    EXPECT_EQ(Ads().Card(AdFormat::Rewarded), nullptr) << "no video once the uses ran out";
}

class EnergyTopUpTest : public ShopTest {};

TEST_F(EnergyTopUpTest, FiveEnergyForExactly600Gold) {
    const struct {
        int gold;
        int goldAfter;
        int energyGain;
        bool shopOpens;
    } cases[] = {{600, 0, 5, false}, {599, 599, 0, true}, {1000, 400, 5, false}};
    for (const auto& c : cases) {
        LocalData::SetGold(c.gold);
        // From zero energy, the total afterwards is the gain itself.
        LocalData::Setpower(0);
        Panellife* panel = Panellife::Create();
        panel->SetInit();
        panel->Btn_Gold();
        if (!c.shopOpens) panel->CoolingGold();  // a second tap while it fades
        EXPECT_EQ(Game().Gold(), c.goldAfter) << c.gold;
        EXPECT_EQ(Game().Power(), c.energyGain) << c.gold;
        EXPECT_EQ(Live<PanelShop>(), c.shopOpens ? 1 : 0) << c.gold;
        // The refused case expects false after the first case left the flag true, so opening a
        // dialog has to clear it.
        EXPECT_EQ(Game().LayerHasAward, !c.shopOpens);
        // Clears away the shop and the dialog before the next case, which counts the live shops in
        // the whole world.
        for (PanelShop* shop : World::Current().FindAll<PanelShop>())
            World::Current().Destroy(shop->Object());
        World::Current().Destroy(panel->Object());
        Frame();
    }
}

TEST_F(EnergyTopUpTest, OneEnergyForAWatchedVideo) {
    LocalData::Setpower(0);
    Panellife* panel = Panellife::Create();
    panel->SetInit();
    // With no video loaded yet the press shows the toast and leaves the dialog usable, so the same
    // button works once Ads() has run.
    panel->Btn_Ad();
    EXPECT_TRUE(ToastShown("No video is ready, try again later."));
    Ads();
    panel->Btn_Ad();
    FinishVideo(true);
    EXPECT_EQ(Game().Power(), 1);
    EXPECT_TRUE(ToastShown("Reward received!"));
    EXPECT_TRUE(Game().LayerHasAward);
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(EnergyTopUpTest, ItsPackCellGrantsAndCounts) {
    Panellife* panel = Panellife::Create();
    panel->SetInit();
    ItemShopcoins* pack = panel->_listShop[0].Get();
    // The cell sits in the dialog and not in a shop page, and its flag says so.
    EXPECT_FALSE(pack->m_isInShop);
    EXPECT_EQ(pack->iconText->text, "30m") << "the infinite-energy span";
    pack->Btn_Pay();
    EXPECT_NEAR(LocalData::InfinitePower() - NetworkTime::Now(), 1800, 1)
        << "half an hour of infinite energy";
    EXPECT_TRUE(Game().LayerHasAward);
    // The second press on a dialog that is already closing must do no harm.
    panel->Btn_Close();
    panel->Btn_Close();
    Run(0.4);
    EXPECT_EQ(Live<Panellife>(), 0);
}

class OfferPanelTest : public ShopTest {
protected:
    // The point's current pack, shown since `shownFor` seconds.
    PanelSpecialPackages* Open(int point, int pack, int shownFor = 0) {
        // The pack and its opening time are stored under the point before the panel is made, since
        // SetInit receives nothing but the point. Moving the opening time back by `shownFor`
        // shortens the time left.
        Game().SetGiftInfoById(point, "GIFT_REAL_ID", pack);
        Game().SetGiftInfoById(point, "GIFT_OPEN_TIME", NetworkTime::Now() - shownFor);
        PanelSpecialPackages* panel = PanelSpecialPackages::Create(LayerControl::LayerWindowUI.Get());
        panel->SetInit(point);
        return panel;
    }
};

TEST_F(OfferPanelTest, ShowsThePackOfThePointAndGrantsItOnce) {
    PanelSpecialPackages* panel = Open(2, 4);  // three props
    EXPECT_EQ(PanelSpecialPackages::i.Get(), panel);
    EXPECT_TRUE(Game().IsSpePanelOn);
    EXPECT_EQ(panel->txtTitle->text, "Prop Pack");
    EXPECT_EQ(panel->txtPop->text, "Props\nfor\nhard\nlevels");
    EXPECT_EQ(panel->imgBg->sprite.name, "resSpecialpackagesBg3");
    int shown = 0;
    // Slots without a good are switched off and not removed, so the active ones are counted.
    for (const auto& view : panel->_listItem) shown += view->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(panel->_listItem[2]->_txtCount->text, "x3");

    int* succ = Heard("EventGiftSucc");
    const int hints = Game().Prop1();
    // The panel may be destroyed during the run below. The Ref then turns false, where the raw
    // pointer would dangle.
    const Ref<PanelSpecialPackages> live(panel);
    panel->BuyClick();
    EXPECT_TRUE(panel->m_hasPay);
    Run(1.1);
    // Past the throttle, a press that still reaches the closing panel grants nothing.
    if (live) live->BuyClick();
    EXPECT_EQ(Game().Prop1(), hints + 3);
    // One message for two presses: the late one neither granted nor announced anything.
    EXPECT_EQ(*succ, 1);
    Run(0.4);
    EXPECT_FALSE(Game().IsSpePanelOn);
}

TEST_F(OfferPanelTest, CountsThePacksTimeDownAndGoesWhenItRunsOut) {
    // Shown for 3535 of its 3600 s, so 65 s are left and the text reads 01:05.
    PanelSpecialPackages* panel = Open(2, 4, 3600 - 65);  // the prop pack lasts an hour
    const Ref<PanelSpecialPackages> live(panel);
    const auto* time = panel->Object().GetComponent<ItemUpdataGiftTime>();
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(time->m_txtTime);
    EXPECT_EQ(time->m_txtTime->text, "01:05");
    *NetworkTime::TimeStart = kNow + 60;
    // The text is renewed by this message, so moving the clock and sending it is enough, with no
    // frame run. 60 s later 5 of the 65 are left.
    DispathMethod::dispathEvent("ItemUpdataGiftTime");
    EXPECT_EQ(time->m_txtTime->text, "00:05");
    *NetworkTime::TimeStart = kNow + 66;
    // The clock now stands 66 s on, one past the end, so the message closes the panel; the frame
    // after it lets the object go.
    DispathMethod::dispathEvent("ItemUpdataGiftTime");
    Frame();
    EXPECT_FALSE(live);
    EXPECT_FALSE(Game().IsSpePanelOn);
}

TEST_F(OfferPanelTest, AtAFailedLevelAGrantedPackPaysTheContinueWhenGoldAllows) {
    const struct {
        int gold;
        bool buy;
        int goldAfter;
    } cases[] = {{1500, true, 1000}, {200, true, 700}, {1500, false, 1500}};
    for (const auto& c : cases) {
        LocalData::SetGold(c.gold);
        PanelSpecialPackages* panel = Open(6, 5);  // the energy pack, with 500 gold
        if (c.buy) {
            panel->BuyClick();
        } else {
            panel->Btn_Close();
        }
        // Leaves time for the panel to close before the purse is read, and clears it away for the
        // next case.
        Run(1.1);
        EXPECT_EQ(Live<PanelSpecialPackages>(), 0);
        EXPECT_EQ(Game().Gold(), c.goldAfter) << c.gold << " " << c.buy;
    }
}

}  // namespace
}  // namespace velmora
