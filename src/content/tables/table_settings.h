#pragma once

#include "content/settings/settings_assets.h"

namespace velmora {

// The general tunables the tables read; their initial values when the settings asset did not load
// (its loader has said so), so a lookup never fails for it.
inline const ConfigOther& TableSettings() {
    static const ConfigOther initial;
    const ConfigOther* loaded = ConfigOther::i();
    return loaded ? *loaded : initial;
}

}  // namespace velmora
