#pragma once

#include "bench/timing.h"

namespace velmora::bench {

// Frames of the home page at rest, with the shop and rank pages live beside it on the page strip:
// each builds its draw list, but nothing is rasterised. Empty when the home page never came.
Samples MeasureMenu(int frames);

}  // namespace velmora::bench
