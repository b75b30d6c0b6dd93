// The buttons of the templates reach their handlers, the shop cells placed inside a dialog included,
// and a closing dialog's buttons no longer answer.

#include <gtest/gtest.h>

#include "content/settings/settings_assets.h"
#include "engine/ui/widgets.h"
#include "tests/ui/shop/shop_fixture.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_purchase_items.h"

namespace velmora {
namespace {

// Presses buttons by their path inside a panel's object tree, which proves that the templates are
// wired to their handlers, where other tests call the handlers directly. The fixture starts each
// test with 5000 gold and a fixed clock. A test creates a panel, calls SetInit, clicks, and
// compares the saved amounts.
class TemplateButtonsTest : public PanelTest {
protected:
    TemplateButtonsTest() {
        *NetworkTime::TimeStart = 1'000'000;
        LocalData::SetGold(5000);
    }
    // A click on the button at `path` below `panel`, as the pointer gives it.
    static void Click(const Component& panel, std::string_view path) {
        SceneObject* object = panel.Object().Find(path);
        // A failed ASSERT returns from Click only, so the calling test carries on to its next
        // line.
        ASSERT_NE(object, nullptr) << path;
        Button* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnPointerClick(PointerData{});
    }
};

TEST_F(TemplateButtonsTest, TheEnergyDialogsButtonsAndItsPackCell) {
    LocalData::Setpower(0);
    Panellife* life = Panellife::Create();
    life->SetInit();
    Click(*life, "Root/Packs/Cell1/Btn_Get");
    const int infiniteUntil = LocalData::InfinitePower();
    // The span is 1800 s; one second of slack allows for the clock moving on between the grant and
    // the check.
    EXPECT_NEAR(infiniteUntil - NetworkTime::Now(), 1800, 1);
    EXPECT_TRUE(Game().LayerHasAward);
    // Just over the second in which a get button ignores presses, so the later click on the same
    // cell is not refused for that reason.
    Run(1.05);
    EXPECT_FALSE(life->IsClosing()) << "a pack taken inside leaves the dialog open";
    // 600 gold for 5 energy: 5000 becomes 4400. This purchase, unlike the pack, closes the dialog.
    Click(*life, "Root/GoldOffer/Btn_Gold");
    EXPECT_EQ(Game().Gold(), 4400);
    EXPECT_EQ(Game().Power(), 5);
    Click(*life, "Root/Packs/Cell1/Btn_Get");
    EXPECT_EQ(LocalData::InfinitePower(), infiniteUntil) << "a closing dialog's cells grant nothing more";
    Run(0.3);
    EXPECT_TRUE(World::Current().FindAll<Panellife>().empty());
}

TEST_F(TemplateButtonsTest, ThePropDialogsButtons) {
    PanelPurchaseItems* items = PanelPurchaseItems::Create();
    items->SetInit(BuyType::Tips);
    // The test never calls Ads(), so no video is loaded. The dialog stays usable, and the gold
    // offer still works right after.
    Click(*items, "Root/VideoOffer/Btn_Ads");
    EXPECT_TRUE(ToastShown("No video is ready, try again later."));
    const int hints = Game().Prop1();
    Click(*items, "Root/GoldOffer/Btn_Gold");
    EXPECT_EQ(Game().Prop1(), hints + 3);
    EXPECT_EQ(Game().Gold(), 5000 - ConfigOther::i()->m_prop1Gold);
}

TEST_F(TemplateButtonsTest, TheChestHasNoCloseButtonAndCollectsOnce) {
    MatInfo gold = *MatInfo::GetInfoById(1);
    gold.count = 250;
    PanelBaoxiang* chest = PanelBaoxiang::Create();
    chest->SetInit({gold}, BoxType::Blue, "");
    EXPECT_EQ(chest->Object().Find("Btn_Close"), nullptr) << "no way to forfeit the reward";
    Run(1.7);
    Click(*chest, "Controls/Btn_Get");
    // The second click must add nothing: 5000 + 250 is 5250, while a double grant would give 5500.
    Click(*chest, "Controls/Btn_Get");
    EXPECT_EQ(Game().Gold(), 5250);
}

TEST_F(TemplateButtonsTest, ThePiggyBankButtons) {
    // Fills the bank with the configured amount; buying then moves exactly that sum to the purse
    // and empties the bank.
    Game().SetPig_Gold(ConfigOther::i()->m_pigPer1);
    PanelPiggyBank* bank = PanelPiggyBank::Create();
    bank->SetInit();
    Click(*bank, "Root/Btn_Buy");
    EXPECT_EQ(Game().Pig_Gold(), 0);
    EXPECT_EQ(Game().Gold(), 5000 + ConfigOther::i()->m_pigPer1);
}

}  // namespace
}  // namespace velmora
