/*
 * Draws one frame's 3D scene from a DrawList into the renderer's frame buffer. DrawScene sorts the
 * draws into an opaque and a transparent list of SceneItem, refreshes the shadow map if its
 * casters or light changed, then clears the target and draws the opaque meshes in batches. The
 * transparent items follow one by one, back to front, because blending depends on order.
 * Billboards and trails are first built into one shared buffer by BuildParticles, which writes
 * each item's index range back into the item, and DrawParticles later draws just that range. The
 * passes share GL state, so each step sets or restores what the next one relies on.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/render_state.h"

namespace velmora {

namespace {

struct SceneItem {
    enum Kind : uint8_t { Mesh, Particles, Trail } kind;
    // Position in list.meshes, list.particles or list.trails, whichever the kind selects.
    uint32_t index;
    int queue;
    float depth;  // along the camera's view
    // The range of the particle buffer it owns.
    uint32_t firstIndex = 0, indexCount = 0;
};

// This is the distance along the viewing axis, not the straight distance: with an unrotated camera
// at the origin, the point (3, 0, 4) has depth 4, not 5. Points behind the camera come out
// negative.
float ViewDepth(const Camera& camera, Vec3 point) {
    return glm::dot(point - camera.position, camera.rotation * Vec3(0, 0, 1));
}

// Uses the middle of the bounds and not the model's origin, which may lie far from the visible
// shape and would sort it wrongly.
Vec3 WorldCenter(const MeshSlot& mesh, const Mat4& model) {
    return TransformPoint(model, mesh.bounds.Center());
}

void SetFrameUniforms(const LitProgram& p, const Renderer::State& state, const DrawList& list,
                      const Mat4& viewProjection, const Mat4& shadowMatrix, float normalOffset) {
    // glUniform calls write to the current program, so this has to come first. Variants that lack
    // a uniform have location -1 for it, and GL ignores writes there, so one function serves every
    // variant.
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(p.normalOffset, normalOffset);
    const float texel = 1.0f / static_cast<float>(state.options.shadowMapSize);
    glUniform2f(p.shadowTexel, texel, texel);
    // The shader wants the direction towards the light, hence the minus sign. The tiny addition
    // keeps normalize from dividing by zero: a zero direction becomes (0, 0, 1), while for an
    // ordinary one it is lost in rounding.
    const Vec3 toLight = -glm::normalize(list.light.direction + Vec3(0, 0, 1e-9f));
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(toLight));
    const Color& c = list.light.color;
    const float k = list.light.intensity;
    glUniform3f(p.lightColor, c.r * k, c.g * k, c.b * k);
    glUniform3f(p.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(list.camera.position));
    // The lit fragment shader declares its light arrays with 4 elements, so kMaxPointLights has to
    // stay in step with it. Lights past the limit are dropped in list order, not by distance or
    // brightness.
    Vec4 positions[kMaxPointLights];
    Vec3 colors[kMaxPointLights];
    const int count = std::min<int>(kMaxPointLights, static_cast<int>(list.pointLights.size()));
    for (int i = 0; i < count; ++i) {
        const PointLight& light = list.pointLights[i];
        // The shader divides by the square of the range, so a range of zero is raised to a small
        // positive one.
        positions[i] = Vec4(light.position, std::max(light.range, 1e-4f));
        colors[i] = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    }
    glUniform1i(p.pointCount, count);
    // With no lights the arrays above are unset and are not sent; the count of 0 already keeps the
    // shader's loop from reading them.
    if (count > 0) {
        glUniform4fv(p.pointPositionRange, count, glm::value_ptr(positions[0]));
        glUniform3fv(p.pointColor, count, glm::value_ptr(colors[0]));
    }
}

// Fills the particle buffers with every billboard and trail, facing the camera, and notes each
// item's range.
void BuildParticles(Renderer::State& state, const DrawList& list, std::vector<SceneItem>& items) {
    auto& vertices = state.particleScratch;
    auto& indices = state.particleIndexScratch;
    vertices.clear();
    indices.clear();
    // The camera's own axes in world space. Billboards are spanned by these two, which is what
    // keeps them parallel to the screen.
    const Vec3 right = list.camera.rotation * Vec3(1, 0, 0);
    const Vec3 up = list.camera.rotation * Vec3(0, 1, 0);
    for (SceneItem& item : items) {
        if (item.kind == SceneItem::Mesh) continue;
        // Offsets count from the start of the shared index list, so an item's range stays valid
        // however many items follow it.
        item.firstIndex = static_cast<uint32_t>(indices.size());
        if (item.kind == SceneItem::Particles) {
            for (const Billboard& b : list.particles[item.index].billboards) {
                const float angle = b.rotation * kRadiansPerDegree;
                const float cosine = std::cos(angle), sine = std::sin(angle);
                // Half extents along the turned axes. At 90 degrees the cosine is 0 and the sine
                // 1, so x points along the camera's up and y along its left: a quarter turn
                // counterclockwise on screen.
                const Vec3 x = (right * cosine + up * sine) * (b.size.x * 0.5f);
                const Vec3 y = (up * cosine - right * sine) * (b.size.y * 0.5f);
                const PackedColor color = Pack(b.color);
                const auto base = static_cast<uint32_t>(vertices.size());
                const float u0 = b.uv.x, u1 = b.uv.x + b.uv.width, v0 = b.uv.y, v1 = b.uv.y + b.uv.height;
                // Corners run bottom left, bottom right, top right, top left. The top edge takes
                // v0, so the y of the uv rectangle belongs to the top of the image.
                vertices.push_back({b.center - x - y, {u0, v1}, color});
                vertices.push_back({b.center + x - y, {u1, v1}, color});
                vertices.push_back({b.center + x + y, {u1, v0}, color});
                vertices.push_back({b.center - x + y, {u0, v0}, color});
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        } else {
            const auto& points = list.trails[item.index].points;
            for (size_t i = 0; i < points.size(); ++i) {
                const TrailPoint& point = points[i];
                // The direction runs from the previous point to the next one, which smooths the
                // bend. The first and last points have one neighbour and use themselves in place
                // of the other.
                const Vec3 along =
                    points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
                // A vector square to both the trail and the line to the camera, so the ribbon
                // turns its flat side to the viewer.
                Vec3 side = glm::cross(along, list.camera.position - point.position);
                const float length = glm::length(side);
                // The cross product vanishes when neighbouring points coincide or the trail runs
                // straight at the camera. The camera's right then serves as the side, which avoids
                // a division by zero.
                side = length > 1e-8f ? side / length : right;
                side *= point.width * 0.5f;
                const auto base = static_cast<uint32_t>(vertices.size());
                const PackedColor color = Pack(point.color);
                vertices.push_back({point.position - side, {point.u, 1}, color});
                vertices.push_back({point.position + side, {point.u, 0}, color});
                // Each point adds two vertices, and from the second point on a quad joins them to
                // the previous pair. For the second point of the first trail, base is 2 and the
                // triangles are 0, 1, 3 and 0, 3, 2.
                if (i > 0)
                    indices.insert(indices.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
            }
        }
        item.indexCount = static_cast<uint32_t>(indices.size()) - item.firstIndex;
    }
    if (indices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, state.particleVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The element buffer binding is stored in the bound vertex array, so the array must be bound
    // first. Otherwise the particle indices would be attached to whichever array was bound before.
    glBindVertexArray(state.particleArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.particleIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void DrawParticles(Renderer::State& state, const DrawList& list, const SceneItem& item,
                   const Mat4& viewProjection) {
    // Also covers the case where BuildParticles found no indices at all and left the buffers as
    // they were.
    if (item.indexCount == 0) return;
    const bool isTrail = item.kind == SceneItem::Trail;
    const TextureHandle texture =
        isTrail ? list.trails[item.index].texture : list.particles[item.index].texture;
    const Blend blend = isTrail ? list.trails[item.index].blend : list.particles[item.index].blend;
    glUseProgram(state.particle.id);
    glUniformMatrix4fv(state.particle.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Billboards may be mirrored by a negative size and a ribbon's winding changes with its bends,
    // so both faces are drawn. Culling is turned on again below for the meshes that follow.
    glDisable(GL_CULL_FACE);
    SetBlend(blend);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.TextureId(texture));
    glBindVertexArray(state.particleArray);
    // GL takes the start of the range in bytes: a first index of 12 becomes offset 48. The indices
    // already point into the shared vertex buffer, so no base vertex is needed.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
    ++state.drawCalls;
    glEnable(GL_CULL_FACE);
}

}  // namespace

void DrawScene(Renderer::State& state, const DrawList& list) {
    const PixelSize size = state.options.size;
    const Camera& camera = list.camera;
    const Mat4 viewProjection =
        ViewProjection(camera, static_cast<float>(size.width) / static_cast<float>(size.height));

    std::vector<SceneItem> opaque, transparent;
    for (uint32_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& draw = list.meshes[i];
        const MeshSlot& mesh = state.Mesh(draw.mesh);
        const SceneItem item{SceneItem::Mesh, i, draw.material.renderQueue,
                             ViewDepth(camera, WorldCenter(mesh, draw.transform))};
        (draw.material.transparent ? transparent : opaque).push_back(item);
    }
    for (uint32_t i = 0; i < list.particles.size(); ++i) {
        const auto& billboards = list.particles[i].billboards;
        // An empty system has no centre, and its mean would divide by zero.
        if (billboards.empty()) continue;
        Vec3 sum(0);
        for (const Billboard& b : billboards) sum += b.center;
        transparent.push_back({SceneItem::Particles, i, list.particles[i].renderQueue,
                               ViewDepth(camera, sum / static_cast<float>(billboards.size()))});
    }
    for (uint32_t i = 0; i < list.trails.size(); ++i) {
        const auto& points = list.trails[i].points;
        // A ribbon needs two points to have any length.
        if (points.size() < 2) continue;
        Vec3 sum(0);
        for (const TrailPoint& p : points) sum += p.position;
        transparent.push_back({SceneItem::Trail, i, list.trails[i].renderQueue,
                               ViewDepth(camera, sum / static_cast<float>(points.size()))});
    }
    // Near first among opaque things saves shading hidden pixels; far first among blended ones.
    std::ranges::stable_sort(opaque, [](const SceneItem& a, const SceneItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
    });
    // The queue outranks depth: an item of a lower queue is drawn first even when it is nearer.
    // Ties keep the order of insertion, meshes, then particles, then trails, so equal items do not
    // swap places between frames.
    std::ranges::stable_sort(transparent, [](const SceneItem& a, const SceneItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
    });

    ShadowFit fit;
    if (list.light.shadows && list.light.shadowStrength > 0) {
        fit = FitShadow(state, list, state.options.shadowMapSize);
        // The map from an earlier frame is reused while the light's direction and the list of
        // casters, with their transforms, compare equal. One moved caster is enough to redraw it.
        const bool unchanged = state.shadowKept && state.shadowLight == list.light.direction &&
                               state.casterScratch == state.shadowCasters;
        if (fit.any && !unchanged) DrawShadowPass(state, fit);
        // DrawShadowPass reads casterScratch, so the swap must come after it. It keeps this
        // frame's list for the next comparison and hands the old list's memory back for refilling.
        std::swap(state.casterScratch, state.shadowCasters);
        state.shadowLight = list.light.direction;
        state.shadowKept = fit.any;
    } else {
        // Forces a fresh map when shadows come back on.
        state.shadowKept = false;
    }
    // Takes clip coordinates from -1..1 to the 0..1 of texture lookups and stored depth. The scale
    // applies first: -1 becomes -0.5 and then 0, and 1 becomes 0.5 and then 1.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    // Without casters the strength is 0, and the shader then returns before it reads the map.
    const float shadowStrength = fit.any ? Clamp01(list.light.shadowStrength) : 0;

    // The shadow pass may have left its own frame buffer and viewport bound, so both are set here,
    // after it.
    glBindFramebuffer(GL_FRAMEBUFFER, state.frameBuffer);
    glViewport(0, 0, size.width, size.height);
    const Color& background = camera.background;
    glClearColor(background.r, background.g, background.b, 1);
    // Clearing depth obeys the depth mask, so writing must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    state.pointLights = !list.pointLights.empty();
    // Uniform values belong to a program, so each variant needs its own copy. The normal offset is
    // one and a half shadow texels in world units and thus follows the size of the fitted area.
    for (const LitProgram& program : state.lit)
        SetFrameUniforms(program, state, list, viewProjection, bias * fit.viewProjection,
                         1.5f * fit.texelSize);
    // Unit 1 is where MakeLitProgram pointed the shadow sampler; unit 0 is for the surface
    // texture.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.shadowMap);
    MeshBatcher& batcher = state.batcher;
    // The shadow pass fills the same batcher, so its instances must not carry over.
    batcher.Clear();
    for (const SceneItem& item : opaque) {
        const MeshDraw& draw = list.meshes[item.index];
        // A negative determinant, as from a scale of (-1, 1, 1), means the transform reverses the
        // winding of triangles. Such instances get a key of their own, since culling has to treat
        // them the other way round.
        const MeshBatcher::Key key{.queue = draw.material.renderQueue,
                                   .mesh = draw.mesh.id,
                                   .texture = draw.material.texture.id,
                                   .mirrored = glm::determinant(draw.transform) < 0};
        batcher.Add(key,
                    LitInstance(draw.transform, draw.material, draw.receiveShadows ? shadowStrength : 0));
    }
    batcher.Draw(state, false);

    BuildParticles(state, list, transparent);
    // Blended items are still tested against the opaque depth but write none, so a near one cannot
    // cut out another drawn after it.
    glDepthMask(GL_FALSE);
    for (const SceneItem& item : transparent) {
        // Overlay items ignore depth and show through whatever is in front of them. The test is
        // switched back on after each, as the next item may need it.
        const bool overlay = item.queue >= kOverlayQueue ||
                             (item.kind == SceneItem::Mesh && list.meshes[item.index].material.overlay);
        if (overlay) glDisable(GL_DEPTH_TEST);
        if (item.kind != SceneItem::Mesh) {
            DrawParticles(state, list, item, viewProjection);
        } else {
            const MeshDraw& draw = list.meshes[item.index];
            // Program and blend mode are set for each mesh because a particle item in between
            // changes both.
            glUseProgram(state.lit[kLitFull].id);
            SetBlend(Blend::Alpha);
            DrawLitMesh(state, state.Mesh(draw.mesh), draw.transform, draw.material,
                        draw.receiveShadows ? shadowStrength : 0);
        }
        if (overlay) glEnable(GL_DEPTH_TEST);
    }
    // Back to the state opaque drawing expects.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace velmora
