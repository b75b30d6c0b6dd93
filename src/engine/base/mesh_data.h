#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // (0, 0) is the image's top left corner
    Color color;
};

// A baked model. For a triangle a, b, c, cross(b - a, c - a) points out of its front.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    // Corners of the convex shape that stands for the model in physics.
    std::vector<Vec3> hull;

    Bounds CalculateBounds() const;
};

// The ".mesh" file of a bundle. Decoding throws a `ContentError` that names `fileName`.
std::string EncodeMesh(const MeshData& mesh);
MeshData DecodeMesh(std::string_view bytes, std::string_view fileName);

}  // namespace velmora
