#pragma once

#include "ui/panels/panel.h"

namespace velmora {

// The pieces of a newly unlocked skin.
class PanelCubeUnlock : public Panel<PanelCubeUnlock> {
public:
    static PanelCubeUnlock* Create(SceneObject* parent);
    void SetInit(int skin);
};

}  // namespace velmora
