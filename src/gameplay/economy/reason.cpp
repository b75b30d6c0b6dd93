/*
 * Turns a reason code into the text that analytics reports carry. The code's value is the index
 * into a fixed table, so the table has to keep the order of the enum.
 */
#include "gameplay/economy/reason.h"

#include <array>

namespace velmora {

std::string_view NameOf(reason code) {
    static constexpr std::array<std::string_view, 17> kNames = {
        "BarFull",        "TimeUp",       "Used",
        "GoldBuy",        "GM",           "AdAward",
        "BoxAward",       "LevelWin",     "ResurgenceConsume",
        "lifeConsume",    "PropConsume",  "LevelUsed",
        "NatureRecovery", "Stores",       "Piggy",
        "Gift",           "LevelHomeUsed"};
    // A negative code turns into a huge size_t, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace velmora
