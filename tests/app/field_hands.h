#pragma once

#include "engine/graphics/scene_graphics.h"
#include "engine/physics/physics_module.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "tests/app/game_session.h"

namespace velmora {

// A player's hands on the play field of a running game: pieces are pressed, carried and flicked
// through pointer events at the screen points over them.
class FieldHands {
public:
    explicit FieldHands(GameSession& game) : game_(game) {}

    static Data& Game() { return *Singleton<Data>::i(); }
    static Vec2 OnScreen(Vec3 world) {
        const Vec3 at = SceneCamera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The piece that a press at `screen` lifts, as the game picks it: the highest free one hit.
    static Cell3D* PickAt(Vec2 screen) {
        Cell3D* best = nullptr;
        for (const RaycastHit& hit : Physics::RaycastAll(SceneCamera::Main()->ScreenPointToRay(screen))) {
            SceneObject* object = hit.object.Get();
            Cell3D* cell = object && object->CompareTag("Cell3D") ? object->GetComponent<Cell3D>() : nullptr;
            if (!cell || cell->m_state != CellState::Normal) continue;
            if (!best || cell->GetPosY() > best->GetPosY()) best = cell;
        }
        return best;
    }
    // The screen point over a field point at height 0.
    static Vec2 OverField(float x, float z) { return OnScreen({x, 0, z}); }
    static float FloorEdgeZ() { return Game3D::i->m_bottomPlane->GetTransform().Position().z; }

    // A free piece of `kind` (or of any other kind) lying in the box at least `room` from the floor's
    // near edge, the nearest such first.
    static Cell3D* Lying(int kind, bool wanted, float room = 0) {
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
        game_.Press(OnScreen(cell.GetTransform().Position()));
        game_.RunFor(0.2);
        const Vec2 from = OnScreen(cell.GetTransform().Position());
        const Vec2 to = OverField(x, z);
        for (int i = 1; i <= 50; ++i) game_.MoveTo(from + (to - from) * (static_cast<float>(i) / 50));
        game_.Release(to);
    }
    // Carries the piece over the hole.
    void Drop(const Cell3D& cell) { Carry(cell, 0, FloorEdgeZ() - 0.3f); }
    // A quick swipe from the piece straight toward the hole.
    void Flick(const Cell3D& cell) {
        const Vec3 at = cell.GetTransform().Position();
        game_.Drag(OnScreen(at), OverField(at.x, at.z - 2.5f), 6);
    }

private:
    GameSession& game_;
};

}  // namespace velmora
