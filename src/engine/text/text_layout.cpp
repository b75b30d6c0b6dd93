/*
 * Breaks styled text into lines, chooses a font size and emits a quad for each visible glyph.
 * `Layout` parses the text and finds its glyphs once; for each size tried, `Measure` fills the
 * advances and kernings that `BreakLines` then reads, so they must run in that order. `Fits` does
 * both and checks the result against the rectangle, and `Emit` repeats them for the chosen size.
 * These steps share the member vectors, so one object can serve only one `Layout` at a time.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace velmora {
namespace {

// Drawn as nothing and taking no room, such as a carriage return.
constexpr FontGlyph kNoGlyph{-1, 0};
// Pixels of slack, so that float rounding does not wrap or reject a line that fits exactly.
constexpr float kTolerance = 0.01f;

// Outlines grow glyphs past their advance and the face's lines by this much.
float Inset(const TextStyle& style) {
    return std::max(0.0f, style.outlineWidth);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Hangul syllables (U+AC00 to U+D7A3) are outside these ranges, so Korean words break at spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not begin a line, and that must not end one.
constexpr std::u32string_view kClosing = U".,!?;:)]}%'\"…、。，．！？；：）］｝」』》〉】〕〗”’ー々";
constexpr std::u32string_view kOpening = U"([{（［｛「『《〈【〔〖“‘";

// Whether a wrapped line may begin at `c`, which follows `before`.
bool CanBreakBetween(char32_t before, char32_t c) {
    // The break falls after a run of spaces, never inside it, or on either side of a CJK
    // character. Between 中 and 。 the test below still forbids it, as 。 may not begin a line.
    if (IsSpace(c) || !(IsSpace(before) || IsCjk(before) || IsCjk(c))) return false;
    return kClosing.find(c) == std::u32string_view::npos &&
           kOpening.find(before) == std::u32string_view::npos;
}

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, Vec2 size) {
    chars_ = ParseRichText(text, style.richText, style.color, style.bold);
    FontLibrary& fonts = atlas_.Fonts();
    found_.clear();
    for (const StyledChar& styled : chars_) {
        const char32_t c = styled.character == U'\t' ? U' ' : styled.character;
        // Control characters, newline included, get no glyph and so no advance, but keep their
        // entry: `found_` must match `chars_` index for index. `BreakLines` reads newlines from
        // `chars_`.
        found_.push_back(c < 0x20 ? kNoGlyph : fonts.Find(c));
    }

    // Sizes are at least 1, so 0 forces a new measurement even when the last text had the same
    // size.
    measuredSize_ = 0;
    TextLayoutResult result;
    const int largest = std::max(1, TruncateToInt(std::round(style.fontSize)));
    Measure(largest);
    // Breaks at newlines only, to get the preferred width. This stays at the style's size even if
    // best fit shrinks the text below.
    BreakLines(std::numeric_limits<float>::infinity(), false);
    for (const Line& line : lines_) result.preferredSize.x = std::max(result.preferredSize.x, line.width);
    if (!lines_.empty()) result.preferredSize.x += 2 * Inset(style);

    result.fontSize = largest;
    result.fits = Fits(largest, style, size);
    if (style.bestFit && !result.fits) {
        // A minimum above the font size is clamped to `largest`, which leaves the search range
        // empty.
        const int smallest = std::clamp(TruncateToInt(std::round(style.minFontSize)), 1, largest);
        // The largest size that fits; a smaller text practically always fits where a larger one does.
        int low = smallest, high = largest - 1;
        result.fontSize = smallest;
        while (low <= high) {
            // With sizes 10 to 32, 32 has already failed and the range is 10 to 31. The first try
            // is 20; if it fits, the next is (21 + 31) / 2 = 26.
            const int middle = (low + high) / 2;
            if (Fits(middle, style, size)) {
                result.fontSize = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // The last size tried may not be the chosen one, and `smallest` may not fit at all, so the
        // answer is worked out again.
        result.fits = Fits(result.fontSize, style, size);
    }
    Emit(style, size, result);
    return result;
}

void TextLayout::Measure(int fontSize) {
    if (fontSize == measuredSize_) return;
    measuredSize_ = fontSize;
    advances_.assign(chars_.size(), 0);
    kernings_.assign(chars_.size(), 0);
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (found_[i] == kNoGlyph) continue;
        advances_[i] = atlas_.Advance(found_[i], fontSize, chars_[i].bold);
        if (i > 0 && found_[i - 1] != kNoGlyph) {
            kernings_[i] = atlas_.Fonts().Kerning(found_[i - 1], found_[i], fontSize);
        }
    }
}

float TextLayout::LineWidth(size_t begin, size_t end) const {
    float width = 0;
    // The first character's kerning belongs to a pair split by the line break, so it is left out.
    for (size_t i = begin; i < end; ++i) width += advances_[i] + (i > begin ? kernings_[i] : 0);
    return width;
}

// Empty text gives no lines, while a newline at the end gives an empty last line. With `wrap` off,
// `maxWidth` is ignored.
void TextLayout::BreakLines(float maxWidth, bool wrap) {
    lines_.clear();
    if (chars_.empty()) return;
    const auto addLine = [this](size_t begin, size_t end) {
        while (end > begin && IsSpace(chars_[end - 1].character)) --end;
        lines_.push_back({begin, end, LineWidth(begin, end)});
    };
    size_t begin = 0;
    float x = 0;
    size_t lastBreak = begin;  // where this line could end and the next begin; `begin` for nowhere
    for (size_t i = 0; i < chars_.size(); ++i) {
        const char32_t c = chars_[i].character;
        if (c == U'\n') {
            addLine(begin, i);
            begin = lastBreak = i + 1;
            x = 0;
            continue;
        }
        if (i > begin && CanBreakBetween(chars_[i - 1].character, c)) lastBreak = i;
        const float width = advances_[i] + (i > begin ? kernings_[i] : 0);
        // Spaces never overflow: they hang past the edge and `addLine` trims them. `i > begin`
        // leaves at least one character on each line, so the loop advances even when `maxWidth` is
        // negative.
        if (wrap && i > begin && !IsSpace(c) && x + width > maxWidth + kTolerance) {
            // Back to the last break, or else cut the word before the character that overflows.
            const size_t cut = lastBreak > begin ? lastBreak : i;
            addLine(begin, cut);
            begin = lastBreak = cut;
            x = 0;
            // The loop's increment brings `i` back to `cut`. With advances of 10 and a width of
            // 35, "ab cd" overflows at d: x is 40 there, but c at index 3 already made 40, so the
            // cut is 3, the line is "ab" and reading resumes at c.
            i = cut - 1;
            continue;
        }
        x += width;
    }
    addLine(begin, chars_.size());
}

float TextLayout::LinesHeight(int fontSize, const TextStyle& style) const {
    if (lines_.empty()) return 0;
    const LineMetrics metrics = atlas_.Fonts().Metrics(fontSize);
    // Line spacing applies only between lines: three lines with ascender 20, descender 5, line
    // height 30 and spacing 1 make 25 + 60 = 85 without an outline.
    return metrics.ascender + metrics.descender +
           static_cast<float>(lines_.size() - 1) * metrics.lineHeight * style.lineSpacing + 2 * Inset(style);
}

bool TextLayout::Fits(int fontSize, const TextStyle& style, Vec2 size) {
    const float inset = Inset(style);
    Measure(fontSize);
    BreakLines(size.x - 2 * inset, style.wrap);
    // A line can still be too wide here when wrapping is off or a single character is wider than
    // the rectangle.
    for (const Line& line : lines_) {
        if (line.width + 2 * inset > size.x + kTolerance) return false;
    }
    return LinesHeight(fontSize, style) <= size.y + kTolerance;
}

void TextLayout::Emit(const TextStyle& style, Vec2 size, TextLayoutResult& result) {
    const int fontSize = result.fontSize;
    const float inset = Inset(style);
    // The search may have ended on another size, so advances and lines are brought back to the
    // chosen one.
    Measure(fontSize);
    BreakLines(size.x - 2 * inset, style.wrap);
    const LineMetrics metrics = atlas_.Fonts().Metrics(fontSize);
    const float height = LinesHeight(fontSize, style);
    result.preferredSize.y = height;

    float top = size.y;
    // Y runs up: in a rectangle 100 high, a text 60 high gets its top at 80, with 20 free above
    // and below.
    if (style.vertical == VerticalAlign::Middle) top = (size.y + height) / 2;
    if (style.vertical == VerticalAlign::Bottom) top = height;
    const bool outlined = style.outlineWidth > 0;
    result.quads.clear();
    fills_.clear();
    for (size_t number = 0; number < lines_.size(); ++number) {
        const Line& line = lines_[number];
        // Whole pixels, so that a glyph's texels land on pixels when the canvas is not scaled.
        const float baseline = std::round(
            top - metrics.ascender - static_cast<float>(number) * metrics.lineHeight * style.lineSpacing);
        float pen = inset;
        if (style.horizontal == HorizontalAlign::Center) pen = (size.x - line.width) / 2;
        if (style.horizontal == HorizontalAlign::Right) pen = size.x - inset - line.width;
        result.lines.push_back(
            {static_cast<int>(line.begin), static_cast<int>(line.end), pen, baseline, line.width});
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += kernings_[i];
            const FontGlyph glyph = found_[i];
            if (glyph == kNoGlyph) continue;
            // Only the drawn position is rounded; `pen` keeps its fraction, so errors do not add
            // up. Advances of 10.4 put glyphs at 0, 10 and 21.
            const Vec2 origin{std::round(pen), baseline};
            const auto add = [&](const AtlasGlyph& placed, const Color& color, std::vector<TextQuad>& into) {
                if (placed.page < 0) return;
                const auto width = static_cast<float>(placed.pixels.width);
                const auto height = static_cast<float>(placed.pixels.height);
                // The offset leads to the raster's top edge, while a rect starts at its bottom,
                // hence the height taken off.
                into.push_back(
                    {{origin.x + placed.offset.x, origin.y + placed.offset.y - height, width, height},
                     placed.uv,
                     placed.page,
                     color});
            };
            const bool bold = chars_[i].bold;
            if (outlined)
                add(atlas_.Glyph(glyph, fontSize, bold, style.outlineWidth), style.outlineColor,
                    result.quads);
            // Fills wait in `fills_` and are appended after the loop, so that no glyph's outline
            // covers a neighbour's fill.
            add(atlas_.Glyph(glyph, fontSize, bold), chars_[i].color, fills_);
            pen += advances_[i];
        }
    }
    result.quads.insert(result.quads.end(), fills_.begin(), fills_.end());
}

}  // namespace velmora
