/*
 * Builds plain solids, a wood texture and a lit tray of pieces for rendering tests, and works out
 * where a point of the scene shows in the picture. The mesh makers append vertices, then 16-bit
 * indices wound so that the right-hand rule gives the outward side. MakePieceScene uploads these
 * meshes to the given renderer and fills a draw list with the handles it gets back, so the list
 * belongs with that renderer.
 */
#include "tests/engine/render/test_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace velmora::testing {
namespace {

// Splits the quad along a-c. The corners must go round the edge in order; both triangles keep that
// turn, so the caller's order decides which side is the front.
void AddQuad(MeshData& mesh, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

// Faces share no vertices, because texture coordinates start afresh on each: 6 times 36 makes 216.
// The radius must be above zero, or p and core could coincide and leave the normal without a
// direction.
MeshData MakeRoundedBox(Vec3 size, float radius, Color color) {
    MeshData mesh;
    const Vec3 half = size * 0.5f;
    // A radius beyond half the thinnest side would make inner negative and swap the bounds of the
    // clamp below.
    radius = std::min({radius, half.x, half.y, half.z});
    const Vec3 inner = half - Vec3(radius);
    // Grid lines on each face: the flat part, then two rings around the bend.
    const float steps[] = {-1, -0.92f, -0.7f, 0.7f, 0.92f, 1};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // u and v follow axis in cyclic order, so u cross v points along +axis. The winding
            // below counts on that.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto first = static_cast<uint16_t>(mesh.vertices.size());
            for (const float sv : steps) {
                for (const float su : steps) {
                    Vec3 cube;
                    cube[axis] = sign;
                    cube[u] = su;
                    cube[v] = sv;
                    // Points on the unit cube, pushed onto the rounded box around `inner`.
                    const Vec3 p = cube * half;
                    // For a 0.42 cube with radius 0.08, inner is 0.13. The corner p at 0.21 on
                    // each axis gets its core at 0.13 and a normal of 0.577 per axis, and so ends
                    // up at about 0.176.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    const Vec3 normal = glm::normalize(p - core);
                    mesh.vertices.push_back(
                        {core + normal * radius, normal, {(su + 1) / 2, (sv + 1) / 2}, color});
                }
            }
            for (uint16_t j = 0; j < 5; ++j) {
                for (uint16_t i = 0; i < 5; ++i) {
                    const auto at = [&](int x, int y) { return static_cast<uint16_t>(first + y * 6 + x); };
                    // Outward fronts turn one way on the + faces and the other on the - faces.
                    if (sign > 0) {
                        AddQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                    } else {
                        AddQuad(mesh, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
                    }
                }
            }
        }
    }
    return mesh;
}

// The last column repeats the places of the first but with u = 1 instead of 0, so the texture does
// not run backwards in the closing strip. (slices + 1) * (stacks + 1) must not pass 65536, the
// reach of the indices; 18 by 9 makes 190.
MeshData MakeSphere(float radius, int slices, int stacks, Color color) {
    MeshData mesh;
    for (int j = 0; j <= stacks; ++j) {
        const float polar = kPi * static_cast<float>(j) / static_cast<float>(stacks);
        for (int i = 0; i <= slices; ++i) {
            const float around = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
            const Vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                         std::sin(polar) * std::sin(around));
            mesh.vertices.push_back(
                {n * radius, n, {float(i) / float(slices), float(j) / float(stacks)}, color});
        }
    }
    const auto at = [&](int i, int j) { return static_cast<uint16_t>(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i)
            AddQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    return mesh;
}

// Wall and caps have their own vertices along the rims, since a rim point needs a sideways normal
// for the one and an upright normal for the other.
MeshData MakeCylinder(float radius, float height, int segments, Color color) {
    MeshData mesh;
    const float top = height / 2;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        mesh.vertices.push_back({n * radius + Vec3(0, -top, 0), n, {0, 0}, color});
        mesh.vertices.push_back({n * radius + Vec3(0, top, 0), n, {0, 0}, color});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b = static_cast<uint16_t>(2 * i);
        AddQuad(mesh, b, b + 1, b + 3, b + 2);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const auto center = static_cast<uint16_t>(mesh.vertices.size());
        const Vec3 n(0, side, 0);
        mesh.vertices.push_back({n * top, n, {0, 0}, color});
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            mesh.vertices.push_back(
                {Vec3(std::cos(a) * radius, side * top, std::sin(a) * radius), n, {0, 0}, color});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<uint16_t>(center + 1 + i);
            // The angle turns the other way when seen from below, so the caps need opposite orders
            // to both face outward.
            if (side > 0) {
                mesh.indices.insert(mesh.indices.end(), {center, static_cast<uint16_t>(a + 1), a});
            } else {
                mesh.indices.insert(mesh.indices.end(), {center, a, static_cast<uint16_t>(a + 1)});
            }
        }
    }
    return mesh;
}

