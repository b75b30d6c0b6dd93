#pragma once

#include "app/options.h"

namespace velmora {

// The game in its window until it is closed. Returns the exit status; failures are one line on stderr.
int RunGame(const Options& options);

}  // namespace velmora
