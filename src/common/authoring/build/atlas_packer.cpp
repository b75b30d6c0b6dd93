/*
 * Packs pictures into one image in rows: it fixes the width first, fills rows from the tallest
 * piece down, and copies pixels only once the final height is known. The pieces' images are
 * borrowed, so they must outlive the call.
 */
#include "common/authoring/build/atlas_packer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace velmora::authoring {

PackedAtlas PackAtlas(const std::vector<AtlasPiece>& pieces, int padding) {
    PackedAtlas atlas;
    atlas.rects.resize(pieces.size());
    // No pieces still give a valid 1 by 1 image, with no rectangles.
    if (pieces.empty()) {
        atlas.image = Bitmap(1, 1);
        return atlas;
    }
    double area = 0;
    int widest = 0;
    for (const AtlasPiece& piece : pieces) {
        if (!piece.image || piece.image->width <= 0 || piece.image->height <= 0)
            throw std::invalid_argument("the atlas piece " + piece.name + " is empty");
        area += double(piece.image->width + padding) * (piece.image->height + padding);
        widest = std::max(widest, piece.image->width);
    }
    // The widest piece must fit with padding on both sides, so a piece that starts a row never
    // overflows it. One piece of 30 by 10 with padding 2 needs 34, which gives 64, and the image
    // ends up 64 by 14.
    int width = 1;
    while (width < widest + 2 * padding || width < std::sqrt(area)) width *= 2;

    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Ties in height go by name, so the layout depends on the order given only when both match.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (pieces[a].image->height != pieces[b].image->height)
            return pieces[a].image->height > pieces[b].image->height;
        return pieces[a].name < pieces[b].name;
    });
    int x = padding;
    int y = padding;
    int rowHeight = 0;
    for (const size_t i : order) {
        const Bitmap& image = *pieces[i].image;
        if (x + image.width + padding > width) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        // Indexed by `i`, not by sorted position, to stay parallel to `pieces`.
        atlas.rects[i] = {x, y, image.width, image.height};
        x += image.width + padding;
        rowHeight = std::max(rowHeight, image.height);
    }
    atlas.image = Bitmap(width, y + rowHeight + padding);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Bitmap& image = *pieces[i].image;
        const auto& rect = atlas.rects[i];
        for (int row = 0; row < image.height; ++row)
            std::memcpy(atlas.image.At(rect[0], rect[1] + row), image.At(0, row), size_t{4} * image.width);
    }
    return atlas;
}

}  // namespace velmora::authoring
