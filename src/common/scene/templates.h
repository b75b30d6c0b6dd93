#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "common/scene/catalogue_reads.h"
#include "engine/base/run_static.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// Making scene objects from catalogue templates. Instances carry the template's name followed by
// "(Clone)". A missing template makes nothing and logs nothing here (the catalogue reports it).
namespace Commonfun {

namespace detail {
// Local position zero, scale one, rotation zero, set in that order.
void ResetPlacement(SceneObject& object, Vec3 scale = {1, 1, 1});
using InstanceCacheMap = std::map<std::string, Ref<Component>, std::less<>>;
SceneObject* TakeCached(InstanceCacheMap& cache, std::string_view name);
}  // namespace detail

// Template name to the live component that `InstancePrefabCache` made for it; never pruned.
inline RunStatic<detail::InstanceCacheMap> InstanceCache;

// A new active instance under `praent` at the origin, unscaled and unturned (at the root with the
// template's placement without a parent); its first T on itself or its active descendants, or null.
// The instance itself always counts, even under an inactive parent, where the engine's own lookup
// would see nothing: callers use the result of their own template unchecked. Without a T the
// instance stays.
template <class T>
T* InstancePrefab(std::string_view name, SceneObject* praent) {
    SceneObject* instance = CatalogueReads::Load(name);
    if (!instance) return nullptr;
    instance->SetActive(true);
    if (praent) {
        instance->SetParent(praent, true);
        detail::ResetPlacement(*instance);
    }
    if (T* own = instance->GetComponent<T>()) return own;
    return instance->GetComponentInChildren<T>();
}

// The instance itself, its active flag as the template has it; local scale 0 with `isSale`.
SceneObject* InstancePrefab(std::string_view name, SceneObject* praent, bool isSale);

// One live instance per name: a cached one is switched off and on again (its enable hooks run anew)
// and drawn above its siblings, keeping its parent. Null when the cached one is not a T.
template <class T>
T* InstancePrefabCache(std::string_view name, SceneObject* praent, bool& isCachePrefab) {
    if (SceneObject* cached = detail::TakeCached(*InstanceCache, name)) {
        isCachePrefab = true;
        return dynamic_cast<T*>((*InstanceCache)[std::string(name)].Get());
    }
    isCachePrefab = false;
    T* made = InstancePrefab<T>(name, praent);
    (*InstanceCache)[std::string(name)] = made;
    return made;
}

// A copy of `g`; under `praent` at local position zero and scale one, keeping its world orientation.
SceneObject& CloneObject(const SceneObject& g, SceneObject* praent);
// A copy of t's object, placed as `InstancePrefab` places; the copy's T.
template <class T>
T* CloneObject(const T& t, SceneObject* praent) {
    SceneObject& copy = World::Current().Clone(t.Object(), nullptr);
    if (praent) {
        copy.SetParent(praent, true);
        detail::ResetPlacement(copy);
    }
    return copy.GetComponent<T>();
}
// A new empty object, placed as `InstancePrefab` places.
Transform& CreateObject(std::string name, SceneObject* praent);
// Switches off the first active object of that name (or "/" path) in the loaded scenes.
void HideScenesObject(std::string_view itemName);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::CloneObject;
using Commonfun::CreateObject;
using Commonfun::HideScenesObject;
using Commonfun::InstancePrefab;

// Kept for older callers; nothing reads them.
inline const std::array<std::string, 4> PostName{"", "forward", "center", "header"};
inline constexpr std::string_view Demo = "{0}:{1}";

// The twin keeps a cache of its own.
inline RunStatic<Commonfun::detail::InstanceCacheMap> InstanceCache;

template <class T>
T* InstancePrefabCache(std::string_view name, SceneObject* praent, bool& isCachePrefab) {
    if (Commonfun::detail::TakeCached(*InstanceCache, name)) {
        isCachePrefab = true;
        return dynamic_cast<T*>((*InstanceCache)[std::string(name)].Get());
    }
    isCachePrefab = false;
    T* made = Commonfun::InstancePrefab<T>(name, praent);
    (*InstanceCache)[std::string(name)] = made;
    return made;
}

}  // namespace CommonFunction
}  // namespace velmora
