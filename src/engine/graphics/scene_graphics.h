#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/graphics_assets.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

template <>
struct FieldTraits<std::shared_ptr<const MeshAsset>> {
    static void Read(const DataNode& node, BindContext&, std::shared_ptr<const MeshAsset>& value);
};
template <>
struct FieldTraits<std::shared_ptr<MaterialAsset>> {
    static void Read(const DataNode& node, BindContext&, std::shared_ptr<MaterialAsset>& value);
};

// Draws a model with one material per part (the first one serves them all for now).
class MeshRenderer final : public Component {
public:
    std::shared_ptr<const MeshAsset> mesh;
    std::vector<std::shared_ptr<MaterialAsset>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own copy of material `index`, made on first use; the shared one stays as it is.
    MaterialAsset* MaterialInstance(size_t index = 0);
    const MaterialAsset* DrawnMaterial(size_t index = 0) const;
    // Back to the shared materials.
    void ResetMaterials() { instances_.clear(); }

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    std::vector<std::shared_ptr<MaterialAsset>> instances_;
};

// A perspective camera looking along its object's +z. The one tagged "MainCamera" (else the first
// enabled one) is the main camera.
class SceneCamera final : public Component {
public:
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0.19f, 0.3f, 0.47f, 1};

    static SceneCamera* Main();

    Camera View() const;
    Mat4 ViewProjection() const;
    // Screen points are logical pixels, origin bottom left; z is the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    static void Describe(TypeBuilder<SceneCamera>& type);
};

enum class LightKind { Directional, Point };

// A light; a directional one shines along its object's +z.
class LightSource final : public Component {
public:
    LightKind kind = LightKind::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    float range = 10;
    bool shadows = true;
    float shadowStrength = 0.8f;

    static void Describe(TypeBuilder<LightSource>& type);
};

namespace Graphics {

void RegisterComponents();

}  // namespace Graphics
}  // namespace velmora
