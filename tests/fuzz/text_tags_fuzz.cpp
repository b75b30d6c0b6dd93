// The text tag parser of labels: <color=...> and <b>, nested, open or broken.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

#include "engine/base/utf8.h"
#include "engine/text/rich_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    FuzzedDataProvider input(data, size);
    // The provider takes this from the end of the data, so the text keeps its beginning; empty
    // input gives false.
    const bool bold = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    // Counted in decoded characters, as the parser gives one StyledChar for each character it
    // keeps.
    const size_t characters = Utf8::Decode(text).size();

    const Color base{0.25f, 0.5f, 0.75f, 1};
    FUZZ_EXPECT(ParseRichText(text, false, base, bold).size() == characters, "without tags, every character");
    const auto styled = ParseRichText(text, true, base, bold);
    FUZZ_EXPECT(styled.size() <= characters, "tags only take characters away");
    for (const StyledChar& c : styled) {
        // A NaN alpha fails too, since its comparisons are false.
        FUZZ_EXPECT(c.color.a >= 0 && c.color.a <= 1 && std::isfinite(c.color.r), "a colour in range");
        // Tags may add bold but must not take away the bold that the label starts with.
        FUZZ_EXPECT(!bold || c.bold, "bold text stays bold");
    }
    if (text.find('<') == std::string::npos) FUZZ_EXPECT(styled.size() == characters, "no tag, no change");
    return 0;
}
