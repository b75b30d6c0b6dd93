// Level 1 of a first launch played through pointer events on the real game: the tutorial's pieces of
// the first two waves are carried and flicked into the hole, a wrong piece is flicked and comes back,
// and the last wave's pieces carried in win the level.

#include <gtest/gtest.h>

#include "content/tables/Model.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "tests/app/field_hands.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

class FieldPlayTest : public testing::Test {
protected:
    static Data& Game() { return FieldHands::Game(); }
    static float FloorEdgeZ() { return FieldHands::FloorEdgeZ(); }
    static Cell3D* Lying(int kind, bool wanted, float room = 0) {
        return FieldHands::Lying(kind, wanted, room);
    }
    void Carry(const Cell3D& cell, float x, float z) { hands.Carry(cell, x, z); }
    void Flick(const Cell3D& cell) { hands.Flick(cell); }

    LogCapture log;
    GameSession game;
    FieldHands hands{game};
};

TEST_F(FieldPlayTest, LevelOneIsWonByCarryingAndFlickingItsPieces) {
    game.RunFor(4);  // loading, entry, the opening and its tutorial step
    ASSERT_EQ(Game().gameState, GameState::game);
    ASSERT_GT(Game().m_cells.size(), 3u);
    // One piece of one kind a wave, then two of a third kind.
    const auto current = [] {
        return Game().m_listTargetNow.size() == 1 ? Game().m_listTargetNow[0] : TargetInfo{};
    };
    EXPECT_EQ(current().m_id, 62);
    ASSERT_EQ(Game().m_listTargetNext.size(), 2u);
    // Every piece of a kind shows one mesh, turned about its middle, so the kind draws in one call.
    const Cell3D* some = Game().m_cells.front().Get();
    for (const Ref<Cell3D>& cell : Game().m_cells) {
        if (cell->m_id != some->m_id) continue;
        EXPECT_EQ(cell->m_mesh->mesh, some->m_mesh->mesh);
    }
    const Vec3 middle = some->m_mesh->mesh->bounds.Center();
    EXPECT_NEAR(glm::length(middle), 0, 1e-4f);
    // Each piece has popped up to its kind's own size.
    for (const Ref<Cell3D>& cell : Game().m_cells) {
        const float size = ModelInfo::GetInfoById(cell->m_id)->m_scale.x;
        EXPECT_NEAR(cell->GetTransform().LocalScale().x, size, 1e-4f) << cell->Object().Name();
        EXPECT_NEAR(cell->GetTransform().LocalScale().z, size, 1e-4f) << cell->Object().Name();
    }

    // The tutorial's first step: its piece is carried to the hole.
    ASSERT_TRUE(Game().IsGuideNow);
    Cell3D* first = PanelGuide::Ins->m_targetCell.Get();
    ASSERT_NE(first, nullptr);
    Carry(*first, 0, FloorEdgeZ() - 0.3f);
    game.RunFor(2);
    EXPECT_EQ(current().m_id, 63) << "the second wave is current";

    // Its next step shows the second wave's piece, which is flicked in.
    ASSERT_TRUE(PanelGuide::Ins);
    Cell3D* second = PanelGuide::Ins->m_targetCell.Get();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    Flick(*second);
    game.RunFor(2);
    EXPECT_EQ(current().m_id, 64) << "the last wave is current";
    EXPECT_FALSE(Game().IsGuideNow) << "the tutorial is over";

    Cell3D* wrong = Lying(64, false, 1.5f);
    ASSERT_NE(wrong, nullptr);
    const Ref<Cell3D> back = wrong;
    Flick(*wrong);
    game.RunFor(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_state, CellState::Normal) << "thrown back into the box";
    EXPECT_GT(back->GetTransform().Position().z, FloorEdgeZ());

    for (int piece = 0; piece < 2; ++piece) {
        Cell3D* wanted = Lying(64, true);
        ASSERT_NE(wanted, nullptr) << piece;
        Carry(*wanted, 1, FloorEdgeZ() - 0.3f);
        game.RunFor(2);
    }
    EXPECT_EQ(Game().gameState, GameState::win);
}

}  // namespace
}  // namespace velmora
