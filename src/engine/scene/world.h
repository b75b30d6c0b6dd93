#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/component_lists.h"
#include "engine/scene/entity.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// Where templates and scenes come from: a name to its YAML, or nothing.
using TemplateSource = std::function<std::optional<DataNode>(std::string_view name)>;

// The scene: every object and component of one engine, the hooks' order, templates, scenes and
// destruction at the frame's end.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The running engine's world; it must exist.
    static World& Current();
    static bool Exists();

    // A new active, empty object, last under `parent` (or a root).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Takes effect at the frame's end, or after `delay` scaled seconds; the object and its subtree go.
    void Destroy(SceneObject& object, float delay = 0);
    // Dead at once, its hooks run now, freed at the frame's end; a second call does nothing.
    void Destroy(Component& component);
    void KeepAcrossLoads(SceneObject& object);

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // The first active object of that name, roots first, then depth first.
    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* root : roots_) {
            for (T* one : root->GetComponentsInChildren<T>(includeInactive)) {
                if (!one->Object().IsDestroying()) found.push_back(one);
            }
        }
        return found;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Every component of type T (subtypes included) that has not been freed, active or not, in the
    // order they were attached. Kept as components come and go, so that no module searches the scene
    // for its own; a dead one stays until the frame's end. The list may change during any hook.
    template <class T>
    const std::vector<T*>& ComponentsOf() {
        const size_t index = ComponentListIndex::Of<T>();
        if (index >= lists_.size()) lists_.resize(index + 1);
        if (!lists_[index]) {
            auto list = std::make_unique<ComponentList<T>>();
            ForEachComponent([&list](Component& component) { list->Offer(component); });
            lists_[index] = std::move(list);
        }
        return static_cast<const ComponentList<T>&>(*lists_[index]).Members();
    }
    // Of `ComponentsOf<T>()`, those alive on active objects that are not being destroyed.
    template <class T>
    std::vector<T*> ActiveComponentsOf() {
        std::vector<T*> active;
        for (T* one : ComponentsOf<T>()) {
            const SceneObject& object = one->Object();
            if (one->IsAlive() && object.ActiveInHierarchy() && !object.IsDestroying()) active.push_back(one);
        }
        return active;
    }
    size_t LiveEntityCount() const { return entities_.LiveCount(); }
    // Counts the changes to the tree's shape: objects and components made, moved, switched on or off.
    // Equal readings mean nothing was added or moved in between.
    uint64_t ShapeChanges() const { return shapeChanges_; }
    void NoteShapeChange() { ++shapeChanges_; }
    // Every object's name, switch and placement, in tree order, bit for bit.
    uint64_t StateHash() const;

    // --- templates and scenes ---
    void SetTemplateSource(TemplateSource source) { source_ = std::move(source); }
    void AddTemplate(std::string name, DataNode node);
    bool HasTemplate(std::string_view name) const;
    // Builds the whole tree, binds its fields, then runs the creation hooks of its active objects.
    // Throws a `ContentError` (with file and line) for a malformed or unknown template.
    SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
    // A copy of a live object's tree, made from the template it came from, or an empty copy.
    SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr);
    // The loaded scene is replaced at the frame's end: every object not kept goes, then the scene's
    // objects are built.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }

    // --- the frame, in the engine's order ---
    void RunFirstFrameHooks();
    void FixedUpdate();
    void Update();
    void StepRoutines(bool fixedStep);
    void LateUpdate();
    // Due delayed destructions, queued destructions, then a pending scene load.
    void EndFrame();
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    // Every component that is alive, in creation order.
    template <class F>
    void ForEachComponent(F&& visit) const {
        for (const EntityId id : components_) {
            if (Entity* entity = entities_.Find(id)) visit(static_cast<Component&>(*entity));
        }
    }

    // Logs a hook's exception with the component's path; the frame goes on.
    static void ReportFailure(const Component& component, std::exception_ptr failure);

private:
    friend class SceneObject;
    friend class Component;

    struct DelayedDestruction {
        EntityId object;
        double at = 0;
    };

    struct Origin {
        std::shared_ptr<const DataNode> node;  // as built, with every template expanded
        EntityId templateRoot;
    };

    const DataNode& TemplateNode(std::string_view name);
    DataNode Expand(const DataNode& node, int depth);
    // `made` receives the first object built, so that a failure can take the tree down again.
    SceneObject& Build(std::shared_ptr<const DataNode> node, SceneObject* parent, class BindContext& context,
                       EntityId templateRoot, Ref<SceneObject>& made);
    SceneObject& BuildTree(std::shared_ptr<const DataNode> node, SceneObject* parent, const Origin* copyOf,
                           const SceneObject* original);
    void RunQueuedCreation();
    void BuildScene(const std::string& name);
    void ObjectActivated(SceneObject& object);
    void ObjectDeactivated(SceneObject& object);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunDestroyHooks(Component& component);
    void DestroyTree(SceneObject& object);
    void FlushDestruction();
    void Listed(Component& component);
    void DropFreedFromLists();
    template <class Hook>
    void Call(Component& component, Hook&& hook);

    EntityTable entities_;
    std::vector<SceneObject*> roots_;
    std::vector<EntityId> components_;
    std::vector<std::unique_ptr<ComponentListBase>> lists_;
    std::vector<EntityId> unstarted_;
    std::vector<EntityId> pendingObjects_;
    std::vector<EntityId> pendingComponents_;
    std::vector<DelayedDestruction> delayed_;
    std::vector<EntityId> creationQueue_;
    std::vector<RoutineList> retiredRoutines_;
    int buildingDepth_ = 0;
    TemplateSource source_;
    std::map<std::string, DataNode, std::less<>> templates_;
    std::map<uint64_t, Origin> origins_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    uint64_t shapeChanges_ = 0;
};

}  // namespace velmora
