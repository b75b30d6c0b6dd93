/*
 * Turns payload files into assets in memory. Bytes come from the engine's resources, pass through
 * a YAML parse or an image decode and end in a newly made object; nothing is cached here, so two
 * reads of one address give two objects. The sprite and atlas readers also upload their picture
 * and keep the handle beside the decoded texture, while the texture and material readers stop at
 * decoded data. Failures leave as exceptions, so a half-filled asset is not returned.
 */
#include "content/catalogue/asset_files.h"

#include <fmt/format.h>

#include "engine/base/bitmap.h"
#include "engine/graphics/render_module.h"
#include "engine/resources/resource_module.h"

namespace velmora {

// Returns a copy of the stored sprite, or nothing for a name the atlas lacks. The copy carries the
// texture handle, not the atlas's own `texture` pointer.
std::optional<Sprite> SpriteAtlasAsset::GetSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    if (found == sprites.end()) return std::nullopt;
    return found->second;
}

namespace AssetFiles {
namespace {

// Fills the sprite's placement from the optional `border` and `pivot` of `node`.
void ReadPlacement(const DataNode& node, Sprite& sprite) {
    // An absent key leaves the member at the value a new `Sprite` starts with.
    if (const DataNode* border = node.Find("border")) sprite.border = border->AsVec4();
    if (const DataNode* pivot = node.Find("pivot")) sprite.pivot = pivot->AsVec2();
}

// A sprite showing the full picture: `uv` is left as a new `Sprite` has it, and the size is the
// picture's in pixels, so a 64 by 32 picture gives {64, 32}.
Sprite WholeSprite(std::string name, const std::shared_ptr<const TextureAsset>& texture) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.texture = Graphics::Upload(texture);
    sprite.size = {static_cast<float>(texture->bitmap.width), static_cast<float>(texture->bitmap.height)};
    return sprite;
}

}  // namespace

std::string ReadBytes(std::string_view address) {
    std::optional<std::string> bytes = Resources::Read(address);
    // Just an absent result fails here; a present but empty string goes on to the caller.
    if (!bytes) throw ContentError(fmt::format("{}: no such file in the content", address));
    return std::move(*bytes);
}

DataNode ReadYaml(std::string_view address) {
    return DataNode::Parse(ReadBytes(address), std::string(address));
}

std::shared_ptr<const TextureAsset> ReadTexture(std::string_view address, std::string name) {
    auto texture = std::make_shared<TextureAsset>();
    texture->name = std::move(name);
    texture->bitmap = DecodeImage(ReadBytes(address), address);
    return texture;
}

std::shared_ptr<const SpriteAsset> ReadSprite(std::string_view address, std::string name) {
    const DataNode node = ReadYaml(address);
    node.AllowOnly({"texture", "border", "pivot"});
    auto made = std::make_shared<SpriteAsset>();
    // `name` is copied here because the next line still needs it and moves it away; the texture
    // must also exist before the sprite is made from it.
    made->texture = ReadTexture(node.At("texture").AsText(), name);
    made->sprite = WholeSprite(std::move(name), made->texture);
    ReadPlacement(node, made->sprite);
    return made;
}

std::shared_ptr<const SpriteAtlasAsset> ReadSpriteAtlas(std::string_view address, std::string name) {
    const DataNode node = ReadYaml(address);
    node.AllowOnly({"texture", "sprites"});
    auto atlas = std::make_shared<SpriteAtlasAsset>();
    atlas->name = std::move(name);
    atlas->texture = ReadTexture(node.At("texture").AsText(), atlas->name);
    // One upload serves the whole atlas: each sprite below shares this handle and differs in its
    // `uv`.
    const TextureHandle handle = Graphics::Upload(atlas->texture);
    const float width = static_cast<float>(atlas->texture->bitmap.width);
    const float height = static_cast<float>(atlas->texture->bitmap.height);
    for (const DataNode& entry : node.At("sprites").Items()) {
        entry.AllowOnly({"name", "rect", "border", "pivot"});
        Sprite sprite;
        sprite.name = entry.At("name").AsText();
        sprite.texture = handle;
        const Vec4 rect = entry.At("rect").AsVec4();
        // Touching the edge is allowed, an empty rectangle is not. In a picture 256 wide, x 192
        // with width 64 passes (256 is not above 256), and x 193 fails.
        if (rect.x < 0 || rect.y < 0 || rect.z <= 0 || rect.w <= 0 || rect.x + rect.z > width ||
            rect.y + rect.w > height)
            entry.At("rect").Fail("the rectangle must lie inside the atlas picture");
        // Pixels become fractions of the picture: rect [64, 32, 16, 16] in a 256 by 128 picture
        // gives uv {0.25, 0.25, 0.0625, 0.125}, while the size stays 16 by 16 pixels.
        sprite.uv = {rect.x / width, rect.y / height, rect.z / width, rect.w / height};
        sprite.size = {rect.z, rect.w};
        ReadPlacement(entry, sprite);
        // Of two entries with one name the later replaces the earlier.
        atlas->sprites[sprite.name] = sprite;
    }
    return atlas;
}

// Unlike the other asset readers this one returns a pointer to a non-const object, so the holder
// may change the material. Keys left out keep the defaults of `Material`.
std::shared_ptr<MaterialAsset> ReadMaterial(std::string_view address, std::string name) {
    const DataNode node = ReadYaml(address);
    node.AllowOnly({"color", "texture", "textureScale", "textureOffset", "grey", "emission", "transparent",
                    "overlay", "renderQueue", "colors", "floats"});
    auto material = std::make_shared<MaterialAsset>();
    material->name = std::move(name);
    Material& settings = material->settings;
    if (const DataNode* color = node.Find("color")) settings.color = color->AsColor();
    if (const DataNode* texture = node.Find("texture"))
        material->texture = ReadTexture(texture->AsText(), texture->AsText());
    if (const DataNode* scale = node.Find("textureScale")) settings.textureScale = scale->AsVec2();
    if (const DataNode* offset = node.Find("textureOffset")) settings.textureOffset = offset->AsVec2();
    if (const DataNode* grey = node.Find("grey")) settings.grey = grey->AsBool();
    if (const DataNode* emission = node.Find("emission")) settings.emission = emission->AsColor();
    if (const DataNode* transparent = node.Find("transparent")) settings.transparent = transparent->AsBool();
    if (const DataNode* overlay = node.Find("overlay")) settings.overlay = overlay->AsBool();
    // An overlay is transparent even when the file says `transparent: false`, so this must follow
    // both reads.
    settings.transparent = settings.transparent || settings.overlay;
    if (const DataNode* queue = node.Find("renderQueue")) settings.renderQueue = queue->AsInt();
    if (const DataNode* colors = node.Find("colors")) {
        for (const DataNode& entry : colors->Entries()) material->SetColor(entry.Key(), entry.AsColor());
    }
    if (const DataNode* floats = node.Find("floats")) {
        for (const DataNode& entry : floats->Entries()) material->SetFloat(entry.Key(), entry.AsFloat());
    }
    return material;
}

}  // namespace AssetFiles
}  // namespace velmora
