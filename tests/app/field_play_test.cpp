// Level 1 of a first launch played through pointer events on the real game: the tutorial's two pieces
// are carried and flicked into the hole, a wrong piece is flicked and comes back, and the last wanted
// piece carried in wins the level.

#include <gtest/gtest.h>

#include "engine/graphics/scene_graphics.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/support/log_capture.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

class FieldPlayTest : public testing::Test {
protected:
    Data& Game() const { return *Singleton<Data>::i(); }

    Vec2 OnScreen(Vec3 world) const {
        const Vec3 at = SceneCamera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The screen point over a field point at height 0.
    Vec2 OverField(float x, float z) const { return OnScreen({x, 0, z}); }
    float FloorEdgeZ() const { return Game3D::i->m_bottomPlane->GetTransform().Position().z; }

    // A free piece of `kind` (or of any other kind) lying in the box at least `room` from the floor's
    // near edge, the nearest such first.
    Cell3D* Lying(int kind, bool wanted, float room = 0) const {
        Cell3D* best = nullptr;
        for (const Ref<Cell3D>& cell : Game().m_cells) {
            if (!cell || cell->m_state != CellState::Normal || (cell->m_id == kind) != wanted) continue;
            const float z = cell->GetTransform().Position().z;
            if (z < FloorEdgeZ() + room) continue;
            if (!best || z < best->GetTransform().Position().z) best = cell.Get();
        }
        return best;
    }
    // Presses the piece, carries it to the field point slowly and lets go.
    void Carry(const Cell3D& cell, float x, float z) {
        game.Press(OnScreen(cell.GetTransform().Position()));
        game.RunFor(0.2);
        const Vec2 from = OnScreen(cell.GetTransform().Position());
        const Vec2 to = OverField(x, z);
        for (int i = 1; i <= 50; ++i) game.MoveTo(from + (to - from) * (static_cast<float>(i) / 50));
        game.Release(to);
    }
    // A quick swipe from the piece straight toward the hole.
    void Flick(const Cell3D& cell) {
        const Vec3 at = cell.GetTransform().Position();
        game.Drag(OnScreen(at), OverField(at.x, at.z - 2.5f), 6);
    }

    LogCapture log;
    GameSession game;
};

TEST_F(FieldPlayTest, LevelOneIsWonByCarryingAndFlickingItsThreePieces) {
    game.RunFor(4);  // loading, entry, the opening and its tutorial step
    ASSERT_EQ(Game().gameState, GameState::game);
    ASSERT_GT(Game().m_cells.size(), 3u);
    ASSERT_EQ(Game().m_listTargetNow.size(), 1u);
    const TargetInfo& target = Game().m_listTargetNow[0];
    EXPECT_EQ(target.m_id, 62);

    // The tutorial's first step: its piece is carried to the hole.
    ASSERT_TRUE(Game().IsGuideNow);
    Cell3D* first = PanelGuide::Ins->m_targetCell.Get();
    ASSERT_NE(first, nullptr);
    Carry(*first, 0, FloorEdgeZ() - 0.3f);
    game.RunFor(2);
    EXPECT_EQ(target.m_collectNum, 1);

    // Its next step shows another piece, which is flicked in.
    ASSERT_TRUE(PanelGuide::Ins);
    Cell3D* second = PanelGuide::Ins->m_targetCell.Get();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    Flick(*second);
    game.RunFor(2);
    EXPECT_EQ(target.m_collectNum, 2);
    EXPECT_FALSE(Game().IsGuideNow) << "the tutorial is over";

    Cell3D* wrong = Lying(62, false, 1.5f);
    ASSERT_NE(wrong, nullptr);
    const Ref<Cell3D> back = wrong;
    Flick(*wrong);
    game.RunFor(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_state, CellState::Normal) << "thrown back into the box";
    EXPECT_GT(back->GetTransform().Position().z, FloorEdgeZ());

    Cell3D* third = Lying(62, true);
    ASSERT_NE(third, nullptr);
    Carry(*third, 1, FloorEdgeZ() - 0.3f);
    game.RunFor(2);
    EXPECT_EQ(Game().gameState, GameState::win);
}

}  // namespace
}  // namespace velmora
