/*
 * Keeps setters in a map by name. Find takes a string_view without building a string, thanks to
 * the transparent comparator, and returns a pointer into the map.
 */
#include "engine/animation/animated_property.h"

#include <map>

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<std::map<std::string, AnimatedProperties::Setter, std::less<>>> setters;

}  // namespace

void AnimatedProperties::Register(std::string name, Setter setter) {
    (*setters)[std::move(name)] = std::move(setter);
}

const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view name) {
    const auto found = setters->find(name);
    return found == setters->end() ? nullptr : &found->second;
}

}  // namespace velmora
