// The pause panel in a level and as the main menu's settings: its switches, its buttons, and the pause
// it puts on the level clock and the combo meter.

#include <gtest/gtest.h>

#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/shop/panel_life.h"

namespace velmora {
namespace {

// Checks the pause panel in both its forms: Open calls SetInit for the one in a level and SetInit2
// for the settings. The tests tap its parts and then look at the saved switches, the pause flag in
// Data and the messages sent. The two probes of the fixture count pauses and resumes over a whole
// test, so a test that opens the panel more than once has to allow for earlier counts.
class PanelPauseTest : public testing::Test {
protected:
    PanelPause& Open(bool inLevel) {
        PanelPause* pause = PanelPause::Create();
        EXPECT_NE(pause, nullptr);
        inLevel ? pause->SetInit() : pause->SetInit2();
        game.Run();
        return *pause;
    }
    SceneObject& Part(PanelPause& pause, const std::string& path) {
        return *pause.Object().Find("Board/" + path);
    }

    LogCapture log;
    DialogEngine game;
    // The probes come after the engine, so they register once it is up and unregister before it is
    // torn down.
    MessageProbe paused{"ItemComboEventPause"};
    MessageProbe resumed{"ItemComboEventResume"};
};

TEST_F(PanelPauseTest, TheTwoFormsDifferInButtonsAndSize) {
    for (const bool inLevel : {true, false}) {
        PanelPause& pause = Open(inLevel);
        EXPECT_EQ(pause.m_model2->ActiveSelf(), inLevel);
        // In a level the board is a 906 square; the settings keep the width, shrink to 480 high
        // and sit 100 lower.
        EXPECT_EQ(pause.m_Setting->Size(), inLevel ? Vec2(906, 906) : Vec2(906, 480));
        EXPECT_EQ(dialogs::LocalOf(pause.Object()).y, inLevel ? 0 : -100);
        EXPECT_TRUE(Data::i()->IsPausePanelOn) << "both forms pause";
        // Destroying the panel skips its buttons, which shows that the pause flag is cleared
        // however the panel goes away.
        World::Current().Destroy(pause.Object());
        game.Run();
        EXPECT_FALSE(Data::i()->IsPausePanelOn);
    }
    EXPECT_EQ(paused.count, 2);
}

TEST_F(PanelPauseTest, EachSwitchFlipsItsSettingAndItsLook) {
    struct Case {
        const char* row;
        bool (*read)();
        const char* message;
    };
    // Vibration has no message to announce it. Its probe listens to a name used nowhere else here
    // and must stay at 0, while the other two expect exactly one send.
    for (const Case& c : {Case{"Sound", &LocalData::IsSound, "AudioControlSound"},
                          Case{"Music", &LocalData::isMusic, "AudioControlBGM"},
                          Case{"Vibration", &LocalData::IsVibrate, nullptr}}) {
        PanelPause& pause = Open(true);
        MessageProbe told(c.message ? c.message : "NothingIsSent");
        // The expectations are relative to the stored value, so the test does not depend on a
        // setting's default.
        const bool before = c.read();
        SceneObject& on = Part(pause, std::string(c.row) + "/Switch/On");
        SceneObject& off = Part(pause, std::string(c.row) + "/Switch/Off");
        EXPECT_EQ(on.ActiveSelf(), before) << c.row;
        game.Tap(Part(pause, std::string(c.row) + "/Switch"));
        EXPECT_EQ(c.read(), !before) << c.row;
        EXPECT_EQ(on.ActiveSelf(), !before) << c.row;
        EXPECT_EQ(off.ActiveSelf(), before) << c.row;
        EXPECT_EQ(told.count, c.message ? 1 : 0) << c.row;
        World::Current().Destroy(pause.Object());
        game.Run();
    }
}

TEST_F(PanelPauseTest, ResumeAndCloseBothResumeTheLevel) {
    for (const char* button : {"Modes/Btn_Resume", "Btn_Close"}) {
        // The probe keeps counting across both rounds, so each round is measured from its own
        // start: 0 to 1 for the first button, then 1 to 2 for the second. The double tap must add
        // only one.
        const int before = resumed.count;
        PanelPause& pause = Open(true);
        game.Tap(Part(pause, button));
        game.Tap(Part(pause, button));
        EXPECT_EQ(resumed.count, before + 1) << button;
        game.RunFor(0.5);
        EXPECT_FALSE(Data::i()->IsPausePanelOn) << button;
    }
}

TEST_F(PanelPauseTest, ClosingTheSettingsResumesNothing) {
    PanelPause& pause = Open(false);
    game.Tap(Part(pause, "Btn_Close"));
    game.RunFor(0.5);
    EXPECT_EQ(resumed.count, 0);
    EXPECT_TRUE(World::Current().FindAll<PanelPause>().empty());
}

TEST_F(PanelPauseTest, ReplaySpendsEnergyOnceOrStaysWithout) {
    MessageProbe restart("CylinderCodeEventCreateItemByInfo");
    // With no energy the tap must neither restart nor close the panel; the same panel is used
    // again further down once energy is there.
    LocalData::Setpower(0);
    PanelPause& poor = Open(true);
    game.Tap(Part(poor, "Modes/Btn_Replay"));
    EXPECT_EQ(restart.count, 0);
    EXPECT_FALSE(poor.IsClosing()) << "the energy dialog opens over it";
    const std::vector<Panellife*> energy = World::Current().FindAll<Panellife>();
    ASSERT_EQ(energy.size(), 1u);
    // The energy dialog covers the screen: the player closes it to reach the pause panel again.
    SceneObject* close = energy.front()->Object().Find("Root/Btn_Close");
    ASSERT_NE(close, nullptr);
    game.Tap(*close);
    game.RunFor(1.2);
    EXPECT_TRUE(World::Current().FindAll<Panellife>().empty());

    LocalData::Setpower(2);
    // Two taps on a stock of 2 must leave 1. Leaving 0, or counting two restarts, would mean the
    // second tap was accepted while the panel was closing.
    game.Tap(Part(poor, "Modes/Btn_Replay"));
    game.Tap(Part(poor, "Modes/Btn_Replay"));
    EXPECT_EQ(LocalData::power(), 1);
    EXPECT_EQ(restart.count, 1);
    EXPECT_TRUE(poor.IsClosing());
}

TEST_F(PanelPauseTest, HomeLeavesAtOnce) {
    PanelPause& pause = Open(true);
    game.Tap(Part(pause, "Modes/Btn_Home"));
    // No time is run after the tap beyond the two frames Tap itself takes, one for the press and
    // one for the release, so a closing animation would fail this.
    EXPECT_TRUE(World::Current().FindAll<PanelPause>().empty());
    EXPECT_FALSE(Data::i()->IsPausePanelOn);
}

}  // namespace
}  // namespace velmora
