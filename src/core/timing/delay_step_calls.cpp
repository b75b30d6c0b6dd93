/*
 * Runs calls after a number of fixed steps, merges repeated requests within a frame and bars a
 * callback for a time after it has run. The static forms look up the hub and do nothing when there
 * is none. `FrameFun` rests on the fixed-step routine with a wait of one step, whereas the
 * cooldown keeps its barred callbacks in `m_funList`.
 */
#include "core/timing/delay_function.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace velmora {

void DelayFunction::Static_RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer) {
    if (DelayFunction* hub = getInstance()) hub->StartRoutine(hub->RunFunctionForFixed2(fun, _go, _timer));
}

void DelayFunction::Static_FrameFun(const VoidDelegate& _fun, const Owner& go) {
    if (DelayFunction* hub = getInstance()) hub->FrameFun(_fun, go);
}

void DelayFunction::Static_CoolDownFun(const VoidDelegate& _fun, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->CoolDownFun(_fun, _timer);
}

void DelayFunction::RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer) {
    StartRoutine(RunFunctionForFixed2(fun, _go, _timer));
}

// Parameters are taken by value since the routine outlives the call that started it. The owner is
// tested after the wait; with `_timer` at 0 or less there is no wait.
Routine DelayFunction::RunFunctionForFixed2(VoidDelegate fun, Owner _go, int _timer) {
    for (int i = 0; i < _timer; ++i) co_await Wait::FixedStep();
    if (_go) fun();
}

void DelayFunction::FrameFun(const VoidDelegate& _fun, const Owner& go) {
    // Stored before the frame check, so of two requests A and B in one frame B is called, while
    // the owner passed with A governs.
    frameFun = _fun;
    if (Time::FrameCount() == frameCount) return;
    frameCount = Time::FrameCount();
    RunFunctionForFixed(VoidDelegate(this, &DelayFunction::CallFrameFun), go, 1);
}

void DelayFunction::CallFrameFun() {
    if (frameFun) frameFun();
}

void DelayFunction::CoolDownFun(const VoidDelegate& _fun, float _timer) {
    // A zero time calls through at once, without looking at the cooldown list or entering it.
    if (_timer == 0) {
        _fun();
        return;
    }
    if (std::find(m_funList.begin(), m_funList.end(), _fun) != m_funList.end()) return;
    StartRoutine(CoolDown2(_fun, _timer));
}

Routine DelayFunction::CoolDown2(VoidDelegate _fun, float _timer) {
    _fun();
    m_funList.push_back(_fun);
    co_await Wait::Seconds(_timer);
    // Searched again, because the list may have changed during the wait.
    if (const auto found = std::find(m_funList.begin(), m_funList.end(), _fun); found != m_funList.end()) {
        m_funList.erase(found);
    }
}

}  // namespace velmora
