#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

// The level timer's countdown.
class ItemTimeSecond : public Component {
public:
    float _leftSecond = 0;  // seconds left
};

// The in-level top bar with the level timer.
class ItemTopBar : public MyBehaviour {
public:
    static inline Ref<ItemTopBar> i;
    Ref<ItemTimeSecond> _timeSecond;
};

}  // namespace velmora
