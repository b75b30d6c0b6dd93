/*
 * Keeps one `PlatformSettings` per run and hands it out by reference.
 */
#include "platform/platform_settings.h"

#include "engine/base/run_static.h"

namespace velmora {

namespace {
RunStatic<PlatformSettings> current;
}

PlatformSettings& PlatformSettings::Current() {
    return *current;
}

}  // namespace velmora
