// Stand-ins for operations of the level logic, the level timer and the tutorial that the field calls,
// until their own definitions arrive. Each follows the behaviour its owner builds, as far as the
// field's tests need it.

#include <algorithm>

#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/level/data.h"
#include "ui/guide/panel_guide.h"

namespace velmora {

// awaiting: the level logic's own definitions.
void Data::OnApplicationFocus(bool) {}

// awaiting: the level logic's own definitions.
int Data::LevelIndex() const {
    return LocalData::LevelIndex();
}

// awaiting: the level logic's own definitions.
void TargetInfo::Collect(int _num) {
    m_collectNum += _num;
    DispathMethod::dispathEvent("ItemTargetEventOnCollect", *this);
}

// awaiting: the level logic's own definitions.
int Data::CheckInNowTarget(int _id) const {
    for (size_t index = 0; index < m_listTargetNow.size(); ++index) {
        if (m_listTargetNow[index].m_id == _id && !m_listTargetNow[index].IsColleted())
            return static_cast<int>(index);
    }
    return -1;
}

// awaiting: the level logic's own definitions.
void Data::DoCellAroundTarget(Cell3D& _cell) {
    const int index = CheckInNowTarget(_cell.m_id);
    if (index < 0) {
        _cell.OnChooseFail();
        return;
    }
    DoCollect(index);
    _cell.DoFallInHoll();
}

// awaiting: the level logic's own definitions (the win test is left out here).
void Data::DoCollect(int _idx) {
    TargetInfo& target = m_listTargetNow[static_cast<size_t>(_idx)];
    target.Collect(1);
    if (!target.IsColleted()) return;
    if (const auto kind = std::ranges::find(m_targetIds, target.m_id); kind != m_targetIds.end())
        m_targetIds.erase(kind);
    m_listTargetNow.erase(m_listTargetNow.begin() + _idx);
    if (m_listTargetNow.empty() && !m_listTargetNext.empty()) {
        m_listTargetNow = m_listTargetNext.front();
        m_listTargetNext.erase(m_listTargetNext.begin());
    }
}

// awaiting: the level logic's own definitions (no flying stars here).
void Data::CollectData(Cell3D&) {
    if (m_listCombos.empty()) m_listCombos.push_back(1);
    m_combo += 1;
    star += std::min(m_combo, 6);
    DispathMethod::dispathEvent("ItemComboEventCombo");
}

// awaiting: the level logic's own definitions.
void Data::DoRecycleCell(Cell3D* _cell) {
    if (_cell && !_cell->Object().IsDestroying()) World::Current().Destroy(_cell->Object());
}

// awaiting: the level logic's own definitions.
void Data::RemoveCell(Cell3D& _cell) {
    std::erase(m_cells, Ref<Cell3D>(&_cell));
    DoRecycleCell(&_cell);
}

// awaiting: the special pieces' own definitions.
void Data::InitObsTx(Cell3D&) {}
// awaiting: the special pieces' own definitions.
void Data::ObsCellCollect(Cell3D&) {}
// awaiting: the special pieces' own definitions.
void Data::DoLightning() {}
// awaiting: the special pieces' own definitions.
void Data::DoAddTime(float) {}
// awaiting: the special pieces' own definitions.
void Data::DoScaleCell() {}

// awaiting: the tutorial's own definitions.
PanelGuide* PanelGuide::Create() {
    return nullptr;
}
// awaiting: the tutorial's own definitions.
void PanelGuide::SetInit(int) {}

// awaiting: the level timer's own definitions.
void ItemTimeSecond::StartTimeSecond(float _leftTime, float _dt, Delegate<void()> _cb,
                                     Delegate<void(float)> _fun, bool _canStop) {
    _updateFun = std::move(_fun);
    _callback = std::move(_cb);
    _leftSecond = _leftTime;
    _canStopByBuff = _canStop;
    m_dt = _dt;
    if (_updateFun) _updateFun(_leftSecond);
    CancelInvoke();
    InvokeRepeating(
        [this] {
            const Data& data = *Singleton<Data>::i();
            if (data.IsPausePanelOn || data.IsSpePanelOn || data.gameState != GameState::game ||
                data.IsGuideNow || (_canStopByBuff && data.m_IceOn))
                return;
            _leftSecond -= m_dt;
            if (_updateFun) _updateFun(_leftSecond);
            if (_leftSecond <= 0) {
                CancelInvoke();
                if (_callback) _callback();
            }
        },
        0, _dt);
}

// awaiting: the level timer's own definitions.
void ItemTimeSecond::StopTimeSecond() {
    CancelInvoke();
}

// awaiting: the level timer's registration of its component.
[[maybe_unused]] const bool kItemTimeSecondRegistered =
    (RegisterComponent<ItemTimeSecond>("ItemTimeSecond"), true);

}  // namespace velmora
