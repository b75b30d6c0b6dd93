/*
 * Exercises font loading, character lookup, rasterising and line metrics on real font files. The
 * fixture loads the game's faces anew for each test, and most tests turn a code point into a
 * FontGlyph with Find and hand that to Rasterise or Advance. The error test builds its own empty
 * libraries instead, because it needs files that are absent or unreadable.
 */
#include "engine/text/font_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/base/utf8.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class FontLibraryTest : public testing::Test {
protected:
    FontLibraryTest() { fonts_.AddGameFaces(); }

    FontLibrary fonts_;
};

TEST_F(FontLibraryTest, EveryCharacterFindsAFaceThatHasIt) {
    struct Case {
        const char* text;
        const char* family;
    };
    for (const Case& c : {Case{"A", "Quicksand"}, Case{"∞", "Quicksand"}, Case{"✪", "DejaVu Sans"},
                          Case{"中", "WenQuanYi Micro Hei"}, Case{"文", "WenQuanYi Micro Hei"}}) {
        // Decoding first makes front() a whole code point; the first char of the text would be
        // just one byte of a multi-byte character.
        const FontGlyph glyph = fonts_.Find(Utf8::Decode(c.text).front());
        EXPECT_NE(glyph.index, 0u) << c.text;
        EXPECT_THAT(fonts_.FaceName(glyph.face), HasSubstr(c.family)) << c.text;
    }
    // Nothing has it: the first face's box stands in.
    EXPECT_EQ(fonts_.Find(U'\U000F0000'), (FontGlyph{0, 0}));
}

TEST_F(FontLibraryTest, MissingOrBrokenFontFilesNameThemselves) {
    TempFolder folder;
    // This file exists but holds no font, so the list of missing files must leave it out while
    // naming the other three.
    ReplaceFile(folder / "Quicksand-Bold.ttf", "not a font");
    try {
        FontLibrary fonts;
        fonts.AddGameFaces(folder.Path());
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("wqy-microhei.ttc, DejaVuSans-Bold.ttf, DejaVuSans.ttf"));
        EXPECT_THAT(error.what(), testing::Not(HasSubstr("Quicksand")));
    }
    FontLibrary fonts;
    // The inner catch checks the message and rethrows; without the throw, EXPECT_THROW would see
    // no exception and fail.
    EXPECT_THROW(
        try { fonts.AddFace(folder / "Quicksand-Bold.ttf"); } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Quicksand-Bold.ttf: not a readable font"));
            throw;
        },
        ContentError);
    EXPECT_THROW(
        try { fonts.AddFace(folder / "gone.ttf"); } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("gone.ttf: no such font file"));
            throw;
        },
        ContentError);
    // A failed AddFace leaves no face behind, so Find has not even a fallback box to return and
    // throws.
    EXPECT_EQ(fonts.FaceCount(), 0);
    EXPECT_THROW(fonts.Find(U'a'), std::logic_error);
}

TEST_F(FontLibraryTest, OutlineGrowsTheGlyphOnEverySide) {
    for (const char32_t c : {U'A', U'o', U'中'}) {
        const FontGlyph glyph = fonts_.Find(c);
        const GlyphImage fill = fonts_.Rasterise(glyph, 32, false, 0);
        const GlyphImage outline = fonts_.Rasterise(glyph, 32, false, 3);
        // An outline of 3 adds about 6 across, so asking for 5 leaves a pixel for rounding.
        EXPECT_GE(outline.width, fill.width + 5);
        EXPECT_GE(outline.height, fill.height + 5);
        EXPECT_LE(outline.left, fill.left - 2);
        EXPECT_GE(outline.top, fill.top + 2);
        // A solid shape: the outline covers the fill's ink fully, holes included.
        for (int y = 0; y < fill.height; ++y) {
            for (int x = 0; x < fill.width; ++x) {
                if (fill.coverage[y * fill.width + x] < 255) continue;
                // left grows rightwards but top grows upwards, so the two differences have
                // opposite signs. With lefts of 2 and -1, fill column 0 is outline column 3; with
                // tops of 20 and 23, fill row 0 is outline row 3.
                const int ox = x + fill.left - outline.left, oy = y + outline.top - fill.top;
                ASSERT_EQ(outline.coverage[oy * outline.width + ox], 255) << static_cast<char>(c);
            }
        }
    }
}

TEST_F(FontLibraryTest, BoldWidensGlyphAndAdvance) {
    const FontGlyph glyph = fonts_.Find(U'H');
    EXPECT_GT(fonts_.Rasterise(glyph, 40, true, 0).width, fonts_.Rasterise(glyph, 40, false, 0).width);
    EXPECT_NEAR(fonts_.Advance(glyph, 40, true) - fonts_.Advance(glyph, 40, false),
                40 * FontLibrary::kBoldEmbolden, 0.01);
}

TEST_F(FontLibraryTest, LineMetricsHoldEveryFacesInk) {
    const LineMetrics metrics = fonts_.Metrics(40);
    EXPECT_GE(metrics.lineHeight, metrics.ascender + metrics.descender);
    for (const char32_t c : {U'g', U'j', U'É', U'中', U'✪', U'∞', U'y'}) {
        const GlyphImage image = fonts_.Rasterise(fonts_.Find(c), 40, true, 0);
        EXPECT_LE(image.top, metrics.ascender) << static_cast<uint32_t>(c);
        // height - top is the ink below the baseline: 30 rows with a top of 22 leave 8 for
        // descender to hold.
        EXPECT_LE(image.height - image.top, metrics.descender) << static_cast<uint32_t>(c);
    }
}

}  // namespace
}  // namespace velmora
