#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The box with its walls and hole.
class Game3D : public MyBehaviour {
public:
    static inline Ref<Game3D> i;
    Ref<SceneObject> m_doorPlane;  // the hole's plane, parent of the hole effects

    // Hides the play field and stops the hole's animation when the player leaves a level.
    void LevaeGame();
};

}  // namespace velmora
