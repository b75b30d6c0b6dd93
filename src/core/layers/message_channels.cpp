/*
 * Lets scene objects react to named channels: showing or hiding others, destroying themselves, or
 * moving to another sorting order. An enum value picks the channel, `EventName` turns it into the
 * message name, and the static senders pass that name to `DispathMethod`. The components register
 * for the same name in `RegistEvent` and leave in `RemoveEvent`; one whose channel is at its unset
 * value does neither.
 */
#include "core/layers/message_channels.h"

#include "core/events/message_dispatcher.h"
#include "engine/scene/world.h"

namespace velmora {

// Sender and listeners both take the name from here, so the two sides cannot drift apart when a
// name is changed.
std::string EventName(HideEvent channel) {
    return channel == HideEvent::Control ? "Control" : "";
}

std::string EventName(DestoryEvent channel) {
    switch (channel) {
        case DestoryEvent::RestartDestroy:
            return "重启销毁";
        case DestoryEvent::EntryGame:
            return "EntryGame";
        case DestoryEvent::EntryMain:
            return "EntryMain";
        case DestoryEvent::GuideFinger:
            return "GuideFinger";
        case DestoryEvent::none:
            break;
    }
    return "";
}

std::string EventName(LayerEvent channel) {
    return channel == LayerEvent::InGuide ? "引导中" : "";
}

// --- HideObjectManager ---

void HideObjectManager::Describe(TypeBuilder<HideObjectManager>& type) {
    type.Field("m_Event", &HideObjectManager::m_Event)
        .Field("m_List", &HideObjectManager::m_List)
        .Field("m_ListInversion", &HideObjectManager::m_ListInversion);
}

// Despite its name, `isHide` = true shows the objects in `m_List` and hides those in
// `m_ListInversion`, as `OnHide` reads it.
void HideObjectManager::DispathEvent(HideEvent m_event, bool isHide) {
    DispathMethod::dispathEvent(EventName(m_event), isHide);
}

void HideObjectManager::RegistEvent() {
    if (m_Event == HideEvent::HideEnent_default || isregisterEvent) return;
    DispathMethod::registerEvent(EventName(m_Event), {this, &HideObjectManager::OnHide});
    // Guards against a repeated `RegistEvent`; `RemoveEvent` clears it so that the component can
    // register again.
    isregisterEvent = true;
}

void HideObjectManager::RemoveEvent() {
    if (m_Event == HideEvent::HideEnent_default) return;
    // Removes this instance's listener alone, so other components on the channel go on receiving.
    DispathMethod::removeEvent(EventName(m_Event), {this, &HideObjectManager::OnHide});
    isregisterEvent = false;
}

void HideObjectManager::OnHide(const std::any& obj) {
    // The payload must hold a bool; with anything else the cast throws, and the exception ends the
    // dispatch for the listeners that follow.
    const bool shown = std::any_cast<bool>(obj);
    for (const Ref<SceneObject>& object : m_List) {
        if (SceneObject* live = object.Get()) live->SetActive(shown);
    }
    // Runs second, so an object in both lists ends up in the inverted state.
    for (const Ref<SceneObject>& object : m_ListInversion) {
        if (SceneObject* live = object.Get()) live->SetActive(!shown);
    }
}

// --- DestoryManager ---

void DestoryManager::Describe(TypeBuilder<DestoryManager>& type) {
    type.Field("m_Event", &DestoryManager::m_Event);
}

void DestoryManager::DispathEvent(DestoryEvent m_event) {
    DispathMethod::dispathEvent(EventName(m_event));
}

void DestoryManager::RegistEvent() {
    if (m_Event == DestoryEvent::none || isregisterEvent) return;
    DispathMethod::registerEvent(EventName(m_Event), {this, &DestoryManager::MyDestroy});
    isregisterEvent = true;
}

void DestoryManager::RemoveEvent() {
    if (m_Event == DestoryEvent::none) return;
    DispathMethod::removeEvent(EventName(m_Event), {this, &DestoryManager::MyDestroy});
    isregisterEvent = false;
}

void DestoryManager::MyDestroy(const std::any&) {
    // Reached from inside a dispatch. The dispatcher walks a copy of its list, so unregistering
    // meanwhile does not disturb the walk.
    Object().GetWorld().Destroy(Object());
}

// --- LayerEventManager ---

void LayerEventManager::Describe(TypeBuilder<LayerEventManager>& type) {
    type.Field("m_Event", &LayerEventManager::m_Event)
        .Field("OrderLayer", &LayerEventManager::OrderLayer)
        .Field("isAddRay", &LayerEventManager::isAddRay);
}

void LayerEventManager::Send(LayerEvent m_event, bool isHide) {
    DispathMethod::dispathEvent(EventName(m_event), isHide);
}

// Records what the object had of its own, which `OnChange` needs in order to tell restoring from
// removing. It has to run before the first `OnChange`, or the raised values would be saved as the
// base.
void LayerEventManager::OnAwake() {
    m_canvas = Object().GetComponent<Canvas>();
    if (Canvas* canvas = m_canvas.Get()) {
        isBase = true;
        BaseOrderLayer = canvas->sortingOrder;
        BaseOverrideSorting = canvas->overrideSorting;
    }
    if (isAddRay) {
        m_ray = Object().GetComponent<GraphicRaycaster>();
        if (m_ray) isBaseRay = true;
    }
}

void LayerEventManager::RegistEvent() {
    if (m_Event == LayerEvent::EventDef || isregisterEvent) return;
    DispathMethod::registerEvent(EventName(m_Event), {this, &LayerEventManager::OnChange});
    isregisterEvent = true;
}

void LayerEventManager::RemoveEvent() {
    if (m_Event == LayerEvent::EventDef) return;
    DispathMethod::removeEvent(EventName(m_Event), {this, &LayerEventManager::OnChange});
    isregisterEvent = false;
}

// True raises the object, false undoes it. With a canvas of its own at order 3 and `OrderLayer`
// 100, true sets 100 and false brings back 3; without one, a canvas is added and later destroyed.
void LayerEventManager::OnChange(const std::any& obj) {
    SceneObject& object = Object();
    World& world = object.GetWorld();
    if (std::any_cast<bool>(obj)) {
        // A repeated true finds the canvas in place and adds no second one.
        if (!m_canvas) m_canvas = &object.AddComponent<Canvas>();
        m_canvas->overrideSorting = true;
        m_canvas->sortingOrder = OrderLayer;
        if (isAddRay && !m_ray) m_ray = &object.AddComponent<GraphicRaycaster>();
        return;
    }
    // Only a raycaster added by this component is removed; one found in `OnAwake` stays.
    if (isAddRay && m_ray && !isBaseRay) world.Destroy(*m_ray);
    Canvas* canvas = m_canvas.Get();
    // Without a canvas there is nothing to undo, as when false arrives before any true.
    if (!canvas) return;
    if (isBase) {
        canvas->sortingOrder = BaseOrderLayer;
        canvas->overrideSorting = BaseOverrideSorting;
        return;
    }
    world.Destroy(*canvas);
}

}  // namespace velmora
