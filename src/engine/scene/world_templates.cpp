// Templates and scenes: YAML trees of objects and components.
//
//     name: PanelWin              # the object's name; a template's root defaults to the template's
//     extends: DialogFrame        # this node laid over another template (roots only)
//     active: true
//     tag: Untagged
//     layer: 5
//     position: [0, 0, 0]         # local; rotation is Euler degrees; scale may be one number
//     components:
//       - type: PanelWin          # a registered component type, then its fields
//         m_btnNext: Root/Btn_Next
//     children:
//       - name: Root
//       - use: ButtonBig          # another template built here; the keys beside `use` lie over it
//         name: Btn_Next
//     edit:                       # changes to children that a base template brought
//       Root/Title: {active: false}
//
// A component entry lies over the base's first entry of the same type; children add to the base's.
// A scene is a map with `objects`, a list of such nodes.

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

// Limits a chain of `use` and `extends`: a template that extends itself is expanded at depths 0 to
// 24 and fails at 25 instead of running out of stack.
constexpr int kMaximumNesting = 24;

// A missing or empty list gives the shared empty one, so callers loop without a test. Otherwise
// the result points into `node` and is good only while that node stands unchanged.
const std::vector<DataNode>& ListOf(const DataNode& node, std::string_view key) {
    static const std::vector<DataNode> none;
    const DataNode* list = node.Find(key);
    return list && !list->IsEmpty() ? list->Items() : none;
}

// `over` laid over `base` as the header describes.
DataNode LayOver(const DataNode& over, const DataNode& base) {
    DataNode merged = over.MergedOver(base);
    std::vector<DataNode> components = ListOf(base, "components");
    // A base component can be matched once. With two Image entries in the base and three in
    // `over`, the first two lie over one base entry each and the third is added at the end.
    std::vector<bool> taken(components.size(), false);
    for (const DataNode& entry : ListOf(over, "components")) {
        const std::string type = entry.Find("type") ? entry.At("type").AsText() : "";
        bool placed = false;
        for (size_t i = 0; i < components.size() && !placed; ++i) {
            if (taken[i] || !components[i].Find("type") || components[i].At("type").AsText() != type)
                continue;
            components[i] = entry.MergedOver(components[i]);
            taken[i] = placed = true;
        }
        if (!placed) components.push_back(entry);
    }
    std::vector<DataNode> children = ListOf(base, "children");
    // Names are not compared, so a child with the name of a base child stands beside it; `edit` is
    // the way to change the base's own.
    for (const DataNode& child : ListOf(over, "children")) children.push_back(child);
    if (const DataNode* where = over.Find("components") ? over.Find("components") : base.Find("components")) {
        merged.Set("components", where->WithItems(std::move(components)));
    }
    if (const DataNode* where = over.Find("children") ? over.Find("children") : base.Find("children")) {
        merged.Set("children", where->WithItems(std::move(children)));
    }
    return merged;
}

// Applies `change` to the child that `path` names below `node`.
bool Edit(DataNode& node, std::string_view path, const DataNode& change) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const DataNode* list = node.Find("children");
    if (!list || list->IsEmpty()) return false;
    // The list is changed as a copy and written back only after the rest of the path was found, so
    // a failed edit leaves every level as it was.
    std::vector<DataNode> children = list->Items();
    for (DataNode& child : children) {
        // Children are still as they were written, since Expand resolves only the node itself. A
        // child that would get its name from `use` has none here and is not matched.
        const DataNode* childName = child.Find("name");
        if (!childName || childName->AsText() != name) continue;
        const bool done = slash == std::string_view::npos ? (child = LayOver(change, child), true)
                                                          : Edit(child, path.substr(slash + 1), change);
        if (!done) return false;
        node.Set("children", list->WithItems(std::move(children)));
        return true;
    }
    return false;
}

}  // namespace

void World::AddTemplate(std::string name, DataNode node) {
    templates_[std::move(name)] = std::move(node);
}

bool World::HasTemplate(std::string_view name) const {
    return templates_.contains(name) || (source_ && source_(name).has_value());
}

