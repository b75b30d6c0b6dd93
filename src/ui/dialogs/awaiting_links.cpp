// Stand-ins for calls into parts of the game that are not here yet, so that the dialogs link and can
// be tried. Each goes when the real one arrives.

#include <string>

#include "content/save/local_data.h"
#include "content/tables/levelchest.h"
#include "core/events/message_dispatcher.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/field_mapping.h"
#include "gameplay/level/data.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/loading/panel_waiting.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_shop.h"

namespace velmora {

// awaiting: PanelLoadingLevel
void PanelLoadingLevel::EntryHome() {}
// awaiting: PanelWaiting
void PanelWaiting::DestoryForce() {}
// awaiting: PanelShop
PanelShop* PanelShop::Create(SceneObject*) {
    return nullptr;
}
// awaiting: PanelShop
void PanelShop::SetInit(ShopType) {}
// awaiting: Panellife
Panellife* Panellife::Create() {
    return nullptr;
}
// awaiting: Panellife
void Panellife::SetInit() {}
// awaiting: Cell3D
void Cell3D::AddMarkTx() {}
// awaiting: the play-field mappings
Vec3 Commonfun::GetUIPostionByGamePos(Vec3 pos) {
    const Data& data = *Data::i();
    if (data.m_gameWidth <= 0 || data.m_gameHeight <= 0) return {0, 0, pos.z};
    return {pos.x / data.m_gameWidth * 1080, pos.y / data.m_gameHeight * 1920, pos.z};
}

namespace {
void Tell(const char* message) {
    DispathMethod::dispathEvent(message);
}
}  // namespace

// awaiting: Data (the level flow, the economy, the props and the end of a level)
void Data::OnApplicationFocus(bool) {}
// awaiting: Data
void Data::SetStar(int value) {
    star = value;
    Tell("ItemUpdataStarUpdata");
}
// awaiting: Data
int Data::Gold() const {
    return LocalData::Gold();
}
// awaiting: Data
void Data::SetGold(int v) {
    LocalData::SetGold(v);
    DispathMethod::dispathEvent("ItemUpdataGoldUpdata", std::to_string(v));
}
// awaiting: Data
int Data::Diamond() const {
    return LocalData::Diamond();
}
// awaiting: Data
int Data::Power() const {
    return LocalData::power();
}
// awaiting: Data
void Data::SetPower(int v) {
    LocalData::Setpower(v);
    Tell("ItemUpdataPowerUpdata");
}
// awaiting: Data
int Data::Prop1() const {
    return LocalData::Prop1();
}
// awaiting: Data
int Data::Prop2() const {
    return LocalData::Prop2();
}
// awaiting: Data
int Data::Prop3() const {
    return LocalData::Prop3();
}
// awaiting: Data
int Data::TotalStar() const {
    return LocalData::TotalStar();
}
// awaiting: Data
void Data::SetTotalStar(int v) {
    LocalData::SetTotalStar(v);
    Tell("ItemUpdataTotalStarUpdata");
}
// awaiting: Data
int Data::LevelIndex() const {
    return LocalData::LevelIndex();
}
// awaiting: Data
int Data::Pig_Gold() const {
    return LocalData::PigGold();
}
// awaiting: Data
bool Data::isInfinitePower() const {
    return false;
}
// awaiting: Data
bool Data::isfreePower() const {
    return LocalData::isfreePower();
}
// awaiting: Data
float Data::PiggyValueBar() const {
    return 0;
}
namespace {
// The level-chest rows below and above the levels won; null where there is none.
std::pair<const levelchestInfo*, const levelchestInfo*> ChestStep() {
    const int won = LocalData::LevelChestBoxIndex();
    const levelchestInfo* prev = nullptr;
    for (const levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row && row->m_Level > won) return {prev, row};
        if (row) prev = row;
    }
    return {prev, nullptr};
}
}  // namespace

// awaiting: Data
int Data::LevelBoxValue1() const {
    const auto [prev, next] = ChestStep();
    return next && prev ? LocalData::LevelChestBoxIndex() - prev->m_Level : LocalData::LevelChestBoxIndex();
}
// awaiting: Data
int Data::LevelBoxValue2() const {
    const auto [prev, next] = ChestStep();
    if (!next) return 0;
    return prev ? next->m_Level - prev->m_Level : next->m_Level;
}
// awaiting: Data
float Data::LevelBoxDesBar() const {
    return 0;
}
// awaiting: Data
float Data::StarChestBoxStarBar() const {
    return 0;
}
// awaiting: Data
bool Data::isReadyReward() const {
    return true;
}
// awaiting: Data
std::string Data::GoldDes() const {
    return std::to_string(Gold());
}
// awaiting: Data
std::string Data::DiamondDes() const {
    return std::to_string(Diamond());
}
// awaiting: Data
std::string Data::TotalStarDes() const {
    return std::to_string(TotalStar());
}
// awaiting: Data
std::string Data::PowerDes() const {
    return std::to_string(Power());
}
// awaiting: Data
std::string Data::PowerTimeDes() const {
    return "full";
}
// awaiting: Data
std::string Data::LevelIndexDes() const {
    return "Level " + std::to_string(LevelIndex());
}
// awaiting: Data
std::string Data::LevelBoxDes() const {
    return std::to_string(LevelBoxValue1()) + "/" + std::to_string(LevelBoxValue2());
}
// awaiting: Data
std::string Data::StarChestBoxStarDes() const {
    return "0/0";
}
// awaiting: Data
int Data::GetGiftInfoById(int, const std::string&, int defaultValue) const {
    return defaultValue;
}
// awaiting: Data
void Data::ContinueGame() {
    gameState = GameState::game;
}
// awaiting: Data
bool Data::IsGuideMove(int gid) const {
    return gid == 1 || gid == 6 || gid == 7 || gid == 8 || gid == 9;
}

}  // namespace velmora
