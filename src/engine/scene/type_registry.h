#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"

namespace velmora {

class SceneObject;
class BindContext;
// Declares a component type's template fields and handlers (fields.h).
template <class T>
class TypeBuilder;

// A component class as templates see it: a factory, typed fields and button handlers, by name.
class TypeInfo {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using FieldReader = std::function<void(Component&, const DataNode&, BindContext&)>;
    using Handler = std::function<void(Component&)>;

    TypeInfo(std::string name, Factory factory, const TypeInfo* base)
        : name_(std::move(name)), factory_(std::move(factory)), base_(base) {}

    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    std::unique_ptr<Component> Create() const;
    // Looked for in this type, then in its bases.
    const FieldReader* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;
    bool IsA(const TypeInfo& other) const;

    void AddField(std::string name, FieldReader reader) { fields_[std::move(name)] = std::move(reader); }
    void AddHandler(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

private:
    std::string name_;
    Factory factory_;
    const TypeInfo* base_;
    std::map<std::string, FieldReader, std::less<>> fields_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

// Every registered component type of the process. Registering is idempotent, so the list of types
// may be registered again by each new engine.
namespace ComponentTypes {

const TypeInfo* Find(std::string_view name);
TypeInfo& Add(std::string name, TypeInfo::Factory factory, const TypeInfo* base);
// The registered type of a C++ class, if any.
const TypeInfo* Of(const std::type_info& type);
void Remember(const std::type_info& type, const TypeInfo& info);
// Counts a component of this type made in the process, by a template or by code.
void NoteMade(const TypeInfo& type);
// Every registered type by name, with how many of its components were made in the process.
std::map<std::string, int64_t, std::less<>> Census();

}  // namespace ComponentTypes

}  // namespace velmora
