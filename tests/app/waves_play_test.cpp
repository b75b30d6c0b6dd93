// A level of two waves played in the real game: a piece of the later wave is thrown back while the
// first one runs, quick pieces make a combo whose stars grow, the strip turns to the second wave, and
// the win banks every star that its dialog shows.

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/bars/item_combo.h"
#include "gameplay/bars/target_strip.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/dialogs/panel_win.h"

namespace velmora {
namespace {

Data& Game() {
    return SavedGame::Game();
}

std::vector<int> Strip(const GameSession& game) {
    std::vector<int> kinds;
    for (const Ref<ItemTarget>& cell : game.Component<ItemTargetTop>()->m_listTarget) {
        if (cell && cell->Object().ActiveSelf()) kinds.push_back(cell->m_info.m_id);
    }
    return kinds;
}

// Level 6: a first wave of two pieces of kind 70 and two of 62, then a wave of two of 64.
TEST(WavesPlayTest, CombosGrowTheStarsWavesFollowInOrderAndTheWinBanksWhatItShows) {
    LogCapture log;
    SavedGame play(6);
    ASSERT_TRUE(play.PlayFromHome());
    GameSession& game = *play.game;
    EXPECT_EQ(Strip(game), (std::vector<int>{70, 62}));

    Cell3D* later = play.Free(64);
    ASSERT_NE(later, nullptr);
    const Ref<Cell3D> back = later;
    ASSERT_TRUE(play.Drop(*later));
    game.RunFor(1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_state, CellState::Normal) << "a kind of the later wave is thrown back";
    EXPECT_EQ(Game().Star(), 0);

    for (const int kind : {70, 70, 62, 62}) ASSERT_TRUE(play.Drop(kind)) << kind;
    EXPECT_EQ(Game().Star(), 1 + 2 + 3 + 4) << "each piece of a combo brings one star more";
    const ItemCombo* combo = game.Component<ItemCombo>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->m_Des->text, "combo x 4");
    game.RunFor(0.5);
    EXPECT_EQ(Strip(game), (std::vector<int>{64})) << "the second wave shows";
    EXPECT_TRUE(Game().m_listTargetNext.empty());
    game.RunFor(4);
    EXPECT_EQ(Game().m_listCombos, (std::vector<int>{1, 4})) << "the combo ended and was recorded";
    EXPECT_EQ(Game().m_combo, 0);

    for (const int kind : {64, 64}) ASSERT_TRUE(play.Drop(kind)) << kind;
    ASSERT_EQ(Game().gameState, GameState::win);
    const int stars = Game().Star();
    EXPECT_GE(stars, 10 + 1 + 2 + 1) << "with a star for time left";
    EXPECT_EQ(Game().TotalStar(), stars) << "the winning piece's stars are banked too";
    PanelWin* win = nullptr;
    for (double waited = 0; !win && waited < 10; waited += 0.5) {
        game.RunFor(0.5);
        win = game.Component<PanelWin>();
    }
    ASSERT_NE(win, nullptr);
    game.RunFor(1.5);
    EXPECT_EQ(win->DDes->text, std::to_string(stars)) << "the dialog shows what was banked";
}

}  // namespace
}  // namespace velmora
