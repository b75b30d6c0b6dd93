#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The pause dialog of a running level.
class PanelPause : public Panel<PanelPause> {
public:
    static PanelPause* Create();
    void SetInit();
};

}  // namespace velmora
