#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The tutorial overlay.
class PanelGuide : public Panel<PanelGuide> {
public:
    static inline Ref<PanelGuide> Ins;

    static PanelGuide* Create();
    // Opens tutorial step `step`.
    void SetInit(int step);
};

}  // namespace velmora
