#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"
#include "engine/base/mesh_data.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace velmora {

// A model as the scene shares it. Uploaded to the renderer the first time it is drawn.
struct MeshAsset {
    std::string name;
    MeshData data;
    Bounds bounds;

    MeshAsset(std::string name, MeshData data)
        : name(std::move(name)), data(std::move(data)), bounds(this->data.CalculateBounds()) {}

    // A copy moved so that the centre of its bounds is the origin, hull included: it then turns
    // about the middle of its shape.
    std::shared_ptr<MeshAsset> Centred() const;
};

struct TextureAsset {
    std::string name;
    Bitmap bitmap;
    TextureOptions options;
};

// A material: the renderer's settings, its picture, and values that clips and scripts set by name.
class MaterialAsset {
public:
    std::string name;
    Material settings;
    std::shared_ptr<const TextureAsset> texture;

    // "_Color" and "_TintColor" are the base colour, "_EmissionColor" the emission; others are kept.
    void SetColor(std::string_view property, Color color);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(Vec2 offset) { settings.textureOffset = offset; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

// Where named graphics assets come from: the content layer installs these. Each gives null for a
// name it does not know.
struct GraphicsAssetSource {
    std::function<std::shared_ptr<const MeshAsset>(std::string_view)> mesh;
    std::function<std::shared_ptr<MaterialAsset>(std::string_view)> material;
    std::function<std::shared_ptr<const TextureAsset>(std::string_view)> texture;
};

namespace Graphics {

void SetAssetSource(GraphicsAssetSource source);
std::shared_ptr<const MeshAsset> FindMesh(std::string_view name);
std::shared_ptr<MaterialAsset> FindMaterial(std::string_view name);
std::shared_ptr<const TextureAsset> FindTexture(std::string_view name);

}  // namespace Graphics
}  // namespace velmora
