#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

// The renderer's inside, shared by its source files. Names of device objects are plain integers so
// that no header needs the device's own.
namespace velmora {

struct LitProgram {
    unsigned id = 0;
    int viewProjection, shadowMatrix, normalOffset;
    int texture, shadowMap, lightDirection, lightColor, ambient;
    int shadowTexel, pointCount, pointPositionRange, pointColor, cameraPosition;
};

struct DepthProgram {
    unsigned id = 0;
    int viewProjection;
};

struct ParticleProgram {
    unsigned id = 0;
    int viewProjection, texture;
};

// How many textures one canvas draw samples from; the fragment stage is sure of sixteen units.
inline constexpr int kCanvasTextureSlots = 8;
// The canvas programs take up to 1, 2, 4 and 8 textures.
inline constexpr int kCanvasPrograms = 4;

struct CanvasProgram {
    unsigned id = 0;
    int screenSize;
};

// The lit program's variants: without a texture every pixel would sample white, and without point
// lights their loop would still cost every pixel on a device that runs both sides of a branch.
inline constexpr int kLitTextured = 1, kLitPointLights = 2, kLitFull = kLitTextured | kLitPointLights;
LitProgram MakeLitProgram(int variant);
DepthProgram MakeDepthProgram();
ParticleProgram MakeParticleProgram();
// For draws of up to `slots` textures, at most `kCanvasTextureSlots`.
CanvasProgram MakeCanvasProgram(int slots);

struct TextureSlot {
    unsigned id = 0;
    PixelSize size;
    TextureOptions options;
};

struct MeshSlot {
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int indexCount = 0;
    Bounds bounds;
};

// Colour in four bytes, as the vertex formats take it.
struct PackedColor {
    uint8_t r, g, b, a;
};
PackedColor Pack(const Color& color);

struct ParticleVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;
};

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    PackedColor color;
    Rect clip;
    float grey;
    float slot;  // which of the draw's textures
};

// What differs between the copies of a mesh drawn in one call; the lit and depth programs read it
// from the attribute locations that follow the mesh's own, one step per copy.
struct MeshInstance {
    Mat4 model{1};
    glm::mat3 normalMatrix{1};
    Vec4 color{1};
    Vec4 uvTransform{0, 0, 1, 1};  // offset, then scale
    Vec4 emission{0};              // the emission, then 1 for grey
    float shadowStrength = 0;
};

// Gathers the copies of one frame's meshes into one draw per mesh, texture, winding and queue.
// A copy joins the earliest batch of its kind since the queue last changed, so batches keep the
// order of their first copies and never cross a queue. Only for opaque meshes: within a queue the
// depth test, not the order, decides what is seen.
class MeshBatcher {
public:
    struct Key {
        int queue = 0;
        uint32_t mesh = 0, texture = 0;
        bool mirrored = false;
        bool operator==(const Key&) const = default;
    };

    void Clear();
    void Add(const Key& key, const MeshInstance& instance);
    void Draw(Renderer::State& state, bool depthOnly) const;

private:
    struct Batch {
        Key key;
        std::vector<MeshInstance> instances;  // storage kept across frames
    };
    std::vector<Batch> batches_;
    size_t used_ = 0, queueStart_ = 0;
};

// A run of canvas quads drawn in one call: one blending, up to `kCanvasTextureSlots` textures.
struct QuadBatch {
    size_t first = 0, last = 0;
    Blend blend = Blend::Alpha;
    std::array<unsigned, kCanvasTextureSlots> textures{};
    int textureCount = 0;
};

struct ShadowCaster {
    uint32_t mesh;
    Mat4 transform;
    bool operator==(const ShadowCaster&) const = default;
};

struct Renderer::State {
    RendererOptions options;
    int samples = 1;

    // What the frame in the buffers shows, and whether anything it was drawn from has changed since.
    uint64_t shownDigest = 0;
    bool shown = false;
    bool resourcesChanged = false;
    bool redrew = false;

    unsigned frameBuffer = 0, colorBuffer = 0, depthBuffer = 0;  // multisampled
    unsigned resolveBuffer = 0, resolveColor = 0;
    unsigned shadowBuffer = 0, shadowMap = 0;
    unsigned whiteTexture = 0;

    std::array<LitProgram, 4> lit;  // by variant
    bool pointLights = false;       // whether the frame has any
    DepthProgram depth;
    ParticleProgram particle;
    std::array<CanvasProgram, kCanvasPrograms> canvas;  // the one for n textures at ceil(log2(n))

    unsigned instanceBuffer = 0;  // every mesh's vertex array reads its copies from here
    MeshBatcher batcher;

    unsigned particleArray = 0, particleVertices = 0, particleIndices = 0;
    unsigned canvasArray = 0, canvasVertices = 0, canvasIndices = 0;
    size_t canvasIndexQuads = 0;  // how many quads the canvas index buffer covers

    // Slot i belongs to handle i + 1; a destroyed slot stays empty so that its handle stays dead.
    std::vector<TextureSlot> textures;
    std::vector<MeshSlot> meshes;

    std::vector<ParticleVertex> particleScratch;
    std::vector<uint32_t> particleIndexScratch;
    std::vector<CanvasVertex> canvasScratch;
    std::vector<QuadBatch> quadBatches;
    std::vector<float> quadSlots;

    // What the shadow map was last drawn from. While the casters and the light stay put, as when a
    // pile has gone to sleep, the map is kept.
    std::vector<ShadowCaster> shadowCasters, casterScratch;
    Vec3 shadowLight{0};
    bool shadowKept = false;

    int drawCalls = 0;

    const TextureSlot& Texture(TextureHandle handle) const;
    const MeshSlot& Mesh(MeshHandle handle) const;
    // The texture to bind for `handle`: white for none.
    unsigned TextureId(TextureHandle handle) const;

    void DrawCanvas(const DrawList& list);
};

MeshInstance LitInstance(const Mat4& model, const Material& material, float shadowStrength);

// Points a mesh's vertex array at the instance buffer.
void BindInstanceAttributes(unsigned instanceBuffer);

// Draws `count` copies of `mesh` with the lit program, already in use with its frame uniforms,
// or the depth program when `depthOnly`. The copies share the texture of `material`; all their
// transforms must turn the winding the same way.
void DrawMeshInstances(Renderer::State& state, const MeshSlot& mesh, const MeshInstance* instances,
                       size_t count, TextureHandle texture, bool depthOnly = false);

// One copy, as in the canvas or among blended meshes.
void DrawLitMesh(Renderer::State& state, const MeshSlot& mesh, const Mat4& model, const Material& material,
                 float shadowStrength);

// Turns on the blending of straight-alpha colours in `blend`'s way.
void SetBlend(Blend blend);

// Sets the wrapping and filtering of the bound texture.
void SetSampling(const TextureOptions& options);

// The light's view and projection, fitted around what casts shadows.
struct ShadowFit {
    Mat4 viewProjection{1};
    float texelSize = 0;  // world units a shadow map texel spans
    bool any = false;
};

// Also lists the casters in `state.casterScratch`.
ShadowFit FitShadow(Renderer::State& state, const DrawList& list, int mapSize);
// Draws the casters listed by `FitShadow` into the shadow map.
void DrawShadowPass(Renderer::State& state, const ShadowFit& fit);

// The shadow map, then the lit meshes, particles and trails of `list`, into the frame buffer.
void DrawScene(Renderer::State& state, const DrawList& list);

}  // namespace velmora
