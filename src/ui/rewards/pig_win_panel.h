#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The piggy bank filling with a win's gold; hands over to the win dialog when done.
class PanelPigWin : public Panel<PanelPigWin> {
public:
    static PanelPigWin* Create();
    void SetInit();
};

}  // namespace velmora
