/*
 * Turns references in template data into live objects and button handlers. Reading a handler only
 * defers the lookup; `Finish` runs the deferred work in order, resolving paths from the root and
 * steering those into a copied part toward the copy.
 */
#include "engine/scene/fields.h"

namespace velmora {
namespace {

std::string RelativePath(const SceneObject& from, const SceneObject& to) {
    std::string path;
    for (const SceneObject* node = &to; node && node != &from; node = node->Parent()) {
        // Built from the leaf up: C, then B/C; `from` itself gives an empty path.
        path = path.empty() ? node->Name() : node->Name() + "/" + path;
    }
    return path;
}

}  // namespace

SceneObject& BindContext::Resolve(const DataNode& reference) const {
    if (!root_) reference.Fail("a reference outside of a template");
    SceneObject* found = root_->Find(reference.AsText());
    if (!found) reference.Fail("no object at \"" + reference.AsText() + "\"");
    // With Shop/Item copied, a path to Shop/Item/Icon leads to Icon in the copy; if the copy has
    // none, the original stays.
    if (original_ && copy_ && (found == original_.Get() || found->IsChildOf(*original_))) {
        SceneObject* inCopy = copy_->Find(RelativePath(*original_, *found));
        if (inCopy) found = inCopy;
    }
    return *found;
}

void BindContext::Finish() {
    // Deferred work may defer more.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out first, since work that defers more may reallocate the list while it runs.
        auto work = std::move(deferred_[i]);
        work();
    }
    deferred_.clear();
}

const DataNode& BindContext::Keep(DataNode node) {
    return kept_.emplace_back(std::move(node));
}

void FieldTraits<Delegate<void()>>::Read(const DataNode& node, BindContext& context,
                                         Delegate<void()>& value) {
    node.AllowOnly({"target", "handler"});
    // Captured by reference: node, context and value must stay in place until `Finish`.
    context.Defer([&node, &context, &value] {
        SceneObject& target = context.Resolve(node.At("target"));
        const std::string& name = node.At("handler").AsText();
        for (Component* component : target.Components()) {
            const TypeInfo::Handler* handler =
                component->Type() ? component->Type()->FindHandler(name) : nullptr;
            if (!handler) continue;
            const Ref<Component> receiver = component;
            const TypeInfo::Handler call = *handler;
            // A lambda, so the delegate has no target of its own and the receiver is looked up at
            // each call.
            value = Delegate<void()>([receiver, call] {
                if (Component* live = receiver.Get()) call(*live);
            });
            return;
        }
        node.At("handler").Fail("no component on \"" + target.Path() + "\" has a handler \"" + name + "\"");
    });
}

}  // namespace velmora
