#pragma once

#include "engine/scene/delegate.h"
#include "ui/panels/panel.h"

namespace velmora {

// The win dialog.
class PanelWin : public Panel<PanelWin> {
public:
    static inline Ref<PanelWin> i;

    Ref<SceneObject> hide;  // hidden while a level chest opens over the dialog

    static PanelWin* Create();
    // The opening when no level chest completes.
    void SetInitBar();
    // The opening when this win completes a level chest; `fun` opens the chest.
    void SetInitBar2(Delegate<void()> fun);
};

}  // namespace velmora
