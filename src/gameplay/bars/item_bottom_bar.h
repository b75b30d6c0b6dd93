#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The in-level prop bar.
class ItemBottomBar : public MyBehaviour {
public:
    static inline Ref<ItemBottomBar> i;
};

}  // namespace velmora
