// The rank page as the player sees it: the own row's place among the rivals by total stars, the
// pinned row, and renaming through the name field.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/save/local_data.h"
#include "content/tables/Ranking.h"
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

// The place a row at list position `index` (from 0) shows.
std::string PlaceAt(size_t index) {
    static const char* const medals[] = {"resTeamGoldMedal", "resTeamSilverMedal", "resTeamBronzeMedal"};
    return index < 3 ? medals[index] : std::to_string(index + 1);
}

struct Rival {
    std::string name;
    int stars = 0;
};

// The rivals of the loaded ranking table, in the order the list shows them.
std::vector<Rival> Rivals() {
    std::vector<Rival> rivals;
    for (const RankingInfo* row : RankingInfo::GetAllInfo(1))
        rivals.push_back({row->m_playName, row->m_Star});
    return rivals;
}

TEST_F(RankPageTest, WithNoStarsTheListHoldsOnlyRivalsAndThePinnedRowShowsOneHundredPlus) {
    Start(0);
    const std::vector<Rival> rivals = Rivals();
    ASSERT_GE(rivals.size(), 4u);
    const std::vector<Shown> rows = List();
    ASSERT_EQ(rows.size(), rivals.size());
    for (const size_t i : {size_t{0}, size_t{2}, size_t{3}, rivals.size() - 1}) {
        EXPECT_EQ(rows[i], (Shown{rivals[i].name, PlaceAt(i)})) << i;
    }
    EXPECT_EQ(PlaceOf(Pinned()), "100+");
}

TEST_F(RankPageTest, TheOwnRowTakesItsPlaceAndTheRivalsFromThereOnMoveDown) {
    Start(0);
    const std::vector<Rival> rivals = Rivals();
    ASSERT_GE(rivals.size(), 10u);
    struct Case {
        int stars;
        size_t ownIndex;  // the own row's position in the list
    };
    const std::vector<Case> cases = {
        {rivals[0].stars + 100, 0},
        // A tie places the player after the rival.
        {rivals[1].stars, 2},
        {(rivals[7].stars + rivals[8].stars) / 2, 8},
    };
    for (const Case& test : cases) {
        game.reset();
        Start(test.stars);
        const std::vector<Shown> rows = List();
        ASSERT_EQ(rows.size(), rivals.size() + 1) << test.stars;
        for (size_t i = 0; i <= test.ownIndex + 1; ++i) {
            const std::string who = i < test.ownIndex    ? rivals[i].name
                                    : i == test.ownIndex ? "me"
                                                         : rivals[i - 1].name;
            EXPECT_EQ(rows[i], (Shown{who, PlaceAt(i)})) << test.stars << " row " << i;
        }
        EXPECT_EQ(PlaceOf(Pinned()), PlaceAt(test.ownIndex)) << "the pinned row shows the same place";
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
