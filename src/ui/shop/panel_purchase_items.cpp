/*
 * Sells one kind of prop during a level, for gold, for a video or through shop cells, and can also
 * give gold for a video. `SetInit` must follow `Create`; it stores the prop kind in `m_type`,
 * which then steers the price, the stock that grows and the offer made on closing. Each button
 * checks that the panel is still open, and each video callback checks again before it grants and
 * closes. The pause begun in `OnAwake` ends in `Destroy`, and the banner hidden in `SetInit`
 * returns in `DestoryCb`.
 */
#include "ui/shop/panel_purchase_items.h"

#include <string>

#include "common/widgets/widget_setters.h"
#include "content/save/local_data.h"
#include "content/settings/settings_assets.h"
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

void PanelPurchaseItems::Describe(TypeBuilder<PanelPurchaseItems>& type) {
    type.Field("m_Icon", &PanelPurchaseItems::m_Icon)
        .Field("m_AdCount", &PanelPurchaseItems::m_AdCount)
        .Field("_txtGold", &PanelPurchaseItems::_txtGold)
        .Field("_listShop", &PanelPurchaseItems::_listShop)
        .Field("_listItemShopId1", &PanelPurchaseItems::_listItemShopId1)
        .Field("_listItemShopId2", &PanelPurchaseItems::_listItemShopId2)
        .Field("_listItemShopId3", &PanelPurchaseItems::_listItemShopId3)
        .Handler("Btn_Gold", &PanelPurchaseItems::Btn_Gold)
        .Handler("Btn_Ads", &PanelPurchaseItems::Btn_Ads)
        .Handler("Btn_AdsGold", &PanelPurchaseItems::Btn_AdsGold)
        .Handler("Btn_Close", &PanelPurchaseItems::Btn_Close);
}

PanelPurchaseItems* PanelPurchaseItems::Create() {
    return Instantiate(LayerControl::LayerWindowUI);
}

void PanelPurchaseItems::OnAwake() {
    // The flag and the event go together, and `Destroy` reverses both. A change to one side needs
    // its match on the other, or the level stays paused after the panel is gone.
    Data::i()->IsPausePanelOn = true;
    DispathMethod::dispathEvent("ItemComboEventPause");
}

void PanelPurchaseItems::Destroy() {
    Data::i()->IsPausePanelOn = false;
    DispathMethod::dispathEvent("ItemComboEventResume");
}

void PanelPurchaseItems::SetInit(BuyType type) {
    // Cleared first because the flag is shared through `Data`; `CoolingGold` and `AdCallBack`
    // raise it, and `DestoryCb` reads it.
    Data::i()->LayerHasAward = false;
    DestroyCallBack = {this, &PanelPurchaseItems::DestoryCb};
    Commonfun::SetLabel(m_AdCount, LocalData::GoldAds());
    // Has to be stored before the next line, since `GoldCost` picks the price by `m_type` and
    // would otherwise show that of the default, `Tips`.
    m_type = type;
    Commonfun::SetLabel(_txtGold, GoldCost());
    switch (type) {
        case BuyType::Tips:
            Commonfun::SetSprite(m_Icon, "item_gamemain_1");
            InitItem(_listItemShopId1);
            break;
        case BuyType::Back:
            Commonfun::SetSprite(m_Icon, "item_gamemain_2");
            InitItem(_listItemShopId2);
            break;
        case BuyType::Prop3:
            Commonfun::SetSprite(m_Icon, "item_gamemain_3");
            InitItem(_listItemShopId3);
            break;
    }
    LogEventGold::BuyDirect_Show("ItemBuyDirect");
    if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
}

void PanelPurchaseItems::InitItem(const std::vector<int>& ids) {
    for (size_t index = 0; index < ids.size(); ++index) {
        // The three id lists share one set of cells, matched by index. An id beyond the last cell,
        // or without a shop row, is logged and skipped without stopping the others.
        ItemShopcoins* cell = index < _listShop.size() ? _listShop[index].Get() : nullptr;
        ShopInfoInfo* row = ShopInfoInfo::GetInfoById(ids[index]);
        if (!cell || !row) {
            MyDebug::LogWarning("道具购买格子或商品缺失: " + std::to_string(ids[index]));
            continue;
        }
        cell->SetInit(row);
        cell->SetIsInshop(false);
    }
}

