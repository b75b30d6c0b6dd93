#include "core/timing/delay_function.h"

#include <algorithm>
#include <utility>

#include "core/log/my_debug.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

double NowOn(bool unscaled) {
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

float DeltaOn(bool unscaled) {
    return unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

// Visits a copy of the registry's keys, so that callbacks may change the registry as they like: keys
// added now wait for the next walk, keys gone by their turn are skipped, and a record replaced
// earlier in the walk is the one visited. The record is held while it is visited, even when a
// callback replaces or removes it.
template <class Key, class Record, class Visit>
void Walk(OrderedMap<Key, std::shared_ptr<Record>>& registry, std::vector<Key>& keys, Visit&& visit) {
    keys.clear();
    for (const auto& entry : registry) keys.push_back(entry.first);
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto found = registry.find(keys[i]);
        if (found == registry.end()) continue;
        const std::shared_ptr<Record> record = found->second;
        visit(keys[i], *record);
    }
    keys.clear();
}

// A failing callback is reported like a failing hook, and the walk goes on as if it had returned, so
// that a failing one-shot does not fail again every frame and the other entries keep their time.
template <class Callback, class... Args>
void Guarded(const Component& hub, const Callback& call, Args&&... args) {
    try {
        call(std::forward<Args>(args)...);
    } catch (...) {
        World::ReportFailure(hub, std::current_exception());
    }
}

}  // namespace

DelayFunction* DelayFunction::getInstance() {
    return _instance.Get();
}

// --- static entry points ---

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

void DelayFunction::Static_RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoopUpdate2(_fun, _go, _timer);
}

void DelayFunction::Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveRunFunctionLoopUpdate(_fun);
}

bool DelayFunction::Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    const DelayFunction* hub = getInstance();
    return hub && hub->IsRunFunctionLoopUpdate(_fun);
}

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

void DelayFunction::Static_RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer) {
    if (DelayFunction* hub = getInstance()) hub->StartRoutine(hub->RunFunctionForFixed2(fun, _go, _timer));
}

void DelayFunction::Static_FrameFun(const VoidDelegate& _fun, const Owner& go) {
    if (DelayFunction* hub = getInstance()) hub->FrameFun(_fun, go);
}

void DelayFunction::Static_CoolDownFun(const VoidDelegate& _fun, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->CoolDownFun(_fun, _timer);
}

void DelayFunction::Static_RunFunctionForSecondsUnscaledTimeBool(const VoidDelegate& fun, const Owner& _go,
                                                                 float _timer, bool _isUnscaled) {
    if (_isUnscaled) {
        Static_RunFunctionForSecondsUnscaledTime(fun, _go, _timer);
    } else {
        Static_RunFunctionForSeconds(fun, _go, _timer);
    }
}

void DelayFunction::static_ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun,
                                            const Owner& _go, float startValue, float endValue, float dur,
                                            float delay, const ProgressCurve& curve, bool isLoop,
                                            bool isIgnoreTime) {
    DelayFunction* hub = getInstance();
    if (!hub) return;
    const uint64_t serial = hub->AddPendingStart(hub->pendingProgress_, _fun, _go);
    const Ref<DelayFunction> self = hub;
    const VoidDelegate step = [=] {
        DelayFunction* live = self.Get();
        if (live && TakePendingStart(live->pendingProgress_, serial)) {
            live->ProgressFunction(_fun, _endFun, _go, startValue, endValue, dur, curve, isLoop,
                                   isIgnoreTime);
        }
    };
    Static_RunFunctionForSecondsUnscaledTimeBool(step, _go, delay, isIgnoreTime);
}

void DelayFunction::Static_RemoveProgressFunction(const FloatDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveProgressFunction(fun);
}

void DelayFunction::static_DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun,
                                         const Owner& _go, float dur, float delay, const ProgressCurve& curve,
                                         bool isLoop, bool isIgnoreTime) {
    DelayFunction* hub = getInstance();
    if (!hub) return;
    const uint64_t serial = hub->AddPendingStart(hub->pendingDeltas_, _fun, _go);
    const Ref<DelayFunction> self = hub;
    const VoidDelegate step = [=] {
        DelayFunction* live = self.Get();
        if (live && TakePendingStart(live->pendingDeltas_, serial)) {
            live->DeltaFunction(_fun, _endFun, _go, 0, 1, dur, curve, isLoop, isIgnoreTime);
        }
    };
    Static_RunFunctionForSecondsUnscaledTimeBool(step, _go, delay, isIgnoreTime);
}

void DelayFunction::Static_RemoveDeltaFunction(const FloatDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveDeltaFunction(fun);
}

// --- registry work ---

void DelayFunction::RunFunctionLoop(const VoidDelegate& fun, const Owner& _go, float _timer,
                                    float delayStart) {
    m_LoopFun[fun] = std::make_shared<LoopFunction>(fun, _go, _timer, delayStart);
}

void DelayFunction::RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, int _timer,
                                            float _cycle, float delayStart, const VoidDelegate& callBack) {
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
    if (_cycle <= 0) {
        for (int index = 0; index < _timer; ++index) fun(index);
        callBack();
        return;
    }
    m_LoopFunIndex[fun] =
        std::make_shared<LoopFunction>(fun, _go, _timer, _cycle, delayStart, callBack, _isIgnoreTime);
}

