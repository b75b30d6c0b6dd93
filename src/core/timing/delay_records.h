#pragma once

#include <any>
#include <functional>

#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// An easing of a run's progress over 0..1; empty for a straight run.
using ProgressCurve = std::function<float(float)>;

// The progress `v` clamped to 0..1, then shaped by `curve`.
float CurveValueOf(const ProgressCurve& curve, float v);

// One entry of the timer hub's loop registries. Depending on the registry, `m_cycle` is the period,
// the seconds left, or the calls left (-1: unlimited).
struct LoopFunction {
    float m_cycle = 0;
    float m_index = 0;  // seconds until the next call
    Delegate<void()> fun;
    Ref<SceneObject> m_obj;
    int m_timer = -1;  // calls left; 0 or less: no limit
    bool isIgnoreTime = false;
    Delegate<void()> m_callback;
    Delegate<void(const std::any&)> m_objectCallbacl;
    std::any m_parameter;
    int LoopIndex = 0;
    Delegate<void(int)> Intfun;

    // An endless loop, or a per-frame or unscaled one-shot.
    LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, float _timer, float delayStart = 0);
    // A counted loop that calls `callback` after its last call.
    LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, int _timer, float _cycle, float delayStart,
                 Delegate<void()> callback);
    LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, int _timer, float _cycle, float delayStart,
                 Delegate<void(const std::any&)> callback, std::any parameter);
    // An indexed counted loop.
    LoopFunction(Delegate<void(int)> _Intfun, Ref<SceneObject> _go, int _timer, float _cycle,
                 float delayStart, Delegate<void()> callback, bool _isIgnoreTime);
};

// A value run from `value0` to `value1` over `duration`, or the 0..1 progress of a delta run.
// Moments are on the unscaled clock when `isIgnoreTime`, else on the scaled one.
struct ProgressFunction {
    Delegate<void(float)> fun;
    Delegate<void()> endfun;
    Ref<SceneObject> m_obj;
    float value0 = 0;
    float value1 = 0;
    float duration = 0;
    double time = 0;
    double endtime = 0;
    float delta = 0;  // fixed at the start: a later change of `value1` is not seen
    bool isloop = false;
    bool isIgnoreTime = false;
    ProgressCurve curve;
    bool isCurve = false;
    float Progress = 0;

    ProgressFunction(Delegate<void(float)> _fun, Delegate<void()> _endfun, Ref<SceneObject> _go,
                     float _value0, float _value1, float _dur, ProgressCurve _curve, bool _isloop,
                     bool _isIgnoreTime);
};

// A one-shot whose due moment moves with every new request.
struct InfiniteDelayFunction {
    Delegate<void()> fun;
    double InvokeTime = 0;
    Ref<SceneObject> m_obj;
    bool isIgnoreTime = false;

    InfiniteDelayFunction(Delegate<void()> _fun, Ref<SceneObject> _go, float delayStart, bool _isIgnoreTime);
};

}  // namespace velmora
