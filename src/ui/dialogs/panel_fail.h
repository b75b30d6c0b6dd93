#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The fail dialog; it sets the level state to `fail`.
class PanelFail : public Panel<PanelFail> {
public:
    static PanelFail* Create();
    void SetInit();
};

}  // namespace velmora
