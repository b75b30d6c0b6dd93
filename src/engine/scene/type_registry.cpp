/*
 * Holds the process-wide table of component types and answers lookups by name or by C++ class. Add
 * stores a type under its name, Remember ties a C++ class to it, and NoteMade counts components
 * for Census. Field and handler lookups climb from a type through its bases.
 */
#include "engine/scene/type_registry.h"

#include <typeindex>
#include <unordered_map>

namespace velmora {
namespace {

// byName owns the TypeInfo objects; the other two maps only point at them.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<const TypeInfo*, int64_t> made;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

std::unique_ptr<Component> TypeInfo::Create() const {
    // A type without a factory gives null, so callers have to check.
    return factory_ ? factory_() : nullptr;
}

const TypeInfo::FieldReader* TypeInfo::FindField(std::string_view name) const {
    // The nearest type wins, so a derived type's field hides a base's field of the same name.
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (const auto field = type->fields_.find(name); field != type->fields_.end()) return &field->second;
    }
    return nullptr;
}

const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (const auto handler = type->handlers_.find(name); handler != type->handlers_.end())
            return &handler->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, and a type counts as its own.
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

const TypeInfo* ComponentTypes::Find(std::string_view name) {
    const auto& byName = Types().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

TypeInfo& ComponentTypes::Add(std::string name, TypeInfo::Factory factory, const TypeInfo* base) {
    // The name is copied here because it is moved into the map's key below.
    auto info = std::make_unique<TypeInfo>(name, std::move(factory), base);
    TypeInfo& added = *info;
    Types().byName[std::move(name)] = std::move(info);
    return added;
}

const TypeInfo* ComponentTypes::Of(const std::type_info& type) {
    const auto& byType = Types().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

void ComponentTypes::Remember(const std::type_info& type, const TypeInfo& info) {
    Types().byType[type] = &info;
}

void ComponentTypes::NoteMade(const TypeInfo& type) {
    ++Types().made[&type];
}

std::map<std::string, int64_t, std::less<>> ComponentTypes::Census() {
    const Registry& registry = Types();
    std::map<std::string, int64_t, std::less<>> census;
    for (const auto& [name, type] : registry.byName) {
        const auto made = registry.made.find(type.get());
        // Types with no components yet are listed with 0.
        census[name] = made == registry.made.end() ? 0 : made->second;
    }
    return census;
}

}  // namespace velmora
