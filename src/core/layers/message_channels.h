#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/layers/canvas_parts.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

// Channels that scene designers pick for the components below; each member but 0 stands for one
// message, whose name `EventName` gives. Stored as their numbers.
enum class HideEvent { HideEnent_default = 0, Control = 1 };
enum class DestoryEvent { none = 0, RestartDestroy = 2, EntryGame = 3, EntryMain = 4, GuideFinger = 5 };
enum class LayerEvent { EventDef = 0, InGuide = 1 };

// "" for member 0, which registers nothing.
std::string EventName(HideEvent channel);
std::string EventName(DestoryEvent channel);
std::string EventName(LayerEvent channel);

// Shows `m_List` and hides `m_ListInversion` on its channel's message (or the reverse). Listens from
// its creation to its destruction; objects that are missing or gone are skipped.
class HideObjectManager : public MyBehaviour {
public:
    HideEvent m_Event = HideEvent::HideEnent_default;
    std::vector<Ref<SceneObject>> m_List;
    std::vector<Ref<SceneObject>> m_ListInversion;
    bool isregisterEvent = false;

    static void Describe(TypeBuilder<HideObjectManager>& type);
    // `isHide` is the active flag given to the `m_List` objects: false hides them.
    static void DispathEvent(HideEvent m_event, bool isHide);

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void OnHide(const std::any& obj);
};

// Destroys its own object on its channel's message.
class DestoryManager : public MyBehaviour {
public:
    DestoryEvent m_Event = DestoryEvent::none;
    bool isregisterEvent = false;

    static void Describe(TypeBuilder<DestoryManager>& type);
    static void DispathEvent(DestoryEvent m_event);

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void MyDestroy(const std::any& obj);
};

// Lifts its object above the others on its channel's message (true) with a canvas of its own at
// `OrderLayer`, and puts it back as it was at creation (false): added parts go, a canvas of its own
// gets its first order and flag back.
class LayerEventManager : public MyBehaviour {
public:
    LayerEvent m_Event = LayerEvent::EventDef;
    int OrderLayer = 2;
    bool isAddRay = true;
    bool isregisterEvent = false;
    Ref<Canvas> m_canvas;
    Ref<GraphicRaycaster> m_ray;
    bool isBase = false;
    int BaseOrderLayer = 0;
    bool BaseOverrideSorting = false;
    bool isBaseRay = false;

    static void Describe(TypeBuilder<LayerEventManager>& type);
    static void Send(LayerEvent m_event, bool isHide);

    void OnAwake() override;
    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void OnChange(const std::any& obj);
};

}  // namespace velmora
