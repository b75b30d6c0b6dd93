/*
 * Measures labels and turns them into textured glyph quads. Drawing lays the text out in screen
 * pixels, brings the atlas textures up to date, then scales the glyph rectangles back to the
 * element's units. The texture handles are a mutable cache behind const methods, tied to one
 * generation of the renderer; measuring never touches them.
 */
#include "engine/ui/font_text_renderer.h"

#include <cmath>

#include "engine/graphics/render_module.h"

namespace velmora {
namespace {

TextStyle StyleOf(const TextSettings& settings, float pixelsPerUnit) {
    TextStyle style;
    // `TextAlignment` lists three columns for each row, so `MiddleRight`, 5, gives column 5 % 3 =
    // 2 and row 5 / 3 = 1. Its order must stay as it is.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    style.horizontal = column == 0   ? HorizontalAlign::Left
                       : column == 1 ? HorizontalAlign::Center
                                     : HorizontalAlign::Right;
    style.vertical = row == 0 ? VerticalAlign::Top : row == 1 ? VerticalAlign::Middle : VerticalAlign::Bottom;
    style.fontSize = (settings.bestFit ? settings.maxFontSize : settings.fontSize) * pixelsPerUnit;
    style.minFontSize = settings.minFontSize * pixelsPerUnit;
    style.bestFit = settings.bestFit;
    style.lineSpacing = settings.lineSpacing;
    style.wrap = settings.wrap;
    style.richText = settings.richText;
    style.bold = settings.bold;
    style.outlineWidth = settings.outlineWidth * pixelsPerUnit;
    style.outlineColor = settings.outlineColor;
    return style;
}

}  // namespace

// The atlas refers to the fonts and the layout to the atlas. The members are declared in this
// order too, so they are destroyed in reverse, users first.
FontTextRenderer::FontTextRenderer() : fonts_(std::make_unique<FontLibrary>()) {
    fonts_->AddGameFaces();
    atlas_ = std::make_unique<GlyphAtlas>(*fonts_);
    layout_ = std::make_unique<TextLayout>(*atlas_);
}

FontTextRenderer::~FontTextRenderer() = default;

Vec2 FontTextRenderer::Measure(const TextSettings& settings, float width) const {
    TextStyle style = StyleOf(settings, 1);
    // The style already holds `maxFontSize` if best fit was on, so such text is measured at its
    // largest size.
    style.bestFit = false;
    const bool wraps = settings.wrap && width > 0;
    style.wrap = wraps;
    // 1e6 stands for unlimited room; a width of zero or less turns wrapping off.
    const TextLayoutResult result = layout_->Layout(settings.text, style, {wraps ? width : 1e6f, 1e6f});
    float widest = 0;
    for (const TextLine& line : result.lines) widest = std::max(widest, line.width);
    return {widest + 2 * style.outlineWidth, result.preferredSize.y};
}

void FontTextRenderer::AppendQuads(const TextSettings& settings, Color color, const Rect& rect,
                                   float pixelsPerUnit, std::vector<Quad>& out) const {
    // Written as a negation so that NaN is refused too; the scale is divided by below.
    if (settings.text.empty() || !(pixelsPerUnit > 0)) return;
    TextStyle style = StyleOf(settings, pixelsPerUnit);
    style.color = color;
    const TextLayoutResult result = layout_->Layout(settings.text, style, rect.Size() * pixelsPerUnit);
    // Must come between the layout and `PageTexture`, which finds no handle for a page not yet
    // uploaded.
    UploadDirtyPages();
    // At 2 pixels per unit a glyph 20 pixels wide becomes 10 units wide.
    const float unit = 1 / pixelsPerUnit;
    for (const TextQuad& glyph : result.quads) {
        const Rect placed{rect.x + glyph.rect.x * unit, rect.y + glyph.rect.y * unit, glyph.rect.width * unit,
                          glyph.rect.height * unit};
        Quad quad;
        quad.corners = {placed.Min(), Vec2(placed.x + placed.width, placed.y), placed.Max(),
                        Vec2(placed.x, placed.y + placed.height)};
        quad.uv = glyph.uv;
        quad.colors.fill(glyph.color);
        quad.texture = PageTexture(glyph.page);
        out.push_back(quad);
    }
}

TextureHandle FontTextRenderer::PageTexture(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page] : TextureHandle{};
}

void FontTextRenderer::UploadDirtyPages() const {
    RenderModule* module = Graphics::Module();
    Renderer* renderer = module ? module->GetRenderer() : nullptr;
    // Leaves the dirty marks in place, so the changes are still pending when a renderer exists.
    if (!renderer) return;
    if (rendererGeneration_ != module->RendererGeneration()) {
        // A new renderer has none of the pages.
        pages_.clear();
        rendererGeneration_ = module->RendererGeneration();
    }
    for (int page = 0; page < atlas_->PageCount(); ++page) {
        // A page without a texture is uploaded whole, whatever its dirty rectangle. Pages are
        // added in index order, which keeps `pages_[i]` the texture of atlas page i.
        if (page >= static_cast<int>(pages_.size())) {
            pages_.push_back(renderer->CreateTexture(atlas_->Page(page)));
            continue;
        }
        const PixelRect dirty = atlas_->DirtyRect(page);
        if (dirty.IsEmpty()) continue;
        const Bitmap& source = atlas_->Page(page);
        Bitmap region(dirty.width, dirty.height);
        for (int y = 0; y < dirty.height; ++y) {
            // Copied row by row, four values to a pixel, because the region's rows are shorter
            // than the page's.
            std::copy_n(source.At(dirty.x, dirty.y + y), size_t{4} * dirty.width, region.At(0, y));
        }
        renderer->UpdateTextureRegion(pages_[page], dirty.x, dirty.y, region);
    }
    atlas_->ClearDirty();
}

}  // namespace velmora
