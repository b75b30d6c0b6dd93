#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/log/text_form.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

// Texts are UTF-8. Wherever a rule counts characters it counts code points, so no character is cut.
// Numbers are read and written with "." whatever the locale. A missing text reads as "": every
// reader below treats the two alike.
namespace velmora {

using StringDictionary = OrderedMap<std::string, std::string>;

// A type whose members `ReSolveValue` may set by name lists them in a static `Properties()`:
//
//     static constexpr auto Properties() { return std::tuple{Property{"m_Id", &Row::m_Id}}; }
template <class Owner, class Member>
struct Property {
    std::string_view name;
    Member Owner::*member;
};
template <class Owner, class Member>
Property(const char*, Member Owner::*) -> Property<Owner, Member>;

namespace TextParsing {

// The parses behind the converters: nullopt for a text that is not a number of the type.
// Integers: blanks, a sign and decimal digits. Reals also take "." and "," groups and an exponent.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text);
extern template std::optional<int32_t> ParseInteger(std::string_view);
extern template std::optional<int64_t> ParseInteger(std::string_view);
extern template std::optional<uint32_t> ParseInteger(std::string_view);
extern template std::optional<uint8_t> ParseInteger(std::string_view);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// `convert` turns one text into a float with its own report; the twins differ only there.
template <class T, class Convert>
void SetProperties(T& obj, const StringDictionary& dic, int (*toInt)(std::string_view), Convert convert);

}  // namespace TextParsing

namespace Commonfun {

// "" is 0 without a report; a bad text is 0 with a report that nobody sees.
int ConvertInt(std::string_view str);
// An int stays as it is; anything else goes through its text form.
template <class T>
int ConvertInt2(const T& obj);
// A bad text is 0, without any report.
int64_t ConvertLong(std::string_view str);
// A bad text is 0 with a report that nobody sees.
uint32_t ConvertUint(std::string_view str);
// A bad text, "" included, is 0 and an error line quoting the text.
float Convertfloat(std::string_view str);
// A float stays, an int or a text is parsed; any other value is 0 and an error line.
template <class T>
float Convertfloat2(const T& obj);
// A bad text is 0 and an error line.
double ConvertDouble(std::string_view str);
// True only for exactly "1".
bool ConvertBool(std::string_view str);
Vec3 String2Vector3(std::string_view x, std::string_view y, std::string_view z);

// Empty pieces are skipped; a bad piece adds 0.
std::vector<int> SplitFromList(std::string_view str, std::string_view split);
std::vector<float> SplitFromFloatList(std::string_view str, std::string_view split);
// "" gives no pieces; otherwise every piece, empty ones kept.
std::vector<std::string> SplitFromStringList(std::string_view str, std::string_view split);
// Cuts at each separator in turn, every piece of the last cut again at the next.
std::vector<std::string> SplitArrayFromStringList(std::string_view str, std::span<const std::string> split);
std::vector<int> ListStringToListInt(const std::vector<std::string>& list);
std::vector<float> ListStringToListFloat(const std::vector<std::string>& list);
// Joined by "_"; "" for no elements.
std::string ListIntToString(const std::vector<int>& list);
std::string ListFloatToString(const std::vector<float>& list);
std::string BoolListToString(const std::vector<bool>& list);
std::vector<bool> StringToBoolList(std::string_view str);

// The pieces between the tags; each tag is taken as one character long, so use one-character tags.
std::vector<std::string> ResolveStringToList(std::string_view source, std::string_view tagLeft,
                                             std::string_view tagRight);
// Also hands back the text left after the last piece.
std::vector<std::string> ResolveStringToListRef(std::string_view source, std::string& content,
                                                std::string_view tagLeft, std::string_view tagRight);
// "key = value" without its blanks. With no "=" past the first character the key is the whole
// untouched line and the value "".
void ResolveKeyValue(std::string_view source, std::string& key, std::string& value);
// "key=value" lines; lines without such an "=" are skipped and a repeated key keeps the last value.
OrderedMap<std::string, int> ArrayToDictionary(std::span<const std::string> arr);
StringDictionary ArrayToDictionaryFormstring(std::span<const std::string> arr);
// One comma-separated line; a field opened by a double quote runs to the next one and may hold
// commas. Quotes inside a field are not escaped.
std::vector<std::string> ResolveCSV(std::string_view str);

// "[rrggbb]" in lower case; alpha is not written.
std::string ConvertColorToString(const Color& c);
// Lower-case hexadecimal, at least two digits; a negative value as its eight 32-bit digits.
std::string IntToString(int i);
// Any 8-character text: characters 1-6 as three hexadecimal bytes, alpha 1. Anything else is white.
Color ConvertStringToColor(std::string_view code);
// "\uXXXX" in either case becomes its character; an escaped surrogate pair becomes one character.
std::string Static_Unicode2String(std::string_view source);
// Left-padded with "0" to at least 8 characters.
std::string Static_字段不长度(std::string_view str);
// An 8-character text with its character pairs in reverse order; any other text unchanged.
std::string Static_格式化长度为8的数字(std::string_view str);
// Drops one closing zero character.
std::string RemoveTerminate(std::string_view str);

// Clip name to length in seconds; a later clip of one name wins. A clip is anything with `Name()`
// and `Length()`, or a pointer to one (null ones are passed over).
template <class Clips>
void ReSolveAnimationClipsLengthToDic(const Clips& clips, OrderedMap<std::string, float>& dic);
// Sets the listed `Properties()` of `T` named by the keys: int, text, bool and float members; other
// names and other types are left alone. `ReSolveValue<Base>(derived, dic)` sets Base's list.
template <class T>
void ReSolveValue(T& obj, const StringDictionary& dic);

}  // namespace Commonfun

// The older twin: the same members but for those defined here.
namespace CommonFunction {

using Commonfun::ArrayToDictionary;
using Commonfun::ArrayToDictionaryFormstring;
using Commonfun::BoolListToString;
using Commonfun::ConvertBool;
using Commonfun::ConvertColorToString;
using Commonfun::ConvertDouble;
using Commonfun::ConvertInt;
using Commonfun::ConvertInt2;
using Commonfun::ConvertLong;
using Commonfun::ConvertStringToColor;
using Commonfun::ConvertUint;
using Commonfun::IntToString;
using Commonfun::ListFloatToString;
using Commonfun::ListIntToString;
using Commonfun::ListStringToListInt;
using Commonfun::RemoveTerminate;
using Commonfun::ReSolveAnimationClipsLengthToDic;
using Commonfun::ResolveCSV;
using Commonfun::ResolveKeyValue;
using Commonfun::ResolveStringToList;
using Commonfun::ResolveStringToListRef;
using Commonfun::SplitArrayFromStringList;
using Commonfun::SplitFromList;
using Commonfun::SplitFromStringList;
using Commonfun::Static_Unicode2String;
using Commonfun::Static_字段不长度;
using Commonfun::Static_格式化长度为8的数字;
using Commonfun::StringToBoolList;

// Its error line does not quote the text.
float Convertfloat(std::string_view str);
template <class T>
float Convertfloat2(const T& obj);
Vec3 String2Vector3(std::string_view x, std::string_view y, std::string_view z);
std::vector<float> SplitFromFloatList(std::string_view str, std::string_view split);
template <class T>
void ReSolveValue(T& obj, const StringDictionary& dic);

// 0 for anything but 0..255, without a report.
uint8_t ConvertByte(std::string_view str);
// Every piece, empty ones too, is parsed; a bad piece is left out with an error line.
std::vector<int> SplitFromIntList(std::string_view str, std::string_view split);
// "k:v,k:v"-like text cut at `itemSplit`, then at `propSplit`. Pieces without two integers are
// skipped; a repeated key keeps the later value.
OrderedMap<int, int> SplitFormDict(std::string_view str, std::string_view itemSplit,
                                   std::string_view propSplit);
// "rrggbb" or, with `isHasAlpha`, "rrggbbaa", without "#"; a text too short or not hexadecimal is white.
Color ConvertHexStringToColor(std::string_view hex, bool isHasAlpha);

}  // namespace CommonFunction

namespace TextParsing {

void ReportNotAFloat();  // the twins' shared line for a value that is neither number nor text

template <class T, class Convert>
void SetProperties(T& obj, const StringDictionary& dic, int (*toInt)(std::string_view), Convert convert) {
    if constexpr (requires { T::Properties(); }) {
        for (const auto& entry : dic) {
            // Named, not bound: lambdas may not capture structured bindings before C++20's later compilers.
            const std::string& key = entry.first;
            const std::string& value = entry.second;
            std::apply(
                [&](const auto&... property) {
                    auto set = [&](const auto& p) {
                        if (p.name != key) return;
                        auto& member = obj.*(p.member);
                        using M = std::remove_cvref_t<decltype(member)>;
                        if constexpr (std::is_same_v<M, int>) {
                            member = toInt(value);
                        } else if constexpr (std::is_same_v<M, std::string>) {
                            member = value;
                        } else if constexpr (std::is_same_v<M, bool>) {
                            member = value == "1";
                        } else if constexpr (std::is_same_v<M, float>) {
                            member = convert(value);
                        }
                    };
                    (set(property), ...);
                },
                T::Properties());
        }
    }
}

template <class T>
float ToFloat(const T& obj, float (*convert)(std::string_view)) {
    if constexpr (std::is_same_v<T, float>) {
        return obj;
    } else if constexpr (std::is_same_v<T, int>) {
        return convert(TextForm(obj));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return convert(std::string_view(obj));
    } else {
        ReportNotAFloat();
        return 0;
    }
}

}  // namespace TextParsing

template <class T>
int Commonfun::ConvertInt2(const T& obj) {
    if constexpr (std::is_same_v<T, int>) {
        return obj;
    } else {
        return ConvertInt(TextForm(obj));
    }
}

template <class T>
float Commonfun::Convertfloat2(const T& obj) {
    return TextParsing::ToFloat(obj, &Commonfun::Convertfloat);
}

template <class T>
float CommonFunction::Convertfloat2(const T& obj) {
    return TextParsing::ToFloat(obj, &CommonFunction::Convertfloat);
}

template <class Clips>
void Commonfun::ReSolveAnimationClipsLengthToDic(const Clips& clips, OrderedMap<std::string, float>& dic) {
    dic = {};
    for (const auto& clip : clips) {
        if constexpr (requires { clip->Name(); }) {
            if (clip) dic[std::string(clip->Name())] = clip->Length();
        } else {
            dic[std::string(clip.Name())] = clip.Length();
        }
    }
}

template <class T>
void Commonfun::ReSolveValue(T& obj, const StringDictionary& dic) {
    TextParsing::SetProperties(obj, dic, &Commonfun::ConvertInt, &Commonfun::Convertfloat);
}

template <class T>
void CommonFunction::ReSolveValue(T& obj, const StringDictionary& dic) {
    TextParsing::SetProperties(obj, dic, &Commonfun::ConvertInt, &CommonFunction::Convertfloat);
}

}  // namespace velmora
