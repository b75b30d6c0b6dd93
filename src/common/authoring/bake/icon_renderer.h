#pragma once

#include "engine/base/bitmap.h"
#include "engine/base/math.h"
#include "engine/base/mesh_data.h"

namespace velmora {

struct IconOptions {
    int size = 128;  // pixels a side
    // Turns the model before it is drawn, as the engine turns objects (about z, then x, then y).
    // The camera looks along +z with y up. The default shows a little of the top and the left side.
    Vec3 rotation = {-20, 30, 0};
};

// Draws the model on the CPU into a square of transparent pixels, seen without perspective and
// scaled so that the whole model and its outline fit with a small margin. Vertex colours are lit
// by a soft light from the top left with a gloss highlight; a dark outline in the model's own hue
// goes round the silhouette and where parts stand in front of others. A model with no triangles
// gives a fully transparent icon. Throws `std::invalid_argument` for a size below 8 or above 512.
Bitmap RenderIcon(const MeshData& mesh, const IconOptions& options = {});

}  // namespace velmora
