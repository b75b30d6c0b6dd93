// The fail dialog: both revives, the revive stock and its refill, gold for a video, replay and home,
// and a double tap that must not pay twice.

#include <gtest/gtest.h>

#include "content/clock/network_time.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/panel_fail.h"

namespace velmora {
namespace {

// Drives the fail dialog in two ways, by tapping its buttons through the pointer and by handing ad
// results straight to its callbacks, then checks the saved stocks, the game state and whether the
// dialog is closing. Each test has its own engine and starts with one target still open. Open
// creates the dialog, initialises it and runs a frame before anything is inspected. A test that
// opens a second dialog first lets the earlier one close or destroys it.
class PanelFailTest : public testing::Test {
protected:
    // Time ran out on a level with a piece still wanted, so a revive resumes it and does not win it.
    PanelFailTest() { Data::i()->m_listTargetNow = {TargetInfo{62, 3, 1}}; }

    // EXPECT stands here because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns a reference.
    PanelFail& Open() {
        PanelFail* fail = PanelFail::Create();
        EXPECT_NE(fail, nullptr);
        fail->SetInit();
        game.Run();
        return *fail;
    }
    // The result of the lookup is dereferenced at once, so the name must be that of an existing
    // child of Board/pos.
    SceneObject& Button(PanelFail& fail, const char* name) {
        return *fail.Object().Find(std::string("Board/pos/") + name);
    }
    static bool StaysOpen(const PanelFail& fail) { return !fail.IsClosing(); }

