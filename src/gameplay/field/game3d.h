#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The 3D box with its walls and hole; the level root is made under it.
class Game3D : public MyBehaviour {
public:
    static inline Ref<Game3D> i;

    // Shows the field, fits the box to the screen and starts the hole's planes.
    void StartGame();
    // Hides the field and stops the hole's animation.
    void LevaeGame();
};

}  // namespace velmora
