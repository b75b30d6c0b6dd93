#pragma once

#include <string>

#include "app/options.h"

namespace velmora {

// Connects the foundation to the running engine: the catalogue behind every named lookup, the data
// folder, the clocks, the tables' loader and the servers. Run once after each new engine is made.
void StartFoundation(const Options& options);

// The scene a start begins in: the update screen's when a content server is given, else the one
// that preloads the content's index. Either goes on to the main scene.
std::string FirstScene(const Options& options);

}  // namespace velmora
