#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Why the next change of gold, power or props happens; the member names travel to analytics as text.
enum class reason : int32_t {
    BarFull = 0,
    TimeUp = 1,
    Used = 2,
    GoldBuy = 3,
    GM = 4,
    AdAward = 5,
    BoxAward = 6,
    LevelWin = 7,
    ResurgenceConsume = 8,
    lifeConsume = 9,
    PropConsume = 10,
    LevelUsed = 11,
    NatureRecovery = 12,
    Stores = 13,
    Piggy = 14,
    Gift = 15,
    LevelHomeUsed = 16,
};

// The member's name, spelled as declared; "" for a value outside the list.
std::string_view NameOf(reason code);

}  // namespace velmora