// A node from `source_` is loaded once and then kept. Expand holds the returned reference while
// deeper calls add further templates, so `templates_` has to be a container whose elements stay in
// place on insertion.
const DataNode& World::TemplateNode(std::string_view name) {
    if (const auto known = templates_.find(name); known != templates_.end()) return known->second;
    std::optional<DataNode> loaded = source_ ? source_(name) : std::nullopt;
    if (!loaded) throw ContentError(fmt::format("no template or scene named \"{}\"", name));
    return templates_.emplace(std::string(name), std::move(*loaded)).first->second;
}

// Resolves the chain from its far end. With PanelWin extending DialogFrame and that extending
// Frame, DialogFrame goes over Frame first and PanelWin over the result. Children are left
// unexpanded; Build expands each when it gets there.
DataNode World::Expand(const DataNode& node, int depth) {
    if (depth > kMaximumNesting) node.Fail("templates nest too deep; one may contain itself");
    const DataNode* use = node.Find("use");
    if (!use) use = node.Find("extends");
    DataNode expanded = node;
    if (use) {
        const std::string baseName = use->AsText();
        DataNode base = Expand(TemplateNode(baseName), depth + 1);
        // An embedded template is named after itself; a derived one after its own name.
        if (node.Find("use") && !base.Find("name")) base.Set("name", DataNode::Scalar(baseName));
        expanded = LayOver(node, base);
        // Build accepts neither key, and the base they name is merged in by now.
        expanded.Erase("use");
        expanded.Erase("extends");
        // Edits run after the merge, so their paths can reach the children this node adds as well
        // as the base's. The base's own edits were applied in its Expand call.
        if (const DataNode* edits = node.Find("edit")) {
            for (const DataNode& change : edits->Entries()) {
                if (!Edit(expanded, change.Key(), change))
                    change.Fail("no child at \"" + change.Key() + "\" to change");
            }
        }
    }
    expanded.Erase("edit");
    return expanded;
}

// Makes one object with its components, then its children by recursion. `shared` is kept in
// `origins_` so that Clone can build from it again. An empty `templateRoot` makes this object the
// root, and the tree below records its id.
SceneObject& World::Build(std::shared_ptr<const DataNode> shared, SceneObject* parent, BindContext& context,
                          EntityId templateRoot, Ref<SceneObject>& made) {
    const DataNode& node = *shared;
    node.AllowOnly(
        {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"});
    SceneObject& object = entities_.Add(
        std::make_unique<SceneObject>(*this, node.Find("name") ? node.At("name").AsText() : "GameObject"));
    // Set as soon as the object exists: a throw further down leaves BuildTree a handle to the
    // half-built tree, which it then destroys.
    if (!made) made = &object;
    if (!templateRoot) templateRoot = object.Id();
    origins_[object.Id().Key()] = {shared, templateRoot};
    object.activeSelf_ = node.Find("active") ? node.At("active").AsBool() : true;
    if (const DataNode* tag = node.Find("tag")) object.tag_ = tag->AsText();
    if (const DataNode* layer = node.Find("layer")) object.layer_ = layer->AsInt();
    Transform& transform = object.transform_;
    if (const DataNode* position = node.Find("position")) transform.localPosition_ = position->AsVec3();
    if (const DataNode* rotation = node.Find("rotation"))
        transform.localRotation_ = FromEuler(rotation->AsVec3());
    if (const DataNode* scale = node.Find("scale")) transform.localScale_ = scale->AsVec3();
    transform.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&object);
    object.UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);

    for (const DataNode& entry : ListOf(node, "components")) {
        const DataNode* typeName = entry.Find("type");
        if (!typeName) entry.Fail("a component needs a type");
        const TypeInfo* type = ComponentTypes::Find(typeName->AsText());
        if (!type) typeName->Fail("unknown component type \"" + typeName->AsText() + "\"");
        // This `made` hides the parameter of that name until the loop body ends.
        std::unique_ptr<Component> made = type->Create();
        if (!made) typeName->Fail("component type \"" + type->Name() + "\" cannot be placed in a template");
        made->type_ = type;
        Component& component = object.Attach(std::move(made));
        for (const DataNode& field : entry.Entries()) {
            if (field.Key() == "type") continue;
            if (field.Key() == "enabled") {
                component.enabled_ = field.AsBool();
                continue;
            }
            const TypeInfo::FieldReader* reader = type->FindField(field.Key());
            if (!reader) field.Fail("\"" + type->Name() + "\" has no field \"" + field.Key() + "\"");
            (*reader)(component, field, context);
        }
    }
    for (const DataNode& child : ListOf(node, "children")) {
        auto expanded = std::make_shared<const DataNode>(Expand(child, 0));
        Build(std::move(expanded), &object, context, templateRoot, made);
    }
    return object;
}

