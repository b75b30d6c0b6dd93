/*
 * Binds the mesh renderer, camera and light components to scene data and does the camera's
 * mathematics. The `Read` functions turn names in the data into shared assets, and each `Describe`
 * says which keys fill which members. A mesh renderer draws the shared materials until code asks
 * for its own copy, which then takes their place. The camera's conversions all go through
 * `ViewProjection`, worked out afresh from the transform, the lens fields and the present screen
 * size, so nothing has to be refreshed after a change.
 */
#include "engine/graphics/scene_graphics.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The name is looked up in `Graphics`. `value` is assigned before the check, so an unknown name
// leaves it null by the time the node reports the failure.
void FieldTraits<std::shared_ptr<const MeshAsset>>::Read(const DataNode& node, BindContext&,
                                                         std::shared_ptr<const MeshAsset>& value) {
    value = Graphics::FindMesh(node.AsText());
    if (!value) node.Fail("no mesh named \"" + node.AsText() + "\"");
}

void FieldTraits<std::shared_ptr<MaterialAsset>>::Read(const DataNode& node, BindContext&,
                                                       std::shared_ptr<MaterialAsset>& value) {
    value = Graphics::FindMaterial(node.AsText());
    if (!value) node.Fail("no material named \"" + node.AsText() + "\"");
}

// Null when `index` is past the shared materials or the shared slot is empty. The copy is taken
// from the shared material as it stands at the first call; later changes to the shared one do not
// reach it. This renderer owns the result, and `ResetMaterials` frees it, so callers must not keep
// the pointer beyond that.
MaterialAsset* MeshRenderer::MaterialInstance(size_t index) {
    if (index >= sharedMaterials.size()) return nullptr;
    // Slots are added to match the shared list, but stay null until their own index is asked for.
    if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size());
    if (!instances_[index] && sharedMaterials[index]) {
        instances_[index] = std::make_shared<MaterialAsset>(*sharedMaterials[index]);
    }
    return instances_[index].get();
}

// Reads without creating a copy, so drawing leaves untouched materials shared.
const MaterialAsset* MeshRenderer::DrawnMaterial(size_t index) const {
    if (index < instances_.size() && instances_[index]) return instances_[index].get();
    return index < sharedMaterials.size() ? sharedMaterials[index].get() : nullptr;
}

// The shared materials go by the key "materials" in data. The private copies are left out, as they
// exist only at run time.
void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::sharedMaterials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

// Null without a world or without an enabled camera.
SceneCamera* SceneCamera::Main() {
    if (!World::Exists()) return nullptr;
    std::vector<SceneCamera*> cameras = World::Current().ActiveComponentsOf<SceneCamera>();
    // The first in tree order, as a search from the roots would find it.
    std::ranges::stable_sort(cameras, [](const SceneCamera* a, const SceneCamera* b) {
        return ComesBefore(a->Object(), b->Object());
    });
    // The tag gets a whole pass of its own, so that a tagged camera late in the tree still wins
    // over an untagged one before it.
    for (SceneCamera* camera : cameras) {
        if (camera->Enabled() && camera->Object().CompareTag("MainCamera")) return camera;
    }
    for (SceneCamera* camera : cameras) {
        if (camera->Enabled()) return camera;
    }
    return nullptr;
}

// The values are given by position, so their order must follow that of `Camera`.
Camera SceneCamera::View() const {
    return {GetTransform().Position(), GetTransform().Rotation(), fieldOfView, nearClip, farClip, background};
}

Mat4 SceneCamera::ViewProjection() const {
    // The cast keeps the division from dropping the fraction, and a height of 0 counts as 1.
    const float aspect =
        static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    return velmora::ViewProjection(View(), aspect);
}

// Maps -1..1 to pixels: at a width of 800, an x of 0.5 after the division by w becomes 0.75 * 800
// = 600. The returned z is measured along the camera's forward axis, so it is negative for a point
// behind the camera.
Vec3 SceneCamera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    // A point with w of exactly 0 would divide by zero, so a tiny value stands in.
    const float w = clip.w == 0 ? 1e-6f : clip.w;
    const Vec3 ndc = Vec3(clip) / w;
    const Vec3 forward = GetTransform().Forward();
    return {(ndc.x * 0.5f + 0.5f) * Screen::Width(), (ndc.y * 0.5f + 0.5f) * Screen::Height(),
            glm::dot(world - GetTransform().Position(), forward)};
}

Vec3 SceneCamera::ScreenToWorldPoint(Vec3 screen) const {
    const Ray ray = ScreenPointToRay({screen.x, screen.y});
    // The cosine of the angle between the ray and the view axis. Dividing a depth by it gives the
    // length along the slanted ray: at 60 degrees it is 0.5, so a depth of 10 becomes 20 along the
    // ray.
    const float along = glm::dot(ray.direction, GetTransform().Forward());
    return ray.origin + ray.direction * (along == 0 ? 0 : screen.z / along);
}

// Undoes the projection for one pixel at depths -1 and 1 and runs the ray from the first point to
// the second. At a width of 800, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
Ray SceneCamera::ScreenPointToRay(Vec2 screen) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc{screen.x / std::max(1, Screen::Width()) * 2 - 1,
                   screen.y / std::max(1, Screen::Height()) * 2 - 1};
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    // The inverse of a perspective matrix leaves a w other than 1, which has to be divided out
    // before the points can be subtracted.
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

// Position and direction are not among these keys; `View` takes them from the object's transform.
void SceneCamera::Describe(TypeBuilder<SceneCamera>& type) {
    type.Field("fieldOfView", &SceneCamera::fieldOfView)
        .Field("nearClip", &SceneCamera::nearClip)
        .Field("farClip", &SceneCamera::farClip)
        .Field("background", &SceneCamera::background);
}

void LightSource::Describe(TypeBuilder<LightSource>& type) {
    type.Field("kind", &LightSource::kind)
        .Field("color", &LightSource::color)
        .Field("intensity", &LightSource::intensity)
        .Field("range", &LightSource::range)
        .Field("shadows", &LightSource::shadows)
        .Field("shadowStrength", &LightSource::shadowStrength);
}

// Data refers to the types by these strings, so changing one breaks the content that uses it.
void Graphics::RegisterComponents() {
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SceneCamera>("SceneCamera");
    RegisterComponent<LightSource>("LightSource");
}

}  // namespace velmora