int PanelPurchaseItems::GoldCost() const {
    const ConfigOther* config = ConfigOther::i();
    // Without a config the price is 0, which is also what the label then shows.
    if (!config) return 0;
    switch (m_type) {
        case BuyType::Tips:
            return config->m_prop1Gold;
        case BuyType::Back:
            return config->m_prop2Gold;
        case BuyType::Prop3:
            return config->m_prop3Gold;
    }
    return 0;
}

void PanelPurchaseItems::AddStock(int amount) {
    Data& data = *Data::i();
    // The same `m_type` that set the price picks the stock, so what is paid for and what is given
    // can't drift apart. Gold adds 3, a video 1.
    switch (m_type) {
        case BuyType::Tips:
            data.SetProp1(data.Prop1() + amount);
            break;
        case BuyType::Back:
            data.SetProp2(data.Prop2() + amount);
            break;
        case BuyType::Prop3:
            data.SetProp3(data.Prop3() + amount);
            break;
    }
}

bool PanelPurchaseItems::Granting() {
    return !IsClosing();
}

void PanelPurchaseItems::Btn_Gold() {
    // The throttle takes in quick repeated presses; `Granting` inside `CoolingGold` covers those
    // that come once the panel is closing.
    Throttled(&PanelPurchaseItems::CoolingGold);
}

void PanelPurchaseItems::CoolingGold() {
    ClickSound();
    if (!Granting()) return;
    Data& data = *Data::i();
    const int cost = GoldCost();
    if (data.Gold() < cost) {
        // Indexed by the enum's value, so `BuyType` must keep `Tips`, `Back` and `Prop3` at 0, 1
        // and 2; another value would log the wrong name or read past the array.
        static constexpr const char* kProps[] = {"Prop1", "Prop2", "Prop3"};
        LogEventGold::Shoping_Open(kProps[static_cast<int>(m_type)]);
        if (PanelShop* shop = PanelShop::Create(LayerControl::LayerWindowUI.Get()))
            shop->SetInit(ShopType::Game);
        return;
    }
    // Each write has its own reason in the shared `commonreason`, so the order of these lines
    // matters. With 1000 gold, a cost of 300 and 1 prop in stock, the player ends with 700 gold
    // and 4 props.
    data.commonreason = reason::PropConsume;
    data.SetGold(data.Gold() - cost);
    data.commonreason = reason::GoldBuy;
    AddStock(3);
    data.LayerHasAward = true;
    CloseForGood(*this);
}

void PanelPurchaseItems::Btn_Ads() {
    ClickSound();
    if (!Granting()) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    Global::ShowRewardedVideo({this, &PanelPurchaseItems::AdCallBack}, adReason::AdItem);
}

void PanelPurchaseItems::AdCallBack(AdResult result) {
    // The result comes long after the press, so the panel may be closing by now; a video that was
    // not completed grants nothing.
    if (result != AdResult::Succ || !Granting()) return;
    Toask::Show(7);
    Data& data = *Data::i();
    data.LayerHasAward = true;
    data.commonreason = reason::AdAward;
    AddStock(1);
    CloseForGood(*this);
}

void PanelPurchaseItems::Btn_AdsGold() {
    ClickSound();
    // The daily or total allowance is kept in `LocalData`, and at 0 the press does nothing beyond
    // its sound.
    if (LocalData::GoldAds() <= 0 || !Granting()) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    Global::ShowRewardedVideo({this, &PanelPurchaseItems::AdCallBack2}, adReason::AdGold);
}

void PanelPurchaseItems::AdCallBack2(AdResult result) {
    if (result != AdResult::Succ || !Granting()) return;
    Data& data = *Data::i();
    data.commonreason = reason::AdAward;
    data.SetGold(data.Gold() + 100);
    Toask::Show(7);
    // The count drops only after a successful video, so a failed or abandoned one costs nothing: 3
    // left becomes 2. `m_AdCount` is not refreshed, as the panel closes at once.
    LocalData::SetGoldAds(LocalData::GoldAds() - 1);
    CloseForGood(*this);
}

void PanelPurchaseItems::Btn_Close() {
    ClickSound();
    if (!IsClosing()) CloseForGood(*this);
}

void PanelPurchaseItems::DestoryCb() {
    if (!Data::i()->LayerHasAward) Data::i()->PopGiftLayer(m_type == BuyType::Back ? 5 : 4);
    // Runs whether or not something was granted, to undo the `HideBanner` of `SetInit`.
    Fun::ShowBanner();
}

}  // namespace velmora
