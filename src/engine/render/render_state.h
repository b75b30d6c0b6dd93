#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

// The renderer's inside, shared by its source files. Names of device objects are plain integers so
// that no header needs the device's own.
namespace velmora {

struct LitProgram {
    unsigned id = 0;
    int model, normalMatrix, viewProjection, shadowMatrix, uvTransform, normalOffset;
    int texture, shadowMap, color, emission, grey, lightDirection, lightColor, ambient;
    int shadowStrength, shadowTexel, pointCount, pointPositionRange, pointColor, cameraPosition;
};

struct DepthProgram {
    unsigned id = 0;
    int model, viewProjection;
};

struct ParticleProgram {
    unsigned id = 0;
    int viewProjection, texture;
};

struct CanvasProgram {
    unsigned id = 0;
    int screenSize, texture;
};

LitProgram MakeLitProgram();
DepthProgram MakeDepthProgram();
ParticleProgram MakeParticleProgram();
CanvasProgram MakeCanvasProgram();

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
};

struct ShadowCaster {
    uint32_t mesh;
    Mat4 transform;
    bool operator==(const ShadowCaster&) const = default;
};

struct Renderer::State {
    RendererOptions options;
    int samples = 1;

    unsigned frameBuffer = 0, colorBuffer = 0, depthBuffer = 0;  // multisampled
    unsigned resolveBuffer = 0, resolveColor = 0;
    unsigned shadowBuffer = 0, shadowMap = 0;
    unsigned whiteTexture = 0;

    LitProgram lit;
    DepthProgram depth;
    ParticleProgram particle;
    CanvasProgram canvas;

    unsigned particleArray = 0, particleVertices = 0, particleIndices = 0;
    unsigned canvasArray = 0, canvasVertices = 0, canvasIndices = 0;
    size_t canvasIndexQuads = 0;  // how many quads the canvas index buffer covers

    // Slot i belongs to handle i + 1; a destroyed slot stays empty so that its handle stays dead.
    std::vector<TextureSlot> textures;
    std::vector<MeshSlot> meshes;

    std::vector<ParticleVertex> particleScratch;
    std::vector<uint32_t> particleIndexScratch;
    std::vector<CanvasVertex> canvasScratch;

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

// Binds the lit program's per-draw state and draws.
void DrawLitMesh(Renderer::State& state, const MeshSlot& mesh, const Mat4& model, const Material& material,
                 float shadowStrength);

// Turns on the blending of straight-alpha colours in `blend`'s way.
void SetBlend(Blend blend);

}  // namespace velmora
