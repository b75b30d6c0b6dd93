#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

enum class AdFormat { Rewarded, Interstitial, Banner };

// The standard banner, in screen points: it lies centred on the bottom edge of the screen, so the game
// keeps a strip that high free of its controls wherever a banner can show.
constexpr float kBannerWidth = 320;
constexpr float kBannerHeight = 50;

// What an ad reports. Any handler may be empty. Banners and interstitials never earn a reward.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> earnedReward;  // before `closed`
    std::function<void()> closed;
};

// One ad of one unit. A banner is the standard size at the bottom of the screen and is shown only
// by `Show`.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    // Begins a load with a new empty request.
    virtual void Load() = 0;
    // Loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Takes the ad off the screen and drops its events still to come.
    virtual void Destroy() = 0;
};

// The advertising service. Events never come inside the call that caused them: `DeliverPending`
// hands them over on the main thread, in the order they happened.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
    virtual std::shared_ptr<AdUnit> Create(AdFormat format, const std::string& unitId, AdEvents events) = 0;
    virtual void DeliverPending() {}
};

}  // namespace velmora
