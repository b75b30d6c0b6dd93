// The shared text forms: dictionary lines, brace trees, lists, CSV, numbers, colours and escapes.
// Each input is one text, handed to every reader; the writers' texts must read back.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "common/text/dictionary_text.h"
#include "common/text/json_value.h"
#include "common/text/text_parsing.h"
#include "engine/base/utf8.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora {
namespace {

// Hands the same text to every reader and drops the results: any text, however broken, has to come
// back without a crash or an exception.
void ReadEverywhere(const std::string& text) {
    Commonfun::StringToDictionary(text);
    OrderedMap<std::string, bool> lists;
    Commonfun::JsonStringToDictionaryAll(text, lists);
    Commonfun::JsonStringToDictionary(text);
    Commonfun::ResolveJson(text);
    Commonfun::StringApBrackets2(text);
    Commonfun::FindMidRight(text);
    Commonfun::FindBigRight(text);
    Commonfun::ConvertInt(text);
    Commonfun::ConvertLong(text);
    Commonfun::ConvertUint(text);
    Commonfun::Convertfloat(text);
    Commonfun::ConvertDouble(text);
    Commonfun::SplitFromList(text, "_");
    Commonfun::SplitFromFloatList(text, ",");
    const std::vector<std::string> separators = {";", ",", "_"};
    Commonfun::SplitArrayFromStringList(text, separators);
    Commonfun::StringToBoolList(text);
    Commonfun::ResolveStringToList(text, "{", "}");
    std::string rest;
    Commonfun::ResolveStringToListRef(text, rest, "[", "]");
    std::string key;
    std::string value;
    Commonfun::ResolveKeyValue(text, key, value);
    Commonfun::ResolveCSV(text);
    Commonfun::ConvertStringToColor(text);
    Commonfun::Static_Unicode2String(text);
    Commonfun::Static_格式化长度为8的数字(text);
    Commonfun::RemoveTerminate(text);
    // The two array readers take lines, so the text is split first; this also tests the splitter
    // on a line break.
    const std::vector<std::string> lines = Commonfun::SplitFromStringList(text, "\n");
    Commonfun::ArrayToDictionary(lines);
    Commonfun::ArrayToDictionaryFormstring(lines);
}

// A dictionary whose keys and values keep clear of the form's own marks reads back whole.
void RoundTripDictionary(FuzzedDataProvider& input) {
    StringDictionary dic;
    // Each turn uses up at least one byte, even when its pair is refused, so the loop ends. A
    // repeated key replaces the earlier value and does not add to the size.
    while (input.remaining_bytes() > 0 && dic.size() < 8) {
        const std::string key = input.ConsumeRandomLengthString(16);
        const std::string value = input.ConsumeRandomLengthString(16);
        // Refuses texts that could be taken for the form's own marks: "a = b", "x{", "a =" or
        // anything with a space at either end.
        const auto clear = [](const std::string& s) {
            return s.find_first_of("{}") == std::string::npos && s.find(" = ") == std::string::npos &&
                   !s.ends_with(' ') && !s.starts_with(' ') && !s.ends_with(" =");
        };
        // Keeps only text that decoding and encoding leave unchanged; otherwise a difference could
        // come from the bytes and not from the dictionary form.
        const auto whole = [](const std::string& s) { return Utf8::Encode(Utf8::Decode(s)) == s; };
        // Only the key must not be empty; an empty value is kept and has to read back as empty.
        if (key.empty() || !clear(key) || !clear(value) || !whole(key) || !whole(value)) continue;
        dic[key] = value;
    }
    const StringDictionary back = Commonfun::StringToDictionary(Commonfun::DictionaryToString(dic));
    // With the sizes equal and each original pair found below, the two dictionaries hold the same
    // pairs. An empty dictionary must read back empty as well.
    FUZZ_EXPECT(back.size() == dic.size(), "every pair reads back");
    for (const auto& [key, value] : dic) {
        const auto found = back.find(key);
        FUZZ_EXPECT(found != back.end() && found->second == value, "a pair reads back as it was");
    }
}

void RoundTripNumbers(FuzzedDataProvider& input) {
    std::vector<int> numbers;
    // An int takes four bytes, so a shorter rest is left alone. Input of fewer than four bytes
    // tests the empty lists, which must also read back empty.
    while (input.remaining_bytes() >= 4 && numbers.size() < 8)
        numbers.push_back(input.ConsumeIntegral<int>());
    FUZZ_EXPECT(Commonfun::SplitFromList(Commonfun::ListIntToString(numbers), "_") == numbers,
                "an int list reads back");
    std::vector<bool> flags;
    // The lowest bit makes the flag: 7 gives true and -2 gives false.
    for (const int number : numbers) flags.push_back(number & 1);
    FUZZ_EXPECT(Commonfun::StringToBoolList(Commonfun::BoolListToString(flags)) == flags,
                "a bool list reads back");
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    ReadEverywhere(fuzz::Text(data, size));
    // Each round trip gets a provider of its own over the same bytes, so neither is left with only
    // what the other did not use.
    FuzzedDataProvider dictionary(data, size);
    RoundTripDictionary(dictionary);
    FuzzedDataProvider numbers(data, size);
    RoundTripNumbers(numbers);
    return 0;
}
