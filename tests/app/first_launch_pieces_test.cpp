// The first minute of a fresh install, launched again and again with other random draws: the piece
// that the tutorial asks for lies in the open, apart from every other piece of its kind, with the
// finger's tip on it, so that a new player sees at once which piece to press.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/skeleton_player.h"
#include "engine/graphics/scene_graphics.h"
#include "tests/app/saved_game.h"

namespace velmora {
namespace {

// What a piece covers of the floor, seen from above.
struct Footprint {
    float left = 1e9f;
    float right = -1e9f;
    float near = 1e9f;
    float far = -1e9f;
};

Footprint FootprintOf(const Cell3D& cell) {
    Footprint box;
    const Transform& at = cell.GetTransform();
    for (const MeshVertex& vertex : cell.m_mesh->mesh->data.vertices) {
        const Vec3 world = at.TransformPoint(vertex.position);
        box.left = std::min(box.left, world.x);
        box.right = std::max(box.right, world.x);
        box.near = std::min(box.near, world.z);
        box.far = std::max(box.far, world.z);
    }
    return box;
}

// The widest gap between two footprints along x or z; negative where they overlap.
float Gap(const Footprint& a, const Footprint& b) {
    return std::max(std::max(a.left - b.right, b.left - a.right), std::max(a.near - b.far, b.near - a.far));
}

// Where the finger's tip shows, in screen pixels: the hand bone's origin.
Vec2 FingerTip(const PanelGuide& guide) {
    const SkeletonPlayer& finger = *guide.m_finger;
    const BoneWorld hand = finger.Bone("hand");
    const Vec3 tip = finger.GetTransform().TransformPoint({hand.worldX, hand.worldY, 0});
    return {tip.x, tip.y};
}

bool RayHits(Vec2 screen, const Cell3D& cell) {
    for (const RaycastHit& hit : Physics::RaycastAll(SceneCamera::Main()->ScreenPointToRay(screen)))
        if (hit.object.Get() == &cell.Object()) return true;
    return false;
}

TEST(FirstLaunchPiecesTest, TheStepsPieceLiesInTheOpenApartFromItsKindWithTheFingerOnIt) {
    // A resting piece presses this far into a wall or the barrier at the floor's edge.
    constexpr float kContact = 0.05f;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const std::string where = "the first launch with seed " + std::to_string(seed);
        SavedGame play(0, {}, {.seed = seed});
        ASSERT_TRUE(play.WaitForOpening()) << where;
        // The finger rests over the piece for its first second; a player looks now.
        play.game->RunFor(0.5);
        ASSERT_TRUE(PanelGuide::Ins) << where;
        const PanelGuide& guide = *PanelGuide::Ins;
        const Cell3D* step = guide.m_targetCell.Get();
        ASSERT_NE(step, nullptr) << where;
        EXPECT_EQ(step->Object().Name(), "62_0") << where;

        const Game3D& box = *Game3D::i;
        const float leftWall = box.m_leftPlane->GetTransform().Position().x + 0.5f;
        const float rightWall = box.m_rightPlane->GetTransform().Position().x - 0.5f;
        const float farWall = box.m_upPlane->GetTransform().Position().z - 0.5f;
        const Footprint piece = FootprintOf(*step);
        EXPECT_GE(piece.left, leftWall - kContact) << where << ": under the left wall";
        EXPECT_LE(piece.right, rightWall + kContact) << where << ": under the right wall";
        EXPECT_GE(piece.near, FieldHands::FloorEdgeZ() - kContact) << where << ": over the slot";
        EXPECT_LE(piece.far, farWall + kContact) << where << ": under the far wall";

        for (const Ref<Cell3D>& other : SavedGame::Game().m_cells) {
            if (!other || other.Get() == step || other->m_id != step->m_id) continue;
            EXPECT_GT(Gap(piece, FootprintOf(*other)), kContact)
                << where << ": " << other->Object().Name() << " touches the step's piece";
        }
        EXPECT_TRUE(RayHits(FingerTip(guide), *step)) << where << ": the finger's tip is off the piece";

        // The banana in, the next step points at the one piece of the second wave, and ends with it.
        ASSERT_TRUE(play.Drop(*PanelGuide::Ins->m_targetCell)) << where;
        play.game->RunFor(1);
        ASSERT_TRUE(PanelGuide::Ins && PanelGuide::Ins->m_info && PanelGuide::Ins->m_info->m_Id == 9)
            << where;
        const Cell3D* next = PanelGuide::Ins->m_targetCell.Get();
        ASSERT_NE(next, nullptr) << where;
        EXPECT_TRUE(RayHits(FingerTip(*PanelGuide::Ins), *next))
            << where << ": the tip is off the second piece";
        ASSERT_TRUE(play.Drop(*PanelGuide::Ins->m_targetCell)) << where;
        play.game->RunFor(1);
        EXPECT_FALSE(PanelGuide::Ins) << where;
    }
}

}  // namespace
}  // namespace velmora
