#pragma once

#include "content/tables/Guide.h"
#include "core/component/my_behaviour.h"
#include "engine/scene/ref.h"

namespace velmora {

class Cell3D;

// The tutorial overlay: one step of the guide table at a time.
class PanelGuide : public MyBehaviour {
public:
    static inline Ref<PanelGuide> Ins;  // the live overlay, or none

    Ref<Cell3D> m_targetCell;           // the piece of a drag step
    const GuideInfo* m_info = nullptr;  // the current step's row

    static PanelGuide* Create();
    void SetInit(int _id);
};

}  // namespace velmora
