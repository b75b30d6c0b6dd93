/*
 * Lays out a two-line sample with bold, colours, outlines and two scripts, then paints it in
 * software onto a bitmap. The painting step fails if a glyph reaches beyond the measured box, and
 * pixel counts then confirm that outline and red ink really arrived. The picture is also written
 * to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/bitmap.h"
#include "engine/base/file_io.h"
#include "engine/text/text_layout.h"

namespace velmora {
namespace {

// Blends each quad's atlas texels over `target` as the renderer does: straight alpha, quads in order.
// Quads land on whole pixels, so texels map one to one.
void Draw(const TextLayoutResult& layout, const GlyphAtlas& atlas, Bitmap& target) {
    for (const TextQuad& quad : layout.quads) {
        const Bitmap& page = atlas.Page(quad.page);
        // Multiplying the fraction back may land just under the whole number; rounding turns
        // 2.9999 into 3, where a plain cast would read the texel beside it.
        const int u = static_cast<int>(std::lround(quad.uv.x * static_cast<float>(page.width)));
        const int v = static_cast<int>(std::lround(quad.uv.y * static_cast<float>(page.height)));
        const int left = static_cast<int>(quad.rect.x);
        // Layout measures y up from the bottom, while bitmap rows run down from the top. A quad at
        // y 10 and 20 high in an image 100 high starts at row 70.
        const int topRow = target.height - static_cast<int>(quad.rect.y + quad.rect.height);
        for (int y = 0; y < static_cast<int>(quad.rect.height); ++y) {
            for (int x = 0; x < static_cast<int>(quad.rect.width); ++x) {
                // A failed ASSERT returns from Draw alone, so the test is marked failed but its
                // caller carries on with a partly drawn image.
                ASSERT_TRUE(left + x >= 0 && left + x < target.width && topRow + y >= 0 &&
                            topRow + y < target.height)
                    << "a glyph is clipped at " << left + x << ", " << topRow + y;
                const uint8_t* texel = page.At(u + x, v + y);
                uint8_t* pixel = target.At(left + x, topRow + y);
                const float alpha = texel[3] / 255.0f * quad.color.a;
                const float channels[] = {quad.color.r, quad.color.g, quad.color.b};
                // The target's own alpha is left as it was, so the opaque background stays opaque.
                for (int c = 0; c < 3; ++c) {
                    pixel[c] = static_cast<uint8_t>(
                        std::lround(pixel[c] * (1 - alpha) + texel[c] * channels[c] * alpha));
                }
            }
        }
    }
}

TEST(TextSampleTest, OutlinedColouredBoldLatinAndChineseDrawCleanly) {
    FontLibrary fonts;
    fonts.AddGameFaces();
    GlyphAtlas atlas(fonts);
    TextLayout layout(atlas);
    TextStyle style;
    style.fontSize = 44;
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    style.outlineWidth = 3;
    style.outlineColor = {0.16f, 0.08f, 0.25f, 1};
    const char* text =
        "<b>Velmora</b> Quest ∞ <color=#ffcc33>✪ 99</color>\n"
        "<color=#7fe3ff>中文标签 jumpy gq</color> <b><color=red>加油!</color></b>";
    // Sized to the text, so that any ink beyond its measured box would be clipped.
    const Vec2 measured = layout.Layout(text, style, {2000, 2000}).preferredSize;
    // Rounded up because a bitmap has whole pixels. The width gets 8 to spare but the height
    // nothing beyond rounding, so ink above or below the lines is caught in Draw.
    const Vec2 size{std::ceil(measured.x) + 8, std::ceil(measured.y)};
    const TextLayoutResult result = layout.Layout(text, style, size);
    ASSERT_TRUE(result.fits);
    ASSERT_EQ(result.lines.size(), 2u);

    Bitmap image(static_cast<int>(size.x), static_cast<int>(size.y));
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 70, image.pixels[i + 1] = 110, image.pixels[i + 2] = 160, image.pixels[i + 3] = 255;
    }
    Draw(result, atlas, image);
    // Left for a person to look at, beside the test program.
    ReplaceFile(std::filesystem::canonical("/proc/self/exe").parent_path() / "text_sample.png",
                EncodePng(image));

    int outline = 0, red = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            // These are the outline colour in bytes: 0.16 * 255 is 40.8, so 41; 0.08 gives 20.4,
            // so 20; 0.25 gives 63.75, so 64. The match is exact, which leaves out edge pixels
            // visibly blended with something else.
            outline += p[0] == 41 && p[1] == 20 && p[2] == 64;
            red += p[0] == 255 && p[1] == 0 && p[2] == 0;
        }
    }
    EXPECT_GT(outline, 500);
    EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace velmora
