// Stand-ins for operations of other areas that the shop and reward panels call, until their real
// definitions arrive.

#include "content/save/local_data.h"
#include "content/settings/settings_assets.h"
#include "content/tables/ShopInfo.h"
#include "content/tables/SpecialPack.h"
#include "content/tables/Toasks.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "ui/labels/value_labels.h"
#include "ui/toasts/toask.h"

namespace velmora {

// awaiting: Data economy
int Data::Gold() const {
    return LocalData::Gold();
}
// awaiting: Data economy
void Data::SetGold(int v) {
    LocalData::SetGold(v);
}
// awaiting: Data economy
int Data::Power() const {
    return LocalData::power();
}
// awaiting: Data economy
void Data::SetPower(int v) {
    LocalData::Setpower(v);
}
// awaiting: Data economy
int Data::Prop1() const {
    return LocalData::Prop1();
}
// awaiting: Data economy
void Data::SetProp1(int v) {
    LocalData::SetProp1(v);
}
// awaiting: Data economy
int Data::Prop2() const {
    return LocalData::Prop2();
}
// awaiting: Data economy
void Data::SetProp2(int v) {
    LocalData::SetProp2(v);
}
// awaiting: Data economy
int Data::Prop3() const {
    return LocalData::Prop3();
}
// awaiting: Data economy
void Data::SetProp3(int v) {
    LocalData::SetProp3(v);
}
// awaiting: Data economy
int Data::Pig_Gold() const {
    return LocalData::PigGold();
}
// awaiting: Data economy
void Data::SetPig_Gold(int v) {
    LocalData::SetPigGold(v);
}
// awaiting: Data economy
bool Data::isPiggyCanBuy() const {
    return Pig_Gold() >= ConfigOther::i()->m_pigPer1;
}
// awaiting: Data economy
bool Data::isPiggyShowFull() const {
    return m_showPigGold >= ConfigOther::i()->m_pigPer2;
}
// awaiting: Data economy
bool Data::isReadyReward() const {
    const AdmobManager* ads = AdmobManager::Instance.Get();
    return ads && ads->IsVedioReady();
}
// awaiting: Data economy
void Data::Award(const std::vector<MatInfo>& list, bool isDouble, reason _reason) {
    commonreason = _reason;
    for (const MatInfo& good : list) {
        const int amount = isDouble ? good.count * 2 : good.count;
        switch (good.m_Id) {
            case 1:
                SetGold(Gold() + amount);
                break;
            case 2:
                SetProp1(Prop1() + amount);
                break;
            case 3:
                SetProp2(Prop2() + amount);
                break;
            case 4:
                LocalData::SetInfinitePower(LocalData::InfinitePower() + amount);
                break;
            case 6:
                SetProp3(Prop3() + amount);
                break;
            default:
                break;
        }
    }
}
// awaiting: Data offer rotation
void Data::PopGiftLayer(int pid) {
    (void)CheckGiftPointIOpen(pid);
}
// awaiting: Data offer rotation
bool Data::CheckGiftPointIOpen(int /*pid*/) const {
    return false;
}
// awaiting: Data offer rotation
void Data::OnGiftPaySucc(int /*pid*/, int /*realId*/) {}
// awaiting: Data offer rotation
int Data::GetGiftInfoById(int id, const std::string& key, int defaultValue) const {
    return LocalData::GetInt("GTX_GIFT_" + std::to_string(id) + "_" + key, defaultValue);
}
// awaiting: Data level outcome
void Data::ShowWin(float /*_delay*/) {
    DispathMethod::dispathEvent("AwaitingShowWin");
}
// awaiting: Data level outcome
void Data::ShowFail() {
    DispathMethod::dispathEvent("AwaitingShowFail");
}
// awaiting: Data level outcome
void Data::ContinueGame() {
    DispathMethod::dispathEvent("AwaitingContinueGame");
}
// awaiting: Data level flow
void Data::OnApplicationFocus(bool /*focused*/) {}
// awaiting: Data level flow
void Data::Describe(TypeBuilder<Data>& /*type*/) {}

// awaiting: Fun economy grants
void Fun::PaySucceed(SceneObject* cell, ShopInfoInfo* info, const std::string& /*id*/,
                     const std::string& /*location*/) {
    Toask::Show(4);
    DispathMethod::dispathEvent("ShopPaySucc");
    info->Setpurchased(info->purchased() + 1);
    if (info->BuyHide() && cell) World::Current().Destroy(*cell);
    std::vector<MatInfo> goods;
    for (const MatInfo* good : info->AwakeList()) goods.push_back(*good);
    Data::i()->Award(goods, false, reason::Stores);
}
// awaiting: Fun economy grants
void Fun::PayGiftSuccess(SceneObject* /*panel*/, SpecialPackInfo* info, const std::string& /*id*/) {
    Toask::Show(4);
    DispathMethod::dispathEvent("ShopPaySucc");
    std::vector<MatInfo> goods;
    for (const MatInfo* good : info->AwakeList()) goods.push_back(*good);
    Data::i()->Award(goods, false, reason::Gift);
}

// awaiting: Toask
void Toask::Show(int id) {
    const ToasksInfo* row = ToasksInfo::GetInfoById(id);
    SceneObject* overlay = LayerControl::Overlay.Get();
    if (!row || !overlay) return;
    SceneObject& toast = World::Current().CreateObject("Toask", overlay);
    toast.AddComponent<RectLayout>();
    toast.AddComponent<Label>().text = row->m_Tips;
    World::Current().Destroy(toast, 2);
}

// awaiting: ItemUpdataGiftTime
void ItemUpdataGiftTime::SetGiftId(int /*id*/) {}

}  // namespace velmora
