#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"

namespace velmora {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // Pixels, rounded to whole ones: glyphs are rasterised at whole sizes.
    float fontSize = 32;
    // A multiple of the line height.
    float lineSpacing = 1;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // Off: lines break only at newlines and may run past the rectangle.
    bool wrap = true;
    // Shrinks the font size, a pixel at a time, until the text fits the rectangle or reaches `minFontSize`.
    bool bestFit = false;
    float minFontSize = 10;
    // Off: tags are shown as they are written, as a player's name must be.
    bool richText = true;
    Color color;
    bool bold = false;
    // Pixels grown around each glyph and drawn in `outlineColor` under all fills; 0 for none. The
    // text keeps that far inside the rectangle, so that the outline is not cut off.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};

// One glyph to draw: `rect` in pixels of the layout rectangle, origin at its bottom left, y up; the
// top edge of `rect` samples the uv edge at `uv.y` (see `AtlasGlyph::uv`).
struct TextQuad {
    Rect rect;
    Rect uv;
    int page = 0;
    Color color;
};

// A laid-out line: characters [begin, end) of the text without its tags, trailing spaces left out.
struct TextLine {
    int begin = 0, end = 0;
    float x = 0;  // where the pen starts
    float baseline = 0;
    float width = 0;
};

struct TextLayoutResult {
    // In drawing order: every outline first, then every fill.
    std::vector<TextQuad> quads;
    // The size the glyphs were laid out at, after any best-fit shrinking.
    int fontSize = 0;
    std::vector<TextLine> lines;
    // The widest line unwrapped at the style's font size, and the height of the lines as laid out;
    // both with room for the outline on every side.
    Vec2 preferredSize;
    // Whether the lines fit the rectangle, which best fit can miss at its minimum size.
    bool fits = true;
};

// Lays out text in a rectangle, rasterising the glyphs it needs into the atlas. Latin text breaks
// after spaces, and a word longer than a line between its characters; CJK text breaks between any
// two characters, but not before closing punctuation. Lines are measured without trailing spaces.
class TextLayout {
public:
    explicit TextLayout(GlyphAtlas& atlas) : atlas_(atlas) {}

    TextLayoutResult Layout(std::string_view text, const TextStyle& style, Vec2 size);

private:
    struct Line {
        size_t begin = 0, end = 0;  // characters, trailing spaces and the newline excluded
        float width = 0;
    };

    void Measure(int fontSize);
    void BreakLines(float maxWidth, bool wrap);
    float LineWidth(size_t begin, size_t end) const;
    float LinesHeight(int fontSize, const TextStyle& style) const;
    bool Fits(int fontSize, const TextStyle& style, Vec2 size);
    void Emit(const TextStyle& style, Vec2 size, TextLayoutResult& result);

    GlyphAtlas& atlas_;
    // Working state of one `Layout`, kept to reuse its memory.
    std::vector<StyledChar> chars_;
    std::vector<FontGlyph> found_;
    std::vector<float> advances_;
    std::vector<float> kernings_;  // with the character before
    int measuredSize_ = 0;         // the font size of `advances_` and `kernings_`
    std::vector<Line> lines_;
    std::vector<TextQuad> fills_;
};

}  // namespace velmora
