/*
 * Splits, joins and converts the small text formats of both helper classes: separated lists,
 * key=value lines, tagged groups, CSV lines, colors and Unicode escapes. Plain separators are
 * searched in the bytes by Cut, while code that depends on character positions decodes the text
 * first. The single numbers go through the Convert functions or TextParsing::ParseInteger. The two
 * classes treat bad numbers differently: Commonfun's integer lists hold 0 for them, while
 * CommonFunction's leave them out.
 */
#include "common/text/text_parsing.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace velmora {
namespace {

constexpr char32_t kQuote = U'"';

std::vector<std::string> Cut(std::string_view str, std::string_view split) {
    std::vector<std::string> pieces;
    // An empty separator would match at the same place forever, so the text is returned as one
    // piece.
    if (split.empty()) {
        pieces.emplace_back(str);
        return pieces;
    }
    size_t start = 0;
    for (size_t at; (at = str.find(split, start)) != std::string_view::npos; start = at + split.size()) {
        pieces.emplace_back(str.substr(start, at - start));
    }
    // The rest is added even when empty, so there is one more piece than separators: "1,,2" gives
    // "1", "" and "2", and an empty text gives one empty piece.
    pieces.emplace_back(str.substr(start));
    return pieces;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Blanks inside the text go too, but tabs stay. Working on bytes is enough, since no
        // multi-byte UTF-8 character contains a blank's byte.
        if (c != ' ') out += c;
    }
    return out;
}

template <class Value, class Convert>
OrderedMap<std::string, Value> KeyValueLines(std::span<const std::string> arr, Convert convert) {
    OrderedMap<std::string, Value> dic;
    for (const auto& element : arr) {
        const std::string line = WithoutBlanks(element);
        const size_t at = line.find('=');
        // Lines without "=" or with nothing before it are skipped. The first "=" splits, so "a =
        // b=c" gives key "a" and value "b=c", and a repeated key keeps its last value.
        if (at == std::string::npos || at == 0) continue;
        dic[line.substr(0, at)] = convert(std::string_view(line).substr(at + 1));
    }
    return dic;
}

