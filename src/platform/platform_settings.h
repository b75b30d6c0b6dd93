#pragma once

#include <string>
#include <vector>

namespace velmora {

// The accounts and keys of the outside services. None is committed: the app hands them in from its
// options or a settings file of the installation, and nothing writes them to a log.
struct PlatformSettings {
    // 32 characters: the request cipher's key, the same as the server's.
    std::string requestKey;
    // The attribution account (`AppsflyerSetting`).
    std::string AppKey;
    std::string AppleID;
    // The social account (`FacebookSetting`); nothing reads it.
    std::string AppID;
    // The ad units of the three formats.
    std::string bannerPosId;
    std::string intersititialFullScreenVideoPosId;
    std::string rewardVideoPosId;
    // Devices the ad network serves test ads to.
    std::vector<std::string> testDevices;

    // This run's settings (a new engine empties them).
    static PlatformSettings& Current();
};

}  // namespace velmora