// A size below 4 would leave a plank no rows to divide by, and a multiple of 4 keeps plank and
// across in step. At 256, y = 130 is in plank 2 with across = 2 / 64.
Bitmap MakeWoodTexture(int size) {
    Bitmap bitmap(size, size);
    const int planks = 4;
    const float tones[planks] = {1.0f, 0.9f, 1.06f, 0.95f};
    for (int y = 0; y < size; ++y) {
        const int plank = y * planks / size;
        const float across = static_cast<float>(y % (size / planks)) / static_cast<float>(size / planks);
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(size);
            // Grain runs along the plank and wavers a little.
            const float wave = 0.08f * std::sin(fx * 12.566f + static_cast<float>(plank) * 1.7f);
            const float grain = std::sin((across * 7 + wave) * 6.2832f);
            const float streak = std::sin((across * 23 + wave * 2.5f + fx * 0.6f) * 6.2832f);
            float shade = tones[plank] * (0.9f + 0.05f * grain + 0.025f * streak);
            // Dark seams between the planks and across them at staggered places.
            const bool seam = across < 0.025f || std::abs(fx - 0.25f * float(plank % 2 + 1)) < 0.003f;
            // At size 256 this darkens the first two rows of each plank and one column: x = 64 in
            // even planks, 128 in odd ones.
            if (seam) shade *= 0.55f;
            uint8_t* p = bitmap.At(x, y);
            p[0] = static_cast<uint8_t>(std::clamp(205 * shade, 0.0f, 255.0f));
            p[1] = static_cast<uint8_t>(std::clamp(150 * shade, 0.0f, 255.0f));
            p[2] = static_cast<uint8_t>(std::clamp(98 * shade, 0.0f, 255.0f));
            p[3] = 255;
        }
    }
    return bitmap;
}

