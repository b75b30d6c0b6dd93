#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The buy-props dialog.
class PanelPurchaseItems : public Panel<PanelPurchaseItems> {};

}  // namespace velmora
