/*
 * Runs one engine's scene: it makes objects, calls component hooks in order and takes things down
 * at the end of the frame. Most lists hold ids, so an entry whose entity has gone is found missing
 * and skipped. Hooks may create, switch off or destroy things while a list is walked, hence the
 * copies, index loops and repeated checks. Destroy only queues the freeing; EndFrame does it
 * through FlushDestruction and DestroyTree, then loads a pending scene.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace velmora {
namespace {

constinit World* current = nullptr;

std::string Describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

World::World() {
    current = this;
    EntityTable::SetCurrent(&entities_);
}

World::~World() {
    // Destruction hooks run as at a scene's unload; then everything is freed.
    const std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) {
        if (root->IsAlive()) DestroyTree(*root);
    }
    // Cleared after the hooks, which may still call Current(), and only if no newer world has
    // taken the place.
    if (current == this) current = nullptr;
    if (EntityTable::Current() == &entities_) EntityTable::SetCurrent(nullptr);
}

World& World::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::ReportFailure(const Component& component, std::exception_ptr failure) {
    Log::Failure(fmt::format("{}: {}", component.Path(), Describe(failure)));
}

// Catches whatever the hook throws, so that one failing component doesn't keep the others from
// their turn.
template <class Hook>
void World::Call(Component& component, Hook&& hook) {
    try {
        hook(component);
    } catch (...) {
        ReportFailure(component, std::current_exception());
    }
}

// --- objects ---

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    NoteShapeChange();
    SceneObject& object = entities_.Add(std::make_unique<SceneObject>(*this, std::move(name)));
    object.transform_.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&object);
    object.UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
    return object;
}

void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // EndFrame looks at the flag on roots alone, so marking any object keeps its whole tree.
    root->keptAcrossLoads_ = true;
}

SceneObject* World::Find(std::string_view name) const {
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    // Roots first, as a search by name over the loaded scene expects.
    for (SceneObject* root : roots_) {
        if (root->name_ == name && root->ActiveInHierarchy() && !root->destroying_) return root;
    }
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        // An inactive object has no active descendants, so its subtree is skipped.
        if (!object->ActiveInHierarchy()) continue;
        if (object->name_ == name && !object->destroying_) return object;
        for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child)
            stack.push_back(*child);
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->ActiveInHierarchy()) continue;
        if (object->tag_ == tag && !object->destroying_) found.push_back(object);
        for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child)
            stack.push_back(*child);
    }
    return found;
}

// --- hooks ---

void World::CreateComponent(Component& component) {
    if (component.created_ || !component.IsAlive()) return;
    // While a tree is being built its components only queue up, so OnCreated can't see a
    // half-built tree.
    if (buildingDepth_ > 0) {
        creationQueue_.push_back(component.Id());
        return;
    }
    // Set before the hook, so a call made from within OnCreated returns at the top.
    component.created_ = true;
    unstarted_.push_back(component.Id());
    Call(component, [](Component& c) { c.OnCreated(); });
    if (component.IsAlive() && component.enabled_ && component.object_->ActiveInHierarchy())
        EnableComponent(component);
}

void World::EnableComponent(Component& component) {
    // The flag pairs the hooks: OnEnabled can't run twice without OnDisabled between.
    if (component.enabledHookRan_ || !component.IsAlive()) return;
    component.enabledHookRan_ = true;
    Call(component, [](Component& c) { c.OnEnabled(); });
}

void World::DisableComponent(Component& component) {
    if (!component.enabledHookRan_) return;
    component.enabledHookRan_ = false;
    Call(component, [](Component& c) { c.OnDisabled(); });
}

void World::ObjectActivated(SceneObject& object) {
    // A copy, since a hook may add components; each one is checked again because an earlier hook
    // may have killed it or deactivated the object.
    const std::vector<Component*> components = object.components_;
    for (Component* component : components) {
        if (!component->IsAlive() || !object.ActiveInHierarchy()) continue;
        if (!component->created_) {
            CreateComponent(*component);
        } else if (component->enabled_) {
            EnableComponent(*component);
        }
    }
}

void World::ObjectDeactivated(SceneObject& object) {
    const std::vector<Component*> components = object.components_;
    for (Component* component : components) {
        if (!component->IsAlive()) continue;
        DisableComponent(*component);
        // Routines end with deactivation; frames that may be running are freed at the frame's end.
        if (!component->routines_.Empty()) retiredRoutines_.push_back(std::move(component->routines_));
        component->routines_ = RoutineList();
    }
}

// OnDisabled comes before OnDestroyed, and a component that never got OnCreated gets no
// OnDestroyed.
void World::RunDestroyHooks(Component& component) {
    if (component.enabledHookRan_) DisableComponent(component);
    if (component.created_ && !component.destroyedHookRan_) {
        component.destroyedHookRan_ = true;
        Call(component, [](Component& c) { c.OnDestroyed(); });
    }
}

void World::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    RunDestroyHooks(component);
    entities_.MarkDead(component);
    if (!component.routines_.Empty()) retiredRoutines_.push_back(std::move(component.routines_));
    component.routines_ = RoutineList();
    // Emptying the list also ends the loop in StepRoutines if a call destroyed its own component.
    component.calls_.clear();
    pendingComponents_.push_back(component.Id());
}

void World::Destroy(SceneObject& object, float delay) {
    if (!object.IsAlive() || object.destroying_) return;
    if (delay > 0) {
        // With Now() at 10 and a delay of 2.5, the object goes at the end of the first frame whose
        // time reaches 12.5. Holding the id lets the object vanish earlier without harm.
        delayed_.push_back({object.Id(), Time::Now() + delay});
        return;
    }
    // The whole subtree is marked at once, so Find and FindWithTag pass it over until it is freed.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        node->destroying_ = true;
        stack.insert(stack.end(), node->children_.begin(), node->children_.end());
    }
    // Only the top is queued, because DestroyTree takes its descendants along.
    pendingObjects_.push_back(object.Id());
}

void World::DestroyTree(SceneObject& root) {
    // Hooks first, parents before children, while the whole tree still stands.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        node->destroying_ = true;
        order.push_back(node);
        for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child)
            stack.push_back(*child);
    }
    for (SceneObject* node : order) {
        const std::vector<Component*> components = node->components_;
        for (Component* component : components) {
            if (component->IsAlive()) RunDestroyHooks(*component);
        }
    }
    if (root.IsAlive()) root.Detach();
    for (SceneObject* node : order) {
        for (Component* component : node->components_) {
            if (component->IsAlive()) entities_.MarkDead(*component);
        }
        entities_.MarkDead(*node);
    }
    // Going backwards through the order frees children before their parents: A, B, C goes C, B, A.
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        origins_.erase((*node)->Id().Key());
        const std::vector<Component*> components = (*node)->components_;
        for (Component* component : components) entities_.Free(component->Id());
        entities_.Free((*node)->Id());
    }
    DropFreedFromLists();
}

void World::Listed(Component& component) {
    NoteShapeChange();
    components_.push_back(component.Id());
    for (const auto& list : lists_) {
        // A slot is null when nobody has asked ComponentsOf for that type; each list decides for
        // itself whether the component fits.
        if (list) list->Offer(component);
    }
}

void World::DropFreedFromLists() {
    for (const auto& list : lists_) {
        if (list) list->DropFreed(entities_);
    }
}

void World::FlushDestruction() {
    bool freed = false;
    // Destroy hooks may queue more destructions, so this goes on until both queues stay empty.
    // Each batch is moved out first, so new entries land in a fresh queue.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        freed = true;
        const std::vector<EntityId> objects = std::exchange(pendingObjects_, {});
        for (const EntityId id : objects) {
            if (auto* object = static_cast<SceneObject*>(entities_.Find(id))) DestroyTree(*object);
        }
        const std::vector<EntityId> components = std::exchange(pendingComponents_, {});
        for (const EntityId id : components) {
            // Queued components are already marked dead, so Find wouldn't return them. Null means
            // DestroyTree freed this one with its object, or the id was queued twice.
            auto* component = static_cast<Component*>(entities_.FindUnfreed(id));
            if (!component) continue;
            std::erase(component->object_->components_, component);
            entities_.Free(id);
        }
        // Before any further hook could follow a freed member of a list.
        if (!components.empty()) DropFreedFromLists();
    }
    retiredRoutines_.clear();
    if (!freed) return;
    const auto gone = [this](EntityId id) { return entities_.Find(id) == nullptr; };
    std::erase_if(components_, gone);
    std::erase_if(unstarted_, gone);
}

// --- the frame ---

void World::RunFirstFrameHooks() {
    // The size is read anew each time, so a component created by one of these hooks can get its
    // first frame in the same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        auto* component = static_cast<Component*>(entities_.Find(unstarted_[i]));
        if (!component || component->started_ || !component->IsActiveAndEnabled()) continue;
        component->started_ = true;
        Call(*component, [](Component& c) { c.OnFirstFrame(); });
    }
    std::erase_if(unstarted_, [this](EntityId id) {
        const auto* component = static_cast<Component*>(entities_.Find(id));
        return !component || component->started_;
    });
}

namespace {

template <class Hook>
void ForStarted(const EntityTable& entities, const std::vector<EntityId>& ids, Hook&& hook) {
    // Components added by a hook wait for the next pass. Indexing survives the vector growing
    // under the loop.
    const size_t count = ids.size();
    for (size_t i = 0; i < count; ++i) {
        auto* component = static_cast<Component*>(entities.Find(ids[i]));
        if (component && component->IsActiveAndEnabled()) hook(*component);
    }
}

}  // namespace

void World::FixedUpdate() {
    ForStarted(entities_, components_, [this](Component& component) {
        // Holds back a component made since the last RunFirstFrameHooks, so OnFirstFrame comes
        // before its first fixed step.
        if (component.started_) Call(component, [](Component& c) { c.OnFixedUpdate(); });
    });
}

void World::Update() {
    ForStarted(entities_, components_, [this](Component& component) {
        if (component.started_) Call(component, [](Component& c) { c.OnUpdate(); });
    });
}

void World::LateUpdate() {
    ForStarted(entities_, components_, [this](Component& component) {
        if (component.started_) Call(component, [](Component& c) { c.OnLateUpdate(); });
    });
}

void World::StepRoutines(bool fixedStep) {
    const double now = Time::Now();
    const double unscaledNow = Time::UnscaledNow();
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        auto* component = static_cast<Component*>(entities_.Find(components_[i]));
        if (!component) continue;
        // Routines advance only on active objects; the pending calls further down have no such
        // condition.
        if (!component->routines_.Empty() && component->object_->ActiveInHierarchy()) {
            component->routines_.Step(now, unscaledNow, fixedStep, [component](std::exception_ptr failure) {
                ReportFailure(*component, failure);
            });
        }
        if (fixedStep || component->calls_.empty()) continue;
        // A call may add or cancel others or destroy the component, so size and life are checked
        // each time round.
        for (size_t call = 0; call < component->calls_.size() && component->IsAlive();) {
            Component::PendingCall& pending = component->calls_[call];
            if (pending.at > now) {
                ++call;
                continue;
            }
            // Copied because the entry may be erased below, or moved in memory by a call that adds
            // another.
            const Delegate<void()> method = pending.method;
            if (pending.rate < 0) {
                component->calls_.erase(component->calls_.begin() + static_cast<std::ptrdiff_t>(call));
            } else {
                // Repeats keep to their own beat: due at 10 with rate 0.5, a call run at 10.2 is
                // next due at 10.5. Run at 11.2 it would still be overdue, so it moves to 11.7 and
                // the missed turns are dropped. The lower bound keeps a call with rate 0 moving
                // forward in time.
                pending.at += std::max(pending.rate, 1e-4f);
                if (pending.at <= now) pending.at = now + std::max(pending.rate, 1e-4f);
                ++call;
            }
            Call(*component, [&method](Component&) { method(); });
        }
    }
}

void World::EndFrame() {
    const double now = Time::Now();
    for (size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].at > now) {
            ++i;
            continue;
        }
        const EntityId id = delayed_[i].object;
        delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        // Without a delay this only queues the object; the flush below takes it down in the same
        // frame.
        if (auto* object = static_cast<SceneObject*>(entities_.Find(id))) Destroy(*object);
    }
    FlushDestruction();
    if (pendingScene_) {
        // Taken out before the hooks of the old and new scenes run, so a name set by one of them
        // stays for the next frame's end.
        const std::string name = *std::exchange(pendingScene_, std::nullopt);
        for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
            if (!root->keptAcrossLoads_) DestroyTree(*root);
        }
        // The old scene's hooks may have queued more destruction; that is finished before the new
        // objects are built.
        FlushDestruction();
        BuildScene(name);
    }
}

uint64_t World::StateHash() const {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](const void* bytes, size_t size) {
        // Each byte changes the running value before the next is mixed in, so order counts, among
        // siblings too. As raw bytes are read, 0.0 and -0.0 give different hashes.
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3ull;
    };
    std::vector<const SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        mix(object->Name().data(), object->Name().size());
        const bool active = object->ActiveSelf();
        mix(&active, sizeof active);
        const Transform& transform = object->GetTransform();
        const Vec3 position = transform.LocalPosition();
        const Quat rotation = transform.LocalRotation();
        const Vec3 scale = transform.LocalScale();
        mix(&position, sizeof position);
        mix(&rotation, sizeof rotation);
        mix(&scale, sizeof scale);
        for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child)
            stack.push_back(*child);
    }
    return hash;
}

void World::SendApplicationFocus(bool focused) {
    // No started_ test here, so a component still waiting for OnFirstFrame is told as well.
    ForStarted(entities_, components_, [this, focused](Component& component) {
        Call(component, [focused](Component& c) { c.OnApplicationFocus(focused); });
    });
}

void World::SendApplicationPause(bool paused) {
    ForStarted(entities_, components_, [this, paused](Component& component) {
        Call(component, [paused](Component& c) { c.OnApplicationPause(paused); });
    });
}

}  // namespace velmora
