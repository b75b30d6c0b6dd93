/*
 * Holds the shared event builder and passes its name and properties to the analytics and
 * attribution services. `Track` starts an event, the `Add` overloads all end in `Put`, and the
 * sending methods read the result without clearing it. Calls for the analytics service are dropped
 * when the platform has none. `TAApiUtility` reaches that service without the builder and installs
 * the provider of properties that accompany each event.
 */
#include "platform/analytics/log_event.h"

#include <array>

#include "core/log/my_debug.h"
#include "platform/game_link.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_module.h"

namespace velmora {

namespace {

// `NameOf` indexes this by the enumerator's number, so the order must match `REWARD_PLACE`; a new
// place needs its name at the same position.
constexpr std::array<std::string_view, 15> kRewardPlaces = {
    "None",       "AdRevive",  "AdHint",       "AdBack",           "AdRefresh",
    "AdFreeze",   "AdMagnet",  "AdEnergy",     "AdLevelBoxDouble", "AdModelBoxDouble",
    "AdGiveCoin", "AdLuckNum", "AdStarDouble", "AdGameBooster",    "AdPower"};
constexpr std::array<std::string_view, 2> kInterPlaces = {"AdInterstitial", "AdGameInterstitial"};

RunStatic<LogEvent> instance;

}  // namespace

std::string_view NameOf(REWARD_PLACE place) {
    // `at` throws for a number outside the table instead of reading past it.
    return kRewardPlaces.at(static_cast<size_t>(place));
}
std::string_view NameOf(INTER_PLACE place) {
    return kInterPlaces.at(static_cast<size_t>(place));
}

LogEvent& LogEvent::I() {
    return *instance;
}

// Sends nothing. It drops the previous event's properties, so values added before it are lost.
LogEvent& LogEvent::Track(std::string_view name) {
    _keyValuePairs->clear();
    *_keySend = std::string(name);
    return *this;
}

// The key is copied and a repeated key takes the newer value, so callers may pass temporary text.
LogEvent& LogEvent::Put(std::string_view key, AnalyticsValue value) {
    (*_keyValuePairs)[std::string(key)] = std::move(value);
    return *this;
}

LogEvent& LogEvent::Add(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}
// A missing number is reported as 0.0 rather than left out.
LogEvent& LogEvent::Add(std::string_view key, std::optional<double> value) {
    return Put(key, value.value_or(0.0));
}
LogEvent& LogEvent::Add(std::string_view key, int64_t value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, int value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, float value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, bool value) {
    return Put(key, value);
}

// In debug mode neither service is reached. Otherwise the same name and properties go to analytics
// and, if asked, to attribution.
void LogEvent::Send(bool alsoAttribution) {
    if (GameRead::IsDebug()) return;
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->Track(*_keySend, *_keyValuePairs);
    if (alsoAttribution) SendAF();
}

void LogEvent::SendAF() {
    if (GameRead::IsDebug()) return;
    AppsflyerSDK::SendEvent(*_keySend, *_keyValuePairs);
}

// Leaves the builder untouched, so it can be called while another event is being put together.
void LogEvent::TimeEvent(std::string_view name) {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->TimeEvent(name);
}

// Sends the collected properties as user properties and ignores the event name; start with `Track`
// so that nothing is left over from the last event.
void LogEvent::UserSet() {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->UserSet(*_keyValuePairs);
}
void LogEvent::UserSetOnce() {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->UserSetOnce(*_keyValuePairs);
}
void LogEvent::UserAdd() {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->UserAdd(*_keyValuePairs);
}
void LogEvent::SetSuperProperties(const AnalyticsProperties& properties) {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->SetSuperProperties(properties);
}

void LogEvent::DebugLog(std::string_view title, const AnalyticsProperties& map) {
    std::string line = "<color=#FFA500>" + std::string(title) + "</color>  =>  ";
    for (const auto& [key, value] : map) {
        line += "[<b><color=yellow>" + key + "</color></b> = <b><color=#00FFFF>" + AnalyticsValueText(value) +
                "</color> </b>]  ,  ";
    }
    MyDebug::Log(line);
}

// The search starts at 1, so "None" is not accepted as a place. "AdHint" comes back unchanged,
// while "None" or an unknown name gives the name of the current `_reward_place`.
std::string LogEvent::_Get_RewardedVideo_Place(std::string_view value) const {
    for (size_t i = 1; i < kRewardPlaces.size(); ++i) {
        if (kRewardPlaces[i] == value) return std::string(value);
    }
    return std::string(NameOf(_reward_place));
}

std::string LogEvent::_Get_Interstitial_Place(std::string_view value) const {
    // Both names are real places here, so the search covers the whole table.
    for (const std::string_view name : kInterPlaces) {
        if (name == value) return std::string(value);
    }
    return std::string(NameOf(_inter_place));
}

void TAApiUtility::AutoTrack() {
    AnalyticsSdk* sdk = Platform::Analytics();
    if (!sdk) return;
    // Installed before automatic tracking is enabled, because the local service records its start
    // event at once and that event should carry these properties. The lambda owns its
    // `TADynamicProp`, so the provider stays valid as long as the service keeps it.
    sdk->SetDynamicSuperProperties(
        [provider = TADynamicProp()] { return provider.GetDynamicSuperProperties(); });
    sdk->EnableTracking(true);
    sdk->EnableAutoTrack();
}

void TAApiUtility::TrackEvent(std::string_view name, const AnalyticsProperties& properties) {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->Track(name, properties);
}

void TAApiUtility::UserSet(const AnalyticsProperties& properties) {
    if (AnalyticsSdk* sdk = Platform::Analytics()) sdk->UserSet(properties);
}

// Runs for every event, so the values are those at the moment of tracking and the readings should
// stay cheap. Without the `isInfinitePower` hook the property is false.
AnalyticsProperties TADynamicProp::GetDynamicSuperProperties() const {
    const GameLink& game = Game();
    AnalyticsProperties properties;
    properties["level_Max"] = GameRead::LevelIndex();
    properties["gold"] = GameRead::Int(game.Gold);
    properties["energy"] = GameRead::Int(game.Power);
    properties["isNew"] = GameRead::isNewUsed();
    properties["isInfiniteLife"] = game.isInfinitePower && game.isInfinitePower();
    properties["isTessavor"] = true;
    return properties;
}

void LogEventButtonClick::OnAwake() {
    _mButton = Object().GetComponent<Button>();
    // Without a `Button` on the object nothing is hooked up and no click is reported.
    if (Button* button = _mButton.Get()) button->onClick.emplace_back(this, &LogEventButtonClick::SendEvent);
}

void LogEventButtonClick::SendEvent() {
    // `_type` is the event's name and `_position` its "Type" property; `Send(false)` keeps clicks
    // from the attribution service.
    LogEvent::I().Track(_type).Add("Type", _position).CommonAttr(false).Send(false);
}

}  // namespace velmora
