/*
 * Follows single pieces through a player's gestures: a press lifts a piece, a drag carries it, and
 * the release drops it back, lets it fall into the hole or flicks it there. Most gestures are
 * pointer events injected at pixels worked out from field points, after which the piece's state,
 * its height and the wave's collected count are read. Field z falls toward the hole, which begins
 * below FloorEdgeZ(). A collected piece leaves m_cells for m_cellsSroll, the belt's list.
 */
#include "engine/physics/physics_components.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

constexpr int kApple = 61;
constexpr int kBanana = 62;
constexpr int kBlock = 109;

// One piece lying still in the middle of the box, and a current wave that wants bananas.
class OnePieceTest : public FieldTest {
protected:
    // Returns a piece at rest near (x, z). Placed any earlier, it could still be moved by the
    // pushes of its own drop; the last second lets it settle.
    Cell3D& Lying(int kind, float x = 0, float z = 0.5f) {
        Cell3D& cell = MakePiece(kind, 1);
        Seconds(0.5);  // past its drop's timed pushes
        Place(cell, x, z);
        Seconds(1);
        return cell;
    }
    void Press(const Cell3D& cell) { Pointer(PointerKind::Down, PixelOnScreen(cell)); }
    // Drags in even steps of a frame each, to the field point (x, z).
    void DragTo(float x, float z, int steps = 6) {
        // Steps are even in pixels, not in field units. Fewer steps cover the same way in less
        // time, so `steps` sets the speed of the swipe.
        const Vec2 from = input->PointerPosition();
        const Vec2 to = PixelOf(x, z);
        for (int i = 1; i <= steps; ++i) Pointer(PointerKind::Move, from + (to - from) * (float(i) / steps));
    }
    void Release() { Pointer(PointerKind::Up, input->PointerPosition()); }

    // This makes a banana a piece the wave wants and an apple one it refuses.
    void SetUp() override { SetTarget(kBanana, 3); }
};

TEST_F(OnePieceTest, APressedPieceRisesAtOnceAndStaysUnderTheFinger) {
    Cell3D& cell = Lying(kApple);
    Press(cell);
    EXPECT_EQ(cell.m_state, CellState::ClickUp);
    Frames(2);
    EXPECT_NEAR(cell.GetPosY(), data->Move_y, 0.05) << "up to the carrying height within two frames";
    DragTo(1.5f, -1);
    const Vec3 at = cell.GetTransform().Position();
    EXPECT_NEAR(at.x, 1.5f, 0.05);
    EXPECT_NEAR(at.z, -1, 0.05);
    EXPECT_NEAR(at.y, data->Move_y, 0.05);
    Seconds(1);
    EXPECT_NEAR(cell.GetPosY(), data->Move_y, 0.05) << "held, it neither sinks nor rises";

    Release();
    EXPECT_EQ(cell.m_state, CellState::Normal);
    Seconds(1.5);
    EXPECT_TRUE(InTheBox(cell));
    EXPECT_LT(cell.GetPosY(), 0.6f) << "let go away from the hole, it drops back onto the floor";
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 0);
}

TEST_F(OnePieceTest, AWantedPieceReleasedOverTheHoleFallsInAndRidesAwayOnTheBelt) {
    Cell3D& cell = Lying(kBanana);
    Press(cell);
    DragTo(-1, FloorEdgeZ() - 0.3f);
    EXPECT_FALSE(cell.m_colMesh->Enabled()) << "over the hole it touches nothing";
    EXPECT_TRUE(cell.IsTouchTarget());
    Seconds(1);  // held too long to be a flick
    Release();
    // Counted at the release itself, before any time passes; the fall and the move to the belt
    // come later.
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 1) << "the drop test counted it";
    EXPECT_EQ(cell.m_state, CellState::Collecting);
    Seconds(1.5);
    EXPECT_EQ(cell.m_state, CellState::Collected);
    EXPECT_EQ(std::ranges::count(data->m_cells, Ref<Cell3D>(&cell)), 0);
    ASSERT_EQ(data->m_cellsSroll.size(), 1u);
    EXPECT_LT(cell.GetPosY(), -0.3f) << "down in the slot";
    const float x = cell.GetTransform().Position().x;
    Seconds(2);
    EXPECT_GT(cell.GetTransform().Position().x, x + 1) << "the belt carries it off to the right";
    Seconds(15);
    EXPECT_TRUE(data->m_cellsSroll.empty());
}

