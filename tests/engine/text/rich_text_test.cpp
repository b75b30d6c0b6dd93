/*
 * Checks how marked-up text becomes a list of styled characters, and how colour names and hex
 * codes are read. Two helpers turn the parser's result back into plain strings, one for the
 * characters and one for their styles, so each table row can state both side by side.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/utf8.h"

namespace velmora {
namespace {

// One letter a character: w white, r red, g #00ff00, h #0000ff80; upper case when bold.
std::string Styles(const std::vector<StyledChar>& chars) {
    std::string styles;
    for (const StyledChar& c : chars) {
        // A colour outside the four known ones stays '?', which no expected string contains, so it
        // shows up as a mismatch.
        char letter = '?';
        if (c.color == Color{1, 1, 1, 1}) letter = 'w';
        if (c.color == Color{1, 0, 0, 1}) letter = 'r';
        if (c.color == Color{0, 1, 0, 1}) letter = 'g';
        // The comparison is exact, so the alpha must come from the same division, 128 / 255.
        if (c.color == Color{0, 0, 1, 128 / 255.0f}) letter = 'h';
        styles += c.bold ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return styles;
}

std::string Text(const std::vector<StyledChar>& chars) {
    std::u32string text;
    for (const StyledChar& c : chars) text += c.character;
    return Utf8::Encode(text);
}

TEST(RichTextTest, TagsStyleTheirSpanAndAnythingElseStaysText) {
    struct Case {
        const char* source;
        bool tags;
        const char* text;
        const char* styles;
    };
    // Closing a tag returns to the style around it, so the second </b> of a nested pair ends the
    // bold. A known tag left open runs to the end, while unknown tags, stray closing tags and
    // unreadable colours remain as text with one style letter for each character.
    const Case cases[] = {
        {"a<color=red>b</color>c", true, "abc", "wrw"},
        {"<color=#00ff00>a<b>b<color=#0000ff80>c</color>d</b></color>e", true, "abcde", "gGHGw"},
        {"<color=red><color=#00ff00>a</color>b</color>", true, "ab", "gr"},
        {"<b><b>a</b>b</b>c", true, "abc", "WWw"},
        {"中<b>文</b>", true, "中文", "wW"},
        {"<i>a</i>", true, "<i>a</i>", "wwwwwwww"},
        {"<b>ab", true, "ab", "WW"},
        {"<color=red>ab", true, "ab", "rr"},
        {"a</b></color>", true, "a</b></color>", "wwwwwwwwwwwww"},
        {"<color=nope>a", true, "<color=nope>a", "wwwwwwwwwwwww"},
        {"<color=#12345>a", true, "<color=#12345>a", "wwwwwwwwwwwwwww"},
        {"<color=red", true, "<color=red", "wwwwwwwwww"},
        {"1 < 2 <b>x", true, "1 < 2 x", "wwwwwwW"},
        {"<b>Bob</b>", false, "<b>Bob</b>", "wwwwwwwwww"},
    };
    for (const Case& c : cases) {
        // The base style is Color{} without bold; Color{} has to be opaque white for the 'w'
        // letters to match.
        const std::vector<StyledChar> chars = ParseRichText(c.source, c.tags, Color{}, false);
        EXPECT_EQ(Text(chars), c.text) << c.source;
        EXPECT_EQ(Styles(chars), c.styles) << c.source;
    }
}

TEST(RichTextTest, TagColors) {
    EXPECT_EQ(ParseTagColor("#ff000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ParseTagColor("#00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(ParseTagColor("yellow"), (Color{1, 1, 0, 1}));
    // "#-f0000" has the right length, so it is the sign that must be refused. "Red" fails because
    // names are matched by case, though hex digits may be upper case.
    for (const char* bad : {"", "#", "#ff00", "#ff00zz", "#-f0000", "Red", "#ff0000ff00"}) {
        EXPECT_FALSE(ParseTagColor(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace velmora
