#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/analytics/analytics_sdk.h"

namespace velmora {

// The analytics service of this build: every record becomes one JSON line of "analytics.jsonl" in
// the data folder, and nothing leaves the machine. Lines are held until `Flush` (the platform module
// calls it at each frame's end). Records made before the start-up enables tracking are kept, not
// lost. When the file would pass `maxBytes` it is moved to "analytics.1.jsonl" (replacing the older
// one) and a new file begun. A file that cannot be written costs the pending lines and one error
// line in the log; the game goes on.
//
//   {"event": NAME, "properties": {...}}           event properties, super, dynamic, "#duration"
//   {"user": "set" | "set_once" | "add", "properties": {...}}
//
// Automatic events are "#app_install" (first run in this data folder), "#app_start" when automatic
// tracking is enabled, and "#app_end" when the session ends (`EndSession`, while the game's state
// still stands; failing that, when the service is destroyed). A crash ends the process before
// anything can be written, so it is not recorded here.
class LocalAnalytics final : public AnalyticsSdk {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 10'000'000;

    explicit LocalAnalytics(std::filesystem::path dataFolder, uintmax_t maxBytes = kDefaultMaxBytes);
    ~LocalAnalytics() override;

    void Track(std::string_view name, const AnalyticsProperties& properties) override;
    void TimeEvent(std::string_view name) override;
    void UserSet(const AnalyticsProperties& properties) override;
    void UserSetOnce(const AnalyticsProperties& properties) override;
    void UserAdd(const AnalyticsProperties& properties) override;
    void SetSuperProperties(const AnalyticsProperties& properties) override;
    void SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider) override;
    void EnableTracking(bool enabled) override;
    void EnableAutoTrack() override;

    // Appends the pending lines to the file.
    void Flush();
    void EndFrame() override { Flush(); }
    void EndSession() override;
    std::filesystem::path FilePath() const { return folder_ / "analytics.jsonl"; }
    // The user properties as the service holds them now.
    const AnalyticsProperties& UserProperties() const { return user_; }

private:
    void AddLine(std::string line);
    void TrackNow(std::string_view name, const AnalyticsProperties& properties);

    std::filesystem::path folder_;
    uintmax_t maxBytes_;
    std::string pending_;
    AnalyticsProperties super_;
    AnalyticsProperties user_;
    std::function<AnalyticsProperties()> dynamic_;
    std::map<std::string, double, std::less<>> timers_;  // unscaled start, by event name
    bool autoTrack_ = false;
    bool ended_ = false;
    bool writeFailed_ = false;
};

}  // namespace velmora
