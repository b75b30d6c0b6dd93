#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/ui/graphics.h"

namespace velmora {

// A data asset: a sheet table or a settings asset, as the text it was stored in. Its readers parse it.
struct ScriptableObject {
    std::string name;
    std::string text;
};

// A font file, by name.
struct FontAsset {
    std::string name;
    std::string bytes;
};

// A sprite and the picture it lies on, kept alive together so that its texture stays uploaded.
struct SpriteAsset {
    Sprite sprite;
    std::shared_ptr<const TextureAsset> texture;
};

// Named sprites cut from one picture.
struct SpriteAtlasAsset {
    std::string name;
    std::shared_ptr<const TextureAsset> texture;
    std::map<std::string, Sprite, std::less<>> sprites;

    std::optional<Sprite> GetSprite(std::string_view name) const;
};

// Readers of the payload files (content_formats.h) by their addresses in the engine's resources.
// A missing or damaged file throws a `ContentError` naming it.
namespace AssetFiles {

std::string ReadBytes(std::string_view address);
DataNode ReadYaml(std::string_view address);

std::shared_ptr<const TextureAsset> ReadTexture(std::string_view address, std::string name);
std::shared_ptr<const SpriteAsset> ReadSprite(std::string_view address, std::string name);
std::shared_ptr<const SpriteAtlasAsset> ReadSpriteAtlas(std::string_view address, std::string name);
std::shared_ptr<MaterialAsset> ReadMaterial(std::string_view address, std::string name);

}  // namespace AssetFiles
}  // namespace velmora
