/*
 * Hands out copies of templates and takes them back for reuse instead of destroying them. Idle
 * lists are keyed by template name, while the origin map remembers by object id which list a copy
 * returns to. A copy destroyed elsewhere stays listed as a dead reference until Prepare or Spawn
 * drops it.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace velmora {

SceneObject& ObjectPools::Root() {
    if (!root_) {
        World& world = World::Current();
        SceneObject& root = world.CreateObject("(pools)");
        root.SetActive(false);
        world.KeepAcrossLoads(root);
        root_ = &root;
    }
    return *root_;
}

void ObjectPools::Prepare(std::string_view templateName, int count) {
    auto& idle = idle_[std::string(templateName)];
    // Dead entries would otherwise count toward the target: 3 entries with 1 dead and a count of 5
    // leave 2, so 3 are made.
    std::erase_if(idle, [](const Ref<SceneObject>& object) { return !object; });
    while (static_cast<int>(idle.size()) < count) {
        SceneObject& made = World::Current().Instantiate(templateName, &Root());
        origin_[made.Id().Key()] = std::string(templateName);
        idle.push_back(&made);
    }
}

SceneObject& ObjectPools::Spawn(std::string_view templateName, SceneObject* parent) {
    auto& idle = idle_[std::string(templateName)];
    while (!idle.empty()) {
        const Ref<SceneObject> object = idle.back();
        idle.pop_back();
        if (!object) continue;
        // A copy that Despawn switched off stays inactive through this move, so its activation
        // hooks run only once the new parent is set.
        object->SetParent(parent, false);
        object->SetActive(true);
        return *object;
    }
    SceneObject& made = World::Current().Instantiate(templateName, parent);
    origin_[made.Id().Key()] = std::string(templateName);
    return made;
}

void ObjectPools::Despawn(SceneObject& object) {
    const auto origin = origin_.find(object.Id().Key());
    if (origin == origin_.end()) {
        object.GetWorld().Destroy(object);
        return;
    }
    object.SetActive(false);
    object.SetParent(&Root(), false);
    auto& idle = idle_[origin->second];
    // Returning a copy twice must not list it twice, or two Spawn calls would hand out the same
    // object.
    if (std::find(idle.begin(), idle.end(), Ref<SceneObject>(&object)) == idle.end()) idle.push_back(&object);
}

int ObjectPools::IdleCount(std::string_view templateName) const {
    const auto idle = idle_.find(templateName);
    if (idle == idle_.end()) return 0;
    return static_cast<int>(std::count_if(idle->second.begin(), idle->second.end(),
                                          [](const Ref<SceneObject>& object) { return bool(object); }));
}

ObjectPools* Pools::Get() {
    return Engine::Exists() ? Engine::Current().Module<ObjectPools>() : nullptr;
}

}  // namespace velmora
