// The home page's widgets as the player meets them: the piggy bank from its level on, the star
// chest's two looks, and what their buttons open.

#include <gtest/gtest.h>

#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "engine/animation/animation.h"
#include "engine/storage/preference_store.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/home/panel_home.h"
#include "ui/labels/value_labels.h"
#include "ui/rewards/chest_panel.h"
#include "ui/shop/panel_life.h"

namespace velmora {
namespace {

class HomePageTest : public testing::Test {
protected:
    void Start(int level, int chestStars = 0, int power = 30) {
        SaveValues values = {{"LevelIndex", level}, {"StarChestBoxStar", chestStars}, {"power", power}};
        // Below the top an energy point is on its way.
        if (power < 30) values.emplace("powerTime", 2'000'000'000);
        GameSession::WriteSave(data.Path(), values);
        game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path()});
        game->RunFor(1);
    }
    void TearDown() override { game.reset(); }

    ItemStarChest& Chest() const { return *game->Component<ItemStarChest>(); }
    std::string_view ChestClip() const {
        const auto* player = Chest().m_box->GetComponent<Animation>();
        return player ? player->CurrentClip() : std::string_view();
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<GameSession> game;
};

// A save edited or damaged from outside: balances below zero read as none, and a level written as
// decimal text reads as that level.
TEST_F(HomePageTest, ASavedBalanceBelowZeroShowsAsNoneAndATextLevelAsItsNumber) {
    {
        PreferenceStore store;
        store.Open(data.Path());
        store.SetInt("LocalKeyisLaucherEntryLevel", 0);
        store.SetInt("LocalKeyGold", -70000);
        store.SetInt("LocalKeyDiamond", -5);
        store.SetInt("LocalKeyProp1", -3);
        store.SetString("LocalKeyLevelIndex", "61");
        store.Commit();
    }
    game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path()});
    game->RunFor(1);
    const ItemUpdataGold* gold = game->Component<ItemUpdataGold>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->m_text->text, "0");
    EXPECT_EQ(Data::i()->Gold(), 0);
    EXPECT_EQ(Data::i()->Diamond(), 0);
    EXPECT_EQ(Data::i()->Prop1(), 0);
    EXPECT_EQ(Data::i()->LevelIndex(), 61);
}

TEST_F(HomePageTest, ThePiggyBankShowsFromItsLevelOn) {
    Start(4);
    EXPECT_EQ(game->Component<ItemPiggy>(), nullptr);
    game.reset();
    Start(5);
    EXPECT_NE(game->Component<ItemPiggy>(), nullptr);
}

TEST_F(HomePageTest, TheStarChestTurnsReadyWhenItsStarsAreInAndOpensOnlyThen) {
    Start(3, 0);
    EXPECT_FALSE(Chest().isState);
    EXPECT_EQ(ChestClip(), "") << "a chest that is not ready keeps the template's look";
    game->Tap(*Chest().m_box);
    game->RunFor(0.3);
    EXPECT_EQ(game->Component<PanelBaoxiang>(), nullptr) << "the chest only clicks";

    LocalData::SetStarChestBoxStar(1000);
    DispathMethod::dispathEvent("ItemUpdataTotalStarUpdata");
    game->Step();
    EXPECT_TRUE(Chest().isState);
    EXPECT_EQ(ChestClip(), "levelChest");
    // Near the first swell of the bounce, a restart would put the chest back at its rest size.
    game->Step(8);
    DispathMethod::dispathEvent("ItemUpdataTotalStarUpdata");
    game->Step();
    EXPECT_GT(Chest().m_box->GetTransform().LocalScale().x, 1.05f) << "no change, no restart";

    game->Tap(*Chest().m_box);
    game->RunFor(0.3);
    EXPECT_NE(game->Component<PanelBaoxiang>(), nullptr);
}

TEST_F(HomePageTest, ThePlusOfAnEnergyThatRefillsOpensTheEnergyDialog) {
    Start(3, 0, 2);
    SceneObject* plus = game->Find("ItemPower(Clone)/Btn_Add");
    ASSERT_NE(plus, nullptr) << "shown while energy refills";
    game->Tap(*plus);
    game->RunFor(0.3);
    EXPECT_NE(game->Component<Panellife>(), nullptr);
}

}  // namespace
}  // namespace velmora
