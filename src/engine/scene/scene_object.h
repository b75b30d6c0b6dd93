#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace velmora {

class World;

// A node of the scene tree: a name, a tag, an active switch, a transform and components. Made and
// destroyed through the `World` (scene_world.h); destruction takes effect at the frame's end.
class SceneObject : public Entity {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs the hooks that activation or deactivation calls for, at once.
    void SetActive(bool active);

    // Kept when another scene is loaded; only a root can be, and it stays one.
    bool KeptAcrossLoads() const { return keptAcrossLoads_; }
    // Destruction has been asked for and takes effect at the frame's end.
    bool IsDestroying() const { return destroying_; }

    // --- the tree ---
    SceneObject* Parent() const { return transform_.Parent(); }
    // Keeps the world placement (or the local one) and appends the object last.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by a path of names joined with "/", or null; inactive ones are found too.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;
    // "Root/Child/Name"
    std::string Path() const;

    // --- components ---
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere (by its registered type); runs its hooks if active.
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (T* found = ComponentCast<T>(*component); found && component->IsAlive()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (T* match = ComponentCast<T>(*component); match && component->IsAlive())
                found.push_back(match);
        }
        return found;
    }
    // This object and its descendants, depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (SceneObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (Component* component : components_) {
            if (T* match = ComponentCast<T>(*component); match && component->IsAlive())
                found.push_back(match);
        }
        for (SceneObject* child : children_) child->CollectInChildren(found, includeInactive);
    }
    void UpdateActiveInHierarchy(bool parentActive);
    void Detach();

    World& world_;
    Transform transform_{*this};
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossLoads_ = false;
    bool destroying_ = false;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;
};

// Whether `a` comes before `b` in tree order: roots in order, each object before its descendants,
// siblings in order.
bool ComesBefore(const SceneObject& a, const SceneObject& b);

}  // namespace velmora
