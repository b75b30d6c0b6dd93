#pragma once

#include <string>
#include <vector>

namespace velmora {

// The accounts and keys of the outside services. None is committed and nothing writes them to a log.
// The local services need none, so the desktop game leaves them empty; a port to real services fills
// them at start-up, before the platform services start.
struct PlatformSettings {
    // 32 characters: the request cipher's key, the same as the server's.
    std::string requestKey;
    // The attribution account (`AppsflyerSetting`).
    std::string AppKey;
    std::string AppleID;
    // The social account (`FacebookSetting`); nothing reads it.
    std::string AppID;
    // Devices the ad network serves test ads to (the ad units are the advertising `Constants`).
    std::vector<std::string> testDevices;

    // This run's settings (a new engine empties them).
    static PlatformSettings& Current();
};

}  // namespace velmora
