/*
 * Builds the frame's draw list from the active scene and hands it to the renderer. AddScene fills
 * in camera, lights and meshes, then come particles, trails and the registered sources. Meshes and
 * textures are uploaded on first use and their handles kept by the asset's address.
 */
#include "engine/graphics/render_module.h"

#include <algorithm>

#include "engine/effects/effects_module.h"
#include "engine/effects/particle_emitter.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_effects.h"

namespace velmora {

MeshHandle RenderModule::Upload(const std::shared_ptr<const MeshAsset>& mesh) {
    if (!renderer_ || !mesh) return {};
    auto& upload = meshes_[mesh.get()];
    // The key is only an address, which a new mesh may take over from a freed one. The expired
    // asset shows that the handle belongs to the old mesh, which would otherwise be drawn in place
    // of the new one.
    if (upload.handle && upload.asset.expired()) {
        renderer_->DestroyMesh(upload.handle);
        upload.handle = {};
    }
    // A handle is reused while its asset lives, so later changes to the mesh's data do not reach
    // the renderer through here.
    if (!upload.handle) upload = {mesh, renderer_->CreateMesh(mesh->data)};
    return upload.handle;
}

TextureHandle RenderModule::Upload(const std::shared_ptr<const TextureAsset>& texture) {
    if (!renderer_ || !texture || texture->bitmap.width == 0) return {};
    auto& upload = textures_[texture.get()];
    if (upload.handle && upload.asset.expired()) {
        renderer_->DestroyTexture(upload.handle);
        upload.handle = {};
    }
    if (!upload.handle) upload = {texture, renderer_->CreateTexture(texture->bitmap, texture->options)};
    return upload.handle;
}

void RenderModule::AddScene() {
    World& world = World::Current();
    if (const SceneCamera* camera = SceneCamera::Main()) list_.camera = camera->View();
    bool haveSun = false;
    std::vector<LightSource*> lights = world.ActiveComponentsOf<LightSource>();
    // The first sun and point lights in tree order, as a search from the roots would find them.
    std::ranges::stable_sort(lights, [](const LightSource* a, const LightSource* b) {
        return ComesBefore(a->Object(), b->Object());
    });
    for (const LightSource* light : lights) {
        if (!light->Enabled()) continue;
        const Transform& transform = light->GetTransform();
        // Only the first enabled directional light becomes the sun; later ones match neither
        // branch and add nothing.
        if (light->kind == LightKind::Directional && !haveSun) {
            haveSun = true;
            list_.light = {transform.Forward(), light->color, light->intensity, light->shadows,
                           light->shadowStrength};
        } else if (light->kind == LightKind::Point) {
            list_.pointLights.push_back({transform.Position(), light->color, light->intensity, light->range});
        }
    }
    const PhysicsModule* physics = Physics::Module();
    for (const MeshRenderer* renderer : world.ActiveComponentsOf<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        const SceneObject& object = renderer->Object();
        Mat4 transform = object.GetTransform().LocalToWorld();
        if (const auto pose = physics ? physics->DrawPose(object) : std::nullopt) {
            // The pose gives only position and rotation, so the scale still comes from the
            // object's transform.
            transform = Compose(pose->position, pose->rotation, object.GetTransform().LossyScale());
        }
        MeshDraw draw{.mesh = Upload(renderer->mesh), .transform = transform};
        if (const MaterialAsset* material = renderer->DrawnMaterial()) {
            draw.material = material->settings;
            // The handle goes into the draw's own copy of the settings, leaving the shared
            // material as it was.
            if (material->texture) draw.material.texture = Upload(material->texture);
        }
        draw.castShadows = renderer->castShadows;
        draw.receiveShadows = renderer->receiveShadows;
        list_.meshes.push_back(draw);
    }
}

// The list is one member refilled on each call, so the returned reference shows the newest frame
// only. Sources run last and see everything gathered before them.
const DrawList& RenderModule::BuildDrawList() {
    list_.Clear();
    AddScene();
    EffectsModule::CollectParticles(list_.particles, [](const ParticleEmitter& emitter) {
        return emitter.Object().GetComponent<CanvasParticles>() != nullptr;
    });
    EffectsModule::CollectTrails(list_.trails);
    for (const Source& source : sources_) source(list_);
    return list_;
}

void RenderModule::Draw() {
    // The list is built even without a renderer, so the sources still run; uploads then give empty
    // handles.
    BuildDrawList();
    if (renderer_) renderer_->Render(list_);
}

RenderModule* Graphics::Module() {
    return Engine::Exists() ? Engine::Current().Module<RenderModule>() : nullptr;
}

TextureHandle Graphics::Upload(const std::shared_ptr<const TextureAsset>& texture) {
    RenderModule* module = Module();
    return module ? module->Upload(texture) : TextureHandle{};
}

}  // namespace velmora
