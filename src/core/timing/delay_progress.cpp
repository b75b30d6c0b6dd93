/*
 * Drives a callback with a running value, or with the increments of a progress from 0 to 1, over a
 * set duration. Both static forms go through StartRunAfter, which notes a pending start, waits on
 * the run's clock and then has ProgressFunction or DeltaFunction store the run; from then on
 * WalkProgress or WalkDeltas feeds it. Value runs are computed from the clock, while delta runs
 * add up their own Progress, so the two walks loop and finish differently.
 */
#include "core/timing/delay_function.h"

#include <algorithm>
#include <utility>

#include "core/timing/hub_walk.h"

namespace velmora {

using detail::DeltaOn;
using detail::Guarded;
using detail::NowOn;
using detail::Walk;

void DelayFunction::static_ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun,
                                            const Owner& _go, float startValue, float endValue, float dur,
                                            float delay, const ProgressCurve& curve, bool isLoop,
                                            bool isIgnoreTime) {
    StartRunAfter(&DelayFunction::pendingProgress_, &DelayFunction::ProgressFunction,
                  {_fun, _endFun, _go, startValue, endValue, dur, curve, isLoop, isIgnoreTime}, delay);
}

void DelayFunction::Static_RemoveProgressFunction(const FloatDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveProgressFunction(fun);
}

void DelayFunction::static_DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun,
                                         const Owner& _go, float dur, float delay, const ProgressCurve& curve,
                                         bool isLoop, bool isIgnoreTime) {
    StartRunAfter(&DelayFunction::pendingDeltas_, &DelayFunction::DeltaFunction,
                  {_fun, _endFun, _go, 0, 1, dur, curve, isLoop, isIgnoreTime}, delay);
}

void DelayFunction::Static_RemoveDeltaFunction(const FloatDelegate& fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveDeltaFunction(fun);
}

// The pending list and the store method must belong together, progress with progress and delta
// with delta, since removing a callback clears only the list that goes with its registry.
void DelayFunction::StartRunAfter(std::vector<PendingStart> DelayFunction::*pending, StoreRun store,
                                  RunStart start, float delay) {
    DelayFunction* hub = getInstance();
    if (!hub) return;
    // Noted before the step is scheduled, because a delay of 0 or less runs the step at once, and
    // it must find its serial.
    const uint64_t serial = hub->AddPendingStart(hub->*pending, start.fun, start.go);
    const Ref<DelayFunction> self = hub;
    // Owner and clock are read out before start is moved into the step, as they are still needed
    // to schedule it.
    const Owner owner = start.go;
    const bool unscaled = start.isIgnoreTime;
    const VoidDelegate step = [self, pending, store, serial, start = std::move(start)] {
        // The hub may be gone by the time the step runs, so it is looked up again through the
        // reference.
        DelayFunction* live = self.Get();
        if (live && TakePendingStart(live->*pending, serial)) {
            (live->*store)(start.fun, start.endFun, start.go, start.startValue, start.endValue, start.dur,
                           start.curve, start.isLoop, start.isIgnoreTime);
        }
    };
    Static_RunFunctionForSecondsUnscaledTimeBool(step, owner, delay, unscaled);
}

void DelayFunction::RemoveProgressFunction(const FloatDelegate& fun) {
    m_ProgressFunction.erase(fun);
    // The timed step of a removed start still fires, but finds its serial gone and stores nothing.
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

// Serials tell apart starts of an equal callback: start as 1, remove, start as 2, and the first
// step finds no 1 and does nothing, while the second still finds 2.
bool DelayFunction::TakePendingStart(std::vector<PendingStart>& pending, uint64_t serial) {
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [serial](const PendingStart& start) { return start.serial == serial; });
    if (found == pending.end()) return false;
    pending.erase(found);
    return true;
}

void DelayFunction::WalkProgress() {
    Walk(m_ProgressFunction, floatKeys_, [&](const FloatDelegate& key, velmora::ProgressFunction& run) {
        if (!run.m_obj) {
            m_ProgressFunction.erase(key);
            return;
        }
        const double now = NowOn(run.isIgnoreTime);
        // Reads run.time when called, so the loop branch below must move the run on before asking
        // for the share.
        const auto share = [&run, now] {
            // A run without duration is complete at once, also when it loops.
            const auto k = run.duration > 0 ? static_cast<float>((now - run.time) / run.duration) : 1.0f;
            return run.isCurve ? CurveValueOf(run.curve, k) : k;
        };
        if (now < run.endtime) {
            Guarded(*this, run.fun, run.value0 + share() * run.delta);
        } else if (run.isloop) {
            // The new lap keeps the time already past the end: with a duration of 2 and a frame
            // 0.5 late, share gives 0.25 rather than 0.
            run.time += run.duration;
            run.endtime += run.duration;
            Guarded(*this, run.fun, run.value0 + share() * run.delta);
        } else {
            // The last value uses a progress of exactly 1, since share would overshoot by as much
            // as the frame came late.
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
            // Summed frame steps can pass 1 before the end time is reached, so a run that does not
            // loop has its step cut: at 0.95, a step of 0.1 becomes 0.05.
            if (!run.isloop && run.Progress + step > 1) step = 1 - run.Progress;
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, run.Progress + step) : step);
            run.Progress += step;
        } else if (run.isloop) {
            run.endtime += run.duration;
            // Takes back what this lap has given, so the increments sum to 0 again: at a Progress
            // of 0.95 without a curve, the callback gets -0.95.
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, 0) : -run.Progress);
            run.Progress = 0;
        } else {
            // Pays out what is still missing: at a Progress of 0.95 without a curve, the callback
            // gets the last 0.05 before the end callback runs.
            Guarded(*this, run.fun, run.isCurve ? curveRise(run.Progress, 1) : 1 - run.Progress);
            Guarded(*this, run.endfun);
            m_DeltaFunction.erase(key);
        }
    });
}

}  // namespace velmora
