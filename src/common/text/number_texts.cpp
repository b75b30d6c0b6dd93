// Numbers read from text: the parses, and the converters of both helper classes that report a bad
// text.
#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "common/text/text_parsing.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"

namespace velmora {
namespace {

// The blanks that number texts may carry around them.
bool IsNumberSpace(char c) {
    // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
    // return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Checks the real-number grammar and gives the text from_chars reads: groups removed, no "+".
// `tiny` tells an underflow (read as 0) from an overflow (a failure).
std::optional<std::string> RealDigits(std::string_view text, bool& tiny) {
    text = TrimNumberSpace(text);
    std::string out;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A plus sign is checked but not copied, because from_chars accepts no leading plus.
        if (text[i] == '-') out += '-';
        ++i;
    }
    int digits = 0;
    int magnitude = 0;  // digits before the point, less leading zeros, or minus zeros after it
    bool significant = false;
    // A comma is skipped anywhere after the first digit and the group lengths are not checked, so
    // "1,234" and "12,34" both read as 1234, while ",5" fails.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
        if (text[i] == ',') continue;
        out += text[i];
        ++digits;
        if (text[i] != '0') significant = true;
        // Together with the exponent, `magnitude` tells the rough power of ten: "123.4" gives 3,
        // and "0.0012e-3" gives -2 for the zeros after the point and then -5.
        if (significant) ++magnitude;
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
            ++digits;
            if (text[i] != '0') significant = true;
            if (!significant) --magnitude;
        }
    }
    // Rejects a lone sign or point, and also words such as "inf" and "nan", which from_chars would
    // accept.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            if (negative) out += '-';
            ++i;
        }
        int exponent = 0;
        const size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
            // The cap keeps the int from overflowing on a long exponent. `out` still gets all the
            // digits, so from_chars sees the true exponent.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000);
        }
        if (i == start) return std::nullopt;
        magnitude += negative ? -exponent : exponent;
    }
    // Trailing characters make the whole text fail, so "1.5f" is not read as 1.5.
    if (i != text.size()) return std::nullopt;
    tiny = magnitude <= 0;
    return out;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    bool tiny = false;
    const auto digits = RealDigits(text, tiny);
    if (!digits) return std::nullopt;
    Real value{};
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    // from_chars gives the same error for too large and too small and leaves `value` alone, so
    // `tiny` decides. As a float, "1e-50" has magnitude -49 and reads as 0, while "1e50" has 51
    // and fails.
    if (error == std::errc::result_out_of_range) {
        if (!tiny) return std::nullopt;
        // The sign survives an underflow: "-1e-50" as a float gives negative zero.
        return digits->front() == '-' ? -Real(0) : Real(0);
    }
    if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
    return value;
}

}  // namespace

template <class Integer>
std::optional<Integer> TextParsing::ParseInteger(std::string_view text) {
    // Takes blanks around the number and one sign, then digits only. Unlike the real numbers, a
    // comma between digits is a failure here.
    text = TrimNumberSpace(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
    }
    // Read as the magnitude in 64 unsigned bits, then fit the sign and the type.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A magnitude above 64 unsigned bits ends here as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    using Limits = std::numeric_limits<Integer>;
    if (negative) {
        // Adding 1 before the negation keeps the int64_t minimum from overflowing. For int32_t the
        // steps are -2147483648, -2147483647, 2147483647 and 2147483648.
        const uint64_t most = uint64_t(-(int64_t(Limits::min()) + 1)) + 1;  // |min|, 0 for unsigned
        if (magnitude > (Limits::is_signed ? most : 0)) return std::nullopt;
        // The magnitude of the int64_t minimum does not fit in int64_t, so 1 is taken off before
        // the cast and again after the negation. An unsigned type gets this far only with "-0",
        // which gives 0.
        return magnitude == 0 ? Integer(0) : Integer(-int64_t(magnitude - 1) - 1);
    }
    if (magnitude > uint64_t(Limits::max())) return std::nullopt;
    return Integer(magnitude);
}

// The template body is in this source file, so other sources can link only against the types
// instantiated here. A new integer type needs its own line.
template std::optional<int32_t> TextParsing::ParseInteger(std::string_view);
template std::optional<int64_t> TextParsing::ParseInteger(std::string_view);
template std::optional<uint32_t> TextParsing::ParseInteger(std::string_view);
template std::optional<uint8_t> TextParsing::ParseInteger(std::string_view);

std::optional<float> TextParsing::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> TextParsing::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

void TextParsing::ReportNotAFloat() {
    Log::Error("--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对");
}

// The integer converters report through MyDebug::LogError, which drops the line, and the real-number
// ones write an engine error line. The difference is deliberate: which failures reach a log is part of
// what each converter promises.
int Commonfun::ConvertInt(std::string_view str) {
    // Empty text is 0 without a report, but text of blanks alone fails the parse and is reported.
    if (str.empty()) return 0;
    if (const auto value = TextParsing::ParseInteger<int32_t>(str)) return *value;
    MyDebug::LogError(fmt::format("--(⊙︿⊙)--<string>强转<int>失败  string = {}", str));
    return 0;
}

int64_t Commonfun::ConvertLong(std::string_view str) {
    // A failure is silent, so the caller cannot tell bad or overflowing text from a real 0.
    return TextParsing::ParseInteger<int64_t>(str).value_or(0);
}

uint32_t Commonfun::ConvertUint(std::string_view str) {
    // There is no exception for empty text here, so it is reported like any other bad text;
    // negative numbers other than "-0" are too.
    if (const auto value = TextParsing::ParseInteger<uint32_t>(str)) return *value;
    MyDebug::LogError("--(⊙︿⊙)--<string>强转<uint>失败");
    return 0;
}

float Commonfun::Convertfloat(std::string_view str) {
    if (const auto value = TextParsing::ParseFloat(str)) return *value;
    Log::Error(fmt::format("尝试将 \"{}\" <string>强转<float>失败   ", str));
    return 0;
}

double Commonfun::ConvertDouble(std::string_view str) {
    if (const auto value = TextParsing::ParseDouble(str)) return *value;
    Log::Error("--(⊙︿⊙)--<string>强转<double>失败");
    return 0;
}

bool Commonfun::ConvertBool(std::string_view str) {
    // Compares the exact text: "true", "01" and " 1" are all false.
    return str == "1";
}

Vec3 Commonfun::String2Vector3(std::string_view x, std::string_view y, std::string_view z) {
    // The components are read separately, so a bad one becomes 0 with its own error line and the
    // other two keep their values.
    return {Convertfloat(x), Convertfloat(y), Convertfloat(z)};
}

float CommonFunction::Convertfloat(std::string_view str) {
    // Gives the same number as the Commonfun converter, but its error line does not contain the
    // text that failed.
    if (const auto value = TextParsing::ParseFloat(str)) return *value;
    Log::Error("--(⊙︿⊙)--<string>强转<float>失败");
    return 0;
}

Vec3 CommonFunction::String2Vector3(std::string_view x, std::string_view y, std::string_view z) {
    // The unqualified name finds CommonFunction's own Convertfloat, so failures are logged in that
    // one's wording.
    return {Convertfloat(x), Convertfloat(y), Convertfloat(z)};
}

uint8_t CommonFunction::ConvertByte(std::string_view str) {
    // Text outside 0 to 255 gives 0 without a report; it is neither wrapped nor clamped.
    return TextParsing::ParseInteger<uint8_t>(str).value_or(0);
}

}  // namespace velmora
