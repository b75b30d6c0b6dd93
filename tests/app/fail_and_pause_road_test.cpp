// A level that runs out of time and one that is paused, walked through the whole game by taps only:
// both revives, the replay and the way home from the fail dialog; the pause with its switches, its
// close button, replay and home, and the settings form of the main menu.

#include <functional>
#include <string>

#include "content/save/local_data.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "tests/app/road.h"
#include "ui/dialogs/panel_fail.h"

namespace velmora {
namespace {

constexpr const char* kFail = "PanelFail(Clone)";
constexpr const char* kPause = "PanelPause(Clone)";

class FailAndPauseRoadTest : public Road {
protected:
    // From the home page into the level, until its pieces lie in the box.
    void EnterLevel() {
        if (!WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5))
            throw std::runtime_error("no play button");
        Game().RunFor(0.5);
        Press("PanelHome(Clone)", "Btn_Play", 0);
        if (!WaitFor(
                [this] { return State().gameState == GameState::game && !Open("PanelLoadingLevel(Clone)"); },
                10))
            throw std::runtime_error("the level did not start");
        Game().RunFor(1.5);
    }
    static int SecondsLeft() { return ItemTopBar::i->_timeSecond->LeftTime(); }
    // The pause dialog's title, which tells its two forms apart.
    std::string Title() const { return Element(kPause, "Title").GetComponentInChildren<Label>()->text; }
    // The level's time runs out and the fail dialog opens.
    void RunOut() {
        if (!WaitFor([this] { return Open(kFail) != nullptr; }, SecondsLeft() + 5.0))
            throw std::runtime_error("the fail dialog did not open");
        Game().RunFor(0.5);
    }
};

TEST_F(FailAndPauseRoadTest, TimeUpOffersBothRevivesThenAReplayAndTheWayHome) {
    Start({{"LevelIndex", 6}, {"Gold", 1000}, {"power", 5}});
    EnterLevel();
    const int power = State().Power();

    RunOut();
    EXPECT_EQ(State().gameState, GameState::fail);
    EXPECT_EQ(Game().Component<PanelFail>()->m_resurgence->text, "5");
    Press(kFail, "Btn_AdContinue");
    WatchVideo();
    EXPECT_EQ(Open(kFail), nullptr) << "the video revived the level";
    EXPECT_EQ(State().gameState, GameState::game);
    EXPECT_GE(SecondsLeft(), State().CurrLevel->m_time / 2 - 1) << "at least half the level's time";
    EXPECT_EQ(LocalData::resurgence(), 4);

    // The gold revive charges once however fast it is pressed twice, and leaves no gold.
    RunOut();
    DoubleTap(kFail, "Btn_GoldContinue");
    Game().RunFor(1);
    EXPECT_EQ(State().Gold(), 0);
    EXPECT_EQ(Open("PanelShop(Clone)"), nullptr) << "the second tap found no gold and opened the shop";
    EXPECT_EQ(State().gameState, GameState::game);
    EXPECT_EQ(LocalData::resurgence(), 4) << "gold does not use the revive stock";

    // Without the gold, the shop opens over the dialog, which stays.
    RunOut();
    Press(kFail, "Btn_GoldContinue", 1);
    ASSERT_TRUE(Shows("PanelShop(Clone)", "Btn_Close"));
    Press("PanelShop(Clone)", "Btn_Close", 1);
    EXPECT_EQ(Open("PanelShop(Clone)"), nullptr);
    ASSERT_NE(Open(kFail), nullptr);

    // Replay on level 6 brings the fail interstitial, then the level again from its start.
    Press(kFail, "Btn_Replay");
    ASSERT_TRUE(AdvertShows());
    EXPECT_EQ(Time::TimeScale(), 0);
    CloseAdvert();
    Game().RunFor(2);
    EXPECT_EQ(State().Power(), power - 1);
    EXPECT_EQ(State().gameState, GameState::game);
    EXPECT_GE(SecondsLeft(), State().CurrLevel->m_time - 5) << "the level starts again on its full time";

    RunOut();
    Press(kFail, "Btn_Home");
    ASSERT_TRUE(AdvertShows()) << "leaving a failed level 6 brings an interstitial";
    CloseAdvert();
    Game().RunFor(2);
    EXPECT_EQ(State().gameState, GameState::main);
    EXPECT_NE(Open("PanelHome(Clone)"), nullptr);
    EXPECT_EQ(State().Power(), power - 1) << "going home costs nothing more";
}

TEST_F(FailAndPauseRoadTest, PauseHoldsTheLevelFlipsItsSwitchesAndItsCloseResumesTheShake) {
    Start({{"LevelIndex", 6}, {"power", 5}});
    EnterLevel();
    ItemBottomBar& bar = *ItemBottomBar::i.Get();
    Press("ItemBottomBar(Clone)", "BtnUpSet", 1);
    ASSERT_TRUE(bar.m_CDMask->ActiveSelf()) << "the shake cools down";

    Press("ItemTopBar(Clone)", "Btn_Pause");
    ASSERT_NE(Open(kPause), nullptr);
    EXPECT_TRUE(Shows(kPause, "Modes"));
    EXPECT_EQ(Title(), "Paused");
    const int left = SecondsLeft();
    const float cooled = bar.m_CDMaskUpSet->fillAmount;
    Game().RunFor(6);
    EXPECT_EQ(SecondsLeft(), left) << "the timer stands while paused";
    EXPECT_FLOAT_EQ(bar.m_CDMaskUpSet->fillAmount, cooled);

    struct Switch {
        const char* row;
        std::function<bool()> saved;
    };
    for (const Switch& test : {Switch{"Sound", LocalData::IsSound}, Switch{"Music", LocalData::isMusic},
                               Switch{"Vibration", LocalData::IsVibrate}}) {
        const std::string path = std::string(kPause) + "/Board/" + test.row + "/Switch";
        for (int press = 0; press < 2; ++press) {
            const bool was = test.saved();
            Game().Tap(*Open(path));
            Game().Step(2);
            EXPECT_EQ(test.saved(), !was) << test.row;
            EXPECT_EQ(Open(path)->Find("On")->ActiveSelf(), !was) << test.row;
            EXPECT_EQ(Open(path)->Find("Off")->ActiveSelf(), was) << test.row;
        }
    }

    // The close button lets the level go on as Resume does, the shake's cooldown included.
    Press(kPause, "Btn_Close");
    EXPECT_EQ(Open(kPause), nullptr);
    EXPECT_FALSE(State().IsPausePanelOn);
    Game().RunFor(5);
    EXPECT_FALSE(bar.m_CDMask->ActiveSelf()) << "the cooldown ran on";
    EXPECT_LT(SecondsLeft(), left);

    // Replay costs one energy and brings the pause interstitial on level 6.
    const int power = State().Power();
    Press("ItemTopBar(Clone)", "Btn_Pause");
    Press(kPause, "Btn_Replay");
    ASSERT_TRUE(AdvertShows());
    CloseAdvert();
    Game().RunFor(2);
    EXPECT_EQ(State().Power(), power - 1);
    EXPECT_GE(SecondsLeft(), State().CurrLevel->m_time - 5) << "the level starts again on its full time";

    // Home within 45 s of that interstitial shows none.
    Press("ItemTopBar(Clone)", "Btn_Pause");
    Press(kPause, "Btn_Home", 2);
    EXPECT_FALSE(AdvertShows());
    EXPECT_EQ(State().gameState, GameState::main);

    // The main menu's settings: the same switches without the level's buttons, and no pause left over.
    ASSERT_TRUE(WaitFor([this] { return Shows("ItemHomeTopBar(Clone)", "Btn_Settings"); }, 3));
    Press("ItemHomeTopBar(Clone)", "Btn_Settings");
    ASSERT_NE(Open(kPause), nullptr);
    EXPECT_FALSE(Shows(kPause, "Modes"));
    EXPECT_EQ(Title(), "Settings");
    EXPECT_TRUE(State().IsPausePanelOn);
    const bool sound = LocalData::IsSound();
    Game().Tap(*Open(std::string(kPause) + "/Board/Sound/Switch"));
    Game().Step(2);
    EXPECT_EQ(LocalData::IsSound(), !sound);
    Press(kPause, "Btn_Close");
    EXPECT_EQ(Open(kPause), nullptr);
    EXPECT_FALSE(State().IsPausePanelOn);
}

}  // namespace
}  // namespace velmora
