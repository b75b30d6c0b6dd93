#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene/templates.h"
#include "engine/scene/ref.h"

namespace velmora {

// Small reuse pools of template instances. The caller owns the lists. A missing template gives a
// null item, which is handed back and, for the growing list, stored.
namespace Commonfun {

// Idle items per pool key, and every item ever made per key; a template's key is its name followed
// by "(Clone)".
template <class T>
using PoolLists = std::map<std::string, std::vector<Ref<T>>, std::less<>>;

// list[index] as it is; otherwise one new instance appended (so ask for 0, 1, 2, ... in order).
template <class T>
T* GetItem(std::string_view id, SceneObject* parent, int index, std::vector<Ref<T>>& list) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index].Get();
    T* made = InstancePrefab<T>(id, parent);
    list.push_back(made);
    return made;
}

// The live items of `list`, each switched off, in a new list.
template <class T>
std::vector<Ref<T>> Recycle(const std::vector<Ref<T>>& list) {
    std::vector<Ref<T>> idle;
    for (const Ref<T>& item : list) {
        T* live = item.Get();
        if (!live) continue;
        live->Object().SetActive(false);
        idle.push_back(live);
    }
    return idle;
}

namespace detail {
// Under `parent` at local position zero and scale one; the rotation stays.
void PlaceInPool(SceneObject& object, SceneObject* parent);
}  // namespace detail

// The front idle item, switched on and taken out of the list; a new instance when the list is empty
// (not added to it).
template <class T>
T* PushItem(std::string_view id, SceneObject* parent, std::vector<Ref<T>>& list) {
    if (list.empty()) {
        T* made = InstancePrefab<T>(id, parent);
        if (made) detail::PlaceInPool(made->Object(), parent);
        return made;
    }
    T* item = list.front().Get();
    list.erase(list.begin());
    if (item) {
        item->Object().SetActive(true);
        detail::PlaceInPool(item->Object(), parent);
    }
    return item;
}

// The front idle item of the key, switched on; else a new instance, with its template's active flag,
// registered in `sceneItem` by its root's first T.
template <class T>
T* PushItem(std::string_view id, SceneObject* parent, PoolLists<T>& dic, PoolLists<T>& sceneItem) {
    const std::string key = std::string(id) + "(Clone)";
    if (const auto idle = dic.find(key); idle != dic.end() && !idle->second.empty()) {
        T* item = idle->second.front().Get();
        idle->second.erase(idle->second.begin());
        if (item) {
            item->Object().SetActive(true);
            detail::PlaceInPool(item->Object(), parent);
        }
        return item;
    }
    SceneObject* made = InstancePrefab(id, parent, false);
    if (!made) return nullptr;
    detail::PlaceInPool(*made, parent);
    T* item = made->GetComponent<T>();
    sceneItem[key].push_back(item);
    return item;
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::GetItem;
using Commonfun::Recycle;

template <class T>
T* PushItem(std::string_view id, SceneObject* parent, std::vector<Ref<T>>& list) {
    return Commonfun::PushItem<T>(id, parent, list);
}

}  // namespace CommonFunction
}  // namespace velmora
