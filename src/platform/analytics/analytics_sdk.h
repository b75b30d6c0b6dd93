#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/ordered_map.h"

namespace velmora {

// One property value as the analytics service receives it.
using AnalyticsValue = std::variant<std::string, double, int64_t, int, float, bool>;
// Properties in the order they were added.
using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;

// The text of a value, as the debug echo writes it.
std::string AnalyticsValueText(const AnalyticsValue& value);

// The analytics service the game reports to. Every operation copies what it is handed during the
// call: the caller reuses its one property map for the next event. Calls come on the main thread.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    // Records the event with its properties, the super properties and the dynamic ones, and the
    // seconds since `TimeEvent` of the same name when one is running.
    virtual void Track(std::string_view name, const AnalyticsProperties& properties) = 0;
    // Starts timing the event; the next `Track` of that name carries the duration and stops it.
    virtual void TimeEvent(std::string_view name) = 0;
    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    // Keeps properties that already have a value.
    virtual void UserSetOnce(const AnalyticsProperties& properties) = 0;
    // Adds numbers to the stored ones.
    virtual void UserAdd(const AnalyticsProperties& properties) = 0;
    // Replaces the properties added to every event.
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    // Asked afresh for every event; an empty provider adds nothing.
    virtual void SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider) = 0;
    virtual void EnableTracking(bool enabled) = 0;
    // Turns on the service's own events: app start, app end, app crash and app install.
    virtual void EnableAutoTrack() = 0;
    // Called at the end of every frame on the main thread: what was recorded during it is stored.
    virtual void EndFrame() {}
    // The game is ending and its state can still be read: the service's app-end event goes now.
    virtual void EndSession() {}
};

}  // namespace velmora
