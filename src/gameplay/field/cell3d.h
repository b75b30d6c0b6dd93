#pragma once

#include "core/component/my_behaviour.h"

namespace velmora {

// One piece of the play field.
class Cell3D : public MyBehaviour {
public:
    // Shows the hint mark on the piece.
    void AddMarkTx();
};

}  // namespace velmora
