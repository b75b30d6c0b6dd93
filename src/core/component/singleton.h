#pragma once

#include <memory>
#include <string>

#include "core/component/type_name.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace velmora {

// Makes the component class T a process-wide singleton: the one found in the loaded scenes, or one
// made on demand that survives scene loads. The most recently created T wins.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> _instance;

    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        World& world = World::Current();
        const std::vector<T*> placed = world.FindAll<T>();
        _instance = placed.empty() ? nullptr : placed.front();
        if (placed.size() >= 2) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the "
                "scene might fix it.");
            return placed.front();
        }
        if (placed.empty()) {
            SceneObject& object = world.CreateObject("(singleton) " + ClassName<T>());
            _instance = &object.AddComponent<T>();
            world.KeepAcrossLoads(object);
            return _instance.Get();
        }
        Log::Info("[Singleton] Using instance already created: " + placed.front()->Object().Name());
        return placed.front();
    }
    static T* i() { return Instance(); }

    // Stores itself, whether or not one is stored already.
    void OnCreated() override { _instance = static_cast<T*>(this); }
};

// The same for a plain class: the first access constructs it; nothing clears it during a run.
template <class T>
class DDSingleton {
public:
    static T* Instance() {
        if (!*_instance) *_instance = std::make_unique<T>();
        return _instance->get();
    }

private:
    static inline RunStatic<std::unique_ptr<T>> _instance;
};

}  // namespace velmora
