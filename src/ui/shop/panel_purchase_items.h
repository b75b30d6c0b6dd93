#pragma once

#include <cstdint>

#include "ui/panels/panel.h"

namespace velmora {

// Which stocked prop the top-up dialog sells.
enum class BuyType : int32_t { Tips = 0, Back = 1, Prop3 = 2 };

// Tops up one stocked prop.
class PanelPurchaseItems : public Panel<PanelPurchaseItems> {
public:
    BuyType m_type = BuyType::Tips;

    static PanelPurchaseItems* Create();
    void SetInit(BuyType type);
};

}  // namespace velmora
