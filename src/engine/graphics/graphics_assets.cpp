/*
 * Looks up named meshes, materials and textures through functions installed for the run, and keeps
 * the values that materials hold by property name. A lookup gives null while its function is not
 * installed.
 */
#include "engine/graphics/graphics_assets.h"

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<GraphicsAssetSource> source;

}  // namespace

std::shared_ptr<MeshAsset> MeshAsset::Centred() const {
    const Vec3 centre = bounds.Center();
    MeshData moved = data;
    for (MeshVertex& vertex : moved.vertices) vertex.position -= centre;
    // The hull takes the same shift as the vertices, so the two stay aligned. Bounds from 2 to 6
    // on an axis end up from -2 to 2.
    for (Vec3& corner : moved.hull) corner -= centre;
    return std::make_shared<MeshAsset>(name, std::move(moved));
}

void MaterialAsset::SetColor(std::string_view property, Color color) {
    // Both names share one field, so the last set wins. It lies in settings, which the render
    // module copies into its draws; colours in colors_ are not passed on there.
    if (property == "_Color" || property == "_TintColor") {
        settings.color = color;
    } else if (property == "_EmissionColor") {
        settings.emission = color;
    } else {
        colors_[std::string(property)] = color;
    }
}

Color MaterialAsset::GetColor(std::string_view property) const {
    if (property == "_Color" || property == "_TintColor") return settings.color;
    if (property == "_EmissionColor") return settings.emission;
    const auto found = colors_.find(property);
    return found == colors_.end() ? Color{} : found->second;
}

float MaterialAsset::GetFloat(std::string_view property) const {
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0 : found->second;
}

void Graphics::SetAssetSource(GraphicsAssetSource assets) {
    source = std::move(assets);
}

std::shared_ptr<const MeshAsset> Graphics::FindMesh(std::string_view name) {
    return source->mesh ? source->mesh(name) : nullptr;
}

std::shared_ptr<MaterialAsset> Graphics::FindMaterial(std::string_view name) {
    return source->material ? source->material(name) : nullptr;
}

std::shared_ptr<const TextureAsset> Graphics::FindTexture(std::string_view name) {
    return source->texture ? source->texture(name) : nullptr;
}

}  // namespace velmora
