#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/component/singleton.h"
#include "core/log/text_form.h"
#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "platform/analytics/analytics_sdk.h"

namespace velmora {

enum class REWARD_PLACE {
    None = 0,
    AdRevive = 1,
    AdHint = 2,
    AdBack = 3,
    AdRefresh = 4,
    AdFreeze = 5,
    AdMagnet = 6,
    AdEnergy = 7,
    AdLevelBoxDouble = 8,
    AdModelBoxDouble = 9,
    AdGiveCoin = 10,
    AdLuckNum = 11,
    AdStarDouble = 12,
    AdGameBooster = 13,
    AdPower = 14,
};
enum class INTER_PLACE { AdInterstitial = 0, AdGameInterstitial = 1 };

std::string_view NameOf(REWARD_PLACE place);
std::string_view NameOf(INTER_PLACE place);

enum class InterstitialType;

// What an ad network reports of one impression; nothing of the game reads it.
struct AdImpressionData {};

// The one builder of analytics reports. There is a single pending event: `Track` empties it, each
// `Add` sets one parameter (a repeated key keeps its place and takes the last value), `Send` hands
// it over. An event must be complete before the next is begun; nothing sends while one is half
// built. While the game is a debug build (`Data.IsDebug`) `Send` and `SendAF` drop the event, but
// user properties, timed events and echo lines still go out.
class LogEvent {
public:
    static LogEvent& I();
    static inline RunStatic<AnalyticsProperties> _keyValuePairs;
    static inline RunStatic<std::string> _keySend;
    static constexpr std::string_view LoginType = "app";

    REWARD_PLACE _reward_place = REWARD_PLACE::None;
    INTER_PLACE _inter_place = INTER_PLACE::AdInterstitial;

    LogEvent& Track(std::string_view name);
    LogEvent& Add(std::string_view key, std::string_view value);
    LogEvent& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
    LogEvent& Add(std::string_view key, const std::string& value) {
        return Add(key, std::string_view(value));
    }
    // An absent value is sent as 0.0.
    LogEvent& Add(std::string_view key, std::optional<double> value);
    LogEvent& Add(std::string_view key, double value) { return Add(key, std::optional<double>(value)); }
    LogEvent& Add(std::string_view key, int64_t value);
    LogEvent& Add(std::string_view key, int value);
    LogEvent& Add(std::string_view key, float value);
    LogEvent& Add(std::string_view key, bool value);
    // Any other value, as its text.
    template <class T>
    LogEvent& Add(std::string_view key, const T& value) {
        return Add(key, std::string_view(TextForm(value)));
    }

    // To the analytics service; with `alsoAttribution`, a copy to the attribution service too.
    void Send(bool alsoAttribution);
    void SendAF();
    void TimeEvent(std::string_view name);
    // The pending parameters as user properties: overwriting, keeping present ones, or adding.
    void UserSet();
    void UserSetOnce();
    void UserAdd();
    void SetSuperProperties(const AnalyticsProperties& properties);
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    void Init() {}

    LogEvent& CommonAttr(bool /*max*/) { return *this; }
    LogEvent& CurrentLevel() { return *this; }
    LogEvent& MaxLevel() { return *this; }
    LogEvent& IsNew() { return *this; }
    LogEvent& CurrentUI() { return Add("OpenUI", "Unknown"); }

    // One colour-tagged debug line of the event and its parameters.
    static void DebugLog(std::string_view title, const AnalyticsProperties& map);

    std::string _Get_RewardedVideo_Place(std::string_view value) const;
    std::string _Get_Interstitial_Place(std::string_view value) const;

    // Reported by the game's own catalogue instead; kept so callers of the ad network's hooks link.
    void Ads_Interstitial(const AdImpressionData&) {}
    void Ads_UnitRevenue(std::string_view /*network*/, std::string_view /*precision*/, double /*revenue*/,
                         std::string_view /*currencyCode*/) {}
    void Ads_Impression(const AdImpressionData&) {}
    void Gift_Show(std::string_view /*id*/) {}
    void GiftTrack(std::string_view /*name*/, std::string_view /*id*/) {}
    void Gift_Click(std::string_view /*id*/) {}
    void Gift_Buy(std::string_view /*id*/) {}

    // --- the game's catalogue events built on the builder (game_events.cpp) ---
    void Ads_Interstitial(InterstitialType place);
    void Ads_Banner();
    void ActivityVictoriesTrack(std::string_view eventName, int VictoryNum, int VictoryMaxNum);
    void Activity_Victories_Victory(int VictoryNum, int VictoryMaxNum);
    void Activity_Victories_Fail(int VictoryNum, int VictoryMaxNum);
    void Facebook_Share_Click(std::string_view postionType);
    void Facebook_Share_Jump(std::string_view postionType);
    void Facebook_Share_Reward(std::string_view postionType);
    // The attribution milestone: "af_" + key always, and a milestone event of its own when `value`
    // is listed; `callback` may claim the social copy of the milestone by returning true.
    void TrackArrayAF(std::string_view key, int value, const std::vector<int>& array,
                      const std::function<bool(std::string_view)>& callback = {});
    void AF_AdRewardAD();
    void AF_InsertionADs();
    void AF_Level(int value);
    void AF_FirstLogin();

    static const std::vector<int>& MilestonesAdReward();   // A
    static const std::vector<int>& MilestonesInsertion();  // B
    static const std::vector<int>& MilestonesLevel();      // C

private:
    LogEvent& Put(std::string_view key, AnalyticsValue value);
};

// The analytics start-up.
class TAApiUtility : public DDSingleton<TAApiUtility> {
public:
    // Registers the dynamic properties, enables tracking and every automatic event.
    void AutoTrack();
    // Straight to the service, whatever the debug switch says.
    void TrackEvent(std::string_view name, const AnalyticsProperties& properties);
    void UserSet(const AnalyticsProperties& properties);
};

// The properties every event carries, read afresh for each.
class TADynamicProp {
public:
    AnalyticsProperties GetDynamicSuperProperties() const;
};

// Reports the clicks of the button on its own object: event `_type` with "Type" = `_position`.
class LogEventButtonClick : public MyBehaviour {
public:
    std::string _type;
    std::string _position;
    static void Describe(TypeBuilder<LogEventButtonClick>& type) {
        type.Field("_type", &LogEventButtonClick::_type).Field("_position", &LogEventButtonClick::_position);
    }
    void OnAwake() override;
    void SendEvent();

private:
    Ref<Button> _mButton;
};

class LogEventMgr : public MyBehaviour {
public:
    static void Send(int /*type*/) {}
};

}  // namespace velmora
