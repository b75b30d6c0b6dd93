#pragma once

#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/mesh_data.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace velmora::testing {

// Simple solids, centred on the origin, of one colour.
MeshData MakeRoundedBox(Vec3 size, float radius, Color color);
MeshData MakeSphere(float radius, int slices, int stacks, Color color);
MeshData MakeCylinder(float radius, float height, int segments, Color color);
// Four planks along x, with grain; it tiles.
Bitmap MakeWoodTexture(int size);

// A tray of 150 lit pieces on a wooden floor, with one tall post alone in the front, so that its
// shadow falls on bare floor.
struct PieceScene {
    DrawList list;
    Vec3 postBase;
    float postHeight = 0;
    MeshHandle sphere;
};

PieceScene MakePieceScene(Renderer& renderer);

// Where a world point lands in a bitmap of `size` (top row first) seen through `camera`.
Vec2 ProjectToBitmap(const Camera& camera, PixelSize size, Vec3 world);

}  // namespace velmora::testing
