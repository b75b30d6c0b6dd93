#pragma once

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"

namespace velmora {

// The base of the game's components: the engine's three lifecycle moments become a fixed sequence of
// hooks, and whoever made a component can learn when it goes.
//
//   at creation         OnAwake, RegistEvent
//   before first frame  OnStart, OnInit
//   at destruction      RemoveEvent, DestroyCallBack (when set), Destroy
//
// Overrides of the hooks need not call the base, which is empty, except overrides of `OnDestroyed`.
// A class may replace `OnCreated` with a creation step of its own; then neither of its hooks runs.
class MyBehaviour : public Component {
public:
    // Set by the creator right after creating the component.
    Delegate<void()> DestroyCallBack;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnInit() {}
    virtual void RegistEvent() {}
    virtual void RemoveEvent() {}
    virtual void Destroy() {}

    // The shared closing of panels: shrink and fade, then removal.
    void PanelClose();
};

}  // namespace velmora