TEST_F(OnePieceTest, AQuickSwipeTowardTheHoleFlicksThePieceIn) {
    Cell3D& cell = Lying(kBanana, 1, 1.5f);
    Press(cell);
    // Two units toward the hole in four frames, with the release straight after.
    DragTo(1, -0.5f, 4);
    Release();
    EXPECT_EQ(cell.m_state, CellState::ClickUp) << "flying to the hole";
    Seconds(1.5);
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 1);
    EXPECT_EQ(cell.m_state, CellState::Collected);
}

TEST_F(OnePieceTest, APieceThatIsNoTargetIsThrownBackIntoTheBox) {
    Cell3D& flicked = Lying(kApple, -1, 1);
    Press(flicked);
    DragTo(-1, -1, 4);
    Release();
    Seconds(0.6);
    EXPECT_EQ(flicked.m_state, CellState::Normal) << "back in play 0.2 s after reaching the hole";
    EXPECT_GT(flicked.GetTransform().Position().z, FloorEdgeZ());

    // The second apple takes the other way in: held past the flick time, then let go over the
    // hole.
    Cell3D& dropped = Lying(kApple, 1, 0);
    Press(dropped);
    DragTo(1, FloorEdgeZ() - 0.4f, 10);
    Seconds(1);  // held long enough to be no flick
    Release();
    Seconds(3);
    for (const Cell3D* cell : {&flicked, &dropped}) {
        EXPECT_TRUE(InTheBox(*cell)) << cell->Object().Name();
        EXPECT_EQ(cell->m_state, CellState::Normal);
    }
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 0);
}

TEST_F(OnePieceTest, ASlowPressTowardTheHoleIsAPlainRelease) {
    Cell3D& cell = Lying(kBanana, 0, 1.5f);
    Press(cell);
    // The drag below covers the same two units as the flick test in three frames instead of four,
    // so it is the time since the press, not the speed of the drag, that rules a flick out.
    Seconds(1.2);
    DragTo(0, -0.5f, 3);
    Release();
    EXPECT_EQ(cell.m_state, CellState::Normal);
    Seconds(1.5);
    EXPECT_TRUE(InTheBox(cell));
    EXPECT_EQ(data->m_listTargetNow[0].m_collectNum, 0);
}

TEST_F(OnePieceTest, LiftingAPieceWakesWhatRestsOnItAndLeavesPiecesApartAsleep) {
    Cell3D& under = MakePiece(kBlock, 1);
    Cell3D& onTop = MakePiece(kBlock, 2);
    Cell3D& apart = MakePiece(kApple, 3);
    Seconds(0.5);  // past their drops' timed pushes
    // Clears the tilt and both velocities, so the block starts flat and motion left from its drop
    // cannot topple the stack.
    const auto lay = [](Cell3D& cell, Vec3 at) {
        cell.GetTransform().SetPosition(at);
        cell.GetTransform().SetEulerAngles({0, 0, 0});
        cell.m_body->SetVelocity({0, 0, 0});
        cell.m_body->SetAngularVelocity({0, 0, 0});
    };
    lay(under, {0, 0.3f, 1});
    lay(apart, {-2.5f, 0.3f, 2.5f});
    // The lower block has to be at rest before its height is read to place the other one on it.
    Seconds(1);
    // Its centre stands as high above the floor as it is half tall.
    lay(onTop, {0, under.GetPosY() * 3 + 0.05f, 1});
    Seconds(3);
    const float restingOn = onTop.GetPosY();
    ASSERT_GT(restingOn, under.GetPosY() + 0.2f) << "one block lies on the other";
    // Checked before the lift, because finding onTop awake afterwards proves nothing unless it was
    // asleep.
    for (const Cell3D* cell : {&under, &apart, &onTop}) ASSERT_TRUE(cell->m_body->IsSleeping());

    under.OnChoose();  // lifted from under, as the magnet may
    // OnMove takes the field's x and z in its first two components, so the block goes to x = 2, z
    // = 1, out from under the other.
    under.OnMove({2, 1, 0});
    Frames(3);
    EXPECT_FALSE(onTop.m_body->IsSleeping());
    EXPECT_TRUE(apart.m_body->IsSleeping()) << "a piece that touches neither stays asleep";
    Seconds(1.5);
    EXPECT_LT(onTop.GetPosY(), restingOn - 0.2f) << "with its support gone it falls instead of hanging";
}

TEST_F(OnePieceTest, APieceThatFallsOutOfTheBoxComesBackToItsMiddle) {
    Cell3D& cell = Lying(kApple);
    // Set down far outside the box without any gesture, so the return has to come from the running
    // game and not from a release.
    cell.GetTransform().SetPosition({20, 2, 20});
    Seconds(3);
    EXPECT_TRUE(InTheBox(cell));
    EXPECT_NEAR(cell.GetTransform().Position().x, 0, 1.5);
}

}  // namespace
}  // namespace velmora
