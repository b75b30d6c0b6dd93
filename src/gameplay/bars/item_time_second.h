#pragma once

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"

namespace velmora {

// A stepping countdown: every `m_dt` seconds of scaled time it takes one step off the time left,
// except while the level stands still (a pausing dialog, the tutorial, a state other than playing,
// and a freeze when `_canStopByBuff`). The callback runs once, after the repetition has stopped.
class ItemTimeSecond : public Component {
public:
    float _leftSecond = 0;
    Delegate<void()> _callback;
    Delegate<void(float)> _updateFun;  // may be empty; gets the time left whenever it changes
    bool _canStopByBuff = false;
    float m_dt = 1;

    static void Describe(TypeBuilder<ItemTimeSecond>& type);

    // Starts or restarts the countdown; the first step is taken at once, then one every `_dt` seconds.
    void StartTimeSecond(float _leftTime, float _dt, Delegate<void()> _cb, Delegate<void(float)> _fun,
                         bool _canStop);
    // The time left stays.
    void StopTimeSecond();
    // Below 0 ends the countdown at once; otherwise restarts a stopped one with steps of 1 s.
    void TimeChange(float value);
    void RunSecond();
    // Whole seconds left, never below 0.
    int LeftTime() const;
    bool IsStepping() const;
};

}  // namespace velmora
