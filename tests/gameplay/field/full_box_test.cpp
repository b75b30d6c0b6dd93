/*
 * Puts a pile of 150 pieces under stress in two ways: repeated shakes on three screen shapes, and
 * a finger dragging pieces through the pile. Both tests let the pile settle, disturb it, and wait
 * again before the closing checks. The shake test demands that the bodies end asleep. The drag
 * test compares the peak height of the neighbours with the settled height of the pile.
 */
#include "content/save/local_data.h"
#include "engine/physics/physics_components.h"
#include "gameplay/field/ray_click3d.h"
#include "tests/gameplay/field/field_fixture.h"

namespace velmora {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

// A full level's pile of 150 pieces on screens of three shapes, shaken twenty times.
class FullBoxTest : public FieldTest, public testing::WithParamInterface<Screen> {
protected:
    FullBoxTest() : FieldTest(GetParam().width, GetParam().height, 11) {}
};

TEST_P(FullBoxTest, NoPieceLeavesTheBoxInTwentyShakesAndThePileComesToRest) {
    LocalData::SetLevelIndex(5);  // no tutorial pieces
    const int kinds[] = {61, 62, 63, 82};
    // The index restarts for each kind, so kind and index together tell the pieces apart: i = 149
    // gives kind 62 with index 37.
    for (int i = 0; i < 150; ++i) MakePiece(kinds[i % 4], i / 4);
    Seconds(3);
    for (int shake = 0; shake < 20; ++shake) {
        for (const Ref<Cell3D>& cell : data->m_cells) cell->OnUpSet();
        Seconds(1.5);
    }
    Seconds(8);
    int lost = 0;
    for (const Ref<Cell3D>& cell : data->m_cells) {
        // ADD_FAILURE does not stop the test, so one run reports where each lost piece ended up.
        if (!InTheBox(*cell)) {
            ++lost;
            ADD_FAILURE() << cell->Object().Name() << " at " << cell->GetTransform().Position().x << ", "
                          << cell->GetTransform().Position().y << ", " << cell->GetTransform().Position().z;
        }
    }
    EXPECT_EQ(lost, 0);
    int asleep = 0;
    for (const Ref<Cell3D>& cell : data->m_cells) asleep += cell->m_body->IsSleeping() ? 1 : 0;
    EXPECT_EQ(asleep, 150) << "the pile comes to rest";
    EXPECT_EQ(data->m_cells.size(), 150u);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullBoxTest,
                         testing::Values(Screen{"3x4", 1080, 1440}, Screen{"9x16", 1080, 1920},
                                         Screen{"9x21", 1080, 2520}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Pieces dug out of a full box and dragged through the pile, as a player does.
class DiggingTest : public FieldTest {
protected:
    DiggingTest() : FieldTest(1080, 1920, 3) {}

    // The highest piece other than `held` in the box.
    float HighestOther(const Cell3D* held) const {
        // Lies far below the pile, so the first other piece replaces it; it comes back unchanged
        // when there is no other piece.
        float highest = -100;
        for (const Ref<Cell3D>& cell : data->m_cells) {
            if (cell.Get() != held) highest = std::max(highest, cell->GetPosY());
        }
        return highest;
    }
};

TEST_F(DiggingTest, ThePileMakesWayForADraggedPieceWithoutFlyingApart) {
    LocalData::SetLevelIndex(5);
    const int kinds[] = {61, 62, 63, 82};
    for (int i = 0; i < 150; ++i) MakePiece(kinds[i % 4], i / 4);
    Seconds(6);
    // No piece equals nullptr, so this takes in the whole pile.
    const float restingTop = HighestOther(nullptr);
    float highest = 0;
    int lifted = 0;
    for (int round = 0; round < 12; ++round) {
        // Multiples of 11 up to 121 name twelve different pieces. The press goes to the pixel
        // where that piece is now, but a piece lying above it may be picked instead, so the held
        // one is read back from the surface.
        Pointer(PointerKind::Down, PixelOnScreen(*data->m_cells[static_cast<size_t>(round * 11 % 150)]));
        const Ref<Cell3D> cell = surface->Find("Surface")->GetComponent<RayClick3D>()->nearset;
        if (!cell) continue;
        ++lifted;
        const float x = round % 2 == 0 ? 2.0f : -2.0f;
        for (int step = 1; step <= 30; ++step) {
            // With x = 2 the path runs from about -1.87 at step 1 to 2 at step 30 while z falls
            // from 1.9 to -1; odd rounds cross the other way.
            const Vec2 to =
                PixelOf(x * (static_cast<float>(step) / 15 - 1), 2.0f - static_cast<float>(step) * 0.1f);
            Pointer(PointerKind::Move, to);
            // Sampled after each move, because a neighbour thrown up during the drag could be down
            // again by its end.
            highest = std::max(highest, HighestOther(cell.Get()));
        }
        Seconds(1);  // held too long to be a flick
        Pointer(PointerKind::Up, input->PointerPosition());
        Seconds(1);
    }
    EXPECT_GE(lifted, 10) << "the piece on top under the finger";
    EXPECT_LT(highest, restingTop + 1.0f) << "neighbours are nudged, not flung";
    Seconds(6);
    for (const Ref<Cell3D>& cell : data->m_cells) EXPECT_TRUE(InTheBox(*cell)) << cell->Object().Name();
}

}  // namespace
}  // namespace velmora
