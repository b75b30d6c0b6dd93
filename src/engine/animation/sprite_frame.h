#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace velmora {

// Where a named sprite lies in a texture.
struct SpriteFrame {
    TextureHandle texture;
    Rect uv{0, 0, 1, 1};  // (0, 0) at the image's top left, as `Quad` takes it
};

// The sprites that skeletons and particles draw, by name; the asset layer installs the lookup.
namespace SpriteFrames {

using Resolver = std::function<std::optional<SpriteFrame>(std::string_view name)>;

void SetResolver(Resolver resolver);
// With no resolver installed every sprite is plain white; with one, an unknown name gives nothing.
std::optional<SpriteFrame> Find(std::string_view name);

}  // namespace SpriteFrames
}  // namespace velmora
