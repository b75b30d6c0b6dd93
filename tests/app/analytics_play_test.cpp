// The analytics records of real play, read back from the data folder's file: a first launch that wins
// level 1, and a later run that fails a level and takes an offer in the shop.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"
#include "tests/app/field_hands.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

// Parameters are checked in the order they were written.
using Json = nlohmann::ordered_json;

std::vector<Json> Records(const std::filesystem::path& folder) {
    std::vector<Json> records;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) records.push_back(Json::parse(line));
    }
    return records;
}

// The records of the event `name`, in the order they were written.
std::vector<Json> Events(const std::vector<Json>& records, const std::string& name) {
    std::vector<Json> found;
    for (const Json& record : records) {
        if (record.value("event", "") == name) found.push_back(record["properties"]);
    }
    return found;
}

// Where the first record of `name` stands, or -1.
int IndexOf(const std::vector<Json>& records, const std::string& name) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].value("event", "") == name) return static_cast<int>(i);
    }
    return -1;
}

TEST(AnalyticsPlayTest, AFirstLaunchWinsLevelOneAndEveryStepIsRecordedInOrder) {
    LogCapture log;
    TempFolder data;
    int gold = 0;
    int energy = 0;
    {
        GameSession game({.dataFolder = data.Path()});
        FieldHands hands(game);
        game.RunFor(4);
        ASSERT_EQ(FieldHands::Game().gameState, GameState::game);
        // The tutorial shows the wanted piece of each of the first two waves; the last wave's lie free.
        for (int piece = 0; piece < 4 && FieldHands::Game().gameState == GameState::game; ++piece) {
            Cell3D* next =
                PanelGuide::Ins ? PanelGuide::Ins->m_targetCell.Get() : FieldHands::Lying(64, true);
            ASSERT_NE(next, nullptr);
            hands.Drop(*next);
            game.RunFor(2);
        }
        ASSERT_EQ(FieldHands::Game().gameState, GameState::win);
        game.RunFor(3);
        gold = FieldHands::Game().Gold();
        energy = FieldHands::Game().Power();
    }
    const std::vector<Json> records = Records(data.Path());
    ASSERT_FALSE(records.empty());
    // The session's end carries the live values, as every event does, not those of a game gone.
    ASSERT_EQ(records.back().value("event", ""), "#app_end");
    const Json& ended = records.back()["properties"];
    EXPECT_EQ(ended["level_Max"], 2);
    EXPECT_EQ(ended["gold"], gold);
    EXPECT_EQ(ended["energy"], energy);
    EXPECT_GT(gold + energy, 0);
    // The level's own events come before the services have started, and are kept.
    const int begin = IndexOf(records, "Start_Begin_Game");
    const int start = IndexOf(records, "Level_Start");
    const int login = IndexOf(records, "Start_Login");
    const int victory = IndexOf(records, "Level_Victory");
    ASSERT_GE(begin, 0);
    ASSERT_GE(start, 0);
    ASSERT_GE(login, 0);
    ASSERT_GE(victory, 0);
    EXPECT_LT(begin, login);
    EXPECT_LT(start, victory);
    EXPECT_LT(login, victory);

    const Json won = Events(records, "Level_Victory").front();
    EXPECT_EQ(won["Level_ID"], 1);
    EXPECT_EQ(won["LevelType"], "New");
    EXPECT_EQ(won["ModelNum"], 4);
    EXPECT_EQ(won["ModelResidual"], 0);
    EXPECT_GT(won["StarNum"].get<int>(), 0);
    EXPECT_GT(won["GoalResidual"].get<int>(), 0) << "time was left";
    for (const char* prop : {"Item_0", "Item_1", "Item_2", "Item_3"}) EXPECT_EQ(won[prop], 0) << prop;
    // Parameters keep the order they were added in.
    std::vector<std::string> keys;
    for (const auto& item : won.items()) keys.push_back(item.key());
    const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key); };
    EXPECT_LT(at("LevelType"), at("Level_ID"));
    EXPECT_LT(at("Level_ID"), at("Duration"));
    EXPECT_LT(at("StarNum"), at("ComboRev"));
}

TEST(AnalyticsPlayTest, ALostLevelAndAShopOfferAreRecordedWithTheirParameters) {
    LogCapture log;
    TempFolder data;
    GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}});
    {
        GameSession game({.dataFolder = data.Path()});
        game.RunFor(2);
        SceneObject* play = game.Find("Btn_Play");
        ASSERT_NE(play, nullptr);
        game.Tap(*play);
        game.RunFor(3);
        ASSERT_EQ(FieldHands::Game().gameState, GameState::game);
        ASSERT_NE(FieldHands::Game().CurrLevel, nullptr);
        game.RunFor(FieldHands::Game().CurrLevel->m_time + 3);
        PanelFail* fail = game.Component<PanelFail>();
        ASSERT_NE(fail, nullptr) << "the time ran out";
        SceneObject* home = fail->Object().Find("Board/pos/Btn_Home");
        if (!home) home = game.Find("Btn_Home");
        ASSERT_NE(home, nullptr);
        game.Tap(*home);
        game.RunFor(1);
        // Leaving the failed level brings an interstitial, which holds the game until it is closed.
        EXPECT_EQ(Time::TimeScale(), 0);
        SceneObject* closeAd = game.Find("Card/Close");
        ASSERT_NE(closeAd, nullptr) << "the interstitial shows";
        game.Tap(*closeAd);
        game.RunFor(2);
        ASSERT_EQ(game.Component<PanelFail>(), nullptr) << "left for the menu";
        ASSERT_EQ(FieldHands::Game().gameState, GameState::main);
        SceneObject* shop = game.Find("Btn_Shop");
        ASSERT_NE(shop, nullptr);
        game.Tap(*shop);
        game.RunFor(1);
        SceneObject* get = game.Find("Btn_Get");
        ASSERT_NE(get, nullptr) << "the shop lists an offer";
        game.Tap(*get);
        game.RunFor(1);
    }
    const std::vector<Json> records = Records(data.Path());
    const std::vector<Json> fails = Events(records, "Level_Fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0]["Level_ID"], 6);
    EXPECT_EQ(fails[0]["ModelResidual"], fails[0]["ModelNum"]) << "nothing was collected";
    EXPECT_GT(fails[0]["Duration"].get<int>(), 0);
    const std::vector<Json> rewards = Events(records, "Shoping_Commodity_Reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["BuyNum"], 1);
    EXPECT_EQ(rewards[0]["Commodity_State"], "Normal");
    EXPECT_FALSE(rewards[0]["Commodity_ID"].get<std::string>().empty());
    EXPECT_LT(IndexOf(records, "Level_Fail"), IndexOf(records, "Shoping_Commodity_Reward"));
}

}  // namespace
}  // namespace velmora
