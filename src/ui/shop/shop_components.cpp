/*
 * Makes the shop's panels and cells known to the component registry, pairing each class with a
 * string of the same spelling.
 */
#include "ui/shop/shop_components.h"

#include "engine/scene/fields.h"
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
    // The small l is part of the class name, so the string has it too.
    RegisterComponent<Panellife>("Panellife");
    RegisterComponent<ItemElement>("ItemElement");
    RegisterComponent<PanelSpecialPackages>("PanelSpecialPackages");
}

}  // namespace velmora