std::vector<float> FloatPieces(std::string_view str, std::string_view split,
                               float (*convert)(std::string_view)) {
    std::vector<float> list;
    for (const auto& piece : Cut(str, split)) {
        // Empty pieces are skipped but bad ones are kept as the 0 that `convert` returns. The
        // function passed in decides which error line is logged.
        if (!piece.empty()) list.push_back(convert(piece));
    }
    return list;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    if (c >= U'a' && c <= U'f') return int(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return int(c - U'A') + 10;
    return -1;
}

// The byte written by two hexadecimal characters at `at`, or -1.
int HexByte(std::u32string_view text, size_t at) {
    // A text too short for two characters at `at` gives -1, so the callers need no length check of
    // their own.
    if (at + 2 > text.size()) return -1;
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::vector<int> Commonfun::SplitFromList(std::string_view str, std::string_view split) {
    std::vector<int> list;
    for (const auto& piece : Cut(str, split)) {
        // An empty piece is skipped, while one that is no integer becomes 0: "1__x" split at "_"
        // gives 1 and 0.
        if (!piece.empty()) list.push_back(ConvertInt(piece));
    }
    return list;
}

std::vector<float> Commonfun::SplitFromFloatList(std::string_view str, std::string_view split) {
    return FloatPieces(str, split, &Commonfun::Convertfloat);
}

std::vector<std::string> Commonfun::SplitFromStringList(std::string_view str, std::string_view split) {
    // Without this test Cut would give one empty piece for an empty text.
    if (str.empty()) return {};
    return Cut(str, split);
}

std::vector<std::string> Commonfun::SplitArrayFromStringList(std::string_view str,
                                                             std::span<const std::string> split) {
    if (str.empty()) return {};
    std::vector<std::string> list{std::string(str)};
    // Each separator cuts the pieces left by the one before: "a,b;c" with "," and ";" goes from
    // "a", "b;c" to "a", "b", "c". An empty separator leaves the pieces as they are.
    for (const auto& separator : split) {
        std::vector<std::string> next;
        for (const auto& element : list) {
            for (auto& piece : Cut(element, separator)) next.push_back(std::move(piece));
        }
        list = std::move(next);
    }
    return list;
}

std::vector<int> Commonfun::ListStringToListInt(const std::vector<std::string>& list) {
    std::vector<int> out;
    // Every element gives one number, 0 for an empty or bad one, so indexes match those of `list`.
    for (const auto& element : list) out.push_back(ConvertInt(element));
    return out;
}

std::vector<float> Commonfun::ListStringToListFloat(const std::vector<std::string>& list) {
    std::vector<float> out;
    for (const auto& element : list) out.push_back(Convertfloat(element));
    return out;
}

std::string Commonfun::ListIntToString(const std::vector<int>& list) {
    // {1, 2, 3} gives "1_2_3", which SplitFromList reads back with "_" as its separator.
    return fmt::format("{}", fmt::join(list, "_"));
}

std::string Commonfun::ListFloatToString(const std::vector<float>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += '_';
        out += TextForm(list[i]);
    }
    return out;
}

std::string Commonfun::BoolListToString(const std::vector<bool>& list) {
    std::string out;
    for (bool element : list) out += element ? '1' : '0';
    return out;
}

std::vector<bool> Commonfun::StringToBoolList(std::string_view str) {
    std::vector<bool> list;
    // Each character is one element and anything but "1" is false, so a separator in the text
    // would add an element of its own.
    for (char32_t c : Utf8::Decode(str)) list.push_back(c == U'1');
    return list;
}

std::vector<std::string> Commonfun::ResolveStringToList(std::string_view source, std::string_view tagLeft,
                                                        std::string_view tagRight) {
    std::string content;
    return ResolveStringToListRef(source, content, tagLeft, tagRight);
}

std::vector<std::string> Commonfun::ResolveStringToListRef(std::string_view source, std::string& content,
                                                           std::string_view tagLeft,
                                                           std::string_view tagRight) {
    const std::u32string left = Utf8::Decode(tagLeft);
    const std::u32string right = Utf8::Decode(tagRight);
    std::u32string rest = Utf8::Decode(source);
    std::vector<std::string> pieces;
    while (true) {
        const size_t leftAt = rest.find(left);
        // Without a left tag the piece starts at the front of the rest. The steps past a tag count
        // one character, which fits tags of one character.
        const size_t start = leftAt == std::u32string::npos ? 0 : leftAt + 1;
        const size_t end = rest.find(right);
        // Stops when no right tag is left, or when it comes before the piece or directly at its
        // start, as in "[]". What was not consumed becomes `content`: "x[a][b]y" gives "a" and "b"
        // and leaves "y", and the "x" is dropped.
        if (end == std::u32string::npos || start >= end) break;
        pieces.push_back(Utf8::Encode(std::u32string_view(rest).substr(start, end - start)));
        rest.erase(0, end + 1);
    }
    // Written last, from a decoded copy, so `source` may be a view of the same string.
    content = Utf8::Encode(rest);
    return pieces;
}

void Commonfun::ResolveKeyValue(std::string_view source, std::string& key, std::string& value) {
    // The outputs are cleared before `source` is read, so it must not be a view of either of them.
    key.clear();
    value.clear();
    if (source.empty()) return;
    const std::string line = WithoutBlanks(source);
    const size_t at = line.find('=');
    if (at != std::string::npos && at > 0) {
        key = line.substr(0, at);
        value = line.substr(at + 1);
    } else {
        // Without a usable "=" the key is the source as given, blanks included, and the value
        // stays empty.
        key = source;
    }
}

OrderedMap<std::string, int> Commonfun::ArrayToDictionary(std::span<const std::string> arr) {
    return KeyValueLines<int>(arr, [](std::string_view value) { return ConvertInt(value); });
}

StringDictionary Commonfun::ArrayToDictionaryFormstring(std::span<const std::string> arr) {
    return KeyValueLines<std::string>(arr, [](std::string_view value) { return std::string(value); });
}

std::vector<std::string> Commonfun::ResolveCSV(std::string_view str) {
    std::u32string rest = Utf8::Decode(str);
    std::vector<std::string> fields;
    // Fields are taken from the front while a comma is left: 'a,"b,c",d' gives "a", then "b,c"
    // from inside the quotes, and "d" is added after the loop. A line that ends in a comma
    // therefore ends with an empty field.
    while (rest.find(U',') != std::u32string::npos) {
        std::u32string field;
        if (rest.front() != kQuote) {
            const size_t comma = rest.find(U',');
            field = rest.substr(0, comma);
            rest.erase(0, comma + 1);
        } else {
            rest.erase(0, 1);
            const size_t quote = rest.find(kQuote);
            if (quote == std::u32string::npos) {  // an unclosed quote takes the rest of the line
                fields.push_back(Utf8::Encode(rest));
                return fields;
            }
            field = rest.substr(0, quote);
            // Steps over the closing quote and the comma after it; the clamp is for a quote that
            // ends the line.
            rest.erase(0, std::min(rest.size(), quote + 2));
        }
        fields.push_back(Utf8::Encode(field));
        // A last field in quotes may have no comma left to bring it back into the loop, so its
        // quotes are taken off here.
        if (rest.size() >= 3 && rest.find(kQuote, 1) == rest.size() - 1) {
            fields.push_back(Utf8::Encode(std::u32string_view(rest).substr(1, rest.size() - 2)));
            return fields;
        }
    }
    fields.push_back(Utf8::Encode(rest));
    return fields;
}

std::string Commonfun::ConvertColorToString(const Color& c) {
    // Truncates and does not round: 0.5 gives 127.5, then 127 and "7f". Alpha is not written, so
    // the usual result is eight characters such as "[ff7f00]".
    auto channel = [](float value) { return IntToString(TruncateToInt(value * 255.0f)); };
    return "[" + channel(c.r) + channel(c.g) + channel(c.b) + "]";
}

std::string Commonfun::IntToString(int i) {
    // At least two lower-case digits: 5 gives "05" and 256 gives "100". The cast makes a negative
    // number eight digits long, so -1 gives "ffffffff".
    return fmt::format("{:02x}", static_cast<uint32_t>(i));
}

Color Commonfun::ConvertStringToColor(std::string_view code) {
    const std::u32string text = Utf8::Decode(code);
    if (text.size() != 8) return {};
    // The pairs start at 1, 3 and 5, inside the brackets that ConvertColorToString writes. The
    // first and last characters are not checked, and alpha becomes 1.
    const int r = HexByte(text, 1), g = HexByte(text, 3), b = HexByte(text, 5);
    if (r < 0 || g < 0 || b < 0) return {};
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

std::string Commonfun::Static_Unicode2String(std::string_view source) {
    const std::u32string text = Utf8::Decode(source);
    // The code of an escape at `at`, or -1.
    auto escape = [&text](size_t at) -> int {
        // The length test comes first, so `at` may be at or past the end, as it can be when the
        // second half of a pair is looked for.
        if (at + 6 > text.size() || text[at] != U'\\' || (text[at + 1] != U'u' && text[at + 1] != U'U'))
            return -1;
        const int high = HexByte(text, at + 2), low = HexByte(text, at + 4);
        return high < 0 || low < 0 ? -1 : high * 256 + low;
    };
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const int code = escape(i);
        if (code < 0) {
            // A backslash that starts no full escape is copied like any other character, and the
            // scan goes on right after it.
            out += text[i++];
            continue;
        }
        i += 6;
        if (code >= 0xD800 && code < 0xDC00) {
            const int next = escape(i);
            if (next >= 0xDC00 && next < 0xE000) {
                // Joins two halves into one character: D83D and DE00 give 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600.
                out += char32_t(0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00));
                i += 6;
                continue;
            }
        }
        // A surrogate half alone has no UTF-8 form.
        out += code >= 0xD800 && code < 0xE000 ? U'\uFFFD' : char32_t(code);
    }
    return Utf8::Encode(out);
}

