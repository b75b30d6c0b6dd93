#pragma once

#include "content/settings/settings_assets.h"

namespace velmora {

// The general tunables, or those of a new asset when the content's asset failed to load (the loader
// has logged that), so the game goes on with its defaults.
const ConfigOther& OtherSettings();

}  // namespace velmora
