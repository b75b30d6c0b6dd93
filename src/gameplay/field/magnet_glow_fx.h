#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

class ItemTimeSecond;

// The glow over the hole while the magnet works (template "magnetGlowFX"). Each use of the magnet
// restarts its countdown; when the countdown ends the glow goes.
class magnetGlowFX : public MyBehaviour {
public:
    static inline Ref<magnetGlowFX> i;  // the live glow, or none

    Ref<ItemTimeSecond> _timeSecond;

    static void Describe(TypeBuilder<magnetGlowFX>& type);
    static magnetGlowFX* Create(SceneObject* _parent);

    // (Re)starts the countdown: the lift's time plus 1.5 s of played time.
    void InitTime();
    void TimeUpEnd();
    void OnDestroyed() override;
};

}  // namespace velmora
