/*
 * Builds the shop's list from the shop table, one cell for each row on sale, either as a window
 * over a level (`ShopType::Game`) or embedded without a close button. `SetInit` must follow
 * `Create`. While the panel is registered, a payment event sets `m_hasPay`, and `Btn_Close` reads
 * that to decide whether to call an offer.
 */
#include "ui/shop/panel_shop.h"

#include <string>

#include "content/tables/ShopInfo.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "ui/shop/closing.h"
#include "ui/shop/shop_cells.h"

namespace velmora {

void PanelShop::Describe(TypeBuilder<PanelShop>& type) {
    type.Field("m_parent", &PanelShop::m_parent)
        .Field("m_SVSize", &PanelShop::m_SVSize)
        .Field("m_title", &PanelShop::m_title)
        .Field("m_Close", &PanelShop::m_Close)
        .Handler("Btn_Close", &PanelShop::Btn_Close);
}

PanelShop* PanelShop::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void PanelShop::RegistEvent() {
    Panel::RegistEvent();
    // `RemoveEvent` must use the same key, or the handler would outlive the panel.
    DispathMethod::registerEvent(std::string(ShopPaySucc), {this, &PanelShop::OnPaySucc});
}

void PanelShop::RemoveEvent() {
    Panel::RemoveEvent();
    DispathMethod::removeEvent(std::string(ShopPaySucc));
}

void PanelShop::SetInit(ShopType type) {
    m_hasPay = false;
    const bool window = type == ShopType::Game;
    if (window) {
        if (RectLayout* view = m_SVSize.Get()) view->sizeDelta = {1080, -300};
        // Added to the present position, not set, so `SetInit` is meant to run once per panel: a
        // second call would raise the title by 400 in all and append the cells again.
        if (RectLayout* title = m_title.Get()) title->anchoredPosition.y += 200;
        if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
    }
    if (SceneObject* close = m_Close.Get()) close->SetActive(window);

    SceneObject* parent = m_parent.Get();
    for (ShopInfoInfo* row : ShopInfoInfo::GetAllInfo(1)) {
        if (!row->inStrore || row->BuyHide()) continue;
        // The time limit is tested before the gift kind, so a limited row outside its showing is
        // dropped and never falls through to another cell type.
        if (row->isTimeLimit()) {
            if (!row->isShowItem()) continue;
            if (auto* cell = ItemShoplimitedGift::Create(parent)) cell->SetInit(row);
        } else if (row->isNormalGift()) {
            if (auto* cell = ItemShopnormalGift::Create(parent)) cell->SetInit(row);
        } else if (auto* cell = ItemShopcoins::Create(parent)) {
            cell->SetInit(row);
        }
    }
}

void PanelShop::Btn_Close() {
    ClickSound();
    // A second tap during the fade ends here, so the banner and the offer are called for once.
    if (IsClosing()) return;
    CloseForGood(*this);
    Fun::ShowBanner();
    if (!m_hasPay) Data::i()->PopGiftLayer(3);
}

void PanelShop::OnPaySucc(const std::any& /*obj*/) {
    m_hasPay = true;
}

}  // namespace velmora
