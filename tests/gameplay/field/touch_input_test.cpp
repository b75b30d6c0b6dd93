/*
 * Checks which piece a press picks and when it is let go, through the RayClick3D component on the
 * input surface. Tests make pieces, wait out their drops, stand them in place and press. The
 * picked piece is then read back from `nearset`, and the pieces' states show which of them was
 * lifted.
 */
#include "gameplay/field/ray_click3d.h"
#include "tests/gameplay/field/field_fixture.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

// Pieces stood at chosen heights on one line of sight, picked by calling the input surface
// directly, so that nothing settles in between.
class PickTest : public FieldTest {
protected:
    PickTest() { click = surface->Find("Surface")->GetComponent<RayClick3D>(); }

    // Past their drops' timed pushes, then stood where asked all at once.
    std::vector<Cell3D*> Pieces(int count) {
        std::vector<Cell3D*> made;
        for (int i = 0; i < count; ++i) made.push_back(&MakePiece(61, i + 1));
        Seconds(0.5);
        return made;
    }
    // Sets the position alone, so a piece can fall again as soon as time runs.
    static void Stand(Cell3D& cell, float x, float y, float z) { cell.GetTransform().SetPosition({x, y, z}); }
    void PressAt(float x, float z) {
        // The press is given no position of its own, so the pointer is first moved to the pixel of
        // the floor point (x, 0, z).
        input->InjectPointer(PointerKind::Move, camera->WorldToScreenPoint({x, 0, z}));
        click->CDOnPointerDown();
    }

    RayClick3D* click = nullptr;
};

TEST_F(PickTest, TheHighestFreePieceUnderTheFingerIsLifted) {
    const std::vector<Cell3D*> pieces = Pieces(3);
    Cell3D& low = *pieces[0];
    Cell3D& high = *pieces[1];
    Cell3D& gone = *pieces[2];
    Stand(low, 0, 0.4f, 0);
    Stand(high, 0.05f, 0.9f, 0);
    // The highest of the three, so it would win if its state were not looked at.
    Stand(gone, -0.05f, 1.5f, 0);
    gone.m_state = CellState::Lightning;
    PressAt(0, 0);
    EXPECT_EQ(click->nearset.Get(), &high);
    EXPECT_EQ(high.m_state, CellState::ClickUp);
    EXPECT_EQ(low.m_state, CellState::Normal);
    EXPECT_EQ(gone.m_state, CellState::Lightning) << "a piece marked for removal is never picked";
}

TEST_F(PickTest, WhileTheTutorialRunsOnlyItsPieceCanBePicked) {
    const std::vector<Cell3D*> pieces = Pieces(2);
    Cell3D& low = *pieces[0];
    Stand(low, 0, 0.4f, 0);
    // Stands above the tutorial's piece, so height alone would choose this one.
    Stand(*pieces[1], 0.05f, 0.9f, 0);
    auto& guide = engine.GetWorld().CreateObject("guide").AddComponent<PanelGuide>();
    PanelGuide::Ins = &guide;
    guide.m_targetCell = &low;
    data->IsGuideNow = true;
    PressAt(0, 0);
    EXPECT_EQ(click->nearset.Get(), &low);
}

TEST_F(PickTest, APressWhileAPieceIsHeldLetsThatPieceGoFirst) {
    const std::vector<Cell3D*> pieces = Pieces(2);
    Cell3D& first = *pieces[0];
    Cell3D& second = *pieces[1];
    Stand(first, -1.5f, 0.4f, 0);
    Stand(second, 1.5f, 0.4f, 0);
    PressAt(-1.5f, 0);
    ASSERT_EQ(click->nearset.Get(), &first);
    Seconds(0.3);
    // It may have fallen during the 0.3 s of play, so it is stood up again for the second press.
    Stand(second, 1.5f, 0.4f, 0);
    PressAt(1.5f, 0);
    EXPECT_EQ(click->nearset.Get(), &second);
    Seconds(1.5);
    EXPECT_EQ(first.m_state, CellState::Normal) << "not left in the air for ever";
    EXPECT_LT(first.GetPosY(), 0.8f);
}

TEST_F(PickTest, ASecondFingerNeitherPicksNorReleases) {
    Cell3D& cell = *Pieces(1)[0];
    Stand(cell, 0, 0.4f, 0);
    PressAt(0, 0);
    ASSERT_EQ(click->nearset.Get(), &cell);
    PointerData twoFingers;
    twoFingers.touchCount = 2;
    click->OnPointerRelease(twoFingers);
    EXPECT_EQ(click->nearset.Get(), &cell) << "held until a single-touch release";
    // A count of 0 passes as a single-touch release too, so the condition is not exactly one
    // finger.
    twoFingers.touchCount = 0;
    click->OnPointerRelease(twoFingers);
    EXPECT_EQ(click->nearset.Get(), nullptr);
    EXPECT_EQ(cell.m_state, CellState::Normal);
}

}  // namespace
}  // namespace velmora
