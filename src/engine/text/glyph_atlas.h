#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/math.h"
#include "engine/text/font_library.h"

namespace velmora {

// Pixels of an atlas page; (x, y) is the corner on the page's first row.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Where a glyph's raster lies. A glyph without pixels, such as a space, has page -1.
struct AtlasGlyph {
    int page = -1;
    PixelRect pixels;
    // `pixels` divided by the page's size: u runs along a row, v down the rows from the first, which
    // is also the first row a texture upload receives.
    Rect uv;
    // From the pen on the baseline to the raster's top-left corner, y up.
    Vec2 offset;
};

// Glyphs rasterised on first use and packed into pages: white, with coverage in alpha, one
// transparent pixel between neighbours. Pages are never moved, repacked or resized; when the open
// page is full a new one is added, so a glyph's page and uv stay valid for the atlas's life.
class GlyphAtlas {
public:
    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    FontLibrary& Fonts() const { return fonts_; }

    // The fill glyph, or with `outlineWidth` > 0 pixels its outline variant. A glyph larger than a page
    // gets a page of its own size.
    AtlasGlyph Glyph(FontGlyph glyph, int pixelSize, bool bold, float outlineWidth = 0);
    // `FontLibrary::Advance`, remembered.
    float Advance(FontGlyph glyph, int pixelSize, bool bold);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const Bitmap& Page(int page) const;
    // Grows by every glyph written to `page` until `ClearDirty`, after which the renderer has uploaded.
    PixelRect DirtyRect(int page) const;
    void ClearDirty();

private:
    struct Key {
        FontGlyph glyph;
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;  // 1/64 pixel

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct PageData;

    AtlasGlyph Place(const GlyphImage& image);
    int AddPage(int width, int height);

    FontLibrary& fonts_;
    int pageSize_;
    int open_ = -1;  // the page new glyphs go to
    std::vector<std::unique_ptr<PageData>> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::unordered_map<Key, float, KeyHash> advances_;
};

}  // namespace velmora
