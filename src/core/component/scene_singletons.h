#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "core/component/type_name.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace velmora {

// A component that keeps the first of its kind created and complains about later ones, which are not
// stored. It never makes one.
template <class T>
class SceneSingleton : public Component {
public:
    static inline Ref<T> instance;

    static T* Instance() { return instance.Get(); }

    void OnCreated() override {
        if (instance) {
            Log::Error("Get a second instance of this class" + ClassName<T>());
            return;
        }
        instance = static_cast<T*>(this);
    }
};

namespace Utils {

// A component found in the loaded scenes or made on demand, under a lock. Only the first component
// that initialises is kept: once one has, a destroyed instance is not replaced.
template <class T>
class SceneSingleton : public Component {
public:
    static inline RunStatic<bool> _instanceIsNull{true};
    static inline Ref<T> s_Instance;
    static inline std::mutex s_lock_instance;

    static T* GetInstance() {
        const std::lock_guard<std::mutex> lock(s_lock_instance);
        if (*_instanceIsNull || !s_Instance) {
            World& world = World::Current();
            T* found = world.FindFirst<T>();
            if (!found) found = &world.CreateObject(ClassName<T>()).template AddComponent<T>();
            found->InitInstance();
        }
        return s_Instance.Get();
    }
    static T* instance() { return GetInstance(); }

    // The object of that name, or a new one of that name kept across scene loads.
    static SceneObject& FindSceneObjectOrCreate(const std::string& tname) {
        World& world = World::Current();
        if (SceneObject* found = world.Find(tname)) return *found;
        SceneObject& made = world.CreateObject(tname);
        world.KeepAcrossLoads(made);
        return made;
    }

    void InitInstance() {
        if (!*_instanceIsNull) return;
        s_Instance = static_cast<T*>(this);
        _instanceIsNull = false;
        Init();
    }

    void OnCreated() override { InitInstance(); }
    virtual void Init() {}
    virtual void OnRelease() {}
};

// A plain object made on first use, under a lock.
template <class T>
class SingleInstance {
public:
    static T* GetInstance() {
        const std::lock_guard<std::mutex> lock(_lockObj);
        if (!*s_instance) *s_instance = std::make_unique<T>();
        return s_instance->get();
    }
    static T* instance() { return GetInstance(); }
    // Forgets the instance; the next use makes another.
    static void Release() { s_instance->reset(); }

private:
    static inline RunStatic<std::unique_ptr<T>> s_instance;
    static inline std::mutex _lockObj;
};

}  // namespace Utils
}  // namespace velmora
