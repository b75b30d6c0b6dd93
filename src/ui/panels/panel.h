#pragma once

#include <any>
#include <string>

#include "common/scene/templates.h"
#include "common/widgets/widget_setters.h"
#include "core/component/my_behaviour.h"
#include "core/component/type_name.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// What every panel and widget of the interface shares. `Create` of a class T makes the template named
// after T under its layer slot (or the caller's parent), active, at the origin, unscaled and unturned,
// and gives its T; the caller then calls `SetInit` at once. The class's listener group holds one
// listener that nothing sends to, and goes in one call at destruction. Subclasses that register more
// call this class's hooks first.
template <class T>
class Panel : public MyBehaviour {
public:
    static std::string EventGroup() { return ClassName<T>() + "EventGroup"; }

    void RegistEvent() override {
        DispathMethod::registerEvent2(EventGroup(), ClassName<T>() + "EventXxx",
                                      {static_cast<T*>(this), &Panel::OnEventXxx});
    }
    void RemoveEvent() override { DispathMethod::removeEvent2(EventGroup()); }

    // Closes with the shared transition. From then on `IsClosing` holds, so that a handler that grants
    // or charges can refuse a second press while the panel fades.
    void Close() {
        if (closing_) return;
        closing_ = true;
        PanelClose();
    }
    bool IsClosing() const { return closing_; }

protected:
    // The template of T under `parent`; null (the catalogue has logged it) when it is missing.
    static T* Instantiate(SceneObject* parent) {
        return Commonfun::InstancePrefab<T>(ClassName<T>(), parent);
    }
    static T* Instantiate(const Ref<SceneObject>& slot) { return Instantiate(slot.Get()); }

    // The first step of every button handler but the few that stay silent.
    static void ClickSound() { Commonfun::PlayAudio(1); }
    // Runs `handler` through the click throttle: further presses within 1 s of scaled time are ignored.
    void Throttled(void (T::*handler)()) {
        DelayFunction::Static_CoolDownFun({static_cast<T*>(this), handler}, 1);
    }

private:
    void OnEventXxx(const std::any& /*obj*/) {}

    bool closing_ = false;
};

}  // namespace velmora
