/*
 * Checks how text is broken into lines, aligned, shrunk to fit, outlined and kerned. The fixture
 * chains a font library, an atlas and a layout, and the tests read the lines, quads and measured
 * size that come back. Most expected widths are measured with the same layout on a single
 * unwrapped line, so the tests do not depend on exact font measurements. Positions have y running
 * upwards from the bottom of the rectangle.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/base/utf8.h"

namespace velmora {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() { fonts_.AddGameFaces(); }

    TextLayoutResult Layout(std::string_view text, const TextStyle& style, Vec2 size) {
        return layout_.Layout(text, style, size);
    }

    // The width of `text` on one line.
    float WidthOf(std::string_view text, const TextStyle& style) {
        // Works on a copy with wrapping off, so the caller's style is untouched and its other
        // settings still count towards the width.
        TextStyle oneLine = style;
        oneLine.wrap = false;
        return Layout(text, oneLine, {1e6f, 1e6f}).preferredSize.x;
    }

    // The lines, joined by '|'.
    static std::string Lines(std::string_view text, const TextLayoutResult& result) {
        const std::u32string chars = Utf8::Decode(text);
        std::u32string lines;
        for (const TextLine& line : result.lines) {
            // The first line is told by its address, not by an empty result so far: after an empty
            // first line the second still gets its separator, so "\na" gives "|a".
            if (!lines.empty() || &line != &result.lines.front()) lines += U'|';
            // begin and end count code points, so they must index the decoded text and not its
            // bytes.
            lines += chars.substr(line.begin, line.end - line.begin);
        }
        return Utf8::Encode(lines);
    }

    // The order of these three matters, as each is built from the one before. The faces are added
    // in the constructor body, after all three exist.
    FontLibrary fonts_;
    GlyphAtlas atlas_{fonts_};
    TextLayout layout_{atlas_};
};

TEST_F(TextLayoutTest, WrapsAtWordsAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        const char* widthOf;  // the line width is this text's, unwrapped
        const char* lines;
    };
    // Spaces at a break belong to neither line. A Latin word moves down whole, as abc does, unless
    // it is longer than a line and has to be cut. The full-width comma may not begin a line, so it
    // takes 文 down with it. A newline at the end opens an empty last line.
    const Case cases[] = {
        {"hello world again", "hello world", "hello world|again"},
        {"world hello", "world", "world|hello"},
        {"world   hello", "world", "world|hello"},
        {"中文字符测试", "中文字", "中文字|符测试"},
        {"play 中文字符", "play 中文", "play 中文|字符"},
        {"中文abc字", "中文ab", "中文|abc字"},
        {"中文，字符", "中文", "中|文，|字符"},
        {"aaaaaaaaaa", "aaaa", "aaaa|aaaa|aa"},
        {"go aaaaaaaaaa", "aaaa", "go|aaaa|aaaa|aa"},
        {"one\ntwo three", "two three", "one|two three"},
        {"a\n\nb\n", "abc", "a||b|"},
        {"中", "", "中"},
    };
    TextStyle style;
    for (const Case& c : cases) {
        // The half pixel keeps a line of exactly this width from being broken by rounding.
        const float width = WidthOf(c.widthOf, style) + 0.5f;
        const TextLayoutResult result = Layout(c.text, style, {width, 1000});
        EXPECT_EQ(Lines(c.text, result), c.lines) << c.text;
        for (const TextLine& line : result.lines) {
            // A single character cannot be broken further and may be wider than the line, so lines
            // of one are exempt.
            if (line.end - line.begin > 1) {
                EXPECT_LE(line.width, width) << c.text;
            }
        }
    }
}

TEST_F(TextLayoutTest, WithoutWrappingLinesOverflow) {
    TextStyle style;
    style.wrap = false;
    style.horizontal = HorizontalAlign::Center;
    const float width = WidthOf("hello", style);
    const TextLayoutResult result = Layout("hello world again\nend", style, {width, 1000});
    EXPECT_EQ(Lines("hello world again\nend", result), "hello world again|end");
    EXPECT_FALSE(result.fits);
    // A centred line starts at half the spare width, which is negative when the line is wider than
    // the rectangle: 100 in 60 starts at -20.
    EXPECT_LT(result.lines[0].x, 0);
    EXPECT_FLOAT_EQ(result.preferredSize.x, result.lines[0].width);
}

TEST_F(TextLayoutTest, TagsTakeNoRoomUnlessTextIsPlain) {
    TextStyle style;
    const TextLayoutResult rich = Layout("<color=red>Bob</color> <b>B</b>", style, {1000, 100});
    // Three letters of Bob and one B; the space has no ink and gets no quad.
    ASSERT_EQ(rich.quads.size(), 4u);
    EXPECT_EQ(rich.quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rich.quads[3].color, Color{});
    // The bold tag stays in the compared text because bold letters are wider; the colour tag is
    // dropped because it must not change the width.
    EXPECT_FLOAT_EQ(rich.preferredSize.x, WidthOf("Bob <b>B</b>", style));

    style.richText = false;
    const TextLayoutResult plain = Layout("<b>Bob</b>", style, {1000, 100});
    // As plain text the tags count too: 3 characters for the opening tag, 3 for Bob and 4 for the
    // closing tag.
    EXPECT_EQ(plain.quads.size(), 10u);
    EXPECT_GT(plain.preferredSize.x, WidthOf("Bob", style) * 2);
}

TEST_F(TextLayoutTest, OutlinesComeFirstAndSitUnderTheirFills) {
    TextStyle style;
    style.outlineWidth = 2;
    style.outlineColor = {0, 0, 0, 1};
    const TextLayoutResult result = Layout("Ab 中", style, {1000, 100});
    // Three inked characters make quads 0 to 2 for the outlines and 3 to 5 for the fills. Quads
    // are drawn in order, so an outline placed after a neighbour's fill could paint over it.
    ASSERT_EQ(result.quads.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        const Rect& outline = result.quads[i].rect;
        const Rect& fill = result.quads[i + 3].rect;
        EXPECT_EQ(result.quads[i].color, style.outlineColor);
        EXPECT_EQ(result.quads[i + 3].color, style.color);
        // The outline is 2 wide, and asking for 1 on each side leaves room for rounding.
        EXPECT_LE(outline.x, fill.x - 1);
        EXPECT_LE(outline.y, fill.y - 1);
        EXPECT_GE(outline.x + outline.width, fill.x + fill.width + 1);
        EXPECT_GE(outline.y + outline.height, fill.y + fill.height + 1);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheRectangle) {
    const Vec2 size{400, 300};
    // 32 must equal the default fontSize of TextStyle, which the styles below leave alone.
    const LineMetrics metrics = fonts_.Metrics(32);
    for (const auto horizontal : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        for (const auto vertical : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
            TextStyle style;
            style.horizontal = horizontal;
            style.vertical = vertical;
            const TextLayoutResult result = Layout("Hg 中文\nWide gap line", style, size);
            ASSERT_EQ(result.lines.size(), 2u);
            for (const TextLine& line : result.lines) {
                // The spare width goes wholly to the right, half to each side or wholly to the
                // left: a line of 100 in 400 starts at 0, 150 or 300.
                const float expected = horizontal == HorizontalAlign::Left     ? 0
                                       : horizontal == HorizontalAlign::Center ? (size.x - line.width) / 2
                                                                               : size.x - line.width;
                EXPECT_FLOAT_EQ(line.x, expected);
            }
            const float top = result.lines[0].baseline + metrics.ascender;
            const float bottom = result.lines[1].baseline - metrics.descender;
            EXPECT_NEAR(top - bottom, result.preferredSize.y, 1.01f);
            // This is the distance from the wanted position, so it should be near 0 in each case.
            // In a height of 300, Middle wants top and bottom to average 150.
            const float expected = vertical == VerticalAlign::Top      ? size.y - top
                                   : vertical == VerticalAlign::Middle ? size.y / 2 - (top + bottom) / 2
                                                                       : -bottom;
            EXPECT_NEAR(expected, 0, 0.5f);
        }
    }
}

TEST_F(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vec2 size;
        bool wrap;
    };
    const Case cases[] = {
        {"A fairly long label", {200, 60}, false},
        {"Words that wrap onto several lines here", {200, 90}, true},
        {"中文字符测试中文字符测试", {150, 100}, true},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = 48;
        style.wrap = c.wrap;
        // Shows first that 48 is too big, so that the fit below really has to shrink.
        ASSERT_FALSE(Layout(c.text, style, c.size).fits) << c.text;
        style.bestFit = true;
        style.minFontSize = 8;
        const TextLayoutResult fitted = Layout(c.text, style, c.size);
        EXPECT_TRUE(fitted.fits) << c.text;
        EXPECT_LT(fitted.fontSize, 48);
        EXPECT_LE(fitted.preferredSize.y, c.size.y);
        style.bestFit = false;
        // The next size up must fail; otherwise simply falling to the minimum of 8 would pass as a
        // fit.
        style.fontSize = static_cast<float>(fitted.fontSize + 1);
        EXPECT_FALSE(Layout(c.text, style, c.size).fits) << c.text << " fits at " << fitted.fontSize + 1;
    }

    TextStyle style;
    style.bestFit = true;
    style.minFontSize = 12;
    // Best fit does not enlarge: text with room to spare keeps the default size.
    EXPECT_EQ(Layout("Short", style, {500, 100}).fontSize, 32);
    const TextLayoutResult tooLong = Layout("Far too much text for so small a box", style, {40, 20});
    // Shrinking stops at minFontSize, and the overflow is reported through fits.
    EXPECT_EQ(tooLong.fontSize, 12);
    EXPECT_FALSE(tooLong.fits);
}

TEST(TextKerningTest, PairsOfAFaceWithAKerningTableComeCloser) {
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FontLibrary::kSystemFontFolder)) {
        if (entry.path().filename() == "DejaVuSans.ttf") file = entry.path();
    }
    FontLibrary fonts;
    // This is the library's one face, so both letters of a pair come from it and its kerning can
    // apply.
    ASSERT_EQ(fonts.AddFace(file), 0);
    GlyphAtlas atlas(fonts);
    TextLayout layout(atlas);
    const auto width = [&](std::string_view text) {
        return layout.Layout(text, {}, {1000, 100}).preferredSize.x;
    };
    EXPECT_LT(fonts.Kerning(fonts.Find(U'A'), fonts.Find(U'V'), 32), -1);
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
    // HH serves as the control: with no kerning between them, two letters measure exactly twice
    // one.
    EXPECT_FLOAT_EQ(width("HH"), width("H") * 2);
}

}  // namespace
}  // namespace velmora
