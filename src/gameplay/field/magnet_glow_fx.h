#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

class SceneObject;

// The glow at the hole while the magnet works.
class magnetGlowFX : public MyBehaviour {
public:
    static inline Ref<magnetGlowFX> i;  // the live glow

    static magnetGlowFX* Create(SceneObject* parent);
    // Restarts the glow's own countdown.
    void InitTime();
};

}  // namespace velmora
