#pragma once

#include <vector>

#include "content/tables/Mat.h"

namespace velmora {

// Sends the icons of granted goods flying from the middle of the screen to the counters that show
// them: gold, infinite power and the three stocked props. Goods whose counter is not on the screen
// fly nowhere.
void FlyAwards(const std::vector<MatInfo>& list);

}  // namespace velmora
