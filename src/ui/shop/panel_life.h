#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "platform/ads/advertising.h"
#include "ui/panels/panel.h"

namespace velmora {

class ItemShopcoins;

// Tops up energy when a level cannot start for lack of it: 5 for 600 gold, 1 for a video, or a pack
// of the shop table.
class Panellife : public Panel<Panellife> {
public:
    std::vector<Ref<ItemShopcoins>> _listShop;
    std::vector<int> _listItemShopId;  // at most as many as `_listShop` has cells

    static void Describe(TypeBuilder<Panellife>& type);
    static Panellife* Create();
    void SetInit();
    void InitItems();

    void Btn_Gold();  // throttled `CoolingGold`
    void CoolingGold();
    void Btn_Ad();
    void AdCallBack(AdResult result);
    void Btn_Close();
    // The close callback: an empty-handed close calls offer point 3.
    void DestroyCb();

private:
    bool Granting();
};

}  // namespace velmora
