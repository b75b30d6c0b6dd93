#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/timing/delay_function.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace velmora {

// The arguments that end every animation's `Create`, in this order:
//   dur           seconds of one run (of one cycle when looping)
//   delay         seconds before the run starts; 0 or less starts it at once
//   callBack      runs once when a run that does not loop completes; may be none
//   curve         shapes the progress 0..1; none is linear. It is copied at the call.
//   isLoop        start over at every cycle, never completing
//   isIgnoreTime  wait and run on the unscaled clock, so the run goes on at a time scale of 0
struct AniTail {
    float dur = 0;
    float delay = 0;
    Delegate<void()> callBack;
    const Curve* curve = nullptr;
    bool isLoop = false;
    bool isIgnoreTime = false;

    AniTail(float dur, float delay = 0, Delegate<void()> callBack = {}, const Curve* curve = nullptr,
            bool isLoop = false, bool isIgnoreTime = false)
        : dur(dur),
          delay(delay),
          callBack(std::move(callBack)),
          curve(curve),
          isLoop(isLoop),
          isIgnoreTime(isIgnoreTime) {}
};

// A value animation: one component per run, driven by the timer hub, which calls `MyUpdata` every
// frame while the run is live and `End` once when a run that does not loop is over. Nothing is
// written before the hub's first tick after the start, and a run that is stopped, or whose object is
// destroyed, never calls back. Without a hub a run stays idle for ever.
class AniBase : public Component {
public:
    Delegate<void()> m_callBack;

    // Runs the callback (the component still lives then), then destroys this component at once.
    virtual void End();
    virtual void MyUpdata(float /*value*/) {}

    // Stops the first running T on `go` at once: no end value, no callback. Nothing without one.
    template <class T>
    requires std::derived_from<T, AniBase>
    static void Shop(SceneObject& go) {
        if (T* running = go.GetComponent<T>()) running->Stop();
    }

    // A destroyed run leaves nothing in the hub, also when it waits for its delay.
    void OnDestroyed() override { Unregister(); }

protected:
    // The starts shared by every member. A value run hands `MyUpdata` the value from `start` to
    // `end`; a factor run passes 0 and 1; a delta run hands each frame's growth of a 0..1 progress.
    void PlayValue(float start, float end, const AniTail& tail);
    void PlayDelta(const AniTail& tail);
    // The key under which the hub keeps this run.
    virtual DelayFunction::FloatDelegate Updater() { return {this, &AniBase::MyUpdata}; }
    // Takes this run out of the hub, started or still waiting.
    virtual void Unregister();

private:
    void Stop();
};

// The creation road of a member: `Create(target, own values..., tail...)` adds a new `Self` to the
// target's scene object and hands the rest to its start step `OnPlay`; a target that is a widget or
// a transform is handed on too. A start step that throws leaves no component behind.
template <class Self>
class AniMember : public AniBase {
public:
    template <class Target, class... Args>
    static void Create(Target& target, Args&&... args) {
        Launch(target, [&](Self& made) {
            if constexpr (std::is_same_v<std::remove_const_t<Target>, SceneObject>) {
                made.OnPlay(std::forward<Args>(args)...);
            } else {
                made.OnPlay(target, std::forward<Args>(args)...);
            }
        });
    }

protected:
    template <class Target, class Start>
    static void Launch(Target& target, Start&& start) {
        Self& made = ObjectOf(target).template AddComponent<Self>();
        try {
            start(made);
        } catch (...) {
            World::Current().Destroy(made);
            throw;
        }
    }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(const Component& component) { return component.Object(); }
    static SceneObject& ObjectOf(const Transform& transform) { return transform.Object(); }
};

// A member whose run is set by one 3-vector, given as (x, y, z) or as a vector, then the tail.
template <class Self>
class AniVectorMember : public AniMember<Self> {
public:
    template <class... Tail>
    void OnPlay(float x, float y, float z, Tail&&... tail) {
        Begin({x, y, z}, AniTail(std::forward<Tail>(tail)...));
    }
    template <class... Tail>
    void OnPlay(Vec3 value, Tail&&... tail) {
        Begin(value, AniTail(std::forward<Tail>(tail)...));
    }

protected:
    // Takes the values the run needs at the call and starts it.
    virtual void Begin(Vec3 value, const AniTail& tail) = 0;
};

}  // namespace velmora
