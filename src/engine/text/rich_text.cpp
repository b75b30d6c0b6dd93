/*
 * Turns text into one styled character per code point. `ParseRichText` goes from one '<' to the
 * next, and `Parser::Read` decides whether a tag that applies begins there. If so, the text before
 * it is added in the current style, and `Apply` then changes that style. `Apply` checks nothing
 * itself, so it must only get tags that `Read` returned for the current state.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/utf8.h"

namespace velmora {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Names are compared exactly, so "Red" is not found.
constexpr std::array<NamedColor, 17> kNamedColors{{
    {"black", 0x000000},
    {"white", 0xffffff},
    {"red", 0xff0000},
    {"green", 0x008000},
    {"lime", 0x00ff00},
    {"blue", 0x0000ff},
    {"yellow", 0xffff00},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"cyan", 0x00ffff},
    {"magenta", 0xff00ff},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"brown", 0xa52a2a},
    {"pink", 0xffc0cb},
    {"gold", 0xffd700},
    {"silver", 0xc0c0c0},
}};

// Red is in the highest byte and alpha in the lowest.
Color FromBits(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The bottom of `colors_` is the base colour; `Read` accepts `</color>` only above it, so `back()`
// always has an element. Bold is counted rather than flagged: in `<b><b>x</b>y</b>` the depth is
// still 1 at y, which stays bold.
class Parser {
public:
    Parser(Color color, bool bold) : colors_{color}, bold_(bold) {}

    struct Tag {
        enum Kind { None, Bold, EndBold, Color, EndColor } kind = None;
        size_t length = 0;
        velmora::Color color;
    };

    // The tag that `text` begins with, if it is one that applies here.
    Tag Read(std::string_view text) const {
        if (text.starts_with("<b>")) return {Tag::Bold, 3};
        if (text.starts_with("</b>")) return boldDepth_ > 0 ? Tag{Tag::EndBold, 4} : Tag{};
        if (text.starts_with("</color>")) return colors_.size() > 1 ? Tag{Tag::EndColor, 8} : Tag{};
        constexpr std::string_view kOpen = "<color=";
        const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return {};
        // For `<color=red>`, `end` is 10 and the prefix 7 long, so the value is the 3 bytes "red"
        // and the tag's length 11.
        const std::optional<velmora::Color> color =
            ParseTagColor(text.substr(kOpen.size(), end - kOpen.size()));
        return color ? Tag{Tag::Color, end + 1, *color} : Tag{};
    }

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::None:
                break;
            case Tag::Bold:
                ++boldDepth_;
                break;
            case Tag::EndBold:
                --boldDepth_;
                break;
            case Tag::Color:
                colors_.push_back(tag.color);
                break;
            case Tag::EndColor:
                colors_.pop_back();
                break;
        }
    }

    void Add(std::string_view literal, std::vector<StyledChar>& out) const {
        if (literal.empty()) return;
        for (const char32_t character : Utf8::Decode(literal)) {
            out.push_back({character, colors_.back(), bold_ || boldDepth_ > 0});
        }
    }

private:
    std::vector<Color> colors_;
    bool bold_;
    int boldDepth_ = 0;
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
        uint32_t bits = 0;
        const char* end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data() + 1, end, bits, 16);
        // Parsing stops at the first character that is not a hex digit, so "#12x456" is refused
        // here. Eight digits just fill 32 bits and cannot overflow.
        if (error != std::errc{} || stop != end) return std::nullopt;
        // Six digits get full alpha: "#ff8000" becomes 0xff8000ff.
        return FromBits(value.size() == 7 ? bits << 8 | 0xFF : bits);
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return FromBits(named.rgb << 8 | 0xFF);
    }
    return std::nullopt;
}

std::vector<StyledChar> ParseRichText(std::string_view text, bool tags, Color color, bool bold) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    Parser parser(color, bold);
    if (!tags) {
        parser.Add(text, out);
        return out;
    }
    size_t literal = 0;  // start of the text not yet added
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const Parser::Tag tag = parser.Read(text.substr(at));
        if (tag.kind == Parser::Tag::None) {
            // Steps past this '<' but leaves `literal`, so the character is added as text with
            // what follows.
            ++at;
            continue;
        }
        // Must come before `Apply`, or the text ahead of the tag would take its style.
        parser.Add(text.substr(literal, at - literal), out);
        parser.Apply(tag);
        literal = at += tag.length;
    }
    parser.Add(text.substr(literal), out);
    return out;
}

}  // namespace velmora
