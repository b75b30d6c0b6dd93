// The player's economy on `Data`: the stored values with their setters and display texts, and the
// game day.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/text/time_texts.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/levelchest.h"
#include "core/animation/counter_animations.h"
#include "core/events/message_dispatcher.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"

namespace velmora {

namespace {

constexpr float kGoldRollSeconds = 0.6f;
constexpr int kUtc8Offset = 28800;

void ReportProp(std::string_view name, int old, int v, int stock, reason why) {
    // An unchanged value sends no report. A decrease is always filed under "Level"; `why` matters
    // for gains alone.
    const int change = AmountChange(old, v);
    if (change > 0) LogEventItem::Item_Event("Item_Get", name, change, stock, NameOf(why));
    if (change < 0) LogEventItem::Item_Event("Item_Use", name, change, stock, "Level");
}

}  // namespace

// --- stored values ---

int Data::Gold() const {
    return LocalData::Gold();
}

// Callers set commonreason first, since it is sent with the report. Setting the balance it already
// has does nothing: no write, no report and no animation.
void Data::SetGold(int v) {
    const int old = LocalData::Gold();
    if (v == old) return;
    const int change = AmountChange(old, v);
    LocalData::SetGold(std::max(v, 0));
    LogEventItem::Gold_Event(change > 0 ? "Coins_Get" : "Coins_Use", change, NameOf(commonreason));
    // The stored value is read back as the end of the roll, so a negative `v` rolls down to the 0
    // that was saved.
    AniRollGold::Create(old, LocalData::Gold(), kGoldRollSeconds);
}

int Data::Diamond() const {
    return LocalData::Diamond();
}

void Data::SetDiamond(int v) {
    if (v == LocalData::Diamond()) return;
    LocalData::SetDiamond(std::max(v, 0));
    DispathMethod::dispathEvent("ItemUpdataDiamondUpdata");
}

int Data::Power() const {
    return LocalData::power();
}

// Awards may lift power above the refill ceiling; lowering it while infinite power runs is dropped.
void Data::SetPower(int v) {
    const int old = LocalData::power();
    const ConfigOther& settings = OtherSettings();
    if (v > old) {
        if (v >= settings.m_PowerMax) {
            // At the ceiling or above, a due time of 0 marks the refill as stopped.
            LocalData::SetpowerTime(0);
        } else if (LocalData::powerTime() == 0) {
            // Reached only when no refill is pending. One that already runs keeps its due time, so
            // an award does not postpone the next point.
            LocalData::SetpowerTime(ClampToInt(NetworkTime::Now() + settings.m_PowerRecover));
        }
        LocalData::Setpower(v);
        if (commonreason != reason::LevelWin)
            LogEventItem::Energy_Get(AmountChange(old, v), NameOf(commonreason));
    } else if (v < old) {
        // Leaves before the event at the end too, since nothing has changed.
        if (isInfinitePower()) return;
        // The refill starts at the first drop below the ceiling, and later spending must not push
        // its due time back. With a ceiling of 5, going from 7 to 6 starts nothing, while going
        // from 5 to 4 does.
        if (LocalData::powerTime() == 0 && v < settings.m_PowerMax) {
            LocalData::SetpowerTime(ClampToInt(NetworkTime::Now() + settings.m_PowerRecover));
        }
        if (v < 0) {
            // A request below zero empties the stock and sends no Energy_Use report.
            LocalData::Setpower(0);
        } else {
            LocalData::Setpower(v);
            if (commonreason != reason::LevelHomeUsed) LogEventItem::Energy_Use();
        }
    }
    // Also sent when `v` equals the old value, where neither branch ran.
    DispathMethod::dispathEvent("ItemUpdataPowerUpdata");
}

int Data::Prop1() const {
    return LocalData::Prop1();
}

// Unlike SetGold, this has no early return: an unchanged value is still written and the event
// still sent, and ReportProp alone filters it out. The other two prop setters do the same.
void Data::SetProp1(int v) {
    const int old = LocalData::Prop1();
    LocalData::SetProp1(std::max(v, 0));
    ReportProp("Prop1", old, v, LocalData::Prop1(), commonreason);
    DispathMethod::dispathEvent("ItemUpdataTipsUpdata");
}

int Data::Prop2() const {
    return LocalData::Prop2();
}

void Data::SetProp2(int v) {
    const int old = LocalData::Prop2();
    LocalData::SetProp2(std::max(v, 0));
    DispathMethod::dispathEvent("ItemUpdataBackUpdata");
    ReportProp("Prop2", old, v, LocalData::Prop2(), commonreason);
}

int Data::Prop3() const {
    return LocalData::Prop3();
}

void Data::SetProp3(int v) {
    const int old = LocalData::Prop3();
    LocalData::SetProp3(std::max(v, 0));
    DispathMethod::dispathEvent("ItemUpdataProp3Updata");
    ReportProp("Prop3", old, v, LocalData::Prop3(), commonreason);
}

int Data::TotalStar() const {
    return LocalData::TotalStar();
}

void Data::SetTotalStar(int v) {
    const int old = LocalData::TotalStar();
    if (v == old) return;
    // The chest's stars move by the same change as the total. With a total of 40 and 7 stars for
    // the chest, setting 43 brings the chest to 10. Each value is held at 0 or above on its own.
    LocalData::SetStarChestBoxStar(std::max(AddClamped(LocalData::StarChestBoxStar(), int64_t{v} - old), 0));
    LocalData::SetTotalStar(std::max(v, 0));
    DispathMethod::dispathEvent("ItemUpdataTotalStarUpdata");
}

int Data::LevelIndex() const {
    return LocalData::LevelIndex();
}

void Data::SetLevelIndex(int v) {
    LocalData::SetLevelIndex(v);
    DispathMethod::dispathEvent("ItemUpdataLevelDesUpdata");
}

int Data::LevelChestBoxIndex() const {
    return LocalData::LevelChestBoxIndex();
}

void Data::SetLevelChestBoxIndex(int v) {
    levelchestInfo::GetDic(1);
    LocalData::SetLevelChestBoxIndex(v);
    DispathMethod::dispathEvent("ItemUpdataLevelBoxUpdata");
}

int Data::Pig_Gold() const {
    return LocalData::PigGold();
}

void Data::SetPig_Gold(int v) {
    // The cap is the amount at which PiggyValueBar reaches 1. No event is sent, so a display has
    // to refresh by other means.
    LocalData::SetPigGold(std::min(v, OtherSettings().m_pigPer2));
}

void Data::SetLevelTimeOver(int v) {
    levelTimeOver = v;
    // A value of 0 or less is stored without telling any listener.
    if (v > 0) DispathMethod::dispathEvent("ItemUpdataLevelTimeUpdata");
}

bool Data::DayFirstBegin() const {
    // The key contains the game day, so a new day reads a key that has not been written yet and
    // gets the default true. No daily reset of this flag is needed.
    return LocalData::GetBool("LocalKeyDayFirstBegin" + std::to_string(GameDay()), true);
}

void Data::SetDayFirstBegin(bool b) {
    LocalData::SetBool("LocalKeyDayFirstBegin" + std::to_string(GameDay()), b);
}

// Days change at midnight UTC: the UTC+8 offsets of the day numbers cancel.
int Data::GameDay() const {
    const int now = Commonfun::TimestampToDay(NetworkTime::Now() - kUtc8Offset);
    const int launch = Commonfun::TimestampToDay(LocalData::LaunchTime() - kUtc8Offset);
    // The day of the launch is day 1, not 0.
    return now - launch + 1;
}

bool Data::isInfinitePower() const {
    // The stored value is the end of the period, and at that very second the period is already
    // over.
    return NetworkTime::Now() < LocalData::InfinitePower();
}

bool Data::isfreePower() const {
    return isInfinitePower() || LocalData::isfreePower();
}

bool Data::isReadyReward() const {
    const AdmobManager* ads = AdmobManager::Instance.Get();
    // Without an ads manager no ad counts as ready, so callers need no null check of their own.
    return ads && ads->IsVedioReady();
}

bool Data::isReadyInterstitial() const {
    const AdmobManager* ads = AdmobManager::Instance.Get();
    return ads && ads->IsInsReady();
}

int Data::Skin_Idx() const {
    return GetSkinIdxByLvl(LevelIndex());
}

// --- display texts ---

std::string Data::GoldDes() const {
    return Commonfun::Num2String(Gold());
}

std::string Data::DiamondDes() const {
    return Commonfun::Num2String(Diamond());
}

std::string Data::TotalStarDes() const {
    return Commonfun::Num2String(TotalStar());
}

std::string Data::PowerDes() const {
    if (isInfinitePower()) return "∞";
    return fmt::format("{0}", Power());
}

std::string Data::PowerTimeDes() const {
    const int64_t now = NetworkTime::Now();
    // Infinite power comes first: while it runs, the text counts down to its end and not to the
    // next refill.
    if (isInfinitePower()) return Commonfun::IntChooseTime2(ClampToInt(LocalData::InfinitePower() - now));
    const int due = LocalData::powerTime();
    // 0 is the mark for "no refill pending" that SetPower and OnCountDown write, not a time.
    if (due == 0) return "full";
    return Commonfun::IntChooseTime2(ClampToInt(due - now));
}

std::string Data::LevelIndexDes() const {
    return fmt::format("Level {0}", LevelIndex());
}

}  // namespace velmora
