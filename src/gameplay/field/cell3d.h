#pragma once

#include <cstdint>

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

class ItemRecieveFX;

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
    float m_scaleByObs = 1;  // the enlarger's extra factor
    bool m_hasMark = false;
    Ref<ItemRecieveFX> m_obsTx;  // the special-piece hint effect
    int m_id = 0;                // the piece kind; above 1000 a special piece
    CellState m_state = CellState::Normal;

    // Shows the hint mark.
    void DoMark();
    // Pulled into the hole by the magnet.
    void AutoPick();
    // Removed by the lightning special.
    void RemoveByShake();
    // Pushed up, then sideways, by the shake prop.
    void OnUpSet();
    // Grown by the enlarger special.
    void DoScaleByObs();
    // An ordinary kind lying in the box.
    bool IsNormal() const;
};

}  // namespace velmora
