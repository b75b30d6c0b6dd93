#pragma once

#include "core/component/my_behaviour.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/graphics.h"

namespace velmora {

enum class CountDownFormat { M_S = 0, H_M_S = 1, D_H_M_S = 2 };

// A label that counts down to a moment of scaled time, refreshed every half second on the timer
// hub, and calls `Endfun` once at the first refresh past the end.
class CountDown : public MyBehaviour {
public:
    using VoidDelegate = Delegate<void()>;

    Ref<Label> m_time;
    CountDownFormat m_Format = CountDownFormat::H_M_S;
    VoidDelegate Endfun;
    float EndTime = 0;  // scaled time

    static void Describe(TypeBuilder<CountDown>& type);

    // Restarts the countdown; a count of 0 or less calls `fun` at once and leaves the label alone.
    void StartCountDown(float count, const VoidDelegate& fun);
    void SetTime();
    // Stops the refresh without calling `Endfun`.
    void Shop();
};

// A cool-down gate in scaled time; a new gate is open.
class TimeState {
public:
    float defTime = 0.1f;
    float endTime = 0;

    void SetTime(float duration) { endTime = static_cast<float>(Time::Now()) + duration; }
    bool IsCan() const { return static_cast<float>(Time::Now()) >= endTime; }
};

// A marker component with no behaviour of its own.
class TimeSystem : public MyBehaviour {};

}  // namespace velmora
