// The rank page as the player sees it: the own row's place among the rivals by total stars, the
// pinned row, and renaming through the name field.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/widgets.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/rank/panel_rank.h"

namespace velmora {
namespace {

// What one row of the list shows: "me" or the rival's name, and its place as a medal or a number.
struct Shown {
    std::string who;
    std::string place;  // the medal's sprite, or the number's text
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) {
    return out << "{" << row.who << ", " << row.place << "}";
}

template <class Row>
std::string PlaceOf(const Row& row) {
    return row.rankBg->Object().ActiveSelf() ? row.rankBg->sprite.name : row.rankDes->text;
}

class RankPageTest : public testing::Test {
protected:
    void Start(int totalStars, const std::string& name = "") {
        PreferenceStore store;
        store.Open(data.Path());
        store.SetInt("LocalKeyLevelIndex", 3);
        store.SetInt("LocalKeyisLaucherEntryLevel", 0);
        store.SetInt("LocalKeyTotalStar", totalStars);
        if (!name.empty()) store.SetString("LocalKeyrankName", name);
        store.Commit();
        store.Close();
        game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path()});
        game->RunFor(1);
    }
    void TearDown() override { game.reset(); }

    std::vector<Shown> List() const {
        std::vector<Shown> rows;
        for (SceneObject* row : game->Find("PanelRank(Clone)/List/Viewport/Content")->Children()) {
            if (const auto* own = row->GetComponent<ItemRankMyself>()) rows.push_back({"me", PlaceOf(*own)});
            if (const auto* rival = row->GetComponent<ItemRank>())
                rows.push_back({rival->name->text, PlaceOf(*rival)});
        }
        return rows;
    }
    ItemRankMyself& Pinned() const {
        return *game->Find("PanelRank(Clone)/Pinned")->GetComponentInChildren<ItemRankMyself>();
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<GameSession> game;
};

TEST_F(RankPageTest, WithNoStarsTheListHoldsOnlyRivalsAndThePinnedRowShowsOneHundredPlus) {
    Start(0);
    const std::vector<Shown> rows = List();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (Shown{"Lily", "resTeamGoldMedal"}));
    EXPECT_EQ(rows[2], (Shown{"Anna", "resTeamBronzeMedal"}));
    EXPECT_EQ(rows[3], (Shown{"Leo", "4"}));
    EXPECT_EQ(rows[9], (Shown{"Sam", "10"}));
    EXPECT_EQ(PlaceOf(Pinned()), "100+");
}

TEST_F(RankPageTest, TheOwnRowTakesItsPlaceAndTheRivalsFromThereOnMoveDown) {
    struct Case {
        int stars;
        std::vector<Shown> first;  // the list's first rows
    };
    const std::vector<Case> cases = {
        {2000, {{"me", "resTeamGoldMedal"}, {"Lily", "resTeamSilverMedal"}, {"Max", "resTeamBronzeMedal"}}},
        // A tie places the player after the rival.
        {860,
         {{"Lily", "resTeamGoldMedal"},
          {"Max", "resTeamSilverMedal"},
          {"me", "resTeamBronzeMedal"},
          {"Anna", "4"}}},
        {140,
         {{"Lily", "resTeamGoldMedal"},
          {"Max", "resTeamSilverMedal"},
          {"Anna", "resTeamBronzeMedal"},
          {"Leo", "4"},
          {"Mia", "5"},
          {"Noah", "6"},
          {"Emma", "7"},
          {"Jack", "8"},
          {"me", "9"},
          {"Zoe", "10"}}},
    };
    for (const Case& test : cases) {
        game.reset();
        Start(test.stars);
        const std::vector<Shown> rows = List();
        ASSERT_EQ(rows.size(), 11u) << test.stars;
        EXPECT_EQ(std::vector<Shown>(rows.begin(), rows.begin() + static_cast<long>(test.first.size())),
                  test.first)
            << test.stars;
        const auto own =
            std::find_if(rows.begin(), rows.end(), [](const Shown& row) { return row.who == "me"; });
        ASSERT_NE(own, rows.end());
        EXPECT_EQ(PlaceOf(Pinned()), own->place) << "the pinned row shows the same place";
    }
}

TEST_F(RankPageTest, ANameIsStoredAsTypedKeptAcrossARestartAndShownAsPlainText) {
    Start(140, "<b>Bo</b>");
    game->Tap(*game->Find("Btn_Rank"));
    game->RunFor(0.5);
    EXPECT_EQ(Pinned().name->text, "<b>Bo</b>");
    EXPECT_FALSE(Pinned().name->richText) << "tags are shown, not applied";

    game->Tap(*game->Find("PanelRank(Clone)/Pinned")->Find("ItemRankMyself(Clone)/NameInput"));
    game->Type("ann");
    EXPECT_EQ(LocalData::rankName(), "<b>Bo</b>ann");

    game.reset();
    game = std::make_unique<GameSession>(GameSession::Settings{.dataFolder = data.Path()});
    game->RunFor(1);
    EXPECT_EQ(Pinned().name->text, "<b>Bo</b>ann");
}

}  // namespace
}  // namespace velmora
