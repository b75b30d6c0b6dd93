// The dialogs that end a level, walked through the whole game by taps only: the first launch through
// its tutorial to the next level, a win with the piggy bank and a level chest, the star multiplier, and
// a win past the last level chest.

#include <string>

#include "content/save/local_data.h"
#include "engine/scene/time.h"
#include "tests/app/road.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"
#include "ui/rewards/chest_panel.h"

namespace velmora {
namespace {

class LevelDialogsRoadTest : public Road {
protected:
    // The win dialog once it has settled with its buttons pressable; the road stops when it never does.
    PanelWin& SettledWin() {
        const bool settled = WaitFor(
            [this] {
                return PanelWin::i && !Open("PanelWaiting(Clone)") && !Open("PanelBaoxiang(Clone)") &&
                       PanelWin::i->hide->ActiveInHierarchy();
            },
            15);
        if (!settled) throw std::runtime_error("the win dialog never settled");
        Game().RunFor(1);
        return *PanelWin::i.Get();
    }
    static int GuideStep() {
        return PanelGuide::Ins && PanelGuide::Ins->m_info ? PanelGuide::Ins->m_info->m_Id : 0;
    }
};

struct ScreenCase {
    int width;
    int height;
};

class FirstLaunchRoadTest : public LevelDialogsRoadTest, public testing::WithParamInterface<ScreenCase> {};

// The wider the screen, the farther from the centre the tutorial's first piece lies (on a square one,
// more than 3.8 units): its window must still let it be taken.
TEST_P(FirstLaunchRoadTest, TheTutorialLevelIsWonAndNextOpensLevelTwoWithItsOwnStep) {
    StartFresh({.width = GetParam().width, .height = GetParam().height});
    ASSERT_TRUE(WaitFor([] { return GuideStep() == 1; }, 5)) << "the tutorial opens on level 1";
    const int power = State().Power();

    const LevelResult level = Player().PlayLevel();
    ASSERT_TRUE(level.won) << "the tutorial's pieces could be taken";
    EXPECT_EQ(level.level, 1);
    EXPECT_FALSE(State().IsGuideNow);
    EXPECT_EQ(State().Power(), power + 1) << "the first level cost nothing and refunds one";

    PanelWin& win = SettledWin();
    EXPECT_FALSE(win.ItemPoint->Object().ActiveSelf()) << "no multiplier before its level";
    EXPECT_EQ(win.ImgNext->Object().GetComponent<RectLayout>()->sizeDelta, (Vec2{559, 190}));
    EXPECT_EQ(win.barDes->text, "1/5");
    Press("PanelWin(Clone)", "Btn_Next", 2);
    EXPECT_FALSE(PanelWin::i) << "the dialog closed";
    EXPECT_EQ(State().Power(), power);
    EXPECT_EQ(State().LevelIndex(), 2);
    EXPECT_EQ(State().gameState, GameState::game);

    // Level 2 teaches the shake: its step points at the shake button, and a tap on it ends the step.
    ASSERT_TRUE(WaitFor([] { return GuideStep() == 2; }, 5));
    Game().Tap(Element("ItemBottomBar(Clone)", PanelGuide::Ins->m_info->target));
    Game().RunFor(0.5);
    EXPECT_FALSE(State().IsGuideNow);
    EXPECT_FALSE(PanelGuide::Ins);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstLaunchRoadTest,
                         testing::Values(ScreenCase{1080, 1920}, ScreenCase{1536, 2048},
                                         ScreenCase{1440, 1440}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(LevelDialogsRoadTest, AWinFillsThePiggyBankOpensTheLevelChestAndCollectsItOnce) {
    Start({{"LevelIndex", 6}, {"LevelChestBoxIndex", 4}, {"PigGold", 5800}, {"Gold", 300}, {"Prop1", 3}});
    ASSERT_TRUE(PlayFromHome().won);

    // The piggy bank fills first, to its brim.
    ASSERT_TRUE(WaitFor([this] { return Open("PanelPigWin(Clone)") != nullptr; }, 3));
    EXPECT_EQ(State().Pig_Gold(), 6000);
    Game().RunFor(1.7);
    SceneObject* pig = Open("PanelPigWin(Clone)/Bar/Text");
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->GetComponent<Label>()->text, "FULL");

    // Then the win dialog, whose bar completes the chest, and the chest over it.
    ASSERT_TRUE(WaitFor([] { return PanelWin::i.Get() != nullptr; }, 3));
    EXPECT_EQ(State().LevelChestBoxIndex(), 5);
    EXPECT_EQ(PanelWin::i->barDes->text, "4/5");
    ASSERT_TRUE(WaitFor([this] { return Shows("PanelBaoxiang(Clone)", "Btn_Get"); }, 5));
    EXPECT_FALSE(PanelWin::i->hide->ActiveSelf()) << "the win dialog's buttons wait for the chest";
    EXPECT_EQ(PanelWin::i->barDes->text, "5/5");

    // While the blocker holds, a tap on the chest takes nothing; afterwards a double tap takes it once.
    ASSERT_NE(Open("PanelWaiting(Clone)"), nullptr);
    Press("PanelBaoxiang(Clone)", "Btn_Get", 0.2);
    EXPECT_EQ(State().Gold(), 300);
    ASSERT_TRUE(WaitFor([this] { return !Open("PanelWaiting(Clone)"); }, 2));
    DoubleTap("PanelBaoxiang(Clone)", "Btn_Get");
    Game().RunFor(1);
    EXPECT_EQ(State().Gold(), 400);
    EXPECT_EQ(State().Prop1(), 4);
    EXPECT_EQ(LocalData::LevelBoxCount(), 1);
    EXPECT_EQ(LocalData::StarChestBox(), 2) << "a level chest also moves the star chest on";
    EXPECT_EQ(Open("PanelBaoxiang(Clone)"), nullptr);

    PanelWin& win = SettledWin();
    EXPECT_TRUE(win.hide->ActiveSelf());
    const int power = State().Power();
    Press("PanelWin(Clone)", "Btn_Next", 2);
    EXPECT_FALSE(AdvertShows()) << "no win interstitial on an odd level up to 20";
    EXPECT_EQ(State().Power(), power - 1);
    EXPECT_EQ(State().LevelIndex(), 7);
    EXPECT_EQ(State().gameState, GameState::game);
}

TEST_F(LevelDialogsRoadTest, PastTheLastChestTheBarStandsFullAndTheVideoMultipliesTheStarsOnce) {
    Start({{"LevelIndex", 8}, {"LevelChestBoxIndex", 60}});
    ASSERT_TRUE(PlayFromHome().won);
    PanelWin& win = SettledWin();

    // No chest step is left: a full bar and no negative or endless figure.
    EXPECT_FLOAT_EQ(win.m_bar->fillAmount, 1);
    const std::string bar = win.barDes->text;
    const size_t slash = bar.find('/');
    ASSERT_NE(slash, std::string::npos) << bar;
    EXPECT_EQ(bar.substr(0, slash), bar.substr(slash + 1)) << bar;
    EXPECT_EQ(bar.find('-'), std::string::npos) << bar;
    EXPECT_GE(std::stoi(bar), 0) << bar;

    // A video closed early grants nothing and leaves the pointer sliding.
    ASSERT_TRUE(win.ItemPoint->Object().ActiveInHierarchy()) << "the multiplier is offered from level 6";
    const int stars = State().star;
    const int total = State().TotalStar();
    ASSERT_GT(stars, 0);
    Press("PanelWin(Clone)", "Btn_Double", 0.5);
    EXPECT_EQ(Time::TimeScale(), 0) << "the video holds the game";
    WatchVideo(1);
    EXPECT_EQ(State().star, stars);
    EXPECT_FALSE(win.ItemPoint->IsStop);

    // Watched to its end, it multiplies by the value under the stopped pointer.
    Press("PanelWin(Clone)", "Btn_Double", 0.5);
    WatchVideo();
    EXPECT_TRUE(win.ItemPoint->IsStop);
    const int times = win.ItemPoint->m_beishu;
    EXPECT_GE(times, 2);
    EXPECT_EQ(State().star, stars * times);
    EXPECT_EQ(State().TotalStar(), total + stars * times - stars);
    EXPECT_EQ(Toast(), "Reward received!");
    Game().RunFor(1);
    EXPECT_EQ(win.DDes->text, std::to_string(stars * times));

    // A second grant is refused without a video.
    Press("PanelWin(Clone)", "Btn_Double", 0.5);
    EXPECT_FALSE(AdvertShows());
    EXPECT_EQ(State().star, stars * times);

    Press("PanelWin(Clone)", "Btn_Home", 2);
    EXPECT_FALSE(AdvertShows()) << "an odd level up to 20 brings no win interstitial";
    EXPECT_EQ(State().gameState, GameState::main);
    EXPECT_EQ(State().TotalStar(), total + stars * times - stars);
    EXPECT_NE(Open("PanelHome(Clone)"), nullptr);
}

}  // namespace
}  // namespace velmora
