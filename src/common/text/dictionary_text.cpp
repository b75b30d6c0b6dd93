/*
 * Turns dictionaries into one-line text and back, and cuts loose brace and bracket text into
 * groups and key-value entries. Text is decoded to 32-bit characters before it is searched, so
 * positions and cuts fall on whole characters, and the pieces are encoded back to UTF-8. FindRight
 * does the depth counting for the position finders, for Groups and for SplitEntries. jsonValue
 * builds its tree from the group splitter, the entry splitter and the square-bracket finders.
 */
#include "common/text/dictionary_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/files/built_in_text.h"
#include "engine/base/utf8.h"

namespace velmora {
namespace {

using Text = std::u32string;
using TextView = std::u32string_view;
constexpr size_t kNone = Text::npos;

int Position(size_t at) {
    return at == kNone ? -1 : int(at);
}

// The closing bracket of the first level, counting depth from the start of the text.
int FindRight(TextView text, char32_t open, char32_t close) {
    // A text whose first closing bracket is at 0 gives -1, as does a text without one. A closing
    // bracket with no opening one before it still counts, because it takes the depth from 0 to -1:
    // "a}b" gives 1, while "{a{b}}" gives 5.
    const size_t first = text.find(close);
    if (first == kNone || first == 0) return -1;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) {
            ++depth;
        } else if (text[i] == close && --depth < 1) {
            return int(i);
        }
    }
    return -1;
}

std::vector<std::string> Groups(TextView rest) {
    std::vector<std::string> groups;
    while (true) {
        const size_t open = rest.find(U'{');
        const int start = open == kNone ? 0 : int(open) + 1;
        const int end = FindRight(rest, U'{', U'}');
        // Catches both the -1 of FindRight and an empty group, where start equals end. So
        // "{a},{b}{}{c}" gives "a" and "b" and stops there.
        if (start >= end) break;
        groups.push_back(Utf8::Encode(rest.substr(start, end - start)));
        // Whatever stands between two groups, such as a comma, stays at the front of the rest and
        // is skipped by the next search for "{".
        rest.remove_prefix(end + 1);
    }
    return groups;
}

Text Without(TextView text, TextView drop) {
    Text out;
    for (char32_t c : text) {
        if (drop.find(c) == kNone) out += c;
    }
    return out;
}

// The shared loop of the two key-value splitters. `lists` is null for the flat variant.
StringDictionary SplitEntries(std::string_view str, OrderedMap<std::string, bool>* lists) {
    Text text = Utf8::Decode(str);
    if (lists) std::replace(text.begin(), text.end(), U'"', U' ');
    StringDictionary dic;
    // Each round erases the entry it has read from the front, so the positions below are found
    // anew every time. With lists, "a:1,b:[2,3],c:4" gives a = "1", then b = "[2,3],", then c =
    // "4".
    for (size_t colon; (colon = text.find(U':')) != kNone && colon > 0;) {
        // Quotes are already blanks in the list variant, so both character sets strip them from
        // the key. The list set also holds the square brackets, since a child text from jsonValue
        // starts with "[".
        const std::string key =
            Utf8::Encode(Without(TextView(text).substr(0, colon), lists ? U"{} []" : U"\"{} "));
        const size_t left = text.find(U'[');
        const int right = FindRight(text, U'[', U']');
        const size_t comma = text.find(U',');
        // Only a "[" directly after the colon makes a list; with a blank between them the entry is
        // read as a plain value.
        if (left != kNone && left == colon + 1) {
            // A list runs through the character after its closing bracket.
            const size_t end = right < 0 ? text.size() : std::min(text.size(), size_t(right) + 2);
            const size_t length = end > left ? end - left : 0;
            if (lists) {
                dic[key] = Utf8::Encode(TextView(text).substr(left, length));
                (*lists)[key] = true;
                text.erase(0, left + length);
            } else {
                text.erase(0, std::min(text.size(), size_t(right + 2)));
            }
            continue;
        }
        std::string value;
        // A comma at index 0 to 2 does not end an entry: the whole rest then becomes the value and
        // the loop is over.
        if (comma != kNone && comma >= 3) {
            // When the comma comes before the colon the value stays empty, and the text after that
            // comma is read again as the next entry.
            if (comma > colon) value = Utf8::Encode(TextView(text).substr(colon + 1, comma - colon - 1));
            text.erase(0, comma + 1);
        } else {
            value = Utf8::Encode(TextView(text).substr(colon + 1));
            text.clear();
        }
        // Both variants of entry set the flag, so a caller may look up every key of the result. A
        // repeated key takes the value and the flag of its last entry.
        if (lists) (*lists)[key] = false;
        dic[key] = std::move(value);
    }
    return dic;
}

