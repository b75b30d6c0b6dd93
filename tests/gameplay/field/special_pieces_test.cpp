/*
 * Calls the pieces' actions directly rather than through the pointer: special kinds dropped in the
 * hole, the magnet's pick, enlargement, and removal by lightning. The piece tests let simulated
 * time pass before their later checks, since the effects play out over frames. The last test needs
 * no engine and checks the step arithmetic of GravitySystem alone.
 */
#include "core/animation/scale_animations.h"
#include "gameplay/field/gravity_system.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

class PieceActionTest : public FieldTest {
protected:
    Cell3D& Lying(float x, float z) {
        Cell3D& cell = MakePiece(61, 1);
        Seconds(0.5);
        Place(cell, x, z);
        Seconds(1);
        return cell;
    }
};

TEST_F(PieceActionTest, ASpecialPieceThatReachesTheHoleFallsInWhateverTheWave) {
    struct Case {
        int kind;
        CellState after;
    };
    // Kind 61 is the control: the wave wants 62, so it is refused like the special kinds but ends
    // up back in the box.
    for (const Case& test : {Case{1001, CellState::Collecting}, Case{1002, CellState::Collecting},
                             Case{1003, CellState::Collecting}, Case{61, CellState::ClickUp}}) {
        SetTarget(62, 3);
        Cell3D& cell = Lying(0, 0);
        // The piece is made and settled as kind 61 and just its id is changed, so the id alone
        // decides the outcome.
        cell.m_id = test.kind;
        cell.OnChoose();
        cell.OnMove({0, FloorEdgeZ() - 0.3f, 0});
        cell.OnUnChoose();  // no target of the wave: the drop test hands it on as a failure
        EXPECT_EQ(cell.m_state, test.after) << test.kind;
        Seconds(1.5);
        EXPECT_EQ(cell.m_state, test.kind > 1000 ? CellState::Collected : CellState::Normal) << test.kind;
        // Compares two truths: a special piece has to be below -0.3, and the ordinary one must not
        // be.
        EXPECT_EQ(cell.GetPosY() < -0.3f, test.kind > 1000) << test.kind << " ends in the slot or in the box";
    }
}

TEST_F(PieceActionTest, TheMagnetLiftsAPieceAndFliesItIntoTheHole) {
    SetTarget(61, 2);
    Cell3D& cell = Lying(1, 2);
    cell.AutoPick();
    EXPECT_EQ(cell.m_state, CellState::AutoChoose);
    EXPECT_TRUE(cell.m_autoTx) << "with its glow";
    Seconds(2);
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 1);
    EXPECT_EQ(cell.m_state, CellState::Collected);
    EXPECT_FALSE(cell.m_autoTx) << "the glow goes when it rides away";
}

TEST_F(PieceActionTest, AnEnlargedPieceKeepsItsFactorForLaterLifts) {
    Cell3D& cell = Lying(0, 0);
    cell.DoScaleByObs();
    Seconds(0.5);
    EXPECT_NEAR(cell.GetTransform().LocalScale().x, 1.6f, 1e-4);
    cell.OnChoose();
    Seconds(0.5);
    EXPECT_NEAR(cell.GetTransform().LocalScale().x, 1.25f * 1.6f, 1e-4) << "lift scale times the factor";
    cell.OnUnChoose();
    Seconds(0.5);
    EXPECT_NEAR(cell.GetTransform().LocalScale().x, 1.6f, 1e-4);
}

TEST_F(PieceActionTest, ThePieceLightningTakesShrinksAwayAndLeavesTheBox) {
    Cell3D& cell = Lying(0, 0);
    // Turns false when the piece is destroyed. `cell` is a plain reference and must not be read
    // after that.
    const Ref<Cell3D> taken = &cell;
    cell.m_state = CellState::Lightning;
    cell.RemoveByShake();
    Seconds(0.2);
    EXPECT_TRUE(taken);
    EXPECT_GT(cell.GetPosY(), 0.1f) << "it stays where it was while it shrinks";
    Seconds(0.3);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(data->m_cells.empty());
}

TEST(GravitySystemTest, AStepThatWouldCrossTheLimitedAxisStopsOnThePoint) {
    GravitySystem gravity;
    // The first argument is the offset from the point. In y, -0.05 + 0.2 would pass zero, so the
    // step is cut to 0.05; in x, 0.3 + 0.1 moves away and stays whole.
    EXPECT_EQ(gravity.LimitType({0.3f, -0.05f, 0}, 0.1f, 0.2f), Vec3(0.1f, 0.05f, 0));
    gravity.type = GravitySystemLimitType::LimitXY;
    // Now x is cut as well: 0.3 - 0.5 would pass zero, so the step becomes -0.3, while y at -0.05
    // + 0.01 falls short of the point and is kept.
    EXPECT_EQ(gravity.LimitType({0.3f, -0.05f, 0}, -0.5f, 0.01f), Vec3(-0.3f, 0.01f, 0));
    gravity.type = GravitySystemLimitType::Free;
    EXPECT_EQ(gravity.LimitType({0.3f, -0.05f, 0}, -0.5f, 0.2f), Vec3(-0.5f, 0.2f, 0));
}

}  // namespace
}  // namespace velmora