std::string Commonfun::Static_字段不长度(std::string_view str) {
    const size_t length = Utf8::Decode(str).size();
    // Pads with zeros on the left to eight characters, so "1A2" becomes "000001A2". The test keeps
    // the unsigned subtraction from wrapping for longer texts, which are returned as they are.
    return std::string(length < 8 ? 8 - length : 0, '0') + std::string(str);
}

std::string Commonfun::Static_格式化长度为8的数字(std::string_view str) {
    const std::u32string text = Utf8::Decode(str);
    if (text.size() != 8) return std::string(str);
    std::u32string out;
    // Reverses the order of the pairs and keeps each pair as it is: "12345678" becomes "78563412",
    // and a second call restores it.
    for (size_t pair = 4; pair-- > 0;) out += text.substr(pair * 2, 2);
    return Utf8::Encode(out);
}

std::string Commonfun::RemoveTerminate(std::string_view str) {
    // Removes one terminator at most; others before it stay.
    if (!str.empty() && str.back() == '\0') str.remove_suffix(1);
    return std::string(str);
}

std::vector<float> CommonFunction::SplitFromFloatList(std::string_view str, std::string_view split) {
    return FloatPieces(str, split, &CommonFunction::Convertfloat);
}

std::vector<int> CommonFunction::SplitFromIntList(std::string_view str, std::string_view split) {
    std::vector<int> list;
    if (str.empty()) return list;
    for (const auto& piece : Cut(str, split)) {
        // A piece that is no integer is left out and reported, and an empty piece counts as one:
        // "1,,2" gives 1 and 2 with one error line. Indexes may therefore differ from those of the
        // pieces.
        if (const auto value = TextParsing::ParseInteger<int32_t>(piece)) {
            list.push_back(*value);
        } else {
            Log::Error(fmt::format(
                "SplitFromIntList Error :  Source String Not Parse Int : {} splitMatch : {}", str, split));
        }
    }
    return list;
}

