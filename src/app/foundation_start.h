#pragma once

#include "app/options.h"

namespace velmora {

// Connects the foundation to the running engine: the catalogue behind every named lookup, the data
// folder, the clocks, the tables' loader and the servers. Run once after each new engine is made.
void StartFoundation(const Options& options);

}  // namespace velmora
