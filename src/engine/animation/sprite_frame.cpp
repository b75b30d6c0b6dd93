/*
 * Holds the installed sprite lookup and passes names to it; setting an empty function brings back
 * the default frame for any name.
 */
#include "engine/animation/sprite_frame.h"

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<SpriteFrames::Resolver> resolver;

}  // namespace

void SpriteFrames::SetResolver(Resolver newResolver) {
    resolver = std::move(newResolver);
}

std::optional<SpriteFrame> SpriteFrames::Find(std::string_view name) {
    if (!*resolver) return SpriteFrame{};
    return (*resolver)(name);
}

}  // namespace velmora
