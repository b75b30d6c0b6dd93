/*
 * Builds the game's reports on the one shared `LogEvent` builder: `Track` names an event and
 * empties the property map, `Add` fills it, and `Finish` hands it to both services and then to the
 * debug log. Because the builder is shared, an event must be completed before the next `Track`,
 * which discards whatever was collected. Several reports also move stored state, such as the
 * per-level first-attempt flags and the running counters, so whether that happens before or after
 * sending decides what the event says. The `AF_` reports skip the analytics service and go to the
 * attribution service and Facebook instead.
 */
#include "platform/analytics/game_events.h"

#include <algorithm>

#include "engine/host/preferences.h"
#include "platform/game_link.h"
#include "platform/native/publisher_sdk.h"
#include "platform/saved_keys.h"

namespace velmora {

namespace {

LogEvent& Ev() {
    return LogEvent::I();
}
// Adds to whatever event the builder holds, so it belongs after that event's `Track`; a `Track`
// that follows would wipe the value again.
LogEvent& L() {
    return Ev().Add("Level_ID", GameRead::LevelIndex());
}
LogEvent& N() {
    return Ev().Add("IsNew", GameRead::isNewUsed());
}

// Sends to both services and echoes.
void Finish() {
    // Sending leaves the name and the map in place, which is why the echo can still read them.
    // `Send` returns early in debug mode, but the echo is written even then.
    Ev().Send(true);
    LogEvent::DebugLog(*LogEvent::_keySend, *LogEvent::_keyValuePairs);
}

// Level 7 gives "GtFirst_7". The key holds false once an attempt at that level has ended.
std::string FirstKey(int level) {
    return "GtFirst_" + std::to_string(level);
}

// Reports 0 uses when the game has not installed the `ItemUses` hook.
int Item(int prop) {
    return Game().ItemUses ? Game().ItemUses(prop) : 0;
}
int Read(const std::function<int()>& reading) {
    return GameRead::Int(reading);
}

// One more under the offer's own key of the preference store.
int CountGrant(std::string_view logType) {
    // The count includes the present grant: with nothing stored, the first one stores and returns
    // 1.
    const int count = Preferences::GetInt(logType, 0) + 1;
    Preferences::SetInt(logType, count);
    return count;
}

// Same counting as `CountGrant`, but through `GameRead`'s store. Each call moves the counter, so
// call it once per reported occurrence.
int Raise(std::string_view key) {
    const int count = GameRead::GetInt(key, 0) + 1;
    GameRead::SetInt(key, count);
    return count;
}

void AdEvent(std::string_view name, adReason reason) {
    Ev().Track(name).Add("AdsType", NameOf(reason));
    L();
    N();
    Finish();
}

// "BoxTime" is the count stored under `key`, which is only read here; whoever opens the box has to
// raise it.
void LevelBox(std::string_view name, std::string_view key, std::string_view RewardType,
              std::string_view logList) {
    Ev().Track(name).Add("RewardType", RewardType).Add("BoxTime", GameRead::GetInt(key, 0));
    L();
    Ev().Add("AwardList", logList);
    N();
    Finish();
}

void IdEvent(std::string_view name, std::string_view key, std::string_view value) {
    Ev().Track(name).Add(key, value);
    L();
    N();
    Finish();
}

}  // namespace

// A level without a stored flag falls back to true and so counts as new. This only reads the flag;
// the win, fail and quit reports clear it.
std::string LogEventGold::LevelType(int level) {
    return GameRead::GetBool(FirstKey(level), true) ? "New" : "Continue ";
}

// Leaves the first-attempt flag alone, so starting a level again without having ended it still
// reports "New".
void LogEventGold::Level_Start() {
    const int level = GameRead::LevelIndex();
    Ev().Track("Level_Start");
    L();
    Ev().Add("LevelType", LevelType(level)).Add("Maxlevel", GameRead::GetInt(LocalKeys::LevelIndex, 1));
    N();
    Finish();
}

void LogEventGold::LevelWin() {
    const GameLink& game = Game();
    // By the time a win is reported the level index has already moved on, so the level won is one
    // below it: an index of 8 means level 7 was won. For the same reason "Level_ID" is added by
    // hand below instead of through `L`.
    const int won = GameRead::LevelIndex() - 1;
    Ev().Track("Level_Victory");
    N();
    // The game's readings run while the event is half built. A reading that started an event of
    // its own would empty the map and rename this one.
    Ev().Add("LevelType", LevelType(won))
        .Add("Level_ID", won)
        .Add("Duration", Read(game.levelDuration))
        .Add("ModelNum", Read(game.ModelNum))
        .Add("ModelResidual", Read(game.CalcLeftTargetNum))
        .Add("GoalResidual", Read(game.LeftTime))
        .Add("Item_1", Item(1))
        .Add("Item_2", Item(2))
        .Add("Item_3", Item(3))
        .Add("Item_0", Item(0))
        .Add("StarNum", Read(game.star))
        .Add("ComboRev", Read(game.CalcCombo));
    Finish();
    // Cleared only after the report, because `LevelType(won)` above must still see the first
    // attempt. The flag belongs to `won`, not to the current index.
    GameRead::SetBool(FirstKey(won), false);
}

void LogEventGold::LevelFail() {
    const GameLink& game = Game();
    // Unlike after a win, the index still points at the level that was played, so it is used
    // without the minus one.
    const int level = GameRead::LevelIndex();
    Ev().Track("Level_Fail");
    N();
    L();
    Ev().Add("Duration", Read(game.levelDuration))
        .Add("ItemNum", Item(1) + Item(2))
        .Add("LevelType", LevelType(level))
        .Add("Item_1", Item(1))
        .Add("Item_2", Item(2))
        .Add("Item_3", Item(3))
        .Add("Item_0", Item(0))
        .Add("StarNum", Read(game.star))
        .Add("ComboRev", Read(game.CalcCombo))
        .Add("ModelNum", Read(game.ModelNum))
        .Add("ModelResidual", Read(game.CalcLeftTargetNum));
    Finish();
    GameRead::SetBool(FirstKey(level), false);
}

// The parameter hides the method of the same name, so the level type reported is the caller's text
// and not one worked out from the flag.
void LogEventGold::LevelQuit(std::string_view LevelType) {
    const GameLink& game = Game();
    const int level = GameRead::LevelIndex();
    Ev().Track("Level_Quit");
    L();
    N();
    Ev().Add("LevelType", LevelType)
        .Add("Duration", Read(game.levelDuration))
        .Add("Item_0", Item(0))
        .Add("Item_1", Item(1))
        .Add("Item_2", Item(2))
        .Add("Item_3", Item(3))
        .Add("ModelNum", Read(game.ModelNum))
        .Add("ModelResidual", Read(game.CalcLeftTargetNum))
        .Add("ComboRev", Read(game.CalcCombo))
        .Add("StarNum", Read(game.star));
    Finish();
    // Quitting counts as an ended attempt, so the next start of this level reports "Continue ".
    GameRead::SetBool(FirstKey(level), false);
}

void LogEventGold::Level_Revive(std::string_view ReviveType) {
    Ev().Track("Level_Revive");
    L();
    N();
    Ev().Add("ReviveType", ReviveType);
    Finish();
}

void LogEventGold::Game_Pause() {
    Ev().Track("Game_Pause");
    L();
    N();
    Finish();
}

void LogEventGold::Game_Pause_Close(std::string_view type) {
    Ev().Track("Game_Pause_Close");
    L();
    Ev().Add("Type", type);
    N();
    Finish();
}

void LogEventGold::Ads_Click(adReason reason) {
    AdEvent("Ads_Click", reason);
}
void LogEventGold::Ads_Suc(adReason reason) {
    AdEvent("Ads_Suc", reason);
}
void LogEventGold::Ads_Return(adReason reason) {
    AdEvent("Ads_Return", reason);
}

void LogEventGold::Shoping_Open(std::string_view reason) {
    // Tells the game why the shop opened before the event is begun, so nothing the hook does can
    // disturb the builder. `ShopRowReward` later asks the game for its "OpenType" through
    // `PayOpenType`.
    if (Game().SetPayOpenType) Game().SetPayOpenType(std::string(reason));
    Ev().Track("Shoping_Open").Add("OpenType", reason);
    L();
    N();
    Finish();
}

void LogEventGold::ShopRowReward(std::string_view logType, float price, std::string_view commodityItem,
                                 std::string_view Dill_ID, std::string_view gtype) {
    // Writes to the preference store on each call, so calling this twice for one purchase would
    // report "BuyNum" one too high from then on.
    const int count = CountGrant(logType);
    Ev().Track("Shoping_Commodity_Reward")
        .Add("OpenType", Game().PayOpenType ? Game().PayOpenType() : "")
        .Add("Commodity_ID", logType)
        .Add("BuyLocation", gtype)
        .Add("Commodity_num", price)
        .Add("BuyNum", count)
        .Add("Dill_ID", Dill_ID)
        .Add("Commodity_State", "Normal");
    L();
    N();
    Ev().Add("CommodityItem", commodityItem);
    Finish();
}

void LogEventGold::PackReward(std::string_view logType, std::string_view commodityItem,
                              std::string_view Dill_ID, std::string_view gtype) {
    // Counts under the pack's own log type with the same helper as shop rows; a pack and a row
    // sharing a log type would share one count.
    const int count = CountGrant(logType);
    Ev().Track("Gift_Rewrad")
        .Add("Commodity_ID", logType)
        .Add("GiftType", gtype)
        .Add("BuyNum", count)
        .Add("Dill_ID", Dill_ID)
        .Add("Commodity_State", "Normal");
    L();
    N();
    Ev().Add("CommodityItem", commodityItem);
    Finish();
}

void LogEventGold::Gift_Buy(std::string_view id) {
    IdEvent("Gift_Buy", "Commodity_ID", id);
}
void LogEventGold::Gift_Show(std::string_view id) {
    IdEvent("Gift_Show", "Commodity_ID", id);
}
void LogEventGold::BuyDirect_Show(std::string_view type) {
    IdEvent("BuyDirect_Show", "OpenType", type);
}
void LogEventGold::Home_Button_Click(std::string_view location) {
    IdEvent("Home_Button_Click", "Type", location);
}

void LogEventGold::LevelBox_Reward(std::string_view RewardType, std::string_view logList) {
    LevelBox("LevelBox_Reward", LocalKeys::LevelBoxCount, RewardType, logList);
}

void LogEventGold::StarBox_Reward(std::string_view RewardType, std::string_view logList) {
    LevelBox("StarBox_Reward", LocalKeys::StarBoxCount, RewardType, logList);
}

void LogEventGold::Home_Frame_Open(std::string_view name, std::string_view type) {
    Ev().Track("Home_Frame_Open").Add("Name", name).Add("OpenType", type);
    N();
    L();
    Finish();
}

// --- resources ---

void LogEventItem::Item_Event(std::string_view eventName, std::string_view type, int ItemNum, int num,
                              std::string_view Type) {
    Ev().Track(eventName);
    L();
    Ev().Add("ItemType", type).Add("Type", Type).Add("Num", num).Add("ItemNum", ItemNum);
    N();
    Finish();
}

// The balance is read at the moment of the call, so the coins must have been added or taken before
// this runs.
void LogEventItem::Gold_Event(std::string_view eventName, int ItemNum, std::string_view Type) {
    Ev().Track(eventName);
    L();
    Ev().Add("Type", Type).Add("Coin", Read(Game().Gold)).Add("CoinNum", ItemNum);
    N();
    Finish();
}

void LogEventItem::Energy_Get(int ItemNum, std::string_view Type) {
    Ev().Track("Energy_Get");
    L();
    Ev().Add("Type", Type).Add("Delta", ItemNum);
    N();
    Finish();
}

void LogEventItem::Energy_Use() {
    Ev().Track("Energy_Use");
    L();
    N();
    Finish();
}

// --- login ---

void LogEventLogin::Start_Login() {
    // The flag is read here and cleared only after sending, so just the first login reports true.
    Ev().Track("Start_Login").Add("FirstBegin", GameRead::GetBool(LocalKeys::FirstBegin, true));
    N();
    Ev().Add("PushID", 0).Add("LogType", LogEvent::LoginType);
    Ev().Send(true);
    GameRead::SetBool(LocalKeys::FirstBegin, false);
    LogEvent::DebugLog(*LogEvent::_keySend, *LogEvent::_keyValuePairs);
}

void LogEventLogin::Leave_Game() {
    Ev().Track("Leave_Game");
    N();
    Finish();
}

void LogEventLogin::Start_Begin_Game() {
    Ev().Track("Start_Begin_Game");
    N();
    L();
    Finish();
}

// The day's report is made only while the game's first-begin mark is set. The mark is cleared at
// the end on every call, which keeps a second call from counting the day again.
void LogEventLogin::LoginDaily_Firstday() {
    const GameLink& game = Game();
    if (game.DayFirstBegin && game.DayFirstBegin()) {
        Ev().Track("LoginDaily_Firstday").Add("day", game.GameDay ? game.GameDay() : 1);
        Finish();
        // Raised after the event has gone out, so the user property carries the new total: a
        // stored 4 is sent as 5.
        const int days = Raise(LocalKeys::PlayDays);
        // `Track` with an empty name serves only to clear the map, since `UserSet` sends the
        // properties and ignores the name. Without it the day's event properties would become user
        // properties too.
        Ev().Track("").Add("PlayDays", days).UserSet();
    }
    if (game.SetDayFirstBegin) game.SetDayFirstBegin(false);
}

// --- the builder's own catalogue events ---

void LogEvent::Ads_Interstitial(InterstitialType place) {
    // Raised before the event is built, so "Times" counts this showing as well.
    const int times = Raise(LocalKeys::InsAdCount);
    Track("Ads_Interstitial").Add("Reason", NameOf(place));
    L();
    N();
    Add("Times", times);
    Finish();
}

void LogEvent::Ads_Banner() {
    const int times = Raise(LocalKeys::BannerAdCount);
    Track("Ads_Banner");
    L();
    N();
    Add("Times", times);
    Finish();
}

// `Send(false)` keeps these events from the attribution service, and without `Finish` they are not
// echoed either.
void LogEvent::ActivityVictoriesTrack(std::string_view eventName, int VictoryNum, int VictoryMaxNum) {
    Track(eventName).Add("VictoryNum", VictoryNum).Add("VictoryMaxNum", VictoryMaxNum).Send(false);
}
void LogEvent::Activity_Victories_Victory(int VictoryNum, int VictoryMaxNum) {
    ActivityVictoriesTrack("Activity_Victories_Victory", VictoryNum, VictoryMaxNum);
}
void LogEvent::Activity_Victories_Fail(int VictoryNum, int VictoryMaxNum) {
    ActivityVictoriesTrack("Activity_Victories_Fail", VictoryNum, VictoryMaxNum);
}

void LogEvent::Facebook_Share_Click(std::string_view postionType) {
    Track("Facebook_Share_Click").Add("Type", postionType).Send(false);
}
void LogEvent::Facebook_Share_Jump(std::string_view postionType) {
    Track("Facebook_Share_Jump").Add("Type", postionType).Send(false);
}
void LogEvent::Facebook_Share_Reward(std::string_view postionType) {
    Track("Facebook_Share_Reward").Add("Type", postionType).Send(false);
}

// Reports the plain event, then a milestone event if `value` is in `array`. For "Level" with 25
// that is "af_Level" and "fb_Level", then "af_Level_25" and "fb_Level_25"; with 26, which is not
// listed, only the first pair goes out.
void LogEvent::TrackArrayAF(std::string_view key, int value, const std::vector<int>& array,
                            const std::function<bool(std::string_view)>& callback) {
    Track("af_" + std::string(key)).Add(key, value).SendAF();
    FacebookSDK::LogAppEvent("fb_" + std::string(key));
    if (std::find(array.begin(), array.end(), value) == array.end()) return;
    const std::string milestone = std::string(key) + "_" + std::to_string(value);
    Track("af_" + milestone).Add(key, value).SendAF();
    // A callback that returns true has taken over the Facebook milestone; with no callback, or
    // when it returns false, the event is logged here.
    if (!(callback && callback("fb_" + milestone))) FacebookSDK::LogAppEvent("fb_" + milestone);
}

void LogEvent::AF_AdRewardAD() {
    TrackArrayAF("AdRewardAD", 1, MilestonesAdReward());
}
void LogEvent::AF_InsertionADs() {
    TrackArrayAF("InsertionADs", 1, MilestonesInsertion());
}
void LogEvent::AF_Level(int value) {
    TrackArrayAF("Level", value, MilestonesLevel());
}

void LogEvent::AF_FirstLogin() {
    Track("af_First_Login").Add("First_Login", "").SendAF();
    FacebookSDK::LogAppEvent("fb_First_Login");
}

namespace {
// Yields 1 to 20 followed by `more`, so three extra values make a list of 23.
std::vector<int> OneTo20And(std::initializer_list<int> more) {
    std::vector<int> values;
    for (int i = 1; i <= 20; ++i) values.push_back(i);
    values.insert(values.end(), more);
    return values;
}
}  // namespace

// Built on first use and kept until the program ends, so the returned reference stays valid.
const std::vector<int>& LogEvent::MilestonesAdReward() {
    static const std::vector<int> values = OneTo20And({25, 40, 80});
    return values;
}
const std::vector<int>& LogEvent::MilestonesInsertion() {
    static const std::vector<int> values = OneTo20And({25, 30, 35, 40, 50, 80, 100, 150});
    return values;
}
const std::vector<int>& LogEvent::MilestonesLevel() {
    static const std::vector<int> values =
        OneTo20And({25,  30,  35,  40,  45,  50,  60,  70,   80,   90,   100,  130, 150,
                    180, 200, 250, 300, 400, 500, 800, 1000, 1200, 1500, 1800, 2100});
    return values;
}

}  // namespace velmora
