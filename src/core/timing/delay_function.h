#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/component/singleton.h"
#include "core/timing/delay_records.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The one place where the game schedules work in time. One hub, placed in the first scene and kept
// across loads, ticks its registries once a frame; callers use the static entry points, which do
// nothing without a live hub (the counted forms then call their completion at once).
//
// Keyed entries are found by their callback: scheduling an equal callback again restarts it, and the
// replaced entry never calls back. Every entry names an owner; once the owner is destroyed the entry
// is dropped without any callback. Whether the owner is active does not matter.
//
// A callback that throws inside the tick is logged like a failing hook, and the tick goes on.
// The steady tick allocates nothing: the key copies of the walks reuse their storage.
class DelayFunction : public Singleton<DelayFunction> {
public:
    using VoidDelegate = Delegate<void()>;
    using FloatDelegate = Delegate<void(float)>;
    using IntDelegate = Delegate<void(int)>;
    using ObjectDelegate = Delegate<void(const std::any&)>;
    using Owner = Ref<SceneObject>;

    // The live hub, or null.
    static DelayFunction* getInstance();

    // --- loops in scaled time ---

    // Calls `fun` once `delayStart` seconds have passed (0: at the next tick), then every `_timer`
    // seconds, each due moment the previous one plus the period; at most one call a frame.
    static void Static_RunFunctionLoop(const VoidDelegate& fun, const Owner& _go, float _timer = 1,
                                       float delayStart = 0);
    // `_timer` calls, then `callBack`; fewer than 1 call: only `callBack`, at once.
    static void Static_RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, int _timer,
                                               float _cycle, float delayStart, const VoidDelegate& callBack);
    // An endless loop of period `_timer`; `cycle` and `callback` are not used.
    static void Static_RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, float cycle,
                                               float _timer, float delayStart, const VoidDelegate& callback);
    // As the counted loop, completing with `callBack(parameter)`.
    static void Static_RunFunctionLoopCallBackParameter(const VoidDelegate& fun, const Owner& _go, int _timer,
                                                        float _cycle, float delayStart,
                                                        const ObjectDelegate& callBack,
                                                        const std::any& parameter);
    // Removes the loop of `fun`, endless or counted, without its completion.
    static void Static_RemoveRunFunctionLoop(const VoidDelegate& fun);

    // Calls fun(0) .. fun(_timer - 1), one a period at most once a frame, then `callBack` in the same
    // frame. A period of 0 or less makes every call at once; fewer than 1 call: only `callBack`.
    static void Static_RunFunctionLoopCallBackIndex(const IntDelegate& fun, const Owner& _go, int _timer,
                                                    float _cycle, float delayStart,
                                                    const VoidDelegate& callBack, bool _isIgnoreTime = false);
    static void Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);

    // --- per-frame calls ---

    // `_fun` once a frame, `_timer` times (-1: until removed). The second form keeps a present entry.
    static void Static_RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer = -1);
    static void Static_RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer = -1);
    static void Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
    static bool Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun);

    // --- one-shots ---

    // After `_timer` unscaled seconds (it runs at time scale 0); 0 or less: at once, owner untested.
    static void Static_RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, const Owner& _go,
                                                         float _timer = 0);
    // Due `_delay` seconds after the latest request; requests before it fires only move the moment.
    static void Static_RunFunctionInfiniteDelay(const VoidDelegate& _fun, const Owner& _go, float _delay = 1,
                                                bool isIgnoreTime = false);
    // After `_timer` scaled seconds if the owner still lives; 0 or less: at once, owner untested.
    // Every call is its own; none can be cancelled. A failure of `fun` is caught and traced.
    static void Static_RunFunctionForSeconds(const VoidDelegate& fun, const Owner& _go, float _timer = 1);
    // After `_timer` fixed steps if the owner still lives; 0 or less: before returning.
    static void Static_RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer = 1);
    // One call after the next fixed step for all the requests of a frame: of the latest `_fun`.
    static void Static_FrameFun(const VoidDelegate& _fun, const Owner& go);
    // Click throttle: runs `_fun` at once unless an equal callback ran less than `_timer` scaled
    // seconds ago. 0 never throttles; a failing `_fun` leaves no cooling behind.
    static void Static_CoolDownFun(const VoidDelegate& _fun, float _timer = 0);
    static void Static_RunFunctionForSecondsUnscaledTimeBool(const VoidDelegate& fun, const Owner& _go,
                                                             float _timer, bool _isUnscaled);

    // --- value and delta progress ---

    // After `delay` seconds, `_fun` gets a value going from `startValue` to `endValue` over `dur`
    // seconds every frame, then `_endFun` runs (or the run starts over when `isLoop`). Removing
    // `_fun` while the delay runs cancels the start.
    static void static_ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun,
                                        const Owner& _go, float startValue, float endValue, float dur,
                                        float delay = 0, const ProgressCurve& curve = {}, bool isLoop = false,
                                        bool isIgnoreTime = false);
    static void Static_RemoveProgressFunction(const FloatDelegate& fun);
    // As the value progress, but `_fun` gets each frame's increment of a 0..1 progress; without
    // looping the increments of a run add up to exactly 1 (or to the curve's rise).
    static void static_DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, const Owner& _go,
                                     float dur, float delay = 0, const ProgressCurve& curve = {},
                                     bool isLoop = false, bool isIgnoreTime = false);
    static void Static_RemoveDeltaFunction(const FloatDelegate& fun);

    // --- the instance side, which the static entry points call once they have a hub ---

    void RunFunctionLoop(const VoidDelegate& fun, const Owner& _go, float _timer = 1, float delayStart = 0);
    void RunFunctionLoopCallBack(const VoidDelegate& fun, const Owner& _go, int _timer, float _cycle,
                                 float delayStart, const VoidDelegate& callBack);
    void RunFunctionLoopCallBack(const VoidDelegate& _fun, const Owner& _go, float _timer,
                                 float delayStart = 0);
    void RunFunctionLoopCallBackParameter(const VoidDelegate& fun, const Owner& _go, int _timer, float _cycle,
                                          float delayStart, const ObjectDelegate& callBack,
                                          const std::any& parameter);
    void RunFunctionLoopCallBackIndex(const IntDelegate& fun, const Owner& _go, int _timer, float _cycle,
                                      float delayStart, const VoidDelegate& callBack, bool _isIgnoreTime);
    void RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer = -1);
    void RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer = -1);
    void RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun);
    bool IsRunFunctionLoopUpdate(const VoidDelegate& _fun) const;
    void RunFunctionForSecondsUnscaledTime(const VoidDelegate& fun, const Owner& _go, float _timer = 0);
    void RunFunctionInfiniteDelay(const VoidDelegate& _fun, const Owner& _go, float _delay,
                                  bool isIgnoreTime);
    void RemoveRunFunctionLoop(const VoidDelegate& fun);
    void RemoveProgressFunction(const FloatDelegate& fun);
    void RemoveDeltaFunction(const FloatDelegate& fun);
    // Store a run that starts now under `_fun`, replacing its earlier run.
    void ProgressFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, const Owner& _go,
                          float startValue, float endValue, float dur, const ProgressCurve& curve,
                          bool isLoop, bool isIgnoreTime);
    void DeltaFunction(const FloatDelegate& _fun, const VoidDelegate& _endFun, const Owner& _go,
                       float startValue, float endValue, float dur, const ProgressCurve& curve, bool isLoop,
                       bool isIgnoreTime);
    // Starts the scaled one-shot on this hub; 0 or less calls at once when the owner lives.
    void RunFunctionForSeconds(const VoidDelegate& fun, const Owner& _go, float _timer = 0);
    Routine RunFunctionForSeconds2(VoidDelegate _fun, Owner _go, float _timer);
    void RunFunctionForFixed(const VoidDelegate& fun, const Owner& _go, int _timer = 1);
    Routine RunFunctionForFixed2(VoidDelegate fun, Owner _go, int _timer);
    void FrameFun(const VoidDelegate& _fun, const Owner& go);
    void CoolDownFun(const VoidDelegate& _fun, float _timer);
    Routine CoolDown2(VoidDelegate _fun, float _timer);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    // Entries of every registry, and the progress starts still waiting: what a leak check watches.
    size_t EntryCount() const;

