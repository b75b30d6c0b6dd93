#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The prop bar of a level.
class ItemBottomBar : public MyBehaviour {
public:
    static inline Ref<ItemBottomBar> i;

    // The template "ItemBottomBar" under `LayerWindowUI`, stored in `i`; null when it is missing.
    static ItemBottomBar* Create();
    static void DestroyInstance();
    void SetInit();
};

}  // namespace velmora
