#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics.h"

namespace velmora {

// Labels drawn with the game's fonts: glyphs are rasterised at the size they take on the screen and
// their atlas pages are handed to the renderer as they grow.
class FontTextRenderer final : public TextRenderer {
public:
    // Throws a `ContentError` naming the fonts that are missing.
    FontTextRenderer();
    ~FontTextRenderer() override;

    Vec2 Measure(const TextSettings& settings, float width) const override;
    void AppendQuads(const TextSettings& settings, Color color, const Rect& rect, float pixelsPerUnit,
                     std::vector<Quad>& out) const override;

private:
    TextureHandle PageTexture(int page) const;
    void UploadDirtyPages() const;

    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextLayout> layout_;
    mutable std::vector<TextureHandle> pages_;
    mutable uint64_t rendererGeneration_ = 0;  // of the renderer the pages were given to
};

}  // namespace velmora
