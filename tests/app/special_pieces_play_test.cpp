// The three special pieces dropped into the hole in the real game, on the levels whose tutorial
// shows each: the piece falls in like a collected one, brings its combo star, and acts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/effects/effect_objects.h"
#include "engine/effects/particle_emitter.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// Plays one saved level after another from the home page, drops the piece its tutorial points at
// into the hole and checks what that changed on the board or the timer. The check comes in two
// halves: the first runs with the level open and before the drop, records what it needs and
// returns the second, which runs 1.2 seconds later. Calling the first half after the drop would
// record a board already changed, so that order has to stay.
Data& Game() {
    return SavedGame::Game();
}

// The pieces in the box whose kind is, or is not, a target of the level.
int Pieces(bool targets) {
    return static_cast<int>(std::ranges::count_if(Game().m_cells, [targets](const Ref<Cell3D>& cell) {
        // Ids above 1000, such as the special kinds 1001 to 1003, are in neither group, so the
        // dropped piece itself never shifts a count.
        if (!cell || cell->m_id > 1000) return false;
        return (std::ranges::find(Game().m_targetIds, cell->m_id) != Game().m_targetIds.end()) == targets;
    }));
}

// The values are filled in before a SavedGame exists, so anything read from the level belongs
// inside `expect`, not beside it.
struct Special {
    int level;
    int kind;
    // Checks the level before the drop, and returns what checks it afterwards, given the seconds
    // left on the timer right after the drop.
    std::function<std::function<void(float)>()> expect;
};

TEST(SpecialPiecesPlayTest, EachSpecialPieceFallsInAndActs) {
    LogCapture log;
    const Special lightning{16, 1001, [] {
                                const int others = Pieces(false);
                                const int targets = Pieces(true);
                                EXPECT_EQ(others, 6);
                                // Captured by value, because the locals are gone when the returned
                                // check runs. With 6 others before the drop, 1 must remain.
                                return [others, targets](float) {
                                    EXPECT_EQ(Pieces(false), others - 5) << "five other pieces are struck";
                                    EXPECT_EQ(Pieces(true), targets) << "the targets are spared";
                                };
                            }};
    const Special clock{
        21, 1002, [] {
            const float full = static_cast<float>(Game().CurrLevel->m_time);
            // Without time already spent, the check for a full timer below would pass even if the
            // piece did nothing.
            EXPECT_LT(SavedGame::LeftSeconds(), full) << "the level opened on a running timer";
            return [full](float atDrop) {
                EXPECT_EQ(atDrop, full) << "time is added up to the level's own";
                EXPECT_TRUE(ItemTopBar::i->_objTx->ActiveSelf()) << "and the timer flashes";
                const SceneObject* sparks = ItemTopBar::i->Object().Find("Timer/Clock/Sparks");
                // A failed assertion leaves only this lambda; the loop goes on to the next piece.
                ASSERT_TRUE(sparks);
                EXPECT_TRUE(sparks->ActiveSelf()) << "with sparks over the clock";
            };
        }};
    const Special enlarger{
        31, 1003, [] {
            return [](float) {
                const int first = Game().m_listTargetNow.at(0).m_id;
                int grown = 0;
                for (const Ref<Cell3D>& cell : Game().m_cells) {
                    // A scale of exactly 1 marks a piece that has not grown.
                    if (cell->m_scaleByObs == 1) continue;
                    ++grown;
                    EXPECT_EQ(cell->m_id, first);
                    EXPECT_FLOAT_EQ(cell->m_scaleByObs, 1.6f);
                }
                EXPECT_EQ(grown, 1) << "one piece of the first target grows";
                for (const Ref<Cell3D>& cell : Game().m_cells) {
                    if (cell->m_scaleByObs == 1 || !cell->m_moguTx) continue;
                    const auto* sparks =
                        cell->m_moguTx->Object().Find("Sparks")->GetComponent<ParticleEmitter>();
                    ASSERT_TRUE(sparks);
                    // The largest start size is scaled like the piece: 0.29 * 1.6 = 0.464.
                    EXPECT_FLOAT_EQ(sparks->startSize.max, 0.29f * 1.6f) << "its sparkles grow with it";
                }
            };
        }};
    for (const Special& special : {lightning, clock, enlarger}) {
        SavedGame play(special.level);
        ASSERT_TRUE(play.PlayFromHome()) << special.level;
        play.game->RunFor(0.5);
        ASSERT_TRUE(PanelGuide::Ins) << special.level;
        const Ref<Cell3D> piece = PanelGuide::Ins->m_targetCell;
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->m_id, special.kind) << "the tutorial shows the special piece";
        const std::function<void(float)> after = special.expect();
        ASSERT_TRUE(play.Drop(*piece)) << special.level;
        // Read before the game runs on, since the clock's check wants the timer exactly as the
        // drop left it.
        const float left = SavedGame::LeftSeconds();
        play.game->RunFor(1.2);
        EXPECT_EQ(piece->m_state, CellState::Collected) << special.kind;
        EXPECT_EQ(Game().Star(), 1) << "a combo star like any collected piece";
        after(left);
    }
}

}  // namespace
}  // namespace velmora
