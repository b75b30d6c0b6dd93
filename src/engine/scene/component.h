#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/delegate.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class SceneObject;
class Transform;
class TypeInfo;
struct Collision;

// Behaviour attached to a scene object. The engine calls the hooks below; every one is empty here.
//
// Order: `OnCreated` when the object is first active (inside the instantiation that made it),
// `OnEnabled` after it and at every later enabling, `OnFirstFrame` before the first fixed step and
// the first frame, then `OnFixedUpdate`, `OnUpdate` and `OnLateUpdate` while active and enabled,
// `OnDisabled` when either goes false, and `OnDestroyed` once at destruction (only after `OnCreated`).
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    // The registered type's name ("" for a type that was never registered).
    const std::string& TypeName() const;
    const TypeInfo* Type() const { return type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // A routine owned by this component: it ends with it, and stops while its object is inactive.
    std::weak_ptr<RoutineState> StartRoutine(Routine routine);
    void StopRoutine(const std::weak_ptr<RoutineState>& routine) { routines_.Stop(routine); }
    void StopAllRoutines() { routines_.StopAll(); }

    // Calls `method` after `delay` scaled seconds, then, for the repeating form, every `rate` seconds.
    // Calls end with the component; they go on while it is disabled or inactive.
    void Invoke(Delegate<void()> method, float delay);
    void InvokeRepeating(Delegate<void()> method, float delay, float rate);
    void CancelInvoke(const Delegate<void()>& method);
    void CancelInvoke();
    bool IsInvoking(const Delegate<void()>& method) const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyed() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // "Root/Child/Name:Type", for log lines.
    std::string Path() const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class World;

    struct PendingCall {
        Delegate<void()> method;
        double at = 0;
        float rate = -1;  // below 0: once
    };

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    RoutineList routines_;
    std::vector<PendingCall> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;
    bool destroyedHookRan_ = false;
};

}  // namespace velmora
