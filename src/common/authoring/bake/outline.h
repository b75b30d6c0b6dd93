#pragma once

#include <array>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/math.h"

namespace velmora {

// Positive when the polygon runs counter-clockwise (x right, y up).
float SignedArea(const std::vector<Vec2>& polygon);
// Whether any two edges that do not meet at a corner cross, or the outline turns straight back.
bool CrossesItself(const std::vector<Vec2>& polygon);
// Triples of corner indices covering a simple counter-clockwise polygon, by ear clipping.
// Fails at `where` when no ear is left, as with a polygon that crosses itself.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& polygon, const DataNode& where);
// The counter-clockwise polygon moved inward by `distance`, corner by corner along the mitre.
// Fails at `where` when that would turn an edge round.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance, const DataNode& where);

}  // namespace velmora
