/*
 * Drives the bottom bar's four props through their button handlers and checks what a press costs,
 * counts and opens. The fixture builds the bar at level 10 with the level marked ready, and its
 * helpers map a prop index from 0 to 3 onto a handler, a stock and a use counter, so one loop can
 * cover several props. Index 0 is the shake, which has a cooldown and no stock, while 1 to 3 draw
 * on stocks. The state lives in the shared game data, so a test sets level, stocks and wave before
 * it presses. Run then moves time on for throttle, cooldown and freeze.
 */
#include <any>
#include <string>

#include "core/events/message_dispatcher.h"
#include "engine/ui/graphics.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/magnet_glow_fx.h"
#include "tests/gameplay/bars/bars_fixture.h"
#include "ui/shop/panel_purchase_items.h"

namespace velmora {
namespace {

// Props open on levels 2 (shake), 3 (hint), 4 (magnet) and 5 (freeze), as the built settings have it.
class PropBarTest : public BarsTest {
protected:
    void SetUp() override {
        // The levels used in the tests rest on these four numbers. A fatal failure in SetUp keeps
        // the test body from running, so a changed setting shows up here and not as a puzzling
        // failure further down.
        ASSERT_EQ(Other().m_openPropLv, (std::vector<int>{2, 3, 4, 5}));
        bar = ItemBottomBar::Create();
        ASSERT_NE(bar, nullptr);
        bar->SetInit();
        Game().SetLevelIndex(10);
        Game().isHelp = true;
        Game().commonreason = reason::BarFull;
        DispathMethod::registerEvent("PanelGuideEventNext", guideListener);
    }
    // The listener captures the fixture, so it must be unregistered before the fixture is
    // destroyed.
    void TearDown() override { DispathMethod::removeEvent("PanelGuideEventNext"); }

    // Anything but 1 or 2 reads Prop3, so callers pass 1 to 3 and leave out the shake.
    int Stock(int prop) const {
        return prop == 1 ? Game().Prop1() : prop == 2 ? Game().Prop2() : Game().Prop3();
    }
    void SetStocks(int value) {
        Game().SetProp1(value);
        Game().SetProp2(value);
        Game().SetProp3(value);
    }
    void Press(int prop) {
        switch (prop) {
            case 0:
                bar->Btn_UpsetClick();
                break;
            case 1:
                bar->Btn_Help();
                break;
            case 2:
                bar->BtnAutoPick();
                break;
            default:
                bar->Btn_Ice();
                break;
        }
    }
    // The index must lie between 0 and 3, as it goes straight into the array.
    int Uses(int prop) const {
        const int counts[] = {Game().Item_0, Game().Item_1, Game().Item_2, Game().Item_3};
        return counts[prop];
    }
    PanelPurchaseItems* BuyDialog() const {
        const auto open = world.FindAll<PanelPurchaseItems>();
        return open.empty() ? nullptr : open.back();
    }
    float Fill() const { return bar->m_CDMaskUpSet->fillAmount; }

