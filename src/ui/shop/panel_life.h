#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The energy top-up dialog.
class Panellife : public Panel<Panellife> {
public:
    static Panellife* Create();
    void SetInit();
};

}  // namespace velmora
