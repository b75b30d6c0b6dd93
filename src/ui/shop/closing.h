#pragma once

#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"
#include "ui/panels/panel.h"

namespace velmora {

// Closes `panel` so that nothing inside it answers a press while it fades, the shop cells placed in
// it included: a panel that granted or charged must not do so again on a second tap.
template <class T>
void CloseForGood(Panel<T>& panel) {
    if (auto* group = panel.Object().template GetComponent<CanvasGroup>()) group->interactable = false;
    panel.Close();
}

// Whether a press on `component` may still take effect: its panel is not closing.
inline bool StillOpen(const Component& component) {
    return GroupsAllowInteraction(component.Object());
}

// Destroys the object of a panel's static slot when it is live; nothing otherwise.
template <class T>
void DestroyLive(const Ref<T>& slot) {
    if (T* live = slot.Get()) World::Current().Destroy(live->Object());
}

}  // namespace velmora
