#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/bitmap.h"

namespace velmora::authoring {

struct AtlasPiece {
    std::string name;
    const Bitmap* image = nullptr;
};

struct PackedAtlas {
    Bitmap image;
    // Parallel to the pieces: x, y, width, height in pixels from the image's top left.
    std::vector<std::array<int, 4>> rects;
};

// Lays the pieces out in rows, tallest first, with a transparent gap of `padding` pixels between
// them and at the edges, on an image whose width is a power of two. The same pieces always give the
// same image. Throws `std::invalid_argument` for an empty piece.
PackedAtlas PackAtlas(const std::vector<AtlasPiece>& pieces, int padding = 2);

}  // namespace velmora::authoring
