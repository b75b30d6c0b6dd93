#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// A spinning preview of one piece kind: the picture of its model that the preview material carries.
class UIRoller : public Component {
public:
    Ref<Image> m_renderer;
    bool m_rotation = true;  // spin the preview

    static void Describe(TypeBuilder<UIRoller>& type);
    // Shows itself with the preview material of kind `id`.
    void InitById(int id);
    void OnFirstFrame() override;
};

// Shows the piece kinds of a newly unlocked skin, then hands over to the win dialog.
class PanelCubeUnlock : public Panel<PanelCubeUnlock> {
public:
    static inline Ref<PanelCubeUnlock> i;

    std::vector<Ref<UIRoller>> _listRoll;

    static void Describe(TypeBuilder<PanelCubeUnlock>& type);
    static PanelCubeUnlock* Create(SceneObject* parent);
    // Destroys the object of `i` when it is live.
    static void DestroyInstance() { DestroyLive(i); }
    // Hides the level's controls and shows one roller for each kind of the skin row.
    void SetInit(int skin);
    void Btn_Close();
};

}  // namespace velmora
