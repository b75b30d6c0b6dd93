#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The piggy-bank dialog.
class PanelPiggyBank : public Panel<PanelPiggyBank> {
public:
    static PanelPiggyBank* Create();
    void SetInit();
};

}  // namespace velmora
