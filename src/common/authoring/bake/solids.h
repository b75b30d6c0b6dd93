#pragma once

#include <array>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/math.h"

namespace velmora {

// One corner of a solid's surface before shading: where it is and where it maps on the texture.
struct SurfacePoint {
    Vec3 position;
    Vec2 uv;
};

using SurfaceTriangle = std::array<SurfacePoint, 3>;

// The surface of one solid in its own space, without the triangles that have no area, turned so
// that cross(b - a, c - a) points out of it. Reads the solid's own keys from `solid` (its "type"
// says which) and throws a `ContentError` at the faulty key.
std::vector<SurfaceTriangle> BuildSolid(const DataNode& solid);

// The keys every solid may carry besides its own.
inline constexpr std::array<std::string_view, 5> kCommonSolidKeys = {"type", "color", "position", "rotation",
                                                                     "shading"};

}  // namespace velmora
