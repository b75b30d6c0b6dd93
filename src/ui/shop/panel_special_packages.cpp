/*
 * Shows the pack now on offer at an offer point, grants it on a press and closes. SetInit must
 * come first, as it picks the row that both the drawing and the buying depend on. A press passes
 * the throttle into Buy, which grants, reports the grant and closes; the close button only closes.
 * `m_hasPay` links the two ends: Buy or a grant event sets it, and at point 6 it is read at
 * destruction to settle whether the failed level goes on.
 */
#include "ui/shop/panel_special_packages.h"

#include <algorithm>
#include <string>

#include "common/widgets/widget_setters.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"
#include "ui/shop/closing.h"
#include "ui/shop/panel_shop.h"

namespace velmora {
namespace {

// The offer point shown at a failed level, and what the level's continue then costs.
constexpr int kFailPoint = 6;
constexpr int kContinueGold = 1000;

}  // namespace

void ItemElement::Describe(TypeBuilder<ItemElement>& type) {
    type.Field("_imgIcon", &ItemElement::_imgIcon).Field("_txtCount", &ItemElement::_txtCount);
}

void ItemElement::RefreshInfo(const MatInfo& info) {
    Commonfun::SetSprite(_imgIcon, info.m_Icon);
    // Id 4 is shown by its own description instead of a count; any other good with a count of 3
    // reads "x3".
    Commonfun::SetLabel(_txtCount, info.m_Id == 4 ? info.PowerDes() : "x" + std::to_string(info.count));
}

void PanelSpecialPackages::Describe(TypeBuilder<PanelSpecialPackages>& type) {
    type.Field("txtTitle", &PanelSpecialPackages::txtTitle)
        .Field("txtPop", &PanelSpecialPackages::txtPop)
        .Field("_listItem", &PanelSpecialPackages::_listItem)
        .Field("imgBg", &PanelSpecialPackages::imgBg)
        .Handler("BuyClick", &PanelSpecialPackages::BuyClick)
        .Handler("Btn_Close", &PanelSpecialPackages::Btn_Close);
}

PanelSpecialPackages* PanelSpecialPackages::Create(SceneObject* parent) {
    PanelSpecialPackages* made = Instantiate(parent);
    i = made;
    return made;
}

void PanelSpecialPackages::OnAwake() {
    Data::i()->IsSpePanelOn = true;
}

void PanelSpecialPackages::RegistEvent() {
    Panel::RegistEvent();
    DispathMethod::registerEvent(std::string(PanelShop::ShopPaySucc),
                                 {this, &PanelSpecialPackages::OnPaySucc});
}

void PanelSpecialPackages::RemoveEvent() {
    Panel::RemoveEvent();
    DispathMethod::removeEvent(std::string(PanelShop::ShopPaySucc));
}

void PanelSpecialPackages::Destroy() {
    Data::i()->IsSpePanelOn = false;
}

void PanelSpecialPackages::SetInit(int pid) {
    m_pointId = pid;
    // Set for this point alone, so closing a pack of another point does not touch the level.
    if (pid == kFailPoint) DestroyCallBack = {this, &PanelSpecialPackages::OnDestroyCb};
    m_hasPay = false;
    _updateTime = Object().GetComponent<ItemUpdataGiftTime>();
    if (ItemUpdataGiftTime* label = _updateTime.Get()) label->SetGiftId(pid);
    _giftInfo = SpecialPackInfo::GetInfoById(Data::i()->GetGiftInfoById(pid, "GIFT_REAL_ID", -1));
    // Without a row the template's look stays and Buy does nothing, but the panel can still be
    // closed.
    if (!_giftInfo) return;
    LogEventGold::Gift_Show(_giftInfo->m_logType);
    RefreshInfo();
}

void PanelSpecialPackages::RefreshInfo() {
    if (!_giftInfo) return;
    Commonfun::SetLabel(txtTitle, _giftInfo->m_Title);
    std::string text = _giftInfo->m_goodsTitle;
    // Puts each word on its own line: "Big Gold Pack" takes three.
    std::replace(text.begin(), text.end(), ' ', '\n');
    Commonfun::SetLabel(txtPop, text);
    Commonfun::SetSprite(imgBg, "resSpecialpackagesBg" + std::to_string(_giftInfo->m_showId));
    const std::vector<MatInfo*> goods = _giftInfo->AwakeList();
    // Walks the slots, not the goods: with 2 goods and 4 slots the last two slots are hidden, and
    // with 5 goods the fifth is not drawn.
    for (size_t index = 0; index < _listItem.size(); ++index) {
        ItemElement* view = _listItem[index].Get();
        if (!view) continue;
        const bool shown = index < goods.size();
        view->Object().SetActive(shown);
        if (shown) view->RefreshInfo(*goods[index]);
    }
}

void PanelSpecialPackages::BuyClick() {
    ClickSound();
    Throttled(&PanelSpecialPackages::Buy);
}

void PanelSpecialPackages::Buy() {
    if (IsClosing() || !_giftInfo) return;
    // Must come before CloseForGood, as the destruction callback reads it.
    m_hasPay = true;
    Fun::PayGiftSuccess(&Object(), _giftInfo, "");
    Data::i()->OnGiftPaySucc(m_pointId, _giftInfo->m_Id);
    DispathMethod::dispathEvent("EventGiftSucc", m_pointId);
    CloseForGood(*this);
}

void PanelSpecialPackages::Btn_Close() {
    ClickSound();
    if (!IsClosing()) CloseForGood(*this);
}

void PanelSpecialPackages::OnPaySucc(const std::any& /*obj*/) {
    m_hasPay = true;
}

void PanelSpecialPackages::OnDestroyCb() {
    Data& data = *Data::i();
    // The balance is read at destruction, so gold credited by the pack before then counts towards
    // the price. Exactly 1000 is enough and leaves 0; 999 leads to the fail dialog.
    if (m_hasPay && data.Gold() >= kContinueGold) {
        data.commonreason = reason::ResurgenceConsume;
        data.SetGold(data.Gold() - kContinueGold);
        LogEventGold::Level_Revive("Coin");
        data.ContinueGame();
        return;
    }
    data.ShowFail();
}

}  // namespace velmora
