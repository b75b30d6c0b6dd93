/*
 * Builds the records the timer hub works through: loops, value runs and postponed one-shots. The
 * constructors move in the callbacks and the owner and set the starting numbers; none of them
 * makes a call. Loops hold seconds left, while the other two turn a duration or delay into an
 * absolute moment on the clock chosen by `_isIgnoreTime`. `CurveValueOf` turns a run's progress
 * into its eased value.
 */
#include "core/timing/delay_records.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/timing/hub_walk.h"

namespace velmora {

using detail::NowOn;

float CurveValueOf(const ProgressCurve& curve, float v) {
    // NaN is caught first because clamp would hand it through, its comparisons being false; a
    // progress of 0/0 thus counts as 0. The curve's result is not clamped, so an easing may
    // overshoot 1.
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    return curve ? curve(v) : v;
}

LoopFunction::LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, float _timer, float delayStart)
    : m_cycle(_timer), m_index(delayStart), fun(std::move(_fun)), m_obj(std::move(_go)), m_timer(-1) {}

LoopFunction::LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, int _timer, float _cycle,
                           float delayStart, Delegate<void()> callback)
    : m_cycle(_cycle),
      m_index(delayStart),
      fun(std::move(_fun)),
      m_obj(std::move(_go)),
      m_timer(_timer),
      m_callback(std::move(callback)) {}

LoopFunction::LoopFunction(Delegate<void()> _fun, Ref<SceneObject> _go, int _timer, float _cycle,
                           float delayStart, Delegate<void(const std::any&)> callback, std::any parameter)
    : m_cycle(_cycle),
      m_index(delayStart),
      fun(std::move(_fun)),
      m_obj(std::move(_go)),
      m_timer(_timer),
      m_objectCallbacl(std::move(callback)),
      m_parameter(std::move(parameter)) {}

// Fills `Intfun` and leaves `fun` empty, so a caller has to pick the delegate by the kind of loop.
LoopFunction::LoopFunction(Delegate<void(int)> _Intfun, Ref<SceneObject> _go, int _timer, float _cycle,
                           float delayStart, Delegate<void()> callback, bool _isIgnoreTime)
    : m_cycle(_cycle),
      m_index(delayStart),
      m_obj(std::move(_go)),
      m_timer(_timer),
      isIgnoreTime(_isIgnoreTime),
      m_callback(std::move(callback)),
      LoopIndex(0),
      Intfun(std::move(_Intfun)) {}

// `endtime` and `isCurve` read members set before them, so the declaration order in the struct
// matters. From 2 to 5 over 3 s, started at moment 10, `endtime` is 13 and `delta` is 3.
ProgressFunction::ProgressFunction(Delegate<void(float)> _fun, Delegate<void()> _endfun, Ref<SceneObject> _go,
                                   float _value0, float _value1, float _dur, ProgressCurve _curve,
                                   bool _isloop, bool _isIgnoreTime)
    : fun(std::move(_fun)),
      endfun(std::move(_endfun)),
      m_obj(std::move(_go)),
      value0(_value0),
      value1(_value1),
      duration(_dur),
      time(NowOn(_isIgnoreTime)),
      endtime(time + _dur),
      delta(_value1 - _value0),
      isloop(_isloop),
      isIgnoreTime(_isIgnoreTime),
      curve(std::move(_curve)),
      isCurve(static_cast<bool>(curve)),
      Progress(0) {}

InfiniteDelayFunction::InfiniteDelayFunction(Delegate<void()> _fun, Ref<SceneObject> _go, float delayStart,
                                             bool _isIgnoreTime)
    : fun(std::move(_fun)),
      InvokeTime(NowOn(_isIgnoreTime) + delayStart),
      m_obj(std::move(_go)),
      isIgnoreTime(_isIgnoreTime) {}

}  // namespace velmora