void DelayFunction::RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    m_LoopFunUpdate[_fun] = std::make_shared<LoopFunction>(_fun, _go, _timer);
}

void DelayFunction::RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (!m_LoopFunUpdate.contains(_fun)) RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    m_LoopFunUpdate.erase(_fun);
}

bool DelayFunction::IsRunFunctionLoopUpdate(const VoidDelegate& _fun) const {
    return m_LoopFunUpdate.contains(_fun);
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
    if (const auto present = m_InfiniteDelayFunction.find(_fun); present != m_InfiniteDelayFunction.end()) {
        // Only the moment moves; the first request's callback, owner and clock stay.
        present->second->InvokeTime = NowOn(isIgnoreTime) + _delay;
        return;
    }
    m_InfiniteDelayFunction[_fun] = std::make_shared<InfiniteDelayFunction>(_fun, _go, _delay, isIgnoreTime);
}

void DelayFunction::RemoveRunFunctionLoop(const VoidDelegate& fun) {
    m_LoopFun.erase(fun);
}

void DelayFunction::RemoveProgressFunction(const FloatDelegate& fun) {
    m_ProgressFunction.erase(fun);
    std::erase_if(pendingProgress_, [&fun](const PendingStart& start) { return start.fun == fun; });
}

void DelayFunction::RemoveDeltaFunction(const FloatDelegate& fun) {
    m_DeltaFunction.erase(fun);
    std::erase_if(pendingDeltas_, [&fun](const PendingStart& start) { return start.fun == fun; });
}

void DelayFunction::ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, const Owner& _go,
                                     float startValue, float endValue, float dur, const ProgressCurve& curve,
                                     bool isLoop, bool isIgnoreTime) {
    m_ProgressFunction[_fun] = std::make_shared<velmora::ProgressFunction>(
        _fun, _endFun, _go, startValue, endValue, dur, curve, isLoop, isIgnoreTime);
}

void DelayFunction::DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, const Owner& _go,
                                  float startValue, float endValue, float dur, const ProgressCurve& curve,
                                  bool isLoop, bool isIgnoreTime) {
    m_DeltaFunction[_fun] = std::make_shared<velmora::ProgressFunction>(
        _fun, _endFun, _go, startValue, endValue, dur, curve, isLoop, isIgnoreTime);
}

uint64_t DelayFunction::AddPendingStart(std::vector<PendingStart>& pending, const FloatDelegate& fun,
                                        const Owner& owner) {
    // A start whose owner went never runs; forget it rather than keep it for ever.
    std::erase_if(pending, [](const PendingStart& start) { return !start.owner; });
    pending.push_back({fun, owner, ++nextSerial_});
    return nextSerial_;
}

bool DelayFunction::TakePendingStart(std::vector<PendingStart>& pending, uint64_t serial) {
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [serial](const PendingStart& start) { return start.serial == serial; });
    if (found == pending.end()) return false;
    pending.erase(found);
    return true;
}

// --- routines ---

void DelayFunction::RunFunctionForSeconds(const VoidDelegate& fun, const Owner& _go, float _timer) {
    StartRoutine(RunFunctionForSeconds2(fun, _go, _timer));
}

Routine DelayFunction::RunFunctionForSeconds2(VoidDelegate _fun, Owner _go, float _timer) {
    if (_timer <= 0) {
        if (_go) _fun();
        co_return;
    }
    co_await Wait::Seconds(_timer);
    if (!_go) co_return;
    try {
        _fun();
    } catch (...) {
        MyDebug::LogRed("物体被销毁了就不在委托调用其方法了");
    }
}

void DelayFunction::RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer) {
    StartRoutine(RunFunctionForFixed2(fun, _go, _timer));
}

Routine DelayFunction::RunFunctionForFixed2(VoidDelegate fun, Owner _go, int _timer) {
    for (int i = 0; i < _timer; ++i) co_await Wait::FixedStep();
    if (_go) fun();
}

void DelayFunction::FrameFun(const VoidDelegate& _fun, const Owner& go) {
    frameFun = _fun;
    if (Time::FrameCount() == frameCount) return;
    frameCount = Time::FrameCount();
    RunFunctionForFixed(VoidDelegate(this, &DelayFunction::CallFrameFun), go, 1);
}

void DelayFunction::CallFrameFun() {
    if (frameFun) frameFun();
}

void DelayFunction::CoolDownFun(const VoidDelegate& _fun, float _timer) {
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
    if (const auto found = std::find(m_funList.begin(), m_funList.end(), _fun); found != m_funList.end()) {
        m_funList.erase(found);
    }
}

// --- the hub's life ---

void DelayFunction::OnCreated() {
    Singleton<DelayFunction>::OnCreated();
    World::Current().KeepAcrossLoads(Object());
}

