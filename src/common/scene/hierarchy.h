#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace velmora {

// Walks below a scene object, children in sibling order, inactive ones included, the object itself
// left out. Each walk lists the whole subtree before it answers.
namespace Commonfun {

// Every descendant, depth first, each before its own descendants.
std::vector<SceneObject*> GetChildFormList(const SceneObject& target);
// The direct children.
std::vector<SceneObject*> GetChildFormList1(const SceneObject& target);
// The first descendant of exactly that name, or null.
SceneObject* Find(const SceneObject& target, std::string_view name);

// The first T of each descendant that has one, in walk order.
template <class T>
std::vector<T*> GetComponentsInChildren(const SceneObject& target) {
    std::vector<T*> found;
    for (SceneObject* object : GetChildFormList(target)) {
        if (T* one = object->GetComponent<T>()) found.push_back(one);
    }
    return found;
}
// Unlike the engine's lookup: never the object itself, and inactive descendants count.
template <class T>
T* GetComponentInChildren(const SceneObject& target) {
    const std::vector<T*> found = GetComponentsInChildren<T>(target);
    return found.empty() ? nullptr : found.front();
}
// The first T of each direct child that has one.
template <class T>
std::vector<T*> GetComponentsInChildrenDeep1(const SceneObject& target) {
    std::vector<T*> found;
    for (SceneObject* child : target.Children()) {
        if (T* one = child->GetComponent<T>()) found.push_back(one);
    }
    return found;
}
// The object named `id` in the nearest enclosing subtree that holds one (go's own, then its parent's,
// and so on up); its first T, or null when that object has none.
template <class T>
T* GetComponentsByName(const SceneObject& go, std::string_view id) {
    for (const SceneObject* scope = &go; scope; scope = scope->Parent()) {
        if (SceneObject* named = Find(*scope, id)) return named->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::Find;
using Commonfun::GetChildFormList;
using Commonfun::GetComponentInChildren;
using Commonfun::GetComponentsByName;
using Commonfun::GetComponentsInChildren;

template <class T>
std::vector<T*> GetComponentsInChildren2(const SceneObject& target) {
    return Commonfun::GetComponentsInChildren<T>(target);
}

}  // namespace CommonFunction
}  // namespace velmora
