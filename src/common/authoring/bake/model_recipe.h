#pragma once

#include <string>
#include <string_view>

#include "engine/base/data_node.h"
#include "engine/base/mesh_data.h"

namespace velmora {

// A model recipe is a YAML map with one key, `solids`: a list of coloured solids, each placed on
// its own. Lengths are in world units; angles in degrees.
//
//   solids:
//     - type: lathe              # a profile turned about the y axis
//       profile: [[0, -0.4], [0.35, -0.45], [0.5, -0.1], [0.45, 0.3], [0.2, 0.42], [0, 0.36]]
//       segments: 14             # around the axis; 12 if left out
//       color: "#e8262f"
//     - type: cylinder
//       radius: 0.03
//       height: 0.25
//       segments: 6
//       color: "#6b3d1f"
//       position: [0, 0.48, 0]
//       rotation: [0, 0, 8]      # about z, then x, then y, as the engine turns objects
//       shading: flat
//
// Every solid takes:
//   type      lathe, extrusion, roundedBox, sphere, torus, tube (or cylinder), cone
//   color     "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; white if left out. It becomes
//             the vertex colour.
//   position  [x, y, z] of the solid's origin; [0, 0, 0] if left out
//   rotation  Euler angles [x, y, z]; applied about z, then x, then y
//   shading   smooth (the default: normals are shared across edges gentler than 60 degrees, so
//             corners stay crisp) or flat (one normal a triangle)
// and its own keys (defaults in brackets):
//   lathe      profile: [[radius, height], ...] at least two points, radius >= 0. An end off the
//              axis is closed with a flat disc; a profile that ends on its first point is a ring
//              (a torus-like or hollow shape) and gets no discs. segments [12]
//   extrusion  outline: [[x, y], ...] a simple polygon in the xy plane, either way round;
//              depth [0.2] along z, centred on z = 0; bevel [0]: how far the front and back faces
//              are set in, chamfering their edges (less than half the depth)
//   roundedBox size [1] ([x, y, z] or one number); radius [0.1] of the rounded edges, at most half
//              the shortest side; segments [2] steps in each rounded quarter, rounded up to even
//   sphere     radius [0.5]; segments [12] around, half as many from pole to pole; squash [1]
//              scales the height (0.8 is a slightly flattened ball)
//   torus      radius [0.4] to the middle of the ring; thickness [0.1] of the ring's section
//              (less than radius); segments [12] around y; sides [8] around the ring
//   tube       radius [0.5]; height [1] along y, centred; segments [12]; open [false]: an open
//              tube is a pipe with a wall of thickness [radius / 4]; a closed one is a cylinder
//   cone       radius [0.5] of the base at the bottom; top [0] radius at the top (a frustum when
//              above zero); height [1] along y, centred; segments [12]
// Solids of revolution are centred on the y axis.

// Builds the model. Every triangle faces out of its solid, and the hull (see `PickHullCorners`)
// holds 20 to 32 corners for round models, fewer only when the exact hull has fewer. Throws a
// `ContentError` with file and line for an unknown or faulty key, and for a model of more than
// `triangleLimit` triangles (naming the solid that goes over) or more vertices than 16-bit indices
// reach.
MeshData BakeModel(const DataNode& recipe, int triangleLimit = 600);
MeshData BakeModel(std::string_view yaml, std::string fileName, int triangleLimit = 600);

}  // namespace velmora
