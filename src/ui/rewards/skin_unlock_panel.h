#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// A turning 3D preview of one piece kind inside the panel's canvas: the kind's model, in its preview
// material, fitted to the roller and turning once every 3 s about the screen's vertical axis.
class UIRoller : public Component {
public:
    Ref<MeshPreview> m_renderer;
    bool m_rotation = true;  // turn the preview

    static void Describe(TypeBuilder<UIRoller>& type);
    // Shows itself with the model of kind `id` in the preview material "Mat18_<id>".
    void InitById(int id);
    void OnUpdate() override;
    // The model shown, centred on its middle; none before `InitById` or for an unknown kind.
    const std::shared_ptr<const MeshAsset>& Model() const { return m_model; }
    // Degrees turned so far, in [0, 360).
    float Turned() const { return m_turned; }

private:
    std::shared_ptr<const MeshAsset> m_model;
    std::shared_ptr<const TextureAsset> m_texture;
    float m_turned = 0;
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
