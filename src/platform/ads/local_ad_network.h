#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "platform/ads/ad_network.h"

namespace velmora {

// The ad service of this build: the ads are plain cards marked as placeholders. A load finishes
// `loadSeconds` of unscaled time after it began. A shown interstitial or rewarded video covers the
// screen, takes every touch and stops game time (time scale 0, put back when it closes); the
// rewarded card counts down `rewardSeconds` and earns its reward only if it is left open that long.
// The banner is a strip at the bottom that takes no touch.
class LocalAdNetwork final : public AdNetwork {
public:
    double loadSeconds = 0.5;
    double rewardSeconds = 3;
    // Tests: the next load of the format to finish, or its next show, fails.
    void FailNextLoad(AdFormat format) { failLoad_[static_cast<size_t>(format)] = true; }
    void FailNextShow(AdFormat format) { failShow_[static_cast<size_t>(format)] = true; }

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    void Initialize(std::function<void()> done) override;
    void SetTestDevices(const std::vector<std::string>& deviceIds) override;
    std::shared_ptr<AdUnit> Create(AdFormat format, const std::string& unitId, AdEvents events) override;
    void DeliverPending() override;

    // The card on screen of that format, if any.
    SceneObject* Card(AdFormat format) const;
    // Presses the close button of the full-screen card on screen; false when there is none.
    bool CloseCard();
    const std::vector<std::string>& TestDevices() const { return testDevices_; }

    class Unit;
    struct Pending;

private:
    friend class Unit;
    void Queue(std::shared_ptr<Unit> unit, double delay, std::function<void()> action);
    void Drop(const Unit& unit);

    bool TakeFailure(std::array<bool, 3>& failures, AdFormat format) {
        return std::exchange(failures[static_cast<size_t>(format)], false);
    }

    std::array<bool, 3> failLoad_{};
    std::array<bool, 3> failShow_{};
    std::vector<Pending> pending_;
    std::vector<std::string> testDevices_;
    std::vector<std::weak_ptr<Unit>> units_;
};

}  // namespace velmora
