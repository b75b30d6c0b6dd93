// Stand-ins for calls whose owners have not landed yet; each goes when the real one arrives.

#include <string>

#include "content/settings/settings_assets.h"
#include "engine/base/run_static.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/magnet_glow_fx.h"
#include "gameplay/level/data.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/shop/panel_purchase_items.h"
#include "ui/toasts/toask.h"

namespace velmora {
namespace {

RunStatic<int> levelIndex{1};
RunStatic<int> prop1{0};
RunStatic<int> prop2{0};
RunStatic<int> prop3{0};

}  // namespace

// awaiting: Cell3D (field)
void Cell3D::DoMark() {
    m_hasMark = true;
}
// awaiting: Cell3D (field)
void Cell3D::AutoPick() {
    m_state = CellState::AutoChoose;
}
// awaiting: Cell3D (field)
void Cell3D::RemoveByShake() {
    Data::i()->RemoveCell(*this);
}
// awaiting: Cell3D (field)
void Cell3D::OnUpSet() {}
// awaiting: Cell3D (field)
void Cell3D::DoScaleByObs() {
    m_scaleByObs =
        ConfigOther::i() && ConfigOther::i()->m_obsScale ? ConfigOther::i()->m_obsScale->_scale : 1.5f;
}
// awaiting: Cell3D (field)
bool Cell3D::IsNormal() const {
    return m_id < 1000 && m_state == CellState::Normal;
}

// awaiting: magnetGlowFX (field)
magnetGlowFX* magnetGlowFX::Create(SceneObject* parent) {
    SceneObject& made = World::Current().CreateObject("magnetGlowFX");
    if (parent) made.SetParent(parent, false);
    i = &made.AddComponent<magnetGlowFX>();
    return i.Get();
}
// awaiting: magnetGlowFX (field)
void magnetGlowFX::InitTime() {}

// awaiting: PanelPause (dialogs)
PanelPause* PanelPause::Create() {
    return &World::Current().CreateObject("PanelPause").AddComponent<PanelPause>();
}
// awaiting: PanelPause (dialogs)
void PanelPause::SetInit() {}

// awaiting: PanelPurchaseItems (shop)
PanelPurchaseItems* PanelPurchaseItems::Create() {
    return &World::Current().CreateObject("PanelPurchaseItems").AddComponent<PanelPurchaseItems>();
}
// awaiting: PanelPurchaseItems (shop)
void PanelPurchaseItems::SetInit(BuyType type) {
    m_type = type;
}

// awaiting: Toask (dialogs)
void Toask::Show(int /*id*/) {}

// awaiting: Data, level flow (level)
void Data::Describe(TypeBuilder<Data>& /*type*/) {}
// awaiting: Data, level flow (level)
void Data::OnApplicationFocus(bool /*focused*/) {}
// awaiting: Data, level flow (level)
int Data::CheckInNowTarget(int _id) const {
    for (size_t index = 0; index < m_listTargetNow.size(); ++index) {
        if (m_listTargetNow[index].m_id == _id) return static_cast<int>(index);
    }
    return -1;
}
// awaiting: Data, level flow (level)
bool Data::CheckPropOpen(int i) const {
    const ConfigOther* other = ConfigOther::i();
    return other && i < static_cast<int>(other->m_openPropLv.size()) &&
           LevelIndex() >= other->m_openPropLv[i];
}
// awaiting: Data, level flow (level)
void Data::LoadMesh(int /*_id*/) {}
// awaiting: Data, level flow (level)
void Data::CreateCellById(int _id, int _idx) {
    SceneObject& made = World::Current().CreateObject(std::to_string(_id) + "_" + std::to_string(_idx));
    Cell3D& piece = made.AddComponent<Cell3D>();
    m_cells.emplace_back(&piece);
    piece.m_id = _id;
    if (_id > 1000) InitObsTx(piece);
}
// awaiting: Data, level flow (level)
void Data::RemoveCell(Cell3D& _cell) {
    std::erase_if(m_cells, [&_cell](const Ref<Cell3D>& piece) { return piece.Get() == &_cell; });
    World::Current().Destroy(_cell.Object());
}
// awaiting: Data, end of a level (level)
void Data::GameFail() {
    gameState = GameState::fail;
}
// awaiting: Data, end of a level (level)
void Data::DoTimeChange(float _time) {
    ItemTopBar* bar = ItemTopBar::i.Get();
    if (!bar || !bar->_timeSecond) return;
    float value = bar->_timeSecond->_leftSecond + _time;
    if (value <= 0) value = 0;
    if (CurrLevel && value > static_cast<float>(CurrLevel->m_time))
        value = static_cast<float>(CurrLevel->m_time);
    bar->_timeSecond->TimeChange(value);
}
// awaiting: Data, economy (level)
int Data::LevelIndex() const {
    return *levelIndex;
}
// awaiting: Data, economy (level)
void Data::SetLevelIndex(int v) {
    levelIndex = v;
}
// awaiting: Data, economy (level)
int Data::Prop1() const {
    return *prop1;
}
// awaiting: Data, economy (level)
void Data::SetProp1(int v) {
    prop1 = v;
}
// awaiting: Data, economy (level)
int Data::Prop2() const {
    return *prop2;
}
// awaiting: Data, economy (level)
void Data::SetProp2(int v) {
    prop2 = v;
}
// awaiting: Data, economy (level)
int Data::Prop3() const {
    return *prop3;
}
// awaiting: Data, economy (level)
void Data::SetProp3(int v) {
    prop3 = v;
}

}  // namespace velmora
