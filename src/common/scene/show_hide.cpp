/*
 * Switches objects on or off and destroys them through `Ref` handles. Each handle is resolved with
 * `Get` just before use, so an entry whose object is gone is passed over. The list and delayed
 * forms both end in the span form of `SetActive`.
 */
#include "common/scene/show_hide.h"

#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/scene/world.h"

namespace velmora {

void Commonfun::SetActive(bool isActive, std::span<const Ref<SceneObject>> go) {
    for (const Ref<SceneObject>& object : go) {
        if (SceneObject* live = object.Get()) live->SetActive(isActive);
    }
}

void Commonfun::SetActive3(bool isActive, const std::vector<Ref<SceneObject>>& list) {
    SetActive(isActive, std::span<const Ref<SceneObject>>(list));
}

void Commonfun::SetActiveDelay(float delay, bool isActive, std::vector<Ref<SceneObject>> go) {
    // The closure owns the list, since it can run long after this call has returned.
    DelayFunction::Static_RunFunctionForSeconds(
        [isActive, go = std::move(go)] { SetActive(isActive, std::span<const Ref<SceneObject>>(go)); },
        LayerControl::newSceneObject, delay);
}

void Commonfun::Destroy(const Ref<SceneObject>& obj) {
    if (SceneObject* live = obj.Get()) live->GetWorld().Destroy(*live);
}

void Commonfun::DestroyList(std::vector<Ref<SceneObject>>& list) {
    for (const Ref<SceneObject>& object : list) Destroy(object);
    list.clear();
}

void Commonfun::DestroyChild(const Ref<SceneObject>& obj) {
    SceneObject* live = obj.Get();
    if (!live) return;
    // The loop walks a list of its own, so changes to the hierarchy during destruction cannot
    // disturb it.
    const std::vector<SceneObject*> children = live->Children();
    for (SceneObject* child : children) live->GetWorld().Destroy(*child);
}

}  // namespace velmora
