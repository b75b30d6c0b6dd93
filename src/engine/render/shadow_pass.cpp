/*
 * Fits an orthographic light view around the shadow casters and draws their depth into the shadow
 * map. FitShadow gathers the casters and measures them in the light's space; DrawShadowPass then
 * draws that same list with the resulting matrix, so it must run after FitShadow and before the
 * list is changed.
 */
#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/render_state.h"

namespace velmora {

// Also lists the casters in `state.casterScratch`.
ShadowFit FitShadow(Renderer::State& state, const DrawList& list, int mapSize) {
    ShadowFit fit;
    state.casterScratch.clear();
    // The light's view only rotates. It needs no position, since the box measured below places the
    // projection.
    const Mat4 view = glm::inverse(Compose(Vec3(0), LookRotation(list.light.direction), Vec3(1)));
    // Starts inside out, so the first corner sets both ends.
    Vec3 low(1e30f), high(-1e30f);
    for (const MeshDraw& draw : list.meshes) {
        // Transparent meshes cast nothing, as the map holds one depth per texel and cannot show
        // partial cover.
        if (!draw.castShadows || draw.material.transparent) continue;
        const MeshSlot& mesh = state.Mesh(draw.mesh);
        if (mesh.indexCount == 0) continue;
        state.casterScratch.push_back({draw.mesh.id, draw.transform});
        const Mat4 toLight = view * draw.transform;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner pick the ends: 5 is binary 101, so max x, min y and max
            // z.
            const Vec3 local((corner & 1) ? mesh.bounds.max.x : mesh.bounds.min.x,
                             (corner & 2) ? mesh.bounds.max.y : mesh.bounds.min.y,
                             (corner & 4) ? mesh.bounds.max.z : mesh.bounds.min.z);
            const Vec3 p = TransformPoint(toLight, local);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        fit.any = true;
    }
    if (!fit.any) return fit;
    // Square texels, and room at the rim for the filter's reach.
    const float side = std::max({high.x - low.x, high.y - low.y, 1e-3f});
    // With a map of 1016 + 8 = 1024 and a side of 10.16, a texel is 0.01 and half becomes 5.08 +
    // 0.04, leaving 4 texels free at each edge. The map must be wider than 8.
    const float texel = side / static_cast<float>(mapSize - 8);
    const Vec2 center = (Vec2(low) + Vec2(high)) * 0.5f;
    const float half = side * 0.5f + 4 * texel;
    // The fixed part keeps near and far apart when the casters are flat along the light.
    const float depthMargin = 0.01f * (high.z - low.z) + 0.01f;
    fit.viewProjection = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                                         low.z - depthMargin, high.z + depthMargin) *
                         view;
    fit.texelSize = 2 * half / static_cast<float>(mapSize);
    return fit;
}

void DrawShadowPass(Renderer::State& state, const ShadowFit& fit) {
    const int size = state.options.shadowMapSize;
    glBindFramebuffer(GL_FRAMEBUFFER, state.shadowBuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // A depth clear does nothing while depth writing is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the light, more on steep surfaces, so they do not shadow
    // themselves.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(state.depth.id);
    glUniformMatrix4fv(state.depth.viewProjection, 1, GL_FALSE, glm::value_ptr(fit.viewProjection));
    MeshBatcher& batcher = state.batcher;
    batcher.Clear();
    for (const ShadowCaster& caster : state.casterScratch) {
        // The depth shader reads just the model matrix, so the rest keeps its defaults.
        MeshInstance instance;
        instance.model = caster.transform;
        batcher.Add({.mesh = caster.mesh, .mirrored = glm::determinant(caster.transform) < 0}, instance);
    }
    batcher.Draw(state, true);
    // Left on, the offset would shift the scene's own depth too.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace velmora
