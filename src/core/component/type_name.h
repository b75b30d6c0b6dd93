#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/type_registry.h"

namespace velmora {

// A class's own name without namespaces: the registered name when there is one.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string ClassName() {
    if (const TypeInfo* info = ComponentTypes::Of(typeid(T))) return info->Name();
    return DemangledName(typeid(T));
}

}  // namespace velmora