    LogCapture log;
    // Declared after the log, so the capture is running while the engine is built and still
    // running while it is torn down. Both exist before the constructor body writes the targets.
    DialogEngine game;
};

TEST_F(PanelFailTest, OpeningFailsTheLevelAndShowsTheStocks) {
    LocalData::SetGoldAds(7);
    LocalData::Setresurgence(3);
    PanelFail& fail = Open();
    EXPECT_EQ(Data::i()->gameState, GameState::fail);
    EXPECT_EQ(fail.m_AdCount->text, "7");
    EXPECT_EQ(fail.m_resurgence->text, "3");
    EXPECT_FALSE(fail.CD->Object().Parent()->ActiveSelf()) << "no countdown while revives are left";
}

TEST_F(PanelFailTest, TheVideoReviveUsesTheStockAndTheLastOneStartsTheRefill) {
    LocalData::Setresurgence(2);
    Data::i()->gameState = GameState::fail;
    PanelFail& first = Open();
    first.AdCallBack(AdResult::Fail);
    EXPECT_EQ(LocalData::resurgence(), 2) << "a failed video grants nothing";
    EXPECT_TRUE(StaysOpen(first));
    first.AdCallBack(AdResult::Succ);
    EXPECT_EQ(LocalData::resurgence(), 1);
    EXPECT_EQ(LocalData::resurgenceTime(), 0);
    EXPECT_EQ(Data::i()->gameState, GameState::game) << "the level goes on";
    // The first success has already set the dialog closing, so this one must change nothing: the
    // stock stays at 1 and does not fall to 0.
    first.AdCallBack(AdResult::Succ);
    EXPECT_EQ(LocalData::resurgence(), 1) << "a closing dialog grants no second revive";
    game.RunFor(0.5);

    PanelFail& last = Open();
    last.AdCallBack(AdResult::Succ);
    EXPECT_EQ(LocalData::resurgence(), 0);
    // Using the last revive sets the refill moment 18000 past now. The tolerance of 1 covers the
    // clock moving on between the dialog's reading and this one.
    EXPECT_NEAR(LocalData::resurgenceTime(), NetworkTime::Now() + 18000, 1);
}

TEST_F(PanelFailTest, AnEmptyStockCountsDownAndRefillsOnceItsMomentHasPassed) {
    LocalData::Setresurgence(0);
    LocalData::SetresurgenceTime(NetworkTime::Now() + 100);
    PanelFail& waiting = Open();
    EXPECT_TRUE(waiting.CD->Object().Parent()->ActiveSelf());
    EXPECT_EQ(dialogs::LocalOf(*waiting.pos).y, 30);
    game.Tap(Button(waiting, "Btn_AdContinue"));
    EXPECT_EQ(game.Toasts(), 1) << "no revives left";
    EXPECT_TRUE(StaysOpen(waiting));
    // The refused tap left this dialog open, so it is destroyed by hand before the second one is
    // opened.
    World::Current().Destroy(waiting.Object());
    game.Run();

    // The moment now lies in the past, so opening alone must refill: the stock goes from 0 to 5
    // and the stored moment returns to 0.
    LocalData::SetresurgenceTime(NetworkTime::Now() - 1);
    PanelFail& refilled = Open();
    EXPECT_EQ(LocalData::resurgence(), 5);
    EXPECT_EQ(LocalData::resurgenceTime(), 0);
    EXPECT_EQ(refilled.m_resurgence->text, "5");
}

TEST_F(PanelFailTest, TheGoldReviveCostsItsPriceOnceEvenWhenTappedTwice) {
    struct Case {
        int gold;
        int left;
        bool revived;
    };
    // The cases sit around a price of 1000: exactly enough leaves 0, one short is refused and
    // keeps 999, and 2500 leaves 1500. Were the second tap charged too, the last case would leave
    // 500.
    for (const Case& c : {Case{1000, 0, true}, Case{999, 999, false}, Case{2500, 1500, true}}) {
        LocalData::SetGold(c.gold);
        LocalData::Setresurgence(4);
        PanelFail& fail = Open();
        game.Tap(Button(fail, "Btn_GoldContinue"));
        game.Tap(Button(fail, "Btn_GoldContinue"));
        EXPECT_EQ(LocalData::Gold(), c.left) << c.gold;
        EXPECT_EQ(fail.IsClosing(), c.revived) << c.gold;
        EXPECT_EQ(LocalData::resurgence(), 4) << "the gold revive leaves the video stock alone";
        game.RunFor(0.5);
        // A revived dialog is given the half second to close by itself, after which the reference
        // may no longer be used. Only a refused one is still open and has to be destroyed here.
        if (!c.revived) World::Current().Destroy(fail.Object());
        game.Run();
    }
}

TEST_F(PanelFailTest, GoldForAVideoGrantsAHundredAndCountsDown) {
    LocalData::SetGold(50);
    LocalData::SetGoldAds(2);
    PanelFail& fail = Open();
    fail.AdCallBack2(AdResult::Succ);
    EXPECT_EQ(LocalData::Gold(), 150);
    EXPECT_EQ(LocalData::GoldAds(), 1);
    EXPECT_EQ(fail.m_AdCount->text, "1");
    fail.AdCallBack2(AdResult::Fail);
    EXPECT_EQ(LocalData::Gold(), 150);
    EXPECT_TRUE(StaysOpen(fail)) << "the dialog stays";
}

TEST_F(PanelFailTest, ReplayRestartsWithEnergyAndGoesHomeWithout) {
    MessageProbe restart("CylinderCodeEventCreateItemByInfo");
    // One unit pays for a single replay, so the second tap must be ignored because the dialog is
    // closing, not because it was paid for as well.
    LocalData::Setpower(1);
    PanelFail& fail = Open();
    game.Tap(Button(fail, "Btn_Replay"));
    game.Tap(Button(fail, "Btn_Replay"));
    EXPECT_EQ(LocalData::power(), 0);
    EXPECT_EQ(restart.count, 1);
    EXPECT_TRUE(fail.IsClosing());
    game.RunFor(1.2);

    PanelFail& again = Open();
    game.Tap(Button(again, "Btn_Replay"));
    EXPECT_EQ(restart.count, 1) << "no energy: no restart";
    EXPECT_EQ(LocalData::power(), 0);
    game.Run();
    // The world is searched instead of asking the dialog, since the reference is no longer valid
    // once it has left.
    EXPECT_TRUE(World::Current().FindAll<PanelFail>().empty()) << "left for the main menu at once";
}

TEST_F(PanelFailTest, HomeLeavesAtOnce) {
    PanelFail& fail = Open();
    game.Tap(Button(fail, "Btn_Home"));
    EXPECT_TRUE(World::Current().FindAll<PanelFail>().empty());
}

}  // namespace
}  // namespace velmora
