// A restart keeps everything: settings switched, an offer taken and a level won through the whole game
// by taps only, then the game started again on its save shows the same values, labels and shop.

#include <map>
#include <string>

#include "content/save/local_data.h"
#include "tests/app/road.h"
#include "ui/dialogs/panel_win.h"
#include "ui/labels/value_labels.h"
#include "ui/shop/shop_cells.h"

namespace velmora {
namespace {

// Plays one long session through the Road helpers and checks that a second session on the same
// save folder matches it. The test changes settings, takes a shop pack and wins a level, then
// Kept() turns stored values and on-screen labels into one map of strings. The map taken before
// Restart() is compared with the one taken after it. Both must be taken on the home page, because
// Shown() throws when a label is missing.
class RestartRoadTest : public Road {
protected:
    void ReachHome() {
        // Throwing ends the test here, since a gtest ASSERT in a helper would only return from the
        // helper.
        if (!WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5))
            throw std::runtime_error("the home page did not open");
        Game().RunFor(1);
    }
    // What the player owns and has reached, saved and shown.
    std::map<std::string, std::string> Kept() const {
        // Values and labels are kept side by side, so a value that loads correctly but is drawn
        // wrongly still makes the maps differ. The three switches join into one string in the
        // order sound, music, vibration.
        return {{"gold", std::to_string(State().Gold())},
                {"power", std::to_string(State().Power())},
                {"level", std::to_string(State().LevelIndex())},
                {"stars", std::to_string(State().TotalStar())},
                {"piggy", std::to_string(State().Pig_Gold())},
                {"level chest", std::to_string(State().LevelChestBoxIndex())},
                {"star chest", std::to_string(LocalData::StarChestBoxStar())},
                {"props", std::to_string(State().Prop1()) + std::to_string(State().Prop2()) +
                              std::to_string(State().Prop3())},
                {"switches", std::to_string(LocalData::IsSound()) + std::to_string(LocalData::isMusic()) +
                                 std::to_string(LocalData::IsVibrate())},
                {"gold label", Shown<ItemUpdataGold>()},
                {"power label", Shown<ItemUpdataPower>()},
                {"stars label", Shown<ItemUpdataTotalStar>()},
                {"level label", Shown<ItemUpdataLevelDes>()},
                {"piggy label", Shown<ItemUpdataPiggyGold>()},
                {"level chest label", Shown<ItemUpdataLevelBox>()},
                {"star chest label", Shown<ItemUpdataStarChestBoxStar>()}};
    }
    bool ShopLists(int offer) const {
        for (const ItemShopcoins* cell : Game().GetWorld().FindAll<ItemShopcoins>(false)) {
            if (cell->m_Info && cell->m_Info->m_Id == offer) return true;
        }
        return false;
    }
};

TEST_F(RestartRoadTest, EverythingWonTakenAndSwitchedIsThereAfterARestart) {
    Start({{"LevelIndex", 6}, {"Gold", 300}, {"power", 5}});
    ReachHome();
    Press("ItemHomeTopBar(Clone)", "Btn_Settings");
    Game().Tap(*Open("PanelPause(Clone)/Board/Sound/Switch"));
    Game().Tap(*Open("PanelPause(Clone)/Board/Vibration/Switch"));
    Press("PanelPause(Clone)", "Btn_Close");

    // The best coin pack may be taken once.
    Press("ItemHomeBottomBar(Clone)", "Btn_Shop", 1);
    ASSERT_TRUE(ShopLists(3));
    for (ItemShopcoins* cell : Game().GetWorld().FindAll<ItemShopcoins>(false)) {
        // A cell may have no m_Info yet, so the pointer is tested before the id is read.
        if (cell->m_Info && cell->m_Info->m_Id == 3) {
            Game().Tap(*GameSession::FindUnder(cell->Object(), "Btn_Get"));
            // Stop at once: the purchase may change the shop, so the list gathered before the tap
            // is not read further.
            break;
        }
    }
    Game().RunFor(1);
    // The pack adds 12000 to the 300 gold of the save.
    EXPECT_EQ(State().Gold(), 12300);
    Press("ItemHomeBottomBar(Clone)", "Btn_Home", 1);

    ASSERT_TRUE(PlayFromHome().won);
    // Winning is reported before the win page can be used, so wait until that page exists and the
    // waiting panel has gone.
    ASSERT_TRUE(WaitFor([this] { return PanelWin::i && !Open("PanelWaiting(Clone)"); }, 10));
    Game().RunFor(1);
    Press("PanelWin(Clone)", "Btn_Home", 2);
    ReachHome();
    const std::map<std::string, std::string> before = Kept();
    // These fixed values prove that the session really changed something; otherwise two untouched
    // states would also compare equal. Level 6 was won, giving 7, and "011" means sound off, music
    // on, vibration on.
    EXPECT_EQ(before.at("level"), "7");
    EXPECT_EQ(before.at("piggy"), "500");
    EXPECT_EQ(before.at("switches"), "011");

    // The old session is destroyed here, so no object pointer from before may be used below.
    Restart();
    ReachHome();
    EXPECT_EQ(Kept(), before);
    EXPECT_FALSE(ShopLists(3)) << "the pack taken once is gone from the shop";
    Press("ItemHomeTopBar(Clone)", "Btn_Settings");
    // The switch pictures must agree with the stored "011": Off is active for sound, On for the
    // other two.
    EXPECT_TRUE(Open("PanelPause(Clone)/Board/Sound/Switch/Off")->ActiveSelf());
    EXPECT_TRUE(Open("PanelPause(Clone)/Board/Music/Switch/On")->ActiveSelf());
    EXPECT_TRUE(Open("PanelPause(Clone)/Board/Vibration/Switch/On")->ActiveSelf());
}

}  // namespace
}  // namespace velmora
