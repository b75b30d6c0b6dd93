/*
 * Makes, copies, reuses and hides scene objects. New objects start at the scene root, move under
 * the parent and only then get their local values, which are relative to it; without a parent both
 * steps are skipped. `TakeCached` is the lookup half of the instance caches, whose callers store
 * the entries themselves.
 */
#include "common/scene/templates.h"

#include "engine/scene/world.h"

namespace velmora {

void Commonfun::detail::ResetPlacement(SceneObject& object, Vec3 scale) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale(scale);
    transform.SetLocalEulerAngles({0, 0, 0});
}

SceneObject* Commonfun::detail::TakeCached(InstanceCacheMap& cache, std::string_view name) {
    const auto found = cache.find(name);
    Component* cached = found == cache.end() ? nullptr : found->second.Get();
    // An unknown name and an entry whose component is gone both end here, and the caller then
    // makes a new instance and overwrites the entry.
    if (!cached) return nullptr;
    SceneObject& object = cached->Object();
    // Switching on alone would change nothing for an object that is already active.
    object.SetActive(false);
    object.SetActive(true);
    object.SetAsLastSibling();
    return &object;
}

SceneObject* Commonfun::InstancePrefab(std::string_view name, SceneObject* praent, bool isSale) {
    SceneObject* instance = CatalogueReads::Load(name);
    if (instance && praent) {
        instance->SetParent(praent, true);
        // Applies only under a parent, so `isSale` has no effect on an instance left at the root.
        detail::ResetPlacement(*instance, isSale ? Vec3(0, 0, 0) : Vec3(1, 1, 1));
    }
    return instance;
}

SceneObject& Commonfun::CloneObject(const SceneObject& g, SceneObject* praent) {
    SceneObject& copy = World::Current().Clone(g, nullptr);
    if (praent) {
        copy.SetParent(praent, true);
        // The rotation is left alone here, which is why `ResetPlacement` is not used.
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        copy.GetTransform().SetLocalScale({1, 1, 1});
    }
    return copy;
}

Transform& Commonfun::CreateObject(std::string name, SceneObject* praent) {
    SceneObject& made = World::Current().CreateObject(std::move(name));
    if (praent) {
        made.SetParent(praent, true);
        detail::ResetPlacement(made);
    }
    return made.GetTransform();
}

void Commonfun::HideScenesObject(std::string_view itemName) {
    World& world = World::Current();
    SceneObject* found = nullptr;
    if (itemName.find('/') == std::string_view::npos) {
        found = world.Find(itemName);
    } else {
        // A path names a root first, then the objects below it.
        const size_t slash = itemName.find('/');
        for (SceneObject* root : world.Roots()) {
            // For "A/B/C" the root must be named A and the rest, "B/C", is looked up below it.
            // Roots may share a name, so the search goes on when one has no active object at that
            // path.
            if (root->Name() != itemName.substr(0, slash) || !root->ActiveInHierarchy()) continue;
            SceneObject* below = root->Find(itemName.substr(slash + 1));
            if (below && below->ActiveInHierarchy()) {
                found = below;
                break;
            }
        }
    }
    if (found) found->SetActive(false);
}

}  // namespace velmora
