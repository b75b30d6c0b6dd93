/*
 * Turns a type's mangled name into a readable class name without its leading namespaces.
 */
#include "core/component/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, but not those inside template arguments.
    const size_t arguments = name.find('<');
    // For a::Box<b::Item> the search ends at the '<' and leaves Box<b::Item>; without a '<' it
    // covers the whole name.
    const size_t scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace velmora
