/*
 * Keeps the scene tree consistent while objects are switched, moved and given components. Each
 * object is listed in its parent's children or, without a parent, in the world's roots, and that
 * list's order is the sibling order. An object is active in the hierarchy only if its own switch
 * and its parent's state are both on, so SetActive and SetParent both end in
 * UpdateActiveInHierarchy, which tells the world and walks down. Activation hooks may change the
 * tree during that walk.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace velmora {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.NoteShapeChange();
    UpdateActiveInHierarchy(Parent() ? Parent()->ActiveInHierarchy() : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // Children depend on this object only through its effective state, so if that is unchanged the
    // subtree needs no visit. Switching on an object under an inactive parent stops here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    world_.NoteShapeChange();
    if (active) {
        world_.ObjectActivated(*this);
    } else {
        world_.ObjectDeactivated(*this);
    }
    // Copy: hooks may reorder the children.
    const std::vector<SceneObject*> children = children_;
    for (SceneObject* child : children) {
        // A hook may have moved or destroyed a child since the copy was made. The member is passed
        // rather than the local value because a hook may also have switched this object again.
        if (child->IsAlive() && child->Parent() == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

// Finds the list through the current parent, so it must run before the parent pointer changes.
void SceneObject::Detach() {
    auto& siblings = Parent() ? Parent()->children_ : world_.roots_;
    std::erase(siblings, this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    // Moving an object under itself or a descendant would close a loop, and walks up the parents
    // would never end, so such a call changes nothing.
    if (parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world placement is read now because it depends on the old parent.
    const Vec3 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    const Vec3 scale = transform_.LossyScale();
    world_.NoteShapeChange();
    Detach();
    transform_.parent_ = parent;
    (parent ? parent->children_ : world_.roots_).push_back(this);
    if (parent) keptAcrossLoads_ = false;
    transform_.worldValid_ = true;
    transform_.Changed();
    if (keepWorldPlacement) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3(1);
        const auto safe = [](float value) { return value == 0 ? 1.0f : value; };
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. A
        // zero parent scale divides by 1 instead.
        transform_.SetLocalScale(scale / Vec3(safe(parentScale.x), safe(parentScale.y), safe(parentScale.z)));
    }
    // Comes last, so that hooks see the new parent and the final placement.
    UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Parent() ? Parent()->children_ : world_.roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    world_.NoteShapeChange();
    auto& siblings = Parent() ? Parent()->children_ : world_.roots_;
    std::erase(siblings, this);
    // Counted without this object: among three siblings it is 2, so an index of -1 or anything
    // above 2 also places it last.
    const int last = static_cast<int>(siblings.size());
    const int place = index < 0 || index > last ? last : index;
    siblings.insert(siblings.begin() + place, this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay on the same node, so "Arm//Hand" equals "Arm/Hand" and an empty
        // path gives this object.
        if (name.empty() || name == ".") continue;
        const auto& children = node->children_;
        const auto match = std::find_if(children.begin(), children.end(),
                                        [name](const SceneObject* child) { return child->name_ == name; });
        // Only the first child of a given name is followed; a later sibling with the same name is
        // not tried.
        if (match == children.end()) return nullptr;
        node = *match;
    }
    return const_cast<SceneObject*>(node);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = Parent(); object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = world_.entities_.Add(std::move(component));
    attached.object_ = this;
    // A type set beforehand is kept; otherwise it is looked up by the component's dynamic type.
    if (!attached.type_) attached.type_ = ComponentTypes::Of(typeid(attached));
    if (attached.type_) ComponentTypes::NoteMade(*attached.type_);
    components_.push_back(&attached);
    world_.Listed(attached);
    // Runs after the component is linked and listed, so code called from here can already find it
    // on its object.
    if (activeInHierarchy_) world_.CreateComponent(attached);
    return attached;
}

bool ComesBefore(const SceneObject& a, const SceneObject& b) {
    if (&a == &b) return false;
    std::vector<const SceneObject*> fromA, fromB;  // each from its root down
    for (const SceneObject* at = &a; at; at = at->Parent()) fromA.push_back(at);
    for (const SceneObject* at = &b; at; at = at->Parent()) fromB.push_back(at);
    std::ranges::reverse(fromA);
    std::ranges::reverse(fromB);
    size_t depth = 0;
    while (depth < fromA.size() && depth < fromB.size() && fromA[depth] == fromB[depth]) ++depth;
    // One lies above the other: the ancestor comes first.
    if (depth == fromA.size()) return true;
    if (depth == fromB.size()) return false;
    // The paths part at two siblings, or two roots, whose order decides. For R/X/P and R/Y they
    // part at X and Y, so P comes first if X does.
    return fromA[depth]->SiblingIndex() < fromB[depth]->SiblingIndex();
}

}  // namespace velmora
