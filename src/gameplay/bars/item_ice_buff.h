#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The running freeze overlay.
class ItemIceBuff : public MyBehaviour {
public:
    static inline Ref<ItemIceBuff> i;
};

}  // namespace velmora
