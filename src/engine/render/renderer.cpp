#include "engine/render/renderer.h"

#include "engine/render/frame_digest.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/file_io.h"
#include "engine/render/render_state.h"
#include "engine/window/window.h"

namespace velmora {
namespace {

void CheckFrameBuffer(std::string_view name) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The {} framebuffer is incomplete (0x{:x})", name, status));
    }
}

void CheckBitmap(const Bitmap& bitmap, std::string_view what) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != size_t{4} * bitmap.width * bitmap.height) {
        throw std::invalid_argument(fmt::format("Renderer::{}: a {}x{} bitmap with {} bytes is not an image",
                                                what, bitmap.width, bitmap.height, bitmap.pixels.size()));
    }
}

void SetSampling(const TextureOptions& options) {
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint magnify = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint minify =
        options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

struct SceneItem {
    enum Kind : uint8_t { Mesh, Particles, Trail } kind;
    uint32_t index;
    int queue;
    float depth;  // along the camera's view
    // The range of the particle buffer it owns.
    uint32_t firstIndex = 0, indexCount = 0;
};

float ViewDepth(const Camera& camera, Vec3 point) {
    return glm::dot(point - camera.position, camera.rotation * Vec3(0, 0, 1));
}

Vec3 WorldCenter(const MeshSlot& mesh, const Mat4& model) {
    return TransformPoint(model, mesh.bounds.Center());
}

// The light's view and projection, fitted around what casts shadows.
struct ShadowFit {
    Mat4 viewProjection{1};
    float texelSize = 0;  // world units a shadow map texel spans
    bool any = false;
};

// Also lists the casters in `state.casterScratch`.
ShadowFit FitShadow(Renderer::State& state, const DrawList& list, int mapSize) {
    ShadowFit fit;
    state.casterScratch.clear();
    const Mat4 view = glm::inverse(Compose(Vec3(0), LookRotation(list.light.direction), Vec3(1)));
    Vec3 low(1e30f), high(-1e30f);
    for (const MeshDraw& draw : list.meshes) {
        if (!draw.castShadows || draw.material.transparent) continue;
        const MeshSlot& mesh = state.Mesh(draw.mesh);
        if (mesh.indexCount == 0) continue;
        state.casterScratch.push_back({draw.mesh.id, draw.transform});
        const Mat4 toLight = view * draw.transform;
        for (int corner = 0; corner < 8; ++corner) {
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
    const float texel = side / static_cast<float>(mapSize - 8);
    const Vec2 center = (Vec2(low) + Vec2(high)) * 0.5f;
    const float half = side * 0.5f + 4 * texel;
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
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(state.depth.id);
    glUniformMatrix4fv(state.depth.viewProjection, 1, GL_FALSE, glm::value_ptr(fit.viewProjection));
    MeshBatcher& batcher = state.batcher;
    batcher.Clear();
    for (const ShadowCaster& caster : state.casterScratch) {
        MeshInstance instance;
        instance.model = caster.transform;
        batcher.Add({.mesh = caster.mesh, .mirrored = glm::determinant(caster.transform) < 0}, instance);
    }
    batcher.Draw(state, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SetFrameUniforms(const LitProgram& p, const Renderer::State& state, const DrawList& list,
                      const Mat4& viewProjection, const Mat4& shadowMatrix, float normalOffset) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(p.normalOffset, normalOffset);
    const float texel = 1.0f / static_cast<float>(state.options.shadowMapSize);
    glUniform2f(p.shadowTexel, texel, texel);
    const Vec3 toLight = -glm::normalize(list.light.direction + Vec3(0, 0, 1e-9f));
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(toLight));
    const Color& c = list.light.color;
    const float k = list.light.intensity;
    glUniform3f(p.lightColor, c.r * k, c.g * k, c.b * k);
    glUniform3f(p.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(list.camera.position));
    Vec4 positions[kMaxPointLights];
    Vec3 colors[kMaxPointLights];
    const int count = std::min<int>(kMaxPointLights, static_cast<int>(list.pointLights.size()));
    for (int i = 0; i < count; ++i) {
        const PointLight& light = list.pointLights[i];
        positions[i] = Vec4(light.position, std::max(light.range, 1e-4f));
        colors[i] = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    }
    glUniform1i(p.pointCount, count);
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
    const Vec3 right = list.camera.rotation * Vec3(1, 0, 0);
    const Vec3 up = list.camera.rotation * Vec3(0, 1, 0);
    for (SceneItem& item : items) {
        if (item.kind == SceneItem::Mesh) continue;
        item.firstIndex = static_cast<uint32_t>(indices.size());
        if (item.kind == SceneItem::Particles) {
            for (const Billboard& b : list.particles[item.index].billboards) {
                const float angle = b.rotation * kRadiansPerDegree;
                const float cosine = std::cos(angle), sine = std::sin(angle);
                const Vec3 x = (right * cosine + up * sine) * (b.size.x * 0.5f);
                const Vec3 y = (up * cosine - right * sine) * (b.size.y * 0.5f);
                const PackedColor color = Pack(b.color);
                const auto base = static_cast<uint32_t>(vertices.size());
                const float u0 = b.uv.x, u1 = b.uv.x + b.uv.width, v0 = b.uv.y, v1 = b.uv.y + b.uv.height;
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
                const Vec3 along =
                    points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
                Vec3 side = glm::cross(along, list.camera.position - point.position);
                const float length = glm::length(side);
                side = length > 1e-8f ? side / length : right;
                side *= point.width * 0.5f;
                const auto base = static_cast<uint32_t>(vertices.size());
                const PackedColor color = Pack(point.color);
                vertices.push_back({point.position - side, {point.u, 1}, color});
                vertices.push_back({point.position + side, {point.u, 0}, color});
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
    glBindVertexArray(state.particleArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.particleIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void DrawParticles(Renderer::State& state, const DrawList& list, const SceneItem& item,
                   const Mat4& viewProjection) {
    if (item.indexCount == 0) return;
    const bool isTrail = item.kind == SceneItem::Trail;
    const TextureHandle texture =
        isTrail ? list.trails[item.index].texture : list.particles[item.index].texture;
    const Blend blend = isTrail ? list.trails[item.index].blend : list.particles[item.index].blend;
    glUseProgram(state.particle.id);
    glUniformMatrix4fv(state.particle.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glDisable(GL_CULL_FACE);
    SetBlend(blend);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.TextureId(texture));
    glBindVertexArray(state.particleArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
    ++state.drawCalls;
    glEnable(GL_CULL_FACE);
}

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
        if (billboards.empty()) continue;
        Vec3 sum(0);
        for (const Billboard& b : billboards) sum += b.center;
        transparent.push_back({SceneItem::Particles, i, list.particles[i].renderQueue,
                               ViewDepth(camera, sum / static_cast<float>(billboards.size()))});
    }
    for (uint32_t i = 0; i < list.trails.size(); ++i) {
        const auto& points = list.trails[i].points;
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
    std::ranges::stable_sort(transparent, [](const SceneItem& a, const SceneItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
    });

    ShadowFit fit;
    if (list.light.shadows && list.light.shadowStrength > 0) {
        fit = FitShadow(state, list, state.options.shadowMapSize);
        const bool unchanged = state.shadowKept && state.shadowLight == list.light.direction &&
                               state.casterScratch == state.shadowCasters;
        if (fit.any && !unchanged) DrawShadowPass(state, fit);
        std::swap(state.casterScratch, state.shadowCasters);
        state.shadowLight = list.light.direction;
        state.shadowKept = fit.any;
    } else {
        state.shadowKept = false;
    }
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    const float shadowStrength = fit.any ? Clamp01(list.light.shadowStrength) : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, state.frameBuffer);
    glViewport(0, 0, size.width, size.height);
    const Color& background = camera.background;
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    state.pointLights = !list.pointLights.empty();
    for (const LitProgram& program : state.lit)
        SetFrameUniforms(program, state, list, viewProjection, bias * fit.viewProjection,
                         1.5f * fit.texelSize);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.shadowMap);
    MeshBatcher& batcher = state.batcher;
    batcher.Clear();
    for (const SceneItem& item : opaque) {
        const MeshDraw& draw = list.meshes[item.index];
        const MeshBatcher::Key key{.queue = draw.material.renderQueue,
                                   .mesh = draw.mesh.id,
                                   .texture = draw.material.texture.id,
                                   .mirrored = glm::determinant(draw.transform) < 0};
        batcher.Add(key,
                    LitInstance(draw.transform, draw.material, draw.receiveShadows ? shadowStrength : 0));
    }
    batcher.Draw(state, false);

    BuildParticles(state, list, transparent);
    glDepthMask(GL_FALSE);
    for (const SceneItem& item : transparent) {
        if (item.kind != SceneItem::Mesh) {
            DrawParticles(state, list, item, viewProjection);
            continue;
        }
        const MeshDraw& draw = list.meshes[item.index];
        glUseProgram(state.lit[kLitFull].id);
        SetBlend(Blend::Alpha);
        if (draw.material.overlay) glDisable(GL_DEPTH_TEST);
        DrawLitMesh(state, state.Mesh(draw.mesh), draw.transform, draw.material,
                    draw.receiveShadows ? shadowStrength : 0);
        if (draw.material.overlay) glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace

PackedColor Pack(const Color& color) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetBlend(Blend blend) {
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

const TextureSlot& Renderer::State::Texture(TextureHandle handle) const {
    if (handle.id == 0 || handle.id > textures.size() || textures[handle.id - 1].id == 0) {
        throw std::invalid_argument(fmt::format("Renderer: texture {} is not alive", handle.id));
    }
    return textures[handle.id - 1];
}

const MeshSlot& Renderer::State::Mesh(MeshHandle handle) const {
    if (handle.id == 0 || handle.id > meshes.size() || meshes[handle.id - 1].vertexArray == 0) {
        throw std::invalid_argument(fmt::format("Renderer: mesh {} is not alive", handle.id));
    }
    return meshes[handle.id - 1];
}

unsigned Renderer::State::TextureId(TextureHandle handle) const {
    return handle ? Texture(handle).id : whiteTexture;
}

Renderer::Renderer(const RendererOptions& options) : state_(std::make_unique<State>()) {
    State& s = *state_;
    if (options.size.width <= 0 || options.size.height <= 0 || options.shadowMapSize < 16) {
        throw std::invalid_argument("Renderer: the frame or the shadow map is empty");
    }
    s.options = options;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    s.samples = std::clamp(options.multisamples, 1, std::max(1, static_cast<int>(maxSamples)));
    const GLsizei samples = s.samples > 1 ? s.samples : 0;
    const PixelSize size = options.size;

    glGenRenderbuffers(1, &s.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
    glGenRenderbuffers(1, &s.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width, size.height);
    glGenFramebuffers(1, &s.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    CheckFrameBuffer("frame");

    // The resolve target has the same format as the multisampled one, as resolving demands.
    glGenRenderbuffers(1, &s.resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, s.resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &s.resolveBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.resolveColor);
    CheckFrameBuffer("resolve");
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glGenTextures(1, &s.shadowMap);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, options.shadowMapSize, options.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowMap, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    CheckFrameBuffer("shadow");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling({.smooth = false});

    for (int variant = 0; variant < static_cast<int>(s.lit.size()); ++variant)
        s.lit[variant] = MakeLitProgram(variant);
    s.depth = MakeDepthProgram();
    s.particle = MakeParticleProgram();
    for (int i = 0; i < kCanvasPrograms; ++i) s.canvas[i] = MakeCanvasProgram(1 << i);

    glGenBuffers(1, &s.instanceBuffer);
    glGenVertexArrays(1, &s.particleArray);
    glGenBuffers(1, &s.particleVertices);
    glGenBuffers(1, &s.particleIndices);
    glBindVertexArray(s.particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.particleVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.particleIndices);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));

    glGenVertexArrays(1, &s.canvasArray);
    glGenBuffers(1, &s.canvasVertices);
    glGenBuffers(1, &s.canvasIndices);
    glBindVertexArray(s.canvasArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.canvasVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.canvasIndices);
    const auto canvasStride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, clip)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, grey)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, slot)));
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    State& s = *state_;
    for (const TextureSlot& t : s.textures) glDeleteTextures(1, &t.id);
    for (const MeshSlot& m : s.meshes) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    const GLuint arrays[] = {s.particleArray, s.canvasArray};
    glDeleteVertexArrays(2, arrays);
    const GLuint buffers[] = {s.particleVertices, s.particleIndices, s.canvasVertices, s.canvasIndices,
                              s.instanceBuffer};
    glDeleteBuffers(5, buffers);
    for (const unsigned program : {s.depth.id, s.particle.id}) glDeleteProgram(program);
    for (const LitProgram& program : s.lit) glDeleteProgram(program.id);
    for (const CanvasProgram& program : s.canvas) glDeleteProgram(program.id);
    const GLuint textures[] = {s.shadowMap, s.whiteTexture};
    glDeleteTextures(2, textures);
    const GLuint frameBuffers[] = {s.frameBuffer, s.resolveBuffer, s.shadowBuffer};
    glDeleteFramebuffers(3, frameBuffers);
    const GLuint renderBuffers[] = {s.colorBuffer, s.depthBuffer, s.resolveColor};
    glDeleteRenderbuffers(3, renderBuffers);
}

PixelSize Renderer::Size() const {
    return state_->options.size;
}

TextureHandle Renderer::CreateTexture(const Bitmap& bitmap, const TextureOptions& options) {
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "CreateTexture");
    TextureSlot slot{.options = options};
    glGenTextures(1, &slot.id);
    state_->textures.push_back(slot);
    const TextureHandle handle{static_cast<uint32_t>(state_->textures.size())};
    UpdateTexture(handle, bitmap);
    return handle;
}

void Renderer::UpdateTexture(TextureHandle texture, const Bitmap& bitmap) {
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "UpdateTexture");
    state_->Texture(texture);  // throws when it is dead
    TextureSlot& slot = state_->textures[texture.id - 1];
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    SetSampling(slot.options);
    if (slot.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    slot.size = {bitmap.width, bitmap.height};
}

void Renderer::UpdateTextureRegion(TextureHandle texture, int x, int y, const Bitmap& bitmap) {
    state_->resourcesChanged = true;
    CheckBitmap(bitmap, "UpdateTextureRegion");
    const TextureSlot& slot = state_->Texture(texture);
    if (x < 0 || y < 0 || x > slot.size.width - bitmap.width || y > slot.size.height - bitmap.height) {
        throw std::invalid_argument(
            fmt::format("Renderer::UpdateTextureRegion: {}x{} at ({}, {}) leaves the {}x{} texture",
                        bitmap.width, bitmap.height, x, y, slot.size.width, slot.size.height));
    }
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    if (slot.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

PixelSize Renderer::TextureSize(TextureHandle texture) const {
    return state_->Texture(texture).size;
}

void Renderer::DestroyTexture(TextureHandle texture) {
    state_->resourcesChanged = true;
    state_->Texture(texture);
    TextureSlot& slot = state_->textures[texture.id - 1];
    glDeleteTextures(1, &slot.id);
    slot = {};
}

MeshHandle Renderer::CreateMesh(const MeshData& data) {
    state_->resourcesChanged = true;
    if (data.indices.size() % 3 != 0) {
        throw std::invalid_argument(
            fmt::format("Renderer::CreateMesh: {} indices do not make whole triangles", data.indices.size()));
    }
    for (const uint16_t index : data.indices) {
        if (index >= data.vertices.size()) {
            throw std::invalid_argument(fmt::format("Renderer::CreateMesh: index {} is past the {} vertices",
                                                    index, data.vertices.size()));
        }
    }
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        PackedColor color;
    };
    std::vector<Vertex> vertices;
    vertices.reserve(data.vertices.size());
    for (const MeshVertex& v : data.vertices) vertices.push_back({v.position, v.normal, v.uv, Pack(v.color)});

    MeshSlot slot;
    slot.indexCount = static_cast<int>(data.indices.size());
    slot.bounds = data.vertices.empty() ? Bounds{} : data.CalculateBounds();
    glGenVertexArrays(1, &slot.vertexArray);
    glGenBuffers(1, &slot.vertexBuffer);
    glGenBuffers(1, &slot.indexBuffer);
    glBindVertexArray(slot.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    BindInstanceAttributes(state_->instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    state_->meshes.push_back(slot);
    return MeshHandle{static_cast<uint32_t>(state_->meshes.size())};
}

void Renderer::DestroyMesh(MeshHandle mesh) {
    state_->resourcesChanged = true;
    state_->Mesh(mesh);
    MeshSlot& slot = state_->meshes[mesh.id - 1];
    glDeleteVertexArrays(1, &slot.vertexArray);
    glDeleteBuffers(1, &slot.vertexBuffer);
    glDeleteBuffers(1, &slot.indexBuffer);
    slot = {};
}

void Renderer::Render(const DrawList& list) {
    State& s = *state_;
    const uint64_t digest = FrameDigest(list);
    s.redrew = !s.shown || s.resourcesChanged || digest != s.shownDigest;
    if (!s.redrew) {
        s.drawCalls = 0;
        return;
    }
    s.shownDigest = digest;
    s.shown = true;
    s.resourcesChanged = false;
    s.drawCalls = 0;
    glDisable(GL_SCISSOR_TEST);
    DrawScene(s, list);
    s.DrawCanvas(list);
    const PixelSize size = s.options.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveBuffer);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Present(const Window& window) {
    const State& s = *state_;
    const PixelSize drawable = window.DrawableSize();
    const Rect viewport = FitViewport(s.options.size, drawable);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    // A frame of the window's own size covers it and needs no filtering: a copy, and no bars to clear.
    const bool sameSize = drawable.width == s.options.size.width && drawable.height == s.options.size.height;
    if (!sameSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (viewport.width <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveBuffer);
    const auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
    glBlitFramebuffer(0, 0, s.options.size.width, s.options.size.height, x, y,
                      x + static_cast<GLint>(viewport.width), y + static_cast<GLint>(viewport.height),
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::ReadPixels() {
    const PixelSize size = state_->options.size;
    Bitmap bitmap(size.width, size.height);
    std::vector<uint8_t> rows(bitmap.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->resolveBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t stride = size_t{4} * size.width;
    for (int y = 0; y < size.height; ++y) {
        std::copy_n(rows.data() + stride * (size.height - 1 - y), stride, bitmap.pixels.data() + stride * y);
    }
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return state_->drawCalls;
}

bool Renderer::Redrew() const {
    return state_->redrew;
}

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    ReplaceFile(path, EncodePng(bitmap));
}

}  // namespace velmora