void DelayFunction::OnDestroyed() {
    m_funList.clear();
    m_LoopFun.clear();
    m_LoopFunUpdate.clear();
    m_LoopFunUnscaledTime.clear();
    m_LoopFunIndex.clear();
    m_InfiniteDelayFunction.clear();
    m_ProgressFunction.clear();
    m_DeltaFunction.clear();
    pendingProgress_.clear();
    pendingDeltas_.clear();
}

void DelayFunction::OnUpdate() {
    WalkLoops();
    WalkLoopUpdates();
    WalkUnscaledOneShots();
    WalkInfiniteDelays();
    WalkIndexedLoops();
    WalkProgress();
    WalkDeltas();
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
        loop.m_index += loop.m_cycle;
        Guarded(*this, loop.fun);
        if (loop.m_timer < 1) return;
        if (--loop.m_timer > 0) return;
        // Removed before the completion runs, so that the completion may schedule the key again.
        m_LoopFun.erase(key);
        Guarded(*this, loop.m_callback);
        Guarded(*this, loop.m_objectCallbacl, loop.m_parameter);
    });
}

void DelayFunction::WalkLoopUpdates() {
    Walk(m_LoopFunUpdate, voidKeys_, [&](const VoidDelegate& key, LoopFunction& loop) {
        // Unlike the other registries, an entry whose owner went stays until it is removed.
        if (!loop.m_obj) return;
        if (loop.m_cycle == -1) {
            Guarded(*this, loop.fun);
        } else if (loop.m_cycle == 0) {
            m_LoopFunUpdate.erase(key);
        } else {
            loop.m_cycle -= 1;
            Guarded(*this, loop.fun);
        }
    });
}

void DelayFunction::WalkUnscaledOneShots() {
    const float frameTime = Time::UnscaledDeltaTime();
    Walk(m_LoopFunUnscaledTime, voidKeys_, [&](const VoidDelegate& key, LoopFunction& shot) {
        if (!shot.m_obj) {
            m_LoopFunUnscaledTime.erase(key);
            return;
        }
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

void DelayFunction::WalkIndexedLoops() {
    Walk(m_LoopFunIndex, intKeys_, [&](const IntDelegate& key, LoopFunction& loop) {
        if (!loop.m_obj) {
            m_LoopFunIndex.erase(key);
            return;
        }
        loop.m_index -= DeltaOn(loop.isIgnoreTime);
        if (loop.m_index > 0) return;
        loop.m_index += loop.m_cycle;
        Guarded(*this, loop.Intfun, loop.LoopIndex);
        loop.LoopIndex += 1;
        if (loop.m_timer < 1) return;
        if (--loop.m_timer > 0) return;
        m_LoopFunIndex.erase(key);
        Guarded(*this, loop.m_callback);
    });
}

void DelayFunction::WalkProgress() {
    Walk(m_ProgressFunction, floatKeys_, [&](const FloatDelegate& key, velmora::ProgressFunction& run) {
        if (!run.m_obj) {
            m_ProgressFunction.erase(key);
            return;
        }
        const double now = NowOn(run.isIgnoreTime);
        const auto share = [&run, now] {
            // A run without duration is complete at once, also when it loops.
            const auto k = run.duration > 0 ? static_cast<float>((now - run.time) / run.duration) : 1.0f;
            return run.isCurve ? CurveValueOf(run.curve, k) : k;
        };
        if (now < run.endtime) {
            Guarded(*this, run.fun, run.value0 + share() * run.delta);
        } else if (run.isloop) {
            run.time += run.duration;
            run.endtime += run.duration;
            Guarded(*this, run.fun, run.value0 + share() * run.delta);
        } else {
            Guarded(*this, run.fun,
                    run.value0 + (run.isCurve ? CurveValueOf(run.curve, 1) : 1.0f) * run.delta);
            Guarded(*this, run.endfun);
            m_ProgressFunction.erase(key);
        }
    });
}

void DelayFunction::WalkDeltas() {
    Walk(m_DeltaFunction, floatKeys_, [&](const FloatDelegate& key, velmora::ProgressFunction& run) {
        if (!run.m_obj) {
            m_DeltaFunction.erase(key);
            return;
        }
        const auto curveRise = [&run](float from, float to) {
            return CurveValueOf(run.curve, to) - CurveValueOf(run.curve, from);
        };
        if (NowOn(run.isIgnoreTime) < run.endtime) {
            float step = DeltaOn(run.isIgnoreTime) / run.duration;
            if (!run.isloop && run.Progress + step > 1) step = 1 - run.Progress;
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, run.Progress + step) : step);
            run.Progress += step;
        } else if (run.isloop) {
            run.endtime += run.duration;
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, 0) : -run.Progress);
            run.Progress = 0;
        } else {
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, 1) : 1 - run.Progress);
            Guarded(*this, run.endfun);
            m_DeltaFunction.erase(key);
        }
    });
}

size_t DelayFunction::EntryCount() const {
    return m_funList.size() + m_LoopFun.size() + m_LoopFunUpdate.size() + m_LoopFunUnscaledTime.size() +
           m_LoopFunIndex.size() + m_InfiniteDelayFunction.size() + m_ProgressFunction.size() +
           m_DeltaFunction.size() + pendingProgress_.size() + pendingDeltas_.size();
}

}  // namespace velmora
