#pragma once

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"

namespace velmora {

// A countdown in steps of scaled game time that holds while the level is not being played.
class ItemTimeSecond : public Component {
public:
    float _leftSecond = 0;
    Delegate<void()> _callback;
    Delegate<void(float)> _updateFun;
    bool _canStopByBuff = false;
    float m_dt = 1;

    // Starts or restarts the countdown: the first step at once, then one every `_dt` seconds.
    void StartTimeSecond(float _leftTime, float _dt, Delegate<void()> _cb, Delegate<void(float)> _fun,
                         bool _canStop);
    // Stops the stepping; the remaining time stays.
    void StopTimeSecond();
};

}  // namespace velmora