private:
    using LoopRegistry = OrderedMap<VoidDelegate, std::shared_ptr<LoopFunction>>;
    using ProgressRegistry = OrderedMap<FloatDelegate, std::shared_ptr<velmora::ProgressFunction>>;

    // A progress start that waits for its delay; removing its callback meanwhile cancels it.
    struct PendingStart {
        FloatDelegate fun;
        Owner owner;
        uint64_t serial = 0;
    };

    // The arguments of a progress run, held by its start step while the delay runs.
    struct RunStart {
        FloatDelegate fun;
        VoidDelegate endFun;
        Owner go;
        float startValue = 0;
        float endValue = 0;
        float dur = 0;
        ProgressCurve curve;
        bool isLoop = false;
        bool isIgnoreTime = false;
    };
    using StoreRun = void (DelayFunction::*)(const FloatDelegate&, const VoidDelegate&, const Owner&, float,
                                             float, float, const ProgressCurve&, bool, bool);

    // What both progress forms do: once `delay` has passed on the run's clock, `store` the run on the
    // hub, unless its callback was removed meanwhile. Nothing at all without a hub.
    static void StartRunAfter(std::vector<PendingStart> DelayFunction::*pending, StoreRun store,
                              RunStart start, float delay);
    void WalkLoops();
    void WalkLoopUpdates();
    void WalkUnscaledOneShots();
    void WalkInfiniteDelays();
    void WalkIndexedLoops();
    void WalkProgress();
    void WalkDeltas();
    void CallFrameFun();
    uint64_t AddPendingStart(std::vector<PendingStart>& pending, const FloatDelegate& fun,
                             const Owner& owner);
    // True (and forgets it) when the start of `serial` is still wanted.
    static bool TakePendingStart(std::vector<PendingStart>& pending, uint64_t serial);

    std::vector<VoidDelegate> m_funList;
    LoopRegistry m_LoopFun;
    LoopRegistry m_LoopFunUpdate;
    LoopRegistry m_LoopFunUnscaledTime;
    OrderedMap<IntDelegate, std::shared_ptr<LoopFunction>> m_LoopFunIndex;
    OrderedMap<VoidDelegate, std::shared_ptr<InfiniteDelayFunction>> m_InfiniteDelayFunction;
    ProgressRegistry m_ProgressFunction;
    ProgressRegistry m_DeltaFunction;
    VoidDelegate frameFun;
    // No frame yet: a request made before the first frame arms a call too.
    int64_t frameCount = -1;

    std::vector<PendingStart> pendingProgress_;
    std::vector<PendingStart> pendingDeltas_;
    uint64_t nextSerial_ = 0;
    // Key copies of the walks, kept so that a steady tick reuses their storage.
    std::vector<VoidDelegate> voidKeys_;
    std::vector<IntDelegate> intKeys_;
    std::vector<FloatDelegate> floatKeys_;
};

}  // namespace velmora
