/*
 * Publishes the parents of the interface through static slots, lays pages out in a row and ties
 * one object's state to another's. Code that fills a slot needs no reference to the root, only
 * that the root's `OnCreated` has run.
 */
#include "core/layers/layer_control.h"

#include "common/scene/hierarchy.h"
#include "core/screen/canvas_width.h"
#include "engine/scene/world.h"

namespace velmora {

void LayerControl::Describe(TypeBuilder<LayerControl>& type) {
    type.Field("m_Zero", &LayerControl::m_Zero)
        .Field("m_LayerWindowUI", &LayerControl::m_LayerWindowUI)
        .Field("m_LayerGameUI", &LayerControl::m_LayerGameUI)
        .Field("m_Tips", &LayerControl::m_Tips)
        .Field("m_Loading", &LayerControl::m_Loading)
        .Field("m_Overlay", &LayerControl::m_Overlay)
        .Field("m_3DSpace", &LayerControl::m_3DSpace)
        .Field("m_UI3D", &LayerControl::m_UI3D)
        .Field("m_bg", &LayerControl::m_bg);
}

void LayerControl::OnCreated() {
    // The slots are shared by the whole program, so a root created later replaces what an earlier
    // one published.
    Zero = m_Zero;
    LayerWindowUI = m_LayerWindowUI;
    LayerGameUI = m_LayerGameUI;
    Tips = m_Tips;
    Loading = m_Loading;
    Overlay = m_Overlay;
    Space3D = m_3DSpace;
    newSceneObject = &Object();
    UI3D = m_UI3D;
}

void MyLayer::OnFirstFrame() {
    const std::vector<SceneObject*> pages = Commonfun::GetChildFormList1(Object());
    for (size_t i = 0; i < pages.size(); ++i) {
        // With a width of 1000, three pages land at x = 0, 1000 and 2000. This runs once: children
        // added later are not placed by it.
        pages[i]->GetTransform().SetLocalPosition({*CanvasWidth::width * static_cast<float>(i), 0, 0});
    }
}

void ChangeLayerState::OnEnabled() {
    if (SceneObject* follow = m_follow.Get()) follow->SetActive(true);
}

void ChangeLayerState::OnDisabled() {
    if (SceneObject* follow = m_follow.Get()) follow->SetActive(false);
}

void ChangeLayerState::OnDestroyed() {
    // The followed object may be gone already, in which case there is nothing to destroy.
    if (SceneObject* follow = m_follow.Get()) follow->GetWorld().Destroy(*follow);
}

}  // namespace velmora