PieceScene MakePieceScene(Renderer& renderer) {
    PieceScene scene;
    DrawList& list = scene.list;
    list.camera.position = {0, 13.5f, -9.5f};
    list.camera.rotation = LookRotation(Vec3(0, 0, 0.6f) - list.camera.position);
    list.camera.fieldOfView = 46;
    list.camera.background = {0.93f, 0.8f, 0.64f, 1};
    list.light.direction = {0.5f, -1, 0.55f};
    list.light.color = {1, 0.93f, 0.8f, 1};
    list.light.intensity = 0.85f;
    list.ambient = {0.42f, 0.38f, 0.38f, 1};

    const TextureHandle wood =
        renderer.CreateTexture(MakeWoodTexture(256), {.repeat = true, .mipmaps = true});
    const MeshHandle slab = renderer.CreateMesh(MakeRoundedBox({1, 1, 1}, 0.02f, {}));
    const Vec3 floorSize(6.4f, 0.2f, 10.4f);
    // Nothing lies under the floor, so it need not cost a pass over the whole shadow map.
    list.meshes.push_back({slab,
                           Compose({0, -0.1f, 0}, {1, 0, 0, 0}, floorSize),
                           {.texture = wood, .textureScale = {3, 2}},
                           false});
    const Material rim{.color = {0.8f, 0.62f, 0.45f, 1}, .texture = wood, .textureScale = {4, 1}};
    for (const float side : {-1.0f, 1.0f}) {
        list.meshes.push_back(
            {slab, Compose({side * 3.4f, 0.3f, 0}, {1, 0, 0, 0}, {0.4f, 0.8f, 10.8f}), rim});
        list.meshes.push_back({slab, Compose({0, 0.3f, side * 5.4f}, {1, 0, 0, 0}, {7.2f, 0.8f, 0.4f}), rim});
    }

    const MeshHandle box = renderer.CreateMesh(MakeRoundedBox({0.42f, 0.42f, 0.42f}, 0.08f, {}));
    const MeshHandle bar = renderer.CreateMesh(MakeRoundedBox({0.62f, 0.3f, 0.3f}, 0.08f, {}));
    scene.sphere = renderer.CreateMesh(MakeSphere(0.22f, 18, 9, {}));
    const MeshHandle drum = renderer.CreateMesh(MakeCylinder(0.2f, 0.38f, 24, {}));
    const Color palette[] = {{0.93f, 0.33f, 0.3f, 1}, {0.98f, 0.72f, 0.22f, 1}, {0.36f, 0.72f, 0.42f, 1},
                             {0.3f, 0.56f, 0.9f, 1},  {0.68f, 0.42f, 0.85f, 1}, {0.97f, 0.56f, 0.66f, 1},
                             {0.96f, 0.94f, 0.9f, 1}};
    RandomStream random(7);
    // Ten columns by fifteen rows. Piece 37 is in column 7, row 3, around x = 1.5 and z = -1.49,
    // and is a bar because 37 % 4 is 1. One more or one fewer random draw in here changes all
    // later pieces.
    for (int n = 0; n < 150; ++n) {
        const int column = n % 10, row = n / 10;
        const Vec3 at(-2.7f + 0.6f * column + random.Range(-0.08f, 0.08f), 0,
                      -3.2f + 0.57f * row + random.Range(-0.08f, 0.08f));
        const Quat turn = FromEuler({0, random.Range(0.0f, 360.0f), 0});
        const Material material{.color = palette[random.Range(0, 7)]};
        switch (n % 4) {
            case 0:
                // Pieces are lifted by half their height to stand on the floor, whose top is at y
                // = 0.
                list.meshes.push_back({box, Compose(at + Vec3(0, 0.21f, 0), turn, Vec3(1)), material});
                break;
            case 1:
                list.meshes.push_back({bar, Compose(at + Vec3(0, 0.15f, 0), turn, Vec3(1)), material});
                break;
            case 2:
                list.meshes.push_back(
                    {scene.sphere, Compose(at + Vec3(0, 0.22f, 0), turn, Vec3(1)), material});
                break;
            default:
                list.meshes.push_back({drum, Compose(at + Vec3(0, 0.19f, 0), turn, Vec3(1)), material});
                break;
        }
    }
    // The light moves 0.5 in x and 0.55 in z per unit it drops, so the shadow of the 1.4 tall post
    // ends near x = -0.9, z = -3.53, short of the first row's centres around z = -3.2.
    scene.postBase = {-1.6f, 0, -4.3f};
    scene.postHeight = 1.4f;
    const MeshHandle post = renderer.CreateMesh(MakeCylinder(0.16f, scene.postHeight, 24, {}));
    list.meshes.push_back({post,
                           Compose(scene.postBase + Vec3(0, scene.postHeight / 2, 0), {1, 0, 0, 0}, Vec3(1)),
                           {.color = {0.92f, 0.88f, 0.8f, 1}}});
    return scene;
}

// The point must lie in front of the camera, since the division by w fails at zero and mirrors
// what is behind. A point out of view gives a place outside the bitmap.
Vec2 ProjectToBitmap(const Camera& camera, PixelSize size, Vec3 world) {
    const Vec4 clip =
        ViewProjection(camera, static_cast<float>(size.width) / static_cast<float>(size.height)) *
        Vec4(world, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    // y grows upward in clip space but rows grow downward: ndc (0, 0.5) in a 200 by 100 bitmap
    // gives (100, 25).
    return {(ndc.x + 1) / 2 * static_cast<float>(size.width),
            (1 - ndc.y) / 2 * static_cast<float>(size.height)};
}

}  // namespace velmora::testing
