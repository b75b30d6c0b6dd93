#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

// Handles to what a `Renderer` holds. The zero handle is none: no texture draws plain white.
struct TextureHandle {
    uint32_t id = 0;
    bool operator==(const TextureHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

struct MeshHandle {
    uint32_t id = 0;
    bool operator==(const MeshHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

enum class Blend : uint8_t { Alpha, Additive };

// Looks along its +z, with +y up on the screen.
struct Camera {
    Vec3 position{0, 0, -10};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Color background{0.19f, 0.3f, 0.47f, 1};
};

// Projection times view, for a screen of `aspect` = width / height. Clip space is OpenGL's.
Mat4 ViewProjection(const Camera& camera, float aspect);

struct DirectionalLight {
    Vec3 direction{0.3f, -1, 0.4f};  // where the light travels; need not be unit length
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.8f;  // 0 leaves shadowed places lit, 1 leaves them the ambient alone
};

// Falls off smoothly to nothing at `range`.
struct PointLight {
    Vec3 position;
    Color color;
    float intensity = 1;
    float range = 10;
};

inline constexpr int kMaxPointLights = 4;

// The first queue of blended things that the scene never hides: they are drawn over whatever
// stands in front of them, as the overlay materials are.
inline constexpr int kOverlayQueue = 4000;

// Queues as the game's materials number them; the transparent ones come after every opaque one
// whatever their number, and blended things from `kOverlayQueue` up are never hidden by the scene.
struct Material {
    Color color;  // times the texture and the vertex colours
    TextureHandle texture;
    Vec2 textureOffset{0, 0};  // the mesh's uv times the scale, plus the offset
    Vec2 textureScale{1, 1};
    bool grey = false;           // drawn in its brightness alone
    Color emission{0, 0, 0, 1};  // added after lighting; alpha unused
    bool transparent = false;    // blended by alpha, drawn back to front, casts no shadow
    bool overlay = false;        // transparent and never hidden: drawn over whatever stands in front
    int renderQueue = 2000;
};

struct MeshDraw {
    MeshHandle mesh;
    Mat4 transform{1};
    Material material;
    // The shadow map is fitted around the casters, so a floor that nothing lies under should not
    // cast: it costs a pass over the whole map and spreads the map thinner.
    bool castShadows = true;
    bool receiveShadows = true;
};

// A quad that always faces the camera.
struct Billboard {
    Vec3 center;
    Vec2 size{1, 1};
    float rotation = 0;  // degrees, counterclockwise on the screen
    Rect uv{0, 0, 1, 1};
    Color color;
};

// Unlit, depth-tested against the scene but not writing depth; sorted with the transparent meshes.
struct ParticleDraw {
    TextureHandle texture;
    Blend blend = Blend::Alpha;
    int renderQueue = 3000;
    std::vector<Billboard> billboards;
};

struct TrailPoint {
    Vec3 position;
    float width = 0.1f;
    Color color;
    float u = 0;  // texture coordinate along the trail; v runs across it
};

// A ribbon through its points, turned to face the camera.
struct TrailDraw {
    TextureHandle texture;
    Blend blend = Blend::Alpha;
    int renderQueue = 3000;
    std::vector<TrailPoint> points;
};

inline constexpr Rect kNoClip{-1e7f, -1e7f, 2e7f, 2e7f};

// An interface quad in logical pixels (origin bottom left, y up).
struct Quad {
    // Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    // Of the texture, (0, 0) at the image's top left: the top left corner takes (uv.x, uv.y).
    Rect uv{0, 0, 1, 1};
    std::array<Color, 4> colors;  // per corner, in the order of `corners`
    TextureHandle texture;
    Rect clip = kNoClip;  // only the pixels whose centres lie inside are drawn
    bool grey = false;
    Blend blend = Blend::Alpha;

    // An upright quad of one colour over the whole of `rect`.
    static Quad FromRect(const Rect& rect, Color color, TextureHandle texture = {}, Rect uv = {0, 0, 1, 1});
};

// A mesh at its place in the canvas order, as in a model preview. `viewProjection` maps the
// mesh's world into clip space over `rect`. Meshes that follow one another in the sequence are
// depth-tested together; anything else drawn in between starts them afresh.
struct CanvasMesh {
    MeshHandle mesh;
    Mat4 transform{1};
    Mat4 viewProjection{1};
    Rect rect;
    Rect clip = kNoClip;
    Material material;
    DirectionalLight light{.direction = {0.4f, -0.5f, 1}, .shadows = false};
    Color ambient{0.45f, 0.45f, 0.5f, 1};
};

// What one frame shows: the scene through its camera, then the canvas sequence over it.
class DrawList {
public:
    Camera camera;
    DirectionalLight light;
    Color ambient{0.35f, 0.33f, 0.36f, 1};
    std::vector<PointLight> pointLights;  // the first `kMaxPointLights` are used
    std::vector<MeshDraw> meshes;
    std::vector<ParticleDraw> particles;
    std::vector<TrailDraw> trails;

    // The canvas sequence, drawn in the order of these calls.
    void AddQuad(const Quad& quad);
    void AddCanvasMesh(const CanvasMesh& mesh);

    // Empties every list, point lights included, but keeps the storage; camera, light and
    // ambient stay.
    void Clear();

    const std::vector<Quad>& Quads() const { return quads_; }
    const std::vector<CanvasMesh>& CanvasMeshes() const { return canvasMeshes_; }
    // For each canvas mesh, how many quads come before it in the sequence.
    const std::vector<size_t>& QuadsBeforeMesh() const { return quadsBeforeMesh_; }

private:
    std::vector<Quad> quads_;
    std::vector<CanvasMesh> canvasMeshes_;
    std::vector<size_t> quadsBeforeMesh_;
};

}  // namespace velmora
