#pragma once

#include <cstdint>

#include "core/component/my_behaviour.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The state of a piece; only `Normal` pieces can be picked or chosen by a prop or a special piece.
enum class CellState : int32_t {
    Normal = 0,
    ClickUp = 1,
    AutoChoose = 2,
    Lightning = 3,
    Collecting = 4,
    Collected = 5,
    Dead = 6
};

// One physical piece in the box.
class Cell3D : public MyBehaviour {
public:
    static inline Ref<Cell3D> i;  // the piece made last

    int m_id = 0;  // the piece kind; above 1000 a special piece
    CellState m_state = CellState::Normal;

    // The template "Cell3D" under `parent`; stored in `i`.
    static Cell3D* Create(SceneObject* parent);
    // Kind, look, drop position and physics.
    void SetInit(int id, int _idx);
    // A piece that is no current target reached the hole: a special piece falls in, any other is
    // thrown back.
    void OnChooseFail();
    // Drops through the hole; `Data.CollectData` gives its combo stars.
    void DoFallInHoll();
};

}  // namespace velmora
