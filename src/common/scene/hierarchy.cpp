/*
 * Lists the objects below a scene object by recursion and searches that list by name.
 */
#include "common/scene/hierarchy.h"

namespace velmora {
namespace {

void Collect(const SceneObject& target, std::vector<SceneObject*>& found) {
    for (SceneObject* child : target.Children()) {
        found.push_back(child);
        // Recursing straight after the push sets the order: with A1 under A and B beside A, the
        // list is A, A1, B.
        Collect(*child, found);
    }
}

}  // namespace

std::vector<SceneObject*> Commonfun::GetChildFormList(const SceneObject& target) {
    std::vector<SceneObject*> found;
    Collect(target, found);
    return found;
}

std::vector<SceneObject*> Commonfun::GetChildFormList1(const SceneObject& target) {
    return target.Children();
}

SceneObject* Commonfun::Find(const SceneObject& target, std::string_view name) {
    for (SceneObject* object : GetChildFormList(target)) {
        // With duplicate names, a deep match under an earlier child wins over a later direct
        // child.
        if (object->Name() == name) return object;
    }
    return nullptr;
}

}  // namespace velmora
