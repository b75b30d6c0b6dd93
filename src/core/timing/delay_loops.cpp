/*
 * Calls callbacks at a fixed period, either endlessly or a set number of times with a completion
 * at the end. Loops with a plain callback, endless and counted alike, share m_LoopFun, so a
 * callback has one loop there; loops that pass an index live in m_LoopFunIndex. The static forms
 * forward to the hub, the instance forms store an entry, and the two walks count its m_index down
 * to the next call. Calls made while scheduling run directly in the caller, whereas the walks go
 * through Guarded.
 */
#include "core/timing/delay_function.h"

#include "core/timing/hub_walk.h"

namespace velmora {

using detail::DeltaOn;
using detail::Guarded;
using detail::Walk;

void DelayFunction::Static_RunFunctionLoop(const VoidDelegate& fun, const Owner& _go, float _timer,
                                           float delayStart) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoop(fun, _go, _timer, delayStart);
}

void DelayFunction::Static_RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, int _timer,
                                                   float _cycle, float delayStart,
                                                   const VoidDelegate& callBack) {
    if (DelayFunction* hub = getInstance()) {
        hub->RunFunctionLoopCallBack(fun, _go, _timer, _cycle, delayStart, callBack);
    } else {
        callBack();
    }
}

// The type of the third argument picks the overload: with 3 and 1.0f the loop runs three times,
// with 3.0f and 1.0f it runs endlessly with a period of 1 second.
void DelayFunction::Static_RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, float /*cycle*/,
                                                   float _timer, float delayStart,
                                                   const VoidDelegate& /*callback*/) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoop(fun, _go, _timer, delayStart);
}

void DelayFunction::Static_RunFunctionLoopCallBackParameter(const VoidDelegate& fun, const Owner& _go,
                                                            int _timer, float _cycle, float delayStart,
                                                            const ObjectDelegate& callBack,
                                                            const std::any& parameter) {
    if (DelayFunction* hub = getInstance()) {
        hub->RunFunctionLoopCallBackParameter(fun, _go, _timer, _cycle, delayStart, callBack, parameter);
    } else {
        callBack(parameter);
    }
}

void DelayFunction::Static_RemoveRunFunctionLoop(const VoidDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveRunFunctionLoop(fun);
}

void DelayFunction::Static_RunFunctionLoopCallBackIndex(const IntDelegate& fun, const Owner& _go, int _timer,
                                                        float _cycle, float delayStart,
                                                        const VoidDelegate& callBack, bool _isIgnoreTime) {
    if (DelayFunction* hub = getInstance()) {
        hub->RunFunctionLoopCallBackIndex(fun, _go, _timer, _cycle, delayStart, callBack, _isIgnoreTime);
    } else {
        callBack();
    }
}

void DelayFunction::Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->m_LoopFunIndex.erase(fun);
}

void DelayFunction::RunFunctionLoop(const VoidDelegate& fun, const Owner& _go, float _timer,
                                    float delayStart) {
    m_LoopFun[fun] = std::make_shared<LoopFunction>(fun, _go, _timer, delayStart);
}

void DelayFunction::RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, int _timer,
                                            float _cycle, float delayStart, const VoidDelegate& callBack) {
    // A count below 1 must not be stored, because WalkLoops takes such a count for an endless
    // loop.
    if (_timer < 1) {
        callBack();
        return;
    }
    m_LoopFun[fun] = std::make_shared<LoopFunction>(fun, _go, _timer, _cycle, delayStart, callBack);
}

void DelayFunction::RunFunctionLoopCallBack(const VoidDelegate& _fun, const Owner& _go, float _timer,
                                            float delayStart) {
    RunFunctionLoop(_fun, _go, _timer, delayStart);
}

void DelayFunction::RunFunctionLoopCallBackParameter(const VoidDelegate& fun, const Owner& _go, int _timer,
                                                     float _cycle, float delayStart,
                                                     const ObjectDelegate& callBack,
                                                     const std::any& parameter) {
    if (_timer < 1) {
        callBack(parameter);
        return;
    }
    m_LoopFun[fun] =
        std::make_shared<LoopFunction>(fun, _go, _timer, _cycle, delayStart, callBack, parameter);
}

void DelayFunction::RunFunctionLoopCallBackIndex(const IntDelegate& fun, const Owner& _go, int _timer,
                                                 float _cycle, float delayStart, const VoidDelegate& callBack,
                                                 bool _isIgnoreTime) {
    if (_timer < 1) {
        callBack();
        return;
    }
    // Without a period there is nothing to wait for: with a count of 3, fun gets 0, 1 and 2 and
    // then the completion runs, all before this method returns and whatever delayStart says.
    if (_cycle <= 0) {
        for (int index = 0; index < _timer; ++index) fun(index);
        callBack();
        return;
    }
    m_LoopFunIndex[fun] =
        std::make_shared<LoopFunction>(fun, _go, _timer, _cycle, delayStart, callBack, _isIgnoreTime);
}

void DelayFunction::RemoveRunFunctionLoop(const VoidDelegate& fun) {
    m_LoopFun.erase(fun);
}

void DelayFunction::WalkLoops() {
    const float frameTime = Time::DeltaTime();
    Walk(m_LoopFun, voidKeys_, [&](const VoidDelegate& key, LoopFunction& loop) {
        if (!loop.m_obj) {
            m_LoopFun.erase(key);
            return;
        }
        loop.m_index -= frameTime;
        if (loop.m_index > 0) return;
        // Adding the period instead of resetting to it keeps the overshoot, so calls do not drift:
        // with a period of 1 and 0.1 left, a frame of 0.25 gives -0.15, then 0.85 until the next
        // call. After a long frame the value can stay at or below 0, and the loop catches up by
        // one call per frame.
        loop.m_index += loop.m_cycle;
        Guarded(*this, loop.fun);
        // A count below 1 marks an endless loop, which ends only by removal, by replacement or
        // with its owner.
        if (loop.m_timer < 1) return;
        if (--loop.m_timer > 0) return;
        // Removed before the completion runs, so that the completion may schedule the key again.
        m_LoopFun.erase(key);
        // A counted loop is built with one of these two completions, so which one does the work
        // depends on the method that scheduled it.
        Guarded(*this, loop.m_callback);
        Guarded(*this, loop.m_objectCallbacl, loop.m_parameter);
    });
}

void DelayFunction::WalkIndexedLoops() {
    Walk(m_LoopFunIndex, intKeys_, [&](const IntDelegate& key, LoopFunction& loop) {
        if (!loop.m_obj) {
            m_LoopFunIndex.erase(key);
            return;
        }
        // Each indexed loop carries its own choice of clock, so the elapsed time is read per
        // entry, while WalkLoops reads the scaled time once for the whole walk.
        loop.m_index -= DeltaOn(loop.isIgnoreTime);
        if (loop.m_index > 0) return;
        loop.m_index += loop.m_cycle;
        Guarded(*this, loop.Intfun, loop.LoopIndex);
        loop.LoopIndex += 1;
        if (loop.m_timer < 1) return;
        if (--loop.m_timer > 0) return;
        // As in WalkLoops, the entry goes before the completion, which may schedule the same
        // callback anew.
        m_LoopFunIndex.erase(key);
        Guarded(*this, loop.m_callback);
    });
}

}  // namespace velmora
