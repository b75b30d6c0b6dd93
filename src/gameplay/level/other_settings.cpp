/*
 * Looks for the loaded settings on every call, sharing one default-built fallback otherwise.
 */
#include "gameplay/level/other_settings.h"

namespace velmora {

const ConfigOther& OtherSettings() {
    if (const ConfigOther* loaded = ConfigOther::i()) return *loaded;
    static const ConfigOther fallback;
    return fallback;
}

}  // namespace velmora
