#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// Removes its own scene object `delay` scaled seconds after the object's first frame. Placed on
// templates and scene objects; it needs no code.
class DelayDestory : public Component {
public:
    float delay = 1;

    static void Describe(TypeBuilder<DelayDestory>& type) { type.Field("delay", &DelayDestory::delay); }

    void OnFirstFrame() override;
};

}  // namespace velmora