// Builds a whole tree or leaves none of it. Instantiate and BuildScene pass null for `copyOf` and
// `original`; Clone passes both, and one must not come without the other.
SceneObject& World::BuildTree(std::shared_ptr<const DataNode> node, SceneObject* parent, const Origin* copyOf,
                              const SceneObject* original) {
    BindContext context;
    ++buildingDepth_;
    Ref<SceneObject> built;
    try {
        SceneObject* templateRoot =
            copyOf ? static_cast<SceneObject*>(entities_.Find(copyOf->templateRoot)) : nullptr;
        Build(std::move(node), parent, context, templateRoot ? templateRoot->Id() : EntityId{}, built);
        if (templateRoot && templateRoot != original) {
            context.SetRoot(*templateRoot);
            context.MapCopy(const_cast<SceneObject&>(*original), *built);
        } else {
            context.SetRoot(*built);
        }
        context.Finish();
    } catch (...) {
        --buildingDepth_;
        if (built) DestroyTree(*built);
        // A nested build leaves the queue alone, since it may hold entries of the outer tree. Ids
        // of destroyed components can stay in it, so RunQueuedCreation tests for null.
        if (buildingDepth_ == 0) creationQueue_.clear();
        throw;
    }
    --buildingDepth_;
    // Creation waits for the outermost build, so it starts only when the tree is complete and
    // bound.
    if (buildingDepth_ == 0) RunQueuedCreation();
    return *built;
}

void World::RunQueuedCreation() {
    // Hooks may instantiate more; those run their own creation inside.
    const std::vector<EntityId> queue = std::exchange(creationQueue_, {});
    for (const EntityId id : queue) {
        auto* component = static_cast<Component*>(entities_.Find(id));
        if (component && component->object_->ActiveInHierarchy()) CreateComponent(*component);
    }
}

SceneObject& World::Instantiate(std::string_view templateName, SceneObject* parent) {
    auto node = std::make_shared<DataNode>(Expand(TemplateNode(templateName), 0));
    if (!node->Find("name")) node->Set("name", DataNode::Scalar(std::string(templateName)));
    return BuildTree(std::move(node), parent, nullptr, nullptr);
}

// Builds anew from the node recorded for the original. An object with no record gives a new object
// with the same name and tag.
SceneObject& World::Clone(const SceneObject& original, SceneObject* parent) {
    const auto origin = origins_.find(original.Id().Key());
    if (origin == origins_.end()) {
        SceneObject& copy = CreateObject(original.Name(), parent);
        copy.SetTag(original.Tag());
        return copy;
    }
    // A copy, because building adds entries to `origins_` and may invalidate the iterator; it also
    // keeps the node alive.
    const Origin source = origin->second;
    return BuildTree(source.node, parent, &source, &original);
}

// Only notes the name; a second call before the scene is built replaces the first.
void World::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
}

void World::BuildScene(const std::string& name) {
    // A copy, so that hooks which add or replace templates cannot disturb the list being walked.
    const DataNode scene = TemplateNode(name);
    sceneName_ = name;
    for (const DataNode& object : ListOf(scene, "objects")) {
        auto node = std::make_shared<const DataNode>(Expand(object, 0));
        // An object that fails here costs only itself: BuildTree has already removed its parts,
        // and the loop goes on.
        try {
            BuildTree(std::move(node), nullptr, nullptr, nullptr);
        } catch (const ContentError& error) {
            Log::Failure(error.what());
        }
    }
}

}  // namespace velmora
