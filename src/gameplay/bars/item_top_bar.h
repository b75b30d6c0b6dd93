#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The in-level bar with the level timer.
class ItemTopBar : public MyBehaviour {
public:
    static inline Ref<ItemTopBar> i;
};

}  // namespace velmora
