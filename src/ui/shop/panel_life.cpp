/*
 * Sells energy for gold, for a rewarded video or through shop cells, and closes after a gold or
 * video grant. `SetInit` must follow `Create`: it fills the cells and hooks up the close callback.
 * `Data::LayerHasAward` links the two ends of the panel's life: the grants raise it and
 * `DestroyCb` reads it to decide on an offer.
 */
#include "ui/shop/panel_life.h"

#include <string>

#include "content/tables/ShopInfo.h"
#include "core/layers/layer_control.h"
#include "core/log/my_debug.h"
#include "gameplay/level/data.h"
#include "platform/analytics/game_events.h"
#include "ui/shop/closing.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/shop_cells.h"
#include "ui/toasts/toask.h"

namespace velmora {
namespace {

// Five energy for this much gold.
constexpr int kEnergyPrice = 600;

}  // namespace

void Panellife::Describe(TypeBuilder<Panellife>& type) {
    type.Field("_listShop", &Panellife::_listShop)
        .Field("_listItemShopId", &Panellife::_listItemShopId)
        .Handler("Btn_Gold", &Panellife::Btn_Gold)
        .Handler("Btn_Ad", &Panellife::Btn_Ad)
        .Handler("Btn_Close", &Panellife::Btn_Close);
}

Panellife* Panellife::Create() {
    return Instantiate(LayerControl::LayerWindowUI);
}

void Panellife::SetInit() {
    // The flag lives in the shared `Data`, so a value left by an earlier panel has to be cleared
    // before this one can rely on it.
    Data::i()->LayerHasAward = false;
    DestroyCallBack = {this, &Panellife::DestroyCb};
    InitItems();
    LogEventGold::BuyDirect_Show("LifeBuyDirect");
}

void Panellife::InitItems() {
    // Cells and shop ids pair up by index. A pair lacking its cell or its row is logged and
    // skipped, and the rest are still filled.
    for (size_t index = 0; index < _listItemShopId.size(); ++index) {
        ItemShopcoins* cell = index < _listShop.size() ? _listShop[index].Get() : nullptr;
        ShopInfoInfo* row = ShopInfoInfo::GetInfoById(_listItemShopId[index]);
        if (!cell || !row) {
            MyDebug::LogWarning("体力购买格子或商品缺失: " + std::to_string(_listItemShopId[index]));
            continue;
        }
        cell->SetInit(row);
        cell->SetIsInshop(false);
    }
}

bool Panellife::Granting() {
    // Closing begins before the object is gone, so a second tap or a late video result can still
    // arrive; this turns it away.
    return !IsClosing();
}

void Panellife::Btn_Gold() {
    Throttled(&Panellife::CoolingGold);
}

void Panellife::CoolingGold() {
    ClickSound();
    if (!Granting()) return;
    Data& data = *Data::i();
    // Exactly 600 gold is enough. With less, the shop opens and this panel stays, with nothing
    // charged.
    if (data.Gold() < kEnergyPrice) {
        LogEventGold::Shoping_Open("Life");
        if (PanelShop* shop = PanelShop::Create(LayerControl::LayerWindowUI.Get()))
            shop->SetInit(ShopType::Game);
        return;
    }
    // `commonreason` is shared, so it is set anew before each change: the gold is written under
    // `lifeConsume`, the energy under `GoldBuy`. A player with 650 gold and 2 energy ends with 50
    // and 7.
    data.commonreason = reason::lifeConsume;
    data.SetGold(data.Gold() - kEnergyPrice);
    data.commonreason = reason::GoldBuy;
    data.SetPower(data.Power() + 5);
    data.LayerHasAward = true;
    CloseForGood(*this);
}

void Panellife::Btn_Ad() {
    ClickSound();
    if (!Granting()) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    Global::ShowRewardedVideo({this, &Panellife::AdCallBack}, adReason::AdEnergy);
}

void Panellife::AdCallBack(AdResult result) {
    // The panel was open when the video was requested but may have begun closing since, so
    // `Granting` is asked again.
    if (result != AdResult::Succ || !Granting()) return;
    Toask::Show(7);
    Data& data = *Data::i();
    data.commonreason = reason::AdAward;
    data.SetPower(data.Power() + 1);
    data.LayerHasAward = true;
    CloseForGood(*this);
}

void Panellife::Btn_Close() {
    ClickSound();
    if (!IsClosing()) CloseForGood(*this);
}

void Panellife::DestroyCb() {
    if (!Data::i()->LayerHasAward) Data::i()->PopGiftLayer(3);
}

}  // namespace velmora
