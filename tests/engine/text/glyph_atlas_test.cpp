/*
 * Checks where the atlas puts glyphs, which part of a page it reports as changed, and how it
 * treats glyphs with no ink or too big for a page. Glyphs come from the fixture's font library
 * through Find, and the atlas returns a page number, a pixel rectangle and the matching uv. The
 * tests depend on the order of requests, since each new glyph can fill a page or enlarge the dirty
 * rectangle.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

class GlyphAtlasTest : public testing::Test {
protected:
    GlyphAtlasTest() { fonts_.AddGameFaces(); }

    // Copies the alpha bytes row by row, so the result stays comparable after the atlas has
    // changed.
    std::vector<uint8_t> AlphaOf(const GlyphAtlas& atlas, const AtlasGlyph& glyph) const {
        std::vector<uint8_t> alpha;
        const Bitmap& page = atlas.Page(glyph.page);
        for (int y = 0; y < glyph.pixels.height; ++y) {
            for (int x = 0; x < glyph.pixels.width; ++x)
                alpha.push_back(page.At(glyph.pixels.x + x, glyph.pixels.y + y)[3]);
        }
        return alpha;
    }

    FontLibrary fonts_;
};

TEST_F(GlyphAtlasTest, GrowingKeepsEveryPlacedGlyphWhereItWas) {
    GlyphAtlas atlas(fonts_, 128);
    struct Placed {
        AtlasGlyph glyph;
        std::vector<uint8_t> alpha;
    };
    std::vector<Placed> placed;
    // Runs until a third page opens, so the earlier glyphs have lived through both later
    // placements and new pages.
    for (char32_t c = U'A'; atlas.PageCount() < 3; ++c) {
        for (const float outline : {0.0f, 2.0f}) {
            // U'A' is 65, an odd number, so the first entry is not bold and has no outline. The
            // repeated request at the end relies on this to match placed[0].
            const AtlasGlyph glyph = atlas.Glyph(fonts_.Find(c), 28, c % 2 == 0, outline);
            placed.push_back({glyph, AlphaOf(atlas, glyph)});
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i].glyph;
        EXPECT_EQ(AlphaOf(atlas, a), placed[i].alpha) << i;
        EXPECT_LE(a.pixels.x + a.pixels.width, 128);
        EXPECT_LE(a.pixels.y + a.pixels.height, 128);
        // uv is a fraction of the page: a glyph at pixel 32 of 128 has uv.x 0.25.
        EXPECT_FLOAT_EQ(a.uv.x, a.pixels.x / 128.0f);
        EXPECT_FLOAT_EQ(a.uv.height, a.pixels.height / 128.0f);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasGlyph& b = placed[j].glyph;
            if (a.page != b.page) continue;
            const bool apart = a.pixels.x + a.pixels.width < b.pixels.x + 1 ||
                               b.pixels.x + b.pixels.width < a.pixels.x + 1 ||
                               a.pixels.y + a.pixels.height < b.pixels.y + 1 ||
                               b.pixels.y + b.pixels.height < a.pixels.y + 1;
            EXPECT_TRUE(apart) << i << " overlaps or touches " << j;
        }
    }
    // Asked again, a glyph is where it was first put.
    const AtlasGlyph again = atlas.Glyph(fonts_.Find(U'A'), 28, false, 0);
    EXPECT_EQ(again.page, placed[0].glyph.page);
    EXPECT_EQ(again.uv, placed[0].glyph.uv);
}

TEST_F(GlyphAtlasTest, DirtyRectCoversWhatChangedSinceTheLastUpload) {
    GlyphAtlas atlas(fonts_, 256);
    atlas.Glyph(fonts_.Find(U'a'), 20, false);
    // A new page is dirty as a whole, not just where the glyph went.
    EXPECT_EQ(atlas.DirtyRect(0), (PixelRect{0, 0, 256, 256}));
    atlas.ClearDirty();
    EXPECT_TRUE(atlas.DirtyRect(0).IsEmpty());
    // The same glyph at the same size is already placed, so no pixels change.
    atlas.Glyph(fonts_.Find(U'a'), 20, false);
    EXPECT_TRUE(atlas.DirtyRect(0).IsEmpty());
    const AtlasGlyph b = atlas.Glyph(fonts_.Find(U'b'), 20, false);
    const AtlasGlyph c = atlas.Glyph(fonts_.Find(U'中'), 20, false);
    const PixelRect dirty = atlas.DirtyRect(0);
    for (const AtlasGlyph& glyph : {b, c}) {
        EXPECT_LE(dirty.x, glyph.pixels.x);
        EXPECT_LE(dirty.y, glyph.pixels.y);
        EXPECT_GE(dirty.x + dirty.width, glyph.pixels.x + glyph.pixels.width);
        EXPECT_GE(dirty.y + dirty.height, glyph.pixels.y + glyph.pixels.height);
    }
}

TEST_F(GlyphAtlasTest, BlankAndOversizedGlyphs) {
    GlyphAtlas atlas(fonts_, 64);
    // A space has no ink: it gets page -1, which is no valid index, and opens no page.
    EXPECT_EQ(atlas.Glyph(fonts_.Find(U' '), 30, false).page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
    // At size 120 the W outgrows a 64-pixel page, so it gets a larger one fitted to it, which it
    // fills from uv 0 to beyond 0.9.
    const AtlasGlyph big = atlas.Glyph(fonts_.Find(U'W'), 120, false);
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_GT(atlas.Page(0).width, 64);
    EXPECT_EQ(big.uv.x, 0);
    EXPECT_GT(big.uv.width, 0.9f);
    // Small glyphs do not go to a page made for one big glyph.
    EXPECT_EQ(atlas.Glyph(fonts_.Find(U'i'), 12, false).page, 1);
}

}  // namespace
}  // namespace velmora
