#pragma once

#include "ui/panels/panel.h"

namespace velmora {

enum class ShopType { Main = 0, Game = 1 };

// The shop: a main page, or a window over a dialog.
class PanelShop : public Panel<PanelShop> {
public:
    static PanelShop* Create(SceneObject* parent);
    void SetInit(ShopType type);
};

}  // namespace velmora
