// The win dialog: its two layouts, the multiplier strip, the multiplier video, Next, and the
// level-chest bar, driven through its buttons.

#include <gtest/gtest.h>

#include "content/tables/Level.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/panel_win.h"

namespace velmora {
namespace {

// Tests the win dialog through its layouts, the moving multiplier strip, the rewards and the chest
// bar. Open stores the level and the stars, creates the dialog, starts its bar and runs one frame;
// tests of the Next button then wait until the buttons accept taps. Where a test needs a known
// multiplier it stops the strip and replaces its thresholds and multipliers. Results are read from
// the saved data, the messages sent and the dialog's own parts.
class PanelWinTest : public testing::Test {
protected:
    PanelWin& Open(int level, int star = 2) {
        LocalData::SetLevelIndex(level);
        Data::i()->star = star;
        PanelWin* win = PanelWin::Create();
        EXPECT_NE(win, nullptr);
        win->SetInitBar();
        game.Run();
        return *win;
    }
    SceneObject& Part(PanelWin& win, const char* path) { return *win.Object().Find(path); }

    LogCapture log;
    DialogEngine game;
};

TEST_F(PanelWinTest, TheMultiplierStripShowsFromItsLevelOn) {
    struct Case {
        int level;
        bool strip;
        Vec2 board;
        Vec2 next;
        const char* sprite;
    };
    // Levels 5 and 6 lie on either side of the switch. At 5 there is no strip, the board is 750
    // high and Next is a wide button; at 6 the strip shows, the board grows to 943 and Next
    // shrinks to a 174 square.
    for (const Case& c : {Case{5, false, {1000, 750}, {559, 190}, "btm_win_next"},
                          Case{6, true, {1000, 943}, {174, 174}, "btm"}}) {
        PanelWin& win = Open(c.level);
        EXPECT_EQ(win.ItemPoint->Object().ActiveSelf(), c.strip) << c.level;
        EXPECT_EQ(win.ImgBg->Size(), c.board) << c.level;
        EXPECT_EQ(win.ImgNext->Object().GetComponent<RectLayout>()->Size(), c.next) << c.level;
        EXPECT_EQ(win.ImgNext->sprite.name, c.sprite) << c.level;
        EXPECT_EQ(dialogs::LocalOf(*win.m_pos).y, c.strip ? 181 : 340) << c.level;
        PanelWin::DestroyInstance();
        game.Run();
    }
}

TEST_F(PanelWinTest, ThePointerPicksTheZoneItLiesIn) {
    PanelWin& win = Open(8);
    ItemPointVedio& strip = *win.ItemPoint;
    strip.StopMove();
    strip._listPer = {-200, 0, 200};
    // With three thresholds only the first three multipliers, 2, 3 and 4, belong to a zone. Past
    // the last threshold the choice jumps to the seventh entry, so x = 201 gives 9 and not 5, the
    // fourth.
    strip._listBeishu = {2, 3, 4, 5, 6, 7, 9};
    struct Case {
        float x;
        int times;
    };
    // On a threshold the lower zone; past the last threshold always the seventh multiplier.
    for (const Case& c : {Case{-382, 2}, Case{-200, 2}, Case{-199, 3}, Case{0, 3}, Case{1, 4}, Case{200, 4},
                          Case{201, 9}, Case{388, 9}}) {
        dialogs::PlaceLocal(*strip.objPoint, {c.x, 89, 0});
        EXPECT_EQ(strip.GetPointIdx(), c.times) << c.x;
    }
    // Without thresholds the result is 1, which leaves a reward as it is, and not the seventh
    // multiplier.
    strip._listPer.clear();
    EXPECT_EQ(strip.GetPointIdx(), 1);
}

TEST_F(PanelWinTest, TheTemplateStripHasSixThresholdsAndSevenMultipliers) {
    PanelWin& win = Open(8);
    EXPECT_EQ(win.ItemPoint->_listPer.size(), 6u);
    EXPECT_EQ(win.ItemPoint->_listBeishu.size(), 7u);
    // The pointer sweeps and the multiplier follows it.
    const float before = dialogs::LocalOf(*win.ItemPoint->objPoint).x;
    game.RunFor(0.5);
    EXPECT_NE(dialogs::LocalOf(*win.ItemPoint->objPoint).x, before);
    // The stored multiplier is compared with a fresh reading at the same pointer position, so it
    // must have been updated in the last frame.
    EXPECT_EQ(win.ItemPoint->m_beishu, win.ItemPoint->GetPointIdx());
    EXPECT_EQ(win.ItemPoint->txtBeishu->text, std::to_string(win.ItemPoint->m_beishu)) << "a whole number";
}

TEST_F(PanelWinTest, TheVideoMultipliesTheStarsOnce) {
    LocalData::SetTotalStar(10);
    PanelWin& win = Open(8, 2);
    ItemPointVedio& strip = *win.ItemPoint;
    strip.StopMove();
    strip._listPer = {0};
    // Every multiplier is 3, so the reward does not depend on where the pointer stopped.
    strip._listBeishu = {3, 3, 3, 3, 3, 3, 3};
    // Cleared by hand after StopMove, so that the later check proves the reward itself stops the
    // strip.
    strip.IsStop = false;

    win.AdCallBack(AdResult::Fail);
    EXPECT_EQ(Data::i()->star, 2) << "a video that failed grants nothing";
    win.AdCallBack(AdResult::Succ);
    EXPECT_EQ(Data::i()->star, 6);
    // Only the extra stars are added to the total: 2 become 6, a gain of 4, and 10 + 4 = 14.
    // Adding all 6 would give 16.
    EXPECT_EQ(LocalData::TotalStar(), 14);
    EXPECT_TRUE(strip.IsStop);
    EXPECT_EQ(game.Toasts(), 1) << "the reward toast";

    // Both ways to a second reward are tried, a repeated callback and a tap on the button.
    win.AdCallBack(AdResult::Succ);
    game.Tap(Part(win, "Board/hide/Multiplier/Btn_Double"));
    EXPECT_EQ(Data::i()->star, 6) << "granted once per dialog";
    EXPECT_EQ(LocalData::TotalStar(), 14);
}

TEST_F(PanelWinTest, NextSpendsOneEnergyAndRestartsOnceEvenWhenTappedTwice) {
    LocalData::Setpower(3);
    MessageProbe restart("CylinderCodeEventCreateItemByInfo");
    PanelWin& win = Open(4);
    game.RunFor(0.5);  // the buttons have popped in
    SceneObject& next = Part(win, "Board/hide/Btn_Next");
    game.Tap(next);
    game.Tap(next);
    game.RunFor(1.2);
    EXPECT_EQ(LocalData::power(), 2);
    EXPECT_EQ(restart.count, 1);
    // Checked before the cast because any_cast throws on an empty payload, as it does on one of
    // another type.
    ASSERT_TRUE(restart.last.has_value());
    EXPECT_NE(std::any_cast<LevelInfo*>(restart.last), nullptr);
    EXPECT_FALSE(PanelWin::i) << "the dialog has closed";
}

TEST_F(PanelWinTest, NextWithoutEnergyShowsTheToastAndStays) {
    LocalData::Setpower(0);
    MessageProbe restart("CylinderCodeEventCreateItemByInfo");
    PanelWin& win = Open(4);
    game.RunFor(0.5);
    game.Tap(Part(win, "Board/hide/Btn_Next"));
    EXPECT_EQ(restart.count, 0);
    EXPECT_EQ(game.Toasts(), 1);
    EXPECT_FALSE(win.IsClosing());
}

// The dialog comes up while the player may still be tapping the field: until its buttons have
// popped in, a tap presses nothing.
TEST_F(PanelWinTest, ATapWhileTheButtonsPopInPressesNothing) {
    LocalData::Setpower(3);
    MessageProbe restart("CylinderCodeEventCreateItemByInfo");
    PanelWin& win = Open(4);
    SceneObject& next = Part(win, "Board/hide/Btn_Next");
    game.Tap(next);
    // The first tap comes right after opening and the second a little over 0.2 s later, both
    // within the pop-in. The next wait takes the total past 0.5 s, when the shield must be gone.
    game.RunFor(0.2);
    game.Tap(next);
    EXPECT_EQ(restart.count, 0);
    EXPECT_EQ(LocalData::power(), 3);
    game.RunFor(0.3);
    EXPECT_EQ(win.Object().Find("Shield"), nullptr) << "the shield is gone";
    game.Tap(next);
    game.RunFor(1.2);
    EXPECT_EQ(restart.count, 1) << "and the next tap is a press";
}

TEST_F(PanelWinTest, TheChestBarFillsTowardTheNextChest) {
    LocalData::SetLevelChestBoxIndex(7);  // 2 of the 5 levels between the chests at 5 and 10
    PanelWin& win = Open(4);
    // The bar opens on the state before this level, 1/5, and climbs to 2/5, a fill of 0.4.
    EXPECT_EQ(win.barDes->text, "1/5");
    game.RunFor(1.2);
    EXPECT_EQ(win.barDes->text, "2/5");
    EXPECT_FLOAT_EQ(win.m_bar->fillAmount, 0.4f);
    EXPECT_EQ(win.Object().Parent(), LayerControl::LayerWindowUI.Get()) << "settled 0.5 s after opening";
}

TEST_F(PanelWinTest, PastTheLastChestTheBarIsFullWithoutAnOddFigure) {
    // No further chest exists to measure against, so the bar must show full, and its text may hold
    // neither a negative count nor the result of a division by zero.
    LocalData::SetLevelChestBoxIndex(100000);
    PanelWin& win = Open(4);
    game.RunFor(1.2);
    EXPECT_FLOAT_EQ(win.m_bar->fillAmount, 1);
    EXPECT_EQ(win.barDes->text.find('-'), std::string::npos) << win.barDes->text;
    EXPECT_EQ(win.barDes->text.find("inf"), std::string::npos) << win.barDes->text;
}

TEST_F(PanelWinTest, ACompletedChestEndsFullThenHidesTheButtonsAndOpensIt) {
    LocalData::SetLevelChestBoxIndex(9);
    // The length of the step is read from the data, so the expected text follows the chest table;
    // it must be positive for a full fraction to mean anything.
    const int step = Data::i()->LevelBoxValue2();
    ASSERT_GT(step, 0);
    int opened = 0;
    LocalData::SetLevelIndex(4);
    PanelWin* win = PanelWin::Create();
    // Open is not used here because this form of the bar takes a callback, which runs when the
    // chest is to be opened.
    win->SetInitBar2(Delegate<void()>([&opened] { ++opened; }));
    game.RunFor(1.5);
    EXPECT_EQ(win->barDes->text, dialogs::Fraction(step, step));
    EXPECT_FLOAT_EQ(win->m_bar->fillAmount, 1);
    EXPECT_EQ(opened, 0);
    // Together the two waits bound the callback: not yet run at 1.5 s with the bar full, and run
    // exactly once by 2.2 s.
    game.RunFor(0.7);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(win->hide->ActiveSelf());
}

}  // namespace
}  // namespace velmora
