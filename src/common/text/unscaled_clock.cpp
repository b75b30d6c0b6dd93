/*
 * Keeps the clock function that Set replaces whole and Seconds calls after testing that it is not
 * empty.
 */
#include "common/text/unscaled_clock.h"

#include "engine/base/run_static.h"

namespace velmora {
namespace {

RunStatic<std::function<double()>> clock;

}  // namespace

void UnscaledClock::Set(std::function<double()> seconds) {
    clock = std::move(seconds);
}

double UnscaledClock::Seconds() {
    return *clock ? (*clock)() : 0;
}

}  // namespace velmora
