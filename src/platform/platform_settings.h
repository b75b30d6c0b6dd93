#pragma once

#include <string>
#include <vector>

namespace velmora {

// The keys of the outside services that are no content. None is committed and nothing writes them to
// a log. The local services need none, so the desktop game leaves them empty; a port to real services
// fills them at start-up, before the platform services start. The two accounts are settings assets
// (`AppsflyerSetting`, `FacebookSetting`).
struct PlatformSettings {
    // 32 characters: the request cipher's key, the same as the server's.
    std::string requestKey;
    // Devices the ad network serves test ads to (the ad units are the advertising `Constants`).
    std::vector<std::string> testDevices;

    // This run's settings (a new engine empties them).
    static PlatformSettings& Current();
};

}  // namespace velmora
