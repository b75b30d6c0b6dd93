// Stand-ins for operations of other areas that the interface calls, until the real ones land.

#include "content/save/local_data.h"
#include "gameplay/bars/item_bottom_bar.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/cylinder_code.h"
#include "gameplay/level/data.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/labels/value_labels.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_shop.h"

namespace velmora {

// awaiting: Data (level flow, economy, offer rotation)
void Data::Describe(TypeBuilder<Data>& type) {
    type.Field("IsDebug", &Data::IsDebug);
}
// awaiting:
void Data::OnApplicationFocus(bool /*focused*/) {}
// awaiting:
void Data::EnterLevel() {
    gameState = GameState::game;
}
// awaiting:
void Data::CleanData() {
    gameState = GameState::main;
}
// awaiting:
int Data::LevelIndex() const {
    return LocalData::LevelIndex();
}
// awaiting:
int Data::Power() const {
    return LocalData::power();
}
// awaiting:
void Data::SetPower(int v) {
    if (!isInfinitePower()) LocalData::Setpower(v);
}
// awaiting:
bool Data::isInfinitePower() const {
    return false;
}
// awaiting:
bool Data::isfreePower() const {
    return LocalData::isfreePower();
}
// awaiting:
int Data::TotalStar() const {
    return LocalData::TotalStar();
}
// awaiting:
bool Data::CheckPigOpen() const {
    return LevelIndex() >= 5;
}
// awaiting:
bool Data::isGetStarChest() const {
    return false;
}
// awaiting:
bool Data::CheckGiftPointIOpen(int /*pid*/) const {
    return false;
}
// awaiting:
void Data::PopGiftLayer(int /*pid*/) {}
// awaiting:
void Data::OpenPointGift(int /*pid*/) {}
// awaiting:
void Data::SendFirstData() {}

// awaiting: the in-level bars, level root and play field
void ItemBottomBar::DestroyInstance() {}
// awaiting:
void ItemTopBar::DestroyInstance() {}
// awaiting:
void CylinderCode::DestroyInstance() {}
// awaiting:
void Game3D::LevaeGame() {}

// awaiting: the dialogs, shop and reward panels
PanelShop* PanelShop::Create(SceneObject* /*parent*/) {
    return nullptr;
}
// awaiting:
void PanelShop::SetInit(ShopType /*type*/) {}
// awaiting:
Panellife* Panellife::Create() {
    return nullptr;
}
// awaiting:
void Panellife::SetInit() {}
// awaiting:
PanelPause* PanelPause::Create() {
    return nullptr;
}
// awaiting:
void PanelPause::SetInit2() {}
// awaiting:
PanelBaoxiang* PanelBaoxiang::Create() {
    return nullptr;
}
// awaiting:
void PanelBaoxiang::SetInit(std::vector<MatInfo*> /*list*/, BoxType /*type*/, std::string /*commodityItem*/) {}
// awaiting:
PanelPiggyBank* PanelPiggyBank::Create() {
    return nullptr;
}
// awaiting:
void PanelPiggyBank::SetInit() {}
// awaiting:
void ItemUpdataGiftTime::SetGiftId(int /*id*/) {}
// awaiting:
void ItemUpdataGiftTime::OnDestroyed() {}

}  // namespace velmora
