/*
 * Caches each glyph's raster per face, index, size, boldness and outline width, and packs new
 * rasters into pages. A request that misses the map is rasterised by the font library, then
 * `Place` reserves room, copies the coverage and works out the uv. Within a page, glyphs fill rows
 * from left to right, and rows stack up from the first line. Each write widens its page's dirty
 * rectangle until `ClearDirty`, so the rectangles must be read before that call. Pages are only
 * appended, which keeps the page numbers in cached glyphs valid.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr int kGap = 1;
// Rows are rounded up to this, so that glyphs of nearby heights share them.
constexpr int kRowStep = 4;

// The smallest rectangle around both. Only `a` is tested for being empty, so `b` must have pixels;
// an empty `b` would stretch the result to its corner.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.IsEmpty()) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

struct GlyphAtlas::PageData {
    struct Row {
        int y = 0, height = 0, used = 0;
    };

    Bitmap bitmap;
    std::vector<Row> rows;
    int bottom = 0;  // first free line below the rows
    PixelRect dirty;

    // Space for `width` × `height` pixels, or false when the page is full.
    bool Reserve(int width, int height, PixelRect& place) {
        Row* best = nullptr;
        for (Row& row : rows) {
            // Takes the lowest row that is high enough, so that small glyphs do not use up the
            // room of tall rows.
            if (row.height >= height && row.used + width <= bitmap.width &&
                (!best || row.height < best->height)) {
                best = &row;
            }
        }
        if (!best) {
            // A height of 18 becomes (18 + 3) / 4 * 4 = 20, but the last row is cut to the lines
            // left, so 18 still goes into exactly 18.
            const int rowHeight =
                std::min((height + kRowStep - 1) / kRowStep * kRowStep, bitmap.height - bottom);
            if (rowHeight < height || width > bitmap.width) return false;
            best = &rows.emplace_back(Row{bottom, rowHeight, 0});
            bottom += rowHeight;
        }
        place = {best->used, best->y, width, height};
        best->used += width;
        return true;
    }
};

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize) : fonts_(fonts), pageSize_(pageSize) {
    if (pageSize < 16) throw std::invalid_argument(fmt::format("atlas page size {} is below 16", pageSize));
}

GlyphAtlas::~GlyphAtlas() = default;

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash =
        std::hash<uint64_t>{}(uint64_t{key.glyph.index} << 32 | static_cast<uint32_t>(key.pixelSize));
    // The face is shifted by one to leave the lowest bit for `bold`.
    hash ^= std::hash<uint64_t>{}(uint64_t(static_cast<uint32_t>(key.outline)) << 32 |
                                  static_cast<uint32_t>(key.glyph.face) << 1 | (key.bold ? 1 : 0)) +
            0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

AtlasGlyph GlyphAtlas::Glyph(FontGlyph glyph, int pixelSize, bool bold, float outlineWidth) {
    // Widths are keyed in 1/64 pixel, so 1.5 gives 96, and the raster is made from the rounded
    // value so that it depends on the key alone. Negative widths become 0, the fill.
    const int outline = std::max(0, static_cast<int>(std::lround(outlineWidth * 64)));
    const Key key{glyph, pixelSize, bold, outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const GlyphImage image = fonts_.Rasterise(glyph, pixelSize, bold, static_cast<float>(outline) / 64);
    return glyphs_.emplace(key, Place(image)).first->second;
}

float GlyphAtlas::Advance(FontGlyph glyph, int pixelSize, bool bold) {
    // Outlines do not change the advance, so the key's outline stays 0.
    const Key key{glyph, pixelSize, bold, 0};
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    return advances_.emplace(key, fonts_.Advance(glyph, pixelSize, bold)).first->second;
}

AtlasGlyph GlyphAtlas::Place(const GlyphImage& image) {
    AtlasGlyph placed;
    placed.offset = {static_cast<float>(image.left), static_cast<float>(image.top)};
    if (image.width <= 0 || image.height <= 0) return placed;

    const int width = image.width + kGap, height = image.height + kGap;
    PixelRect place;
    // The gap counts too: a glyph 1024 wide needs 1025 and gets its own page in a 1024 atlas.
    // `open_` is left alone, so the open page goes on filling.
    if (width > pageSize_ || height > pageSize_) {
        placed.page = AddPage(width, height);
        place = {0, 0, width, height};
    } else {
        if (open_ < 0 || !pages_[static_cast<size_t>(open_)]->Reserve(width, height, place)) {
            open_ = AddPage(pageSize_, pageSize_);
            // This cannot fail: the page is empty and both sides are at most `pageSize_`.
            pages_[static_cast<size_t>(open_)]->Reserve(width, height, place);
        }
        placed.page = open_;
    }

    PageData& page = *pages_[static_cast<size_t>(placed.page)];
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t* pixel = page.bitmap.At(place.x + x, place.y + y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = image.coverage[static_cast<size_t>(y) * image.width + x];
        }
    }
    placed.pixels = {place.x, place.y, image.width, image.height};
    page.dirty = Union(page.dirty, placed.pixels);
    const auto pageWidth = static_cast<float>(page.bitmap.width);
    const auto pageHeight = static_cast<float>(page.bitmap.height);
    placed.uv = {static_cast<float>(place.x) / pageWidth, static_cast<float>(place.y) / pageHeight,
                 static_cast<float>(image.width) / pageWidth, static_cast<float>(image.height) / pageHeight};
    return placed;
}

int GlyphAtlas::AddPage(int width, int height) {
    auto page = std::make_unique<PageData>();
    page->bitmap = Bitmap(width, height);
    // Transparent white, so that filtering at a glyph's edge blends toward white rather than black.
    for (size_t i = 0; i < page->bitmap.pixels.size(); i += 4) {
        page->bitmap.pixels[i] = page->bitmap.pixels[i + 1] = page->bitmap.pixels[i + 2] = 255;
    }
    // The whole page starts dirty, so that the first upload also carries the white background
    // between glyphs.
    page->dirty = {0, 0, width, height};
    pages_.push_back(std::move(page));
    return PageCount() - 1;
}

const Bitmap& GlyphAtlas::Page(int page) const {
    // `at` throws `std::out_of_range` for an unknown page, including -1, which the cast turns into
    // a huge index.
    return pages_.at(static_cast<size_t>(page))->bitmap;
}

PixelRect GlyphAtlas::DirtyRect(int page) const {
    return pages_.at(static_cast<size_t>(page))->dirty;
}

void GlyphAtlas::ClearDirty() {
    for (const auto& page : pages_) page->dirty = {};
}

}  // namespace velmora
