#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "platform/ads/advertising.h"
#include "ui/panels/panel.h"
#include "ui/shop/shop_types.h"

namespace velmora {

class ItemShopcoins;

// Tops up a stocked prop whose stock ran out in a level: three for gold, one for a video, 100 gold for
// a video, or a pack of the shop table. The level's timer and combo wait while it is open.
class PanelPurchaseItems : public Panel<PanelPurchaseItems> {
public:
    Ref<Image> m_Icon;
    Ref<Label> m_AdCount;  // gold videos left
    Ref<Label> _txtGold;   // the prop's gold cost
    std::vector<Ref<ItemShopcoins>> _listShop;
    // Shop rows of the hint, magnet and freeze forms; at most as many as `_listShop` has cells.
    std::vector<int> _listItemShopId1;
    std::vector<int> _listItemShopId2;
    std::vector<int> _listItemShopId3;
    BuyType m_type = BuyType::Tips;

    static void Describe(TypeBuilder<PanelPurchaseItems>& type);
    static PanelPurchaseItems* Create();
    void SetInit(BuyType type);
    void InitItem(const std::vector<int>& ids);

    void Btn_Gold();  // throttled `CoolingGold`
    void Btn_Ads();
    void Btn_AdsGold();
    void Btn_Close();
    void CoolingGold();
    void AdCallBack(AdResult result);
    void AdCallBack2(AdResult result);
    // The close callback: an empty-handed close calls offer point 5 (magnet) or 4.
    void DestoryCb();

    void OnAwake() override;
    void Destroy() override;

private:
    int GoldCost() const;
    void AddStock(int amount);
    // Grants at most once: the panel closes right after.
    bool Granting();
};

}  // namespace velmora
