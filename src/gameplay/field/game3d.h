#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"
#include "gameplay/field/door3d.h"

namespace velmora {

// The 3D box of the play field.
class Game3D : public MyBehaviour {
public:
    static inline Ref<Game3D> i;
    Ref<Door3d> m_door;  // its world z is the drop point
};

}  // namespace velmora