OrderedMap<int, int> CommonFunction::SplitFormDict(std::string_view str, std::string_view itemSplit,
                                                   std::string_view propSplit) {
    OrderedMap<int, int> dic;
    if (str.empty()) return dic;
    for (const auto& item : Cut(str, itemSplit)) {
        const auto parts = Cut(item, propSplit);
        // "1:10,2:20" split at "," and ":" gives 1 to 10 and 2 to 20. Items with fewer than two
        // parts or a bad number are skipped without a report, and parts after the second are
        // ignored.
        if (parts.size() < 2) continue;
        const auto key = TextParsing::ParseInteger<int32_t>(parts[0]);
        const auto value = TextParsing::ParseInteger<int32_t>(parts[1]);
        if (key && value) dic[*key] = *value;
    }
    return dic;
}

Color CommonFunction::ConvertHexStringToColor(std::string_view hex, bool isHasAlpha) {
    const std::u32string text = Utf8::Decode(hex);
    const int r = HexByte(text, 0), g = HexByte(text, 2), b = HexByte(text, 4);
    // Alpha is read only on request, so without it further characters are ignored and alpha is 1.
    // With it, a text of just six digits gives the default color.
    const int a = isHasAlpha ? HexByte(text, 6) : 255;
    // One bad pair is enough for the default color. A leading "#" is not skipped, so it fails in
    // the first pair.
    if (r < 0 || g < 0 || b < 0 || a < 0) return {};
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace velmora
