#include "gameplay/bars/item_time_second.h"

#include <cmath>

#include "gameplay/level/data.h"

namespace velmora {

void ItemTimeSecond::Describe(TypeBuilder<ItemTimeSecond>& type) {
    type.Field("m_dt", &ItemTimeSecond::m_dt);
}

void ItemTimeSecond::StartTimeSecond(float _leftTime, float _dt, Delegate<void()> _cb,
                                     Delegate<void(float)> _fun, bool _canStop) {
    _updateFun = std::move(_fun);
    _callback = std::move(_cb);
    _leftSecond = _leftTime;
    _canStopByBuff = _canStop;
    m_dt = _dt;
    if (_updateFun) _updateFun(_leftSecond);
    StopTimeSecond();
    // The first step is taken here and now, so it sees the state of this moment: a revive restarts the
    // timer before the level plays again, and that step is skipped rather than taking a second off.
    // The repetition starts first, so that a step that ends the countdown also stops it.
    InvokeRepeating({this, &ItemTimeSecond::RunSecond}, m_dt, m_dt);
    RunSecond();
}

void ItemTimeSecond::StopTimeSecond() {
    CancelInvoke({this, &ItemTimeSecond::RunSecond});
}

bool ItemTimeSecond::IsStepping() const {
    return IsInvoking({const_cast<ItemTimeSecond*>(this), &ItemTimeSecond::RunSecond});
}

void ItemTimeSecond::TimeChange(float value) {
    _leftSecond = value;
    if (value < 0) {
        if (_updateFun) _updateFun(0);
        StopTimeSecond();
        if (_callback) _callback();
        return;
    }
    if (_updateFun) _updateFun(value);
    if (!IsStepping()) StartTimeSecond(value, 1, _callback, _updateFun, _canStopByBuff);
}

void ItemTimeSecond::RunSecond() {
    const Data& data = *Data::i();
    if (data.IsPausePanelOn || data.IsSpePanelOn || data.gameState != GameState::game || data.IsGuideNow ||
        (_canStopByBuff && data.m_IceOn)) {
        return;
    }
    _leftSecond -= m_dt;
    if (_leftSecond <= 0) {
        if (_updateFun) _updateFun(_leftSecond);
        // Stopped before the callback, so that it can never run twice.
        StopTimeSecond();
        if (_callback) _callback();
        return;
    }
    if (_updateFun) _updateFun(_leftSecond);
}

int ItemTimeSecond::LeftTime() const {
    return _leftSecond > 0 ? static_cast<int>(std::trunc(_leftSecond)) : 0;
}

}  // namespace velmora