    ItemBottomBar* bar = nullptr;
    int guideSteps = 0;
    DispathMethod::MethodDelgate guideListener = [this](const std::any&) { ++guideSteps; };
};

// Each prop gets two refused presses and then an accepted one, with no time run in between. A
// refused press must therefore not start the throttle, or the third would be swallowed.
TEST_F(PropBarTest, APropActsOnlyOnceOpenOnThisLevelAndTheLevelIsReady) {
    SetStocks(2);
    for (int prop = 0; prop < 4; ++prop) {
        // One level short of the unlock: the magnet opens on 4, so it is pressed on 3 first.
        Game().SetLevelIndex(Other().m_openPropLv[prop] - 1);
        Press(prop);
        Game().SetLevelIndex(10);
        Game().isHelp = false;
        Press(prop);
        EXPECT_EQ(Uses(prop), 0) << prop;
        Game().isHelp = true;
        Press(prop);
        EXPECT_EQ(Uses(prop), 1) << prop;
        if (prop > 0) {
            EXPECT_EQ(Stock(prop), 1) << prop;
        }
    }
    // SetUp put BarFull here, so Used can only have been written by the presses.
    EXPECT_EQ(Game().commonreason, reason::Used);
}

TEST_F(PropBarTest, AnEmptyStockOpensTheBuyDialogOfThatPropInsteadOfUsingIt) {
    SetStocks(0);
    const BuyType wanted[] = {BuyType::Tips, BuyType::Back, BuyType::Prop3};
    for (int prop = 1; prop < 4; ++prop) {
        Press(prop);
        ASSERT_NE(BuyDialog(), nullptr) << prop;
        EXPECT_EQ(BuyDialog()->m_type, wanted[prop - 1]) << prop;
        // Closed with something bought, so that no offer opens over the level in its place.
        Game().LayerHasAward = true;
        world.Destroy(BuyDialog()->Object());
        // Time runs on after the dialog is gone, so that a use triggered late by the close would
        // be caught too.
        Run(1.1);
        EXPECT_EQ(Uses(prop), 0) << prop;
        EXPECT_EQ(Stock(prop), 0) << prop;
    }
    EXPECT_FALSE(Game().m_IceOn);
    EXPECT_EQ(guideSteps, 3) << "the tutorial hears of every press that reaches the prop";
}

// At level 4 the magnet leaves its stock at 3 while its counter goes to 1, and the piece's state
// shows that the effect really ran.
TEST_F(PropBarTest, OnItsOwnUnlockLevelAPropIsFreeButStillCounted) {
    SetStocks(3);
    Game().SetLevelIndex(Other().m_openPropLv[2]);
    Game().m_listTargetNow = {{62, 3, 0}};
    Cell3D& wanted = AddPiece(62);
    Press(2);
    EXPECT_EQ(Game().Prop2(), 3);
    EXPECT_EQ(Game().Item_2, 1);
    EXPECT_EQ(wanted.m_state, CellState::AutoChoose);
}

TEST_F(PropBarTest, APropIsSpentEvenWhenItFindsNothing) {
    SetStocks(2);
    Game().m_listTargetNow = {{62, 3, 0}};
    Cell3D& marked = AddPiece(62);
    marked.m_hasMark = true;
    AddPiece(70);
    Press(1);
    Press(2);
    EXPECT_EQ(Game().Prop1(), 1) << "every wave piece was marked already";
    EXPECT_EQ(Game().Prop2(), 1) << "no piece of the first target lies in the box";
    EXPECT_EQ(Game().Item_1, 1);
    EXPECT_EQ(Game().Item_2, 1);
}

// The first press of prop 2 counts although it directly follows those of prop 1, so each of the
// two has a throttle of its own. After 1.05 s prop 1 is accepted again.
TEST_F(PropBarTest, PressesWithinTheThrottleAreIgnored) {
    SetStocks(5);
    Press(1);
    Press(1);
    Press(2);
    Press(2);
    EXPECT_EQ(Game().Item_1, 1);
    EXPECT_EQ(Game().Item_2, 1);
    Run(1.05);
    Press(1);
    EXPECT_EQ(Game().Item_1, 2);
}

// With a 5 s cooldown, 2 s give a progress of 2 / 5 = 0.4 and leave 3 s. After the resume the lock
// must therefore still hold at 2.9 s and be gone at 3.1 s.
TEST_F(PropBarTest, TheShakeCoolsDownAndAPauseFreezesTheCooldownWhereItStands) {
    Times().m_upSetTime = 5;
    Press(0);
    EXPECT_EQ(Game().Item_0, 1);
    EXPECT_TRUE(bar->m_isLockUpset);
    EXPECT_TRUE(bar->m_CDMask->ActiveSelf());
    Press(0);
    EXPECT_EQ(Game().Item_0, 1) << "cooling";
    Run(2);
    DispathMethod::dispathEvent("ItemComboEventPause");
    EXPECT_NEAR(bar->m_per, 0.4f, 0.01f);
    // Twice the whole cooldown passes here, so a cooldown that ignored the pause would have ended.
    Run(10);
    EXPECT_TRUE(bar->m_isLockUpset);
    DispathMethod::dispathEvent("ItemComboEventResume");
    Run(2.9);
    EXPECT_TRUE(bar->m_isLockUpset);
    Run(0.2);
    EXPECT_FALSE(bar->m_isLockUpset) << "the rest took 60 % of the cooldown";
    EXPECT_FALSE(bar->m_CDMask->ActiveSelf());
    EXPECT_EQ(bar->m_per, 0);
    Press(0);
    EXPECT_EQ(Game().Item_0, 2);
}

TEST_F(PropBarTest, AtLevelStartTheShakeCoolsExceptOnTheLevelThatOpensIt) {
    Game().SetLevelIndex(Other().m_openPropLv[0]);
    DispathMethod::dispathEvent("EventSetUpCd");
    EXPECT_FALSE(bar->m_isLockUpset);
    EXPECT_EQ(Fill(), 1);
    Game().SetLevelIndex(Other().m_openPropLv[0] + 1);
    DispathMethod::dispathEvent("EventSetUpCd");
    EXPECT_TRUE(bar->m_isLockUpset);
    Game().SetLevelIndex(1);
    bar->OpenUpsetShow();
    DispathMethod::dispathEvent("EventSetUpCd");
    EXPECT_FALSE(bar->m_isLockUpset) << "a shut shake does not cool";
}

// A locked prop shows its lock and no stock badge, which would read as usable; the shake has none.
TEST_F(PropBarTest, LockBadgesShowTheUnlockLevelUntilItIsReachedAndHideTheStock) {
    const char* const stocks[] = {"Tray/BtnUpSet/Count", "Tray/BtnTips/Count", "Tray/BtnBack/Count",
                                  "Tray/BtnProp3/Count"};
    // Level 3 mixes open and locked props, 10 opens all and 1 locks all again, so the badges have
    // to change in both directions on the same bar.
    for (const int level : {3, 10, 1}) {
        SCOPED_TRACE(level);
        Game().SetLevelIndex(level);
        DispathMethod::dispathEvent("ItemBottomBarEventLock");
        for (int prop = 0; prop < 4; ++prop) {
            const ItemLock& badge = *bar->m_itemLock[prop];
            const bool locked = level < Other().m_openPropLv[prop];
            EXPECT_EQ(badge.m_txtLv->text, "Lv." + std::to_string(Other().m_openPropLv[prop]));
            EXPECT_EQ(badge.Object().ActiveSelf(), locked) << prop;
            const SceneObject* stock = bar->Object().Find(stocks[prop]);
            ASSERT_NE(stock, nullptr);
            EXPECT_EQ(stock->ActiveSelf(), prop > 0 && !locked) << prop;
        }
    }
}

// The timer stands near 59.95 s when the 3 s freeze begins. The checks fall about 2.6 s, 3.1 s and
// 4.3 s after the press; by the last, some 1.3 s of unfrozen time have passed, which gives 00:58.
TEST_F(PropBarTest, TheFreezeHoldsTheLevelTimerForItsOwnTimeOnlyOnceAtATime) {
    ItemTopBar* top = ItemTopBar::Create();
    ASSERT_NE(top, nullptr);
    DispathMethod::dispathEvent("ItemTopBarEventCDTime", 60);
    Run(0.05);
    SetStocks(2);
    Times().m_iceDuration = 3;
    Press(3);
    ASSERT_TRUE(Game().m_IceOn);
    const Ref<ItemIceBuff> overlay = Game().m_iceObj;
    ASSERT_TRUE(overlay);
    // Longer than the throttle, so the next press is turned down because a freeze is running and
    // not because it came too soon.
    Run(1.1);
    Press(3);
    EXPECT_EQ(Game().Prop3(), 1) << "a second freeze while one runs spends nothing";
    EXPECT_EQ(Game().Item_3, 1);
    Run(1.5);
    EXPECT_EQ(top->time->text, "00:59") << "held";
    Run(0.5);
    EXPECT_FALSE(Game().m_IceOn) << "its own countdown ran through the freeze";
    Run(1.2);
    EXPECT_FALSE(overlay) << "gone after its closing clip";
    EXPECT_EQ(top->time->text, "00:58");
}

}  // namespace
}  // namespace velmora
