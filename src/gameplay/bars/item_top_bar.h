#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace velmora {

// A small stepping countdown: the level timer, the freeze and the magnet glow.
class ItemTimeSecond : public Component {
public:
    float _leftSecond = 0;  // seconds left

    // Sets the remaining time, restarting the stepping when it had stopped.
    void TimeChange(float value);
    // Whole seconds left, 0 once the time is up.
    int LeftTime() const;
};

// The top bar of a level with the level timer.
class ItemTopBar : public MyBehaviour {
public:
    static inline Ref<ItemTopBar> i;

    Ref<SceneObject> m_pos;  // where the time-bonus stars fly from
    Ref<ItemTimeSecond> _timeSecond;

    // The template "ItemTopBar" under `LayerWindowUI`, stored in `i`; null when it is missing.
    static ItemTopBar* Create();
    static void DestroyInstance();
    // Hands `m_pos` to `Data.m_TimePos`.
    void SetInit();
};

}  // namespace velmora
