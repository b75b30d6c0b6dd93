/*
 * Converts between UTF-8 and code points, one character at a time. Neither direction fails: what
 * is not a valid character becomes the replacement character.
 */
#include "engine/base/utf8.h"

#include <array>
#include <bit>

namespace velmora::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Excludes the surrogates, which are not characters by themselves.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte, and otherwise
    // the length of the sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For E2 82 AC the mask is 0x0F, which leaves 2; the next two bytes add six bits each and give
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not consumed, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: C0 80 would give 0, below the 0x80 that two bytes must reach.
    return code >= kLowestOfLength[length] && IsCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacement;
        // 0x20AC passes two thresholds, so two bytes follow the lead 0xE0 | 2.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr std::array<char32_t, 4> kLeads = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(kLeads[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace velmora::Utf8
