#pragma once

#include <functional>

namespace velmora::UnscaledClock {

// The app hands in the engine's unscaled clock (seconds since start, not time-scaled) after
// making the engine; it reads 0 until then.
void Set(std::function<double()> seconds);
double Seconds();

}  // namespace velmora::UnscaledClock
