/*
 * Runs a callback once after a delay, by three separate means. Unscaled shots sit in
 * m_LoopFunUnscaledTime and count down by the frame time; postponable shots sit in
 * m_InfiniteDelayFunction and wait for a moment on their clock; scaled shots are routines started
 * on the hub, so they have no key and equal callbacks do not replace one another. The walks drop
 * entries whose owner is gone, and the routine tests its owner after waiting.
 */
#include "core/timing/delay_function.h"

#include "core/log/my_debug.h"
#include "core/timing/hub_walk.h"

namespace velmora {

using detail::Guarded;
using detail::NowOn;
using detail::Walk;

void DelayFunction::Static_RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, const Owner& _go,
                                                             float _timer) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionForSecondsUnscaledTime(fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionInfiniteDelay(const VoidDelegate& _fun, const Owner& _go, float _delay,
                                                    bool isIgnoreTime) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionInfiniteDelay(_fun, _go, _delay, isIgnoreTime);
}

void DelayFunction::Static_RunFunctionForSeconds(const VoidDelegate& fun, const Owner& _go, float _timer) {
    DelayFunction* hub = getInstance();
    if (!hub) return;
    if (_timer <= 0) {
        fun();
        return;
    }
    hub->StartRoutine(hub->RunFunctionForSeconds2(fun, _go, _timer));
}

void DelayFunction::Static_RunFunctionForSecondsUnscaledTimeBool(const VoidDelegate& fun, const Owner& _go,
                                                                 float _timer, bool _isUnscaled) {
    // The flag changes more than the clock: a delayed unscaled request replaces a waiting one with
    // an equal callback, while delayed scaled requests pile up and run separately.
    if (_isUnscaled) {
        Static_RunFunctionForSecondsUnscaledTime(fun, _go, _timer);
    } else {
        Static_RunFunctionForSeconds(fun, _go, _timer);
    }
}

void DelayFunction::RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, const Owner& _go,
                                                      float _timer) {
    if (_timer <= 0) {
        fun();
        return;
    }
    m_LoopFunUnscaledTime[fun] = std::make_shared<LoopFunction>(fun, _go, _timer, 0.0f);
}

void DelayFunction::RunFunctionInfiniteDelay(const VoidDelegate& _fun, const Owner& _go, float _delay,
                                             bool isIgnoreTime) {
    // For example, with a delay of 1 and requests at 0, 0.6 and 1.2 seconds, the callback runs
    // once, at the first tick from 2.2 on.
    if (const auto present = m_InfiniteDelayFunction.find(_fun); present != m_InfiniteDelayFunction.end()) {
        // Only the moment moves; the first request's callback, owner and clock stay.
        present->second->InvokeTime = NowOn(isIgnoreTime) + _delay;
        return;
    }
    m_InfiniteDelayFunction[_fun] = std::make_shared<InfiniteDelayFunction>(_fun, _go, _delay, isIgnoreTime);
}

void DelayFunction::RunFunctionForSeconds(const VoidDelegate& fun, const Owner& _go, float _timer) {
    StartRoutine(RunFunctionForSeconds2(fun, _go, _timer));
}

// Callback and owner are taken by value because the routine stays suspended past the caller's
// return, when references could dangle.
Routine DelayFunction::RunFunctionForSeconds2(VoidDelegate _fun, Owner _go, float _timer) {
    if (_timer <= 0) {
        if (_go) _fun();
        co_return;
    }
    co_await Wait::Seconds(_timer);
    if (!_go) co_return;
    // No walk runs this call, so the catch here does the work of Guarded; whatever was thrown, the
    // trace is the same.
    try {
        _fun();
    } catch (...) {
        MyDebug::LogRed("物体被销毁了就不在委托调用其方法了");
    }
}

void DelayFunction::WalkUnscaledOneShots() {
    const float frameTime = Time::UnscaledDeltaTime();
    Walk(m_LoopFunUnscaledTime, voidKeys_, [&](const VoidDelegate& key, LoopFunction& shot) {
        if (!shot.m_obj) {
            m_LoopFunUnscaledTime.erase(key);
            return;
        }
        // Here m_cycle is the time left, not a period; no second call follows, so the overshoot is
        // simply dropped.
        shot.m_cycle -= frameTime;
        if (shot.m_cycle > 0) return;
        Guarded(*this, shot.fun);
        m_LoopFunUnscaledTime.erase(key);
    });
}

void DelayFunction::WalkInfiniteDelays() {
    Walk(m_InfiniteDelayFunction, voidKeys_, [&](const VoidDelegate& key, InfiniteDelayFunction& shot) {
        if (!shot.m_obj) {
            m_InfiniteDelayFunction.erase(key);
            return;
        }
        if (NowOn(shot.isIgnoreTime) < shot.InvokeTime) return;
        Guarded(*this, shot.fun);
        m_InfiniteDelayFunction.erase(key);
    });
}

}  // namespace velmora