Text DropFirst(TextView text, size_t count) {
    // The clamp lets a text shorter than `count` become empty, where substr would throw for a
    // start past the end.
    return Text(text.substr(std::min(count, text.size())));
}

Text DropLast(TextView text, size_t count) {
    return Text(text.substr(0, text.size() - std::min(count, text.size())));
}

}  // namespace

std::string Commonfun::DictionaryToString(const StringDictionary* dic) {
    if (!dic) return "";
    std::string pairs;
    // Doubled braces in the format are literal ones, so a pair comes out as "{k = v}," and the
    // last comma is taken off below.
    for (const auto& [key, value] : *dic) pairs += fmt::format("{{{} = {}}},", key, value);
    if (!pairs.empty()) pairs.pop_back();
    return "{" + pairs + "}";
}

std::string Commonfun::DictionaryToString(const StringDictionary& dic) {
    return DictionaryToString(&dic);
}

StringDictionary Commonfun::StringToDictionary(std::string_view str) {
    const Text text = Utf8::Decode(str);
    const Text separator = U"},{";
    const Text equals = U" = ";
    std::vector<Text> pieces;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != kNone; start = at + separator.size()) {
        // The separator takes the inner braces with it: "{{a = 1},{b = 2}}" becomes "{{a = 1" and
        // "b = 2}}". Only the first key and the last value still have braces to lose.
        pieces.push_back(text.substr(start, at - start));
    }
    pieces.push_back(text.substr(start));

    StringDictionary dic;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TextView piece = pieces[i];
        const size_t at = piece.find(equals);
        // "{}" is a single piece without " = ", so it ends here and gives an empty dictionary.
        if (at == kNone || at == 0) continue;
        Text key(piece.substr(0, at));
        Text value(piece.substr(at + equals.size()));
        if (i == 0) key = DropFirst(key, 2);
        // Removing "}" after the cut also handles a line that ends in a carriage return: "1}}"
        // plus that character loses its last two, and the "}" left over goes here.
        if (i == pieces.size() - 1) value = Without(DropLast(value, 2), U"}");
        dic[Utf8::Encode(key)] = Utf8::Encode(value);
    }
    return dic;
}

std::vector<StringDictionary> Commonfun::LoadTxtFromDictionaryList(std::string_view path) {
    std::vector<StringDictionary> list;
    const auto text = BuiltInText::Read(path);
    if (!text) return list;
    size_t start = 0;
    for (size_t at; (at = text->find('\n', start)) != std::string::npos; start = at + 1) {
        list.push_back(StringToDictionary(std::string_view(*text).substr(start, at - start)));
    }
    // The text after the last line feed is a line too, so a resource that ends in a line feed
    // gives one more, empty, dictionary.
    list.push_back(StringToDictionary(std::string_view(*text).substr(start)));
    return list;
}

int Commonfun::FindMidLeft(std::string_view str) {
    return Position(Utf8::Decode(str).find(U'['));
}

int Commonfun::FindMidRight(std::string_view str) {
    return FindRight(Utf8::Decode(str), U'[', U']');
}

int Commonfun::FindBigLeft(std::string_view str) {
    return Position(Utf8::Decode(str).find(U'{'));
}

int Commonfun::FindBigRight(std::string_view str) {
    return FindRight(Utf8::Decode(str), U'{', U'}');
}

std::vector<std::string> Commonfun::StringApBrackets(std::string_view str) {
    return Groups(Utf8::Decode(str));
}

std::vector<std::string> Commonfun::StringApBrackets2(std::string_view str) {
    const Text text = Utf8::Decode(str);
    const size_t open = text.find(U'{');
    const int close = FindRight(text, U'{', U'}');
    if (open == kNone || close <= int(open)) return {};
    // Splits the body of the outer group: "{{a}{b}}" gives "a" and "b", where StringApBrackets
    // gives the single "{a}{b}".
    return Groups(TextView(text).substr(open + 1, close - open - 1));
}

StringDictionary Commonfun::JsonStringToDictionaryAll(std::string_view str,
                                                      OrderedMap<std::string, bool>& isNextList) {
    // Flags are added to `isNextList` without clearing it, so keys from an earlier call stay.
    return SplitEntries(str, &isNextList);
}

StringDictionary Commonfun::JsonStringToDictionary(std::string_view str) {
    return SplitEntries(str, nullptr);
}

jsonValue Commonfun::ResolveJson(std::string_view str) {
    jsonValue value;
    value.Resolve(str);
    return value;
}

}  // namespace velmora
