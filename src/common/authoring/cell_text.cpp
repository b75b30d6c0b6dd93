#include "common/authoring/cell_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velmora::authoring {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return Number{};
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",      "final",     "override",   "import",    "module",   "NULL",
};

}  // namespace

std::optional<int> ParseIntCell(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloatCell(std::string_view text) {
    const std::optional<float> number = ParseWhole<float>(text);
    if (number && !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::string FloatText(float value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string NumberCellText(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return fmt::format("{}", static_cast<int64_t>(value));
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

bool IsIdentifier(std::string_view text) {
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
    const bool allWordCharacters = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // Two underscores, or one and a capital, are kept for the compiler and the library.
    const bool reserved = text.find("__") != std::string_view::npos ||
                          (text.size() > 1 && text[0] == '_' && text[1] >= 'A' && text[1] <= 'Z');
    return allWordCharacters && !reserved &&
           std::find(std::begin(kKeywords), std::end(kKeywords), text) == std::end(kKeywords);
}

std::string CppString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // A "?" escaped keeps "??=" and the like from reading as trigraphs anywhere.
            case '?':
                out += "\\?";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Octal stops after three digits, so a digit that follows cannot join it.
                    out += fmt::format("\\{:03o}", byte);
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string CommentText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // A backslash at the end would carry the comment onto the next line.
    if (!out.empty() && out.back() == '\\') out += '.';
    return out;
}

std::string TrailingComment(std::string_view text) {
    const std::string comment = CommentText(text);
    return comment.empty() ? "" : "  // " + comment;
}

void RequireIdentifier(std::string_view text, std::string_view what) {
    if (!IsIdentifier(text)) {
        throw std::invalid_argument(fmt::format("{} \"{}\" is not a C++ identifier", what, text));
    }
}

void AppendLines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

std::string YamlScalar(std::string_view text) {
    static constexpr std::string_view kIndicators = "-?:,[]{}#&*!|>'\"%@`";
    bool plain = true;
    if (!text.empty()) {
        plain = kIndicators.find(text.front()) == std::string_view::npos && text.front() != ' ' &&
                text.back() != ' ' && text.back() != ':' && text.find(": ") == std::string_view::npos &&
                text.find(" #") == std::string_view::npos && text.find('"') == std::string_view::npos;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) plain = false;
    }
    // The byte-order mark and the other breaks YAML knows of are not plain either.
    for (const std::string_view odd : {"\xEF\xBB\xBF", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        if (text.find(odd) != std::string_view::npos) plain = false;
    }
    return plain ? std::string(text) : YamlQuoted(text);
}

std::string YamlQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += fmt::format("\\x{:02X}", byte);
                } else {
                    out += c;
                }
        }
    }
    for (const auto& [odd, escape] :
         {std::pair<std::string_view, std::string_view>{"\xEF\xBB\xBF", "\\uFEFF"},
          {"\xC2\x85", "\\N"},
          {"\xE2\x80\xA8", "\\L"},
          {"\xE2\x80\xA9", "\\P"}}) {
        for (size_t at = out.find(odd); at != std::string::npos; at = out.find(odd, at + escape.size())) {
            out.replace(at, odd.size(), escape);
        }
    }
    return out + "\"";
}

std::string ColumnName(size_t column) {
    std::string name;
    for (size_t rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return name;
}

}  // namespace velmora::authoring
