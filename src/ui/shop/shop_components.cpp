#include "ui/shop/shop_components.h"

#include "engine/scene/fields.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/pig_win_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/rewards/skin_unlock_panel.h"
#include "ui/shop/panel_life.h"
#include "ui/shop/panel_purchase_items.h"
#include "ui/shop/panel_shop.h"
#include "ui/shop/panel_special_packages.h"
#include "ui/shop/shop_cells.h"

namespace velmora {

void RegisterShopComponents() {
    RegisterComponent<PanelShop>("PanelShop");
    RegisterComponent<ItemShopcoins>("ItemShopcoins");
    RegisterComponent<ItemShopnormalGift>("ItemShopnormalGift");
    RegisterComponent<ItemShoplimitedGift>("ItemShoplimitedGift");
    RegisterComponent<PanelPurchaseItems>("PanelPurchaseItems");
    RegisterComponent<Panellife>("Panellife");
    RegisterComponent<ItemElement>("ItemElement");
    RegisterComponent<PanelSpecialPackages>("PanelSpecialPackages");
    RegisterComponent<ItemMat>("ItemMat");
    RegisterComponent<PanelBaoxiang>("PanelBaoxiang");
    RegisterComponent<PanelPigWin>("PanelPigWin");
    RegisterComponent<PanelPiggyBank>("PanelPiggyBank");
    RegisterComponent<UIRoller>("UIRoller");
    RegisterComponent<PanelCubeUnlock>("PanelCubeUnlock");
}

}  // namespace velmora
