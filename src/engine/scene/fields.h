#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/delegate.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_registry.h"

namespace velmora {

// Binds the fields of one instantiation. References are resolved once the whole tree stands.
class BindContext {
public:
    // Paths are taken from the template's root. When a part of a tree is copied, a path that leads
    // into the original part leads into the copy instead.
    void SetRoot(SceneObject& root) { root_ = root; }
    void MapCopy(SceneObject& original, SceneObject& copy) {
        original_ = original;
        copy_ = copy;
    }

    // The object that a reference names: a path of names below the root ("" or "." is the root).
    // Throws a `ContentError` at the node when there is none.
    SceneObject& Resolve(const DataNode& reference) const;
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void Finish();
    // Keeps a node alive, at a fixed address, for as long as the context.
    const DataNode& Keep(DataNode node);

private:
    Ref<SceneObject> root_;
    Ref<SceneObject> original_;
    Ref<SceneObject> copy_;
    std::vector<std::function<void()>> deferred_;
    std::deque<DataNode> kept_;
};

// How a field of type T is read from a template. Open: other layers add their own types.
template <class T>
struct FieldTraits;

template <class T>
concept ReadableField = requires(const DataNode& node, BindContext& context, T& value) {
    FieldTraits<T>::Read(node, context, value);
};

template <>
struct FieldTraits<bool> {
    static void Read(const DataNode& node, BindContext&, bool& value) { value = node.AsBool(); }
};
template <>
struct FieldTraits<int> {
    static void Read(const DataNode& node, BindContext&, int& value) { value = node.AsInt(); }
};
template <>
struct FieldTraits<uint32_t> {
    static void Read(const DataNode& node, BindContext&, uint32_t& value) {
        const int read = node.AsInt();
        if (read < 0) node.Fail("expected a number of 0 or more");
        value = static_cast<uint32_t>(read);
    }
};
template <>
struct FieldTraits<float> {
    static void Read(const DataNode& node, BindContext&, float& value) { value = node.AsFloat(); }
};
template <>
struct FieldTraits<double> {
    static void Read(const DataNode& node, BindContext&, double& value) { value = node.AsFloat(); }
};
template <>
struct FieldTraits<std::string> {
    static void Read(const DataNode& node, BindContext&, std::string& value) { value = node.AsText(); }
};
template <>
struct FieldTraits<Vec2> {
    static void Read(const DataNode& node, BindContext&, Vec2& value) { value = node.AsVec2(); }
};
template <>
struct FieldTraits<Vec3> {
    static void Read(const DataNode& node, BindContext&, Vec3& value) { value = node.AsVec3(); }
};
template <>
struct FieldTraits<Vec4> {
    static void Read(const DataNode& node, BindContext&, Vec4& value) { value = node.AsVec4(); }
};
template <>
struct FieldTraits<Color> {
    static void Read(const DataNode& node, BindContext&, Color& value) { value = node.AsColor(); }
};

// Enumerations are written as their numbers.
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> {
    static void Read(const DataNode& node, BindContext&, T& value) { value = static_cast<T>(node.AsInt()); }
};

template <ReadableField T>
struct FieldTraits<std::vector<T>> {
    static void Read(const DataNode& node, BindContext& context, std::vector<T>& value) {
        if (!node.IsList() && !node.IsEmpty()) node.Fail("expected a list");
        value.assign(node.Items().size(), T{});
        for (size_t i = 0; i < value.size(); ++i) FieldTraits<T>::Read(node.Items()[i], context, value[i]);
    }
};

template <>
struct FieldTraits<Ref<SceneObject>> {
    static void Read(const DataNode& node, BindContext& context, Ref<SceneObject>& value) {
        if (node.IsEmpty()) return;
        context.Defer([&node, &context, &value] { value = &context.Resolve(node); });
    }
};

// A component reference is an object path; the first component of the kind on that object serves.
template <class T>
requires std::derived_from<T, Component>
struct FieldTraits<Ref<T>> {
    static void Read(const DataNode& node, BindContext& context, Ref<T>& value) {
        if (node.IsEmpty()) return;
        context.Defer([&node, &context, &value] {
            T* found = context.Resolve(node).GetComponent<T>();
            if (!found) node.Fail("the object named here has no component of the kind asked for");
            value = found;
        });
    }
};

// A button handler: {target: path, handler: name}. It calls the named handler of the first component
// on the target whose type has one of that name.
template <>
struct FieldTraits<Delegate<void()>> {
    static void Read(const DataNode& node, BindContext& context, Delegate<void()>& value);
};

// A plain record with `static void Describe(RecordBuilder<T>&)` is written as a map of its fields.
template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(
        std::vector<std::pair<std::string, std::function<void(T&, const DataNode&, BindContext&)>>>& fields)
        : fields_(fields) {}

    template <ReadableField V>
    RecordBuilder& Field(std::string name, V T::*member) {
        fields_.emplace_back(std::move(name),
                             [member](T& record, const DataNode& node, BindContext& context) {
                                 FieldTraits<V>::Read(node, context, record.*member);
                             });
        return *this;
    }

private:
    std::vector<std::pair<std::string, std::function<void(T&, const DataNode&, BindContext&)>>>& fields_;
};

template <class T>
concept DescribedRecord = !std::derived_from<T, Component> && requires(RecordBuilder<T> & builder) {
    T::Describe(builder);
};

template <DescribedRecord T>
struct FieldTraits<T> {
    static void Read(const DataNode& node, BindContext& context, T& value) {
        static const auto fields = [] {
            std::vector<std::pair<std::string, std::function<void(T&, const DataNode&, BindContext&)>>> list;
            RecordBuilder<T> builder(list);
            T::Describe(builder);
            return list;
        }();
        if (!node.IsMap() && !node.IsEmpty()) node.Fail("expected a map of fields");
        for (const DataNode& entry : node.Entries()) {
            bool known = false;
            for (const auto& [name, read] : fields) {
                if (name != entry.Key()) continue;
                read(value, entry, context);
                known = true;
            }
            if (!known) entry.Fail("unknown field \"" + entry.Key() + "\"");
        }
    }
};

// Declares the template fields and button handlers of a component class, once, typed, by name.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <ReadableField V, class Owner>
    requires std::derived_from<T, Owner> TypeBuilder& Field(std::string name, V Owner::*member) {
        info_.AddField(std::move(name),
                       [member](Component& component, const DataNode& node, BindContext& context) {
                           FieldTraits<V>::Read(node, context, static_cast<T&>(component).*member);
                       });
        return *this;
    }

    template <class Owner>
    requires std::derived_from<T, Owner> TypeBuilder& Handler(std::string name, void (Owner::*method)()) {
        info_.AddHandler(std::move(name),
                         [method](Component& component) { (static_cast<T&>(component).*method)(); });
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
concept DescribedComponent = requires(TypeBuilder<T>& builder) {
    T::Describe(builder);
};

// Registers T under `name`, with the fields and handlers that `T::Describe` declares, and those of
// `Base` (registered before) through inheritance.
template <class T, class Base = void>
requires std::derived_from<T, Component>
const TypeInfo& RegisterComponent(std::string name) {
    if (const TypeInfo* known = ComponentTypes::Find(name)) return *known;
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) base = ComponentTypes::Of(typeid(Base));
    TypeInfo::Factory factory;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        factory = [] { return std::make_unique<T>(); };
    }
    TypeInfo& info = ComponentTypes::Add(std::move(name), std::move(factory), base);
    if constexpr (DescribedComponent<T>) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
    ComponentTypes::Remember(typeid(T), info);
    return info;
}

}  // namespace velmora
