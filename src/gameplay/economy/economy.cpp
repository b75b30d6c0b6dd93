// The player's economy on `Data`: the stored values and their setters, the energy refill, awards,
// the chests, the piggy bank, the game day and the focus timing.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/text/time_texts.h"
#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/levelchest.h"
#include "content/tables/starchest.h"
#include "core/animation/counter_animations.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"

namespace velmora {

namespace {

constexpr float kGoldRollSeconds = 0.6f;
constexpr int kUtc8Offset = 28800;

// The change between two stored amounts, held within an int for the reports.
int Change(int from, int to) {
    return ClampToInt(int64_t{to} - from);
}

// The level-chest step that `index` wins stand in: the first row above it and the one before.
struct ChestStep {
    const levelchestInfo* next = nullptr;
    const levelchestInfo* prev = nullptr;
};

ChestStep StepOf(int index) {
    ChestStep step;
    for (const levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row->m_Level > index) {
            step.next = row;
            return step;
        }
        step.prev = row;
    }
    return step;
}

void ReportProp(std::string_view name, int old, int v, int stock, reason why) {
    const int change = Change(old, v);
    if (change > 0) LogEventItem::Item_Event("Item_Get", name, change, stock, NameOf(why));
    if (change < 0) LogEventItem::Item_Event("Item_Use", name, change, stock, "Level");
}

}  // namespace

// --- stored values ---

int Data::Gold() const {
    return LocalData::Gold();
}

void Data::SetGold(int v) {
    const int old = LocalData::Gold();
    if (v == old) return;
    const int change = Change(old, v);
    LocalData::SetGold(std::max(v, 0));
    LogEventItem::Gold_Event(change > 0 ? "Coins_Get" : "Coins_Use", change, NameOf(commonreason));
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
            LocalData::SetpowerTime(0);
        } else if (LocalData::powerTime() == 0) {
            LocalData::SetpowerTime(AddClamped(NetworkTime::Now(), settings.m_PowerRecover));
        }
        LocalData::Setpower(v);
        if (commonreason != reason::LevelWin) LogEventItem::Energy_Get(Change(old, v), NameOf(commonreason));
    } else if (v < old) {
        if (isInfinitePower()) return;
        if (LocalData::powerTime() == 0 && v < settings.m_PowerMax) {
            LocalData::SetpowerTime(AddClamped(NetworkTime::Now(), settings.m_PowerRecover));
        }
        if (v < 0) {
            LocalData::Setpower(0);
        } else {
            LocalData::Setpower(v);
            if (commonreason != reason::LevelHomeUsed) LogEventItem::Energy_Use();
        }
    }
    DispathMethod::dispathEvent("ItemUpdataPowerUpdata");
}

int Data::Prop1() const {
    return LocalData::Prop1();
}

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
    LocalData::SetPigGold(std::min(v, OtherSettings().m_pigPer2));
}

void Data::SetLevelTimeOver(int v) {
    levelTimeOver = v;
    if (v > 0) DispathMethod::dispathEvent("ItemUpdataLevelTimeUpdata");
}

bool Data::DayFirstBegin() const {
    return LocalData::GetBool("LocalKeyDayFirstBegin" + std::to_string(GameDay()), true);
}

void Data::SetDayFirstBegin(bool b) {
    LocalData::SetBool("LocalKeyDayFirstBegin" + std::to_string(GameDay()), b);
}

// Days change at midnight UTC: the UTC+8 offsets of the day numbers cancel.
int Data::GameDay() const {
    const int now = Commonfun::TimestampToDay(NetworkTime::Now() - kUtc8Offset);
    const int launch = Commonfun::TimestampToDay(LocalData::LaunchTime() - kUtc8Offset);
    return now - launch + 1;
}

bool Data::isInfinitePower() const {
    return NetworkTime::Now() < LocalData::InfinitePower();
}

bool Data::isfreePower() const {
    return isInfinitePower() || LocalData::isfreePower();
}

bool Data::isPiggyCanBuy() const {
    return Pig_Gold() >= OtherSettings().m_pigPer1;
}

bool Data::isPiggyShowFull() const {
    return m_showPigGold >= OtherSettings().m_pigPer2;
}

float Data::PiggyValueBar() const {
    return static_cast<float>(LocalData::PigGold()) / static_cast<float>(OtherSettings().m_pigPer2);
}

bool Data::isReadyLevelChestBox() const {
    const int64_t due = int64_t{LevelChestBoxIndex()} + 1;
    for (const levelchestInfo* row : levelchestInfo::GetAllInfo(1)) {
        if (row->m_Level == due) return true;
    }
    return false;
}

bool Data::isGetStarChest() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    return chest && LocalData::StarChestBoxStar() >= chest->m_Star;
}

int Data::LevelBoxValue1() const {
    const int index = LevelChestBoxIndex();
    const ChestStep step = StepOf(index);
    if (!step.next || !step.prev) return index;
    return Change(step.prev->m_Level, index);
}

int Data::LevelBoxValue2() const {
    const ChestStep step = StepOf(LevelChestBoxIndex());
    if (!step.next) return 0;
    if (!step.prev) return step.next->m_Level;
    return Change(step.prev->m_Level, step.next->m_Level);
}

// Past the last row the quotient is the index over 0: the bar shows full.
float Data::LevelBoxDesBar() const {
    const int index = LevelChestBoxIndex();
    const ChestStep step = StepOf(index);
    const float q = step.next ? static_cast<float>(step.next->m_Level) : 0.0f;
    const float p = step.next && step.prev ? static_cast<float>(step.prev->m_Level) : 0.0f;
    return (static_cast<float>(index) - p) / (q - p);
}

float Data::StarChestBoxStarBar() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    const int stars = LocalData::StarChestBoxStar();
    if (!chest) return 0;
    if (stars > chest->m_Star) return 1;
    return static_cast<float>(stars) / static_cast<float>(chest->m_Star);
}

bool Data::isReadyReward() const {
    const AdmobManager* ads = AdmobManager::Instance.Get();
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
    const int now = NetworkTime::Now();
    if (isInfinitePower()) return Commonfun::IntChooseTime2(Change(now, LocalData::InfinitePower()));
    const int due = LocalData::powerTime();
    if (due == 0) return "full";
    return Commonfun::IntChooseTime2(Change(now, due));
}

std::string Data::LevelIndexDes() const {
    return fmt::format("Level {0}", LevelIndex());
}

std::string Data::LevelBoxDes() const {
    return fmt::format("{0}/{1}", LevelBoxValue1(), LevelBoxValue2());
}

std::string Data::StarChestBoxStarDes() const {
    const starchestInfo* chest = starchestInfo::CurrInfo();
    const int need = chest ? chest->m_Star : 0;
    return fmt::format("{0}/{1}", std::min(LocalData::StarChestBoxStar(), need), need);
}

// --- awards, energy and the tick ---

void Data::Award(const std::vector<MatInfo>& list, bool isDouble, reason _reason) {
    for (const MatInfo& item : list) {
        const int64_t amount = isDouble ? int64_t{item.count} * 2 : item.count;
        switch (item.m_Id) {
            case 1:
                commonreason = _reason;
                SetGold(AddClamped(Gold(), amount));
                break;
            case 2:
                commonreason = _reason;
                SetProp1(AddClamped(Prop1(), amount));
                break;
            case 3:
                commonreason = _reason;
                SetProp2(AddClamped(Prop2(), amount));
                break;
            case 4:
                AddInfinitePower(ClampToInt(amount));
                break;
            case 6:
                commonreason = _reason;
                SetProp3(AddClamped(Prop3(), amount));
                break;
            default:
                break;
        }
    }
}

void Data::Award(const std::vector<MatInfo*>& list, bool isDouble, reason _reason) {
    std::vector<MatInfo> items;
    items.reserve(list.size());
    for (const MatInfo* item : list) {
        if (item) items.push_back(*item);
    }
    Award(items, isDouble, _reason);
}

void Data::AddInfinitePower(int count) {
    const int from = isInfinitePower() ? LocalData::InfinitePower() : NetworkTime::Now();
    LocalData::SetInfinitePower(AddClamped(from, count));
    DispathMethod::dispathEvent("ItemUpdataPowerUpdata");
}

// A refill period of 0 or less would divide by zero; such a setting refills nothing.
void Data::OnCountDown() {
    if (gameState == GameState::game && !IsPausePanelOn && !IsSpePanelOn) {
        levelDuration = AddClamped(levelDuration, 1);
    }
    const int now = NetworkTime::Now();
    const int due = LocalData::powerTime();
    const ConfigOther& settings = OtherSettings();
    if (due >= 1 && now > due && settings.m_PowerRecover > 0) {
        const int64_t n = (int64_t{now} - due) / settings.m_PowerRecover + 1;
        if (int64_t{Power()} + n < settings.m_PowerMax) {
            commonreason = reason::NatureRecovery;
            SetPower(AddClamped(Power(), n));
            LocalData::SetpowerTime(AddClamped(now, settings.m_PowerRecover));
        } else {
            LocalData::SetpowerTime(0);
            commonreason = reason::NatureRecovery;
            SetPower(settings.m_PowerMax);
        }
    }
    DispathMethod::dispathEvent("ItemUpdataPowerTimeUpdata");
    DispathMethod::dispathEvent("ItemUpdataGiftTime");
}

void Data::SendFirstData() {
    if (LocalData::GetInt("FirstSendProp", 0) != 0) return;
    LocalData::SetInt("FirstSendProp", 1);
    const auto report = [](std::string_view name, int stock) {
        LogEventItem::Item_Event("Item_Get", name, stock, stock, "Userborn");
    };
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop1", LocalData::Prop1()); }, &Object(),
                                                1.00f);
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop2", LocalData::Prop2()); }, &Object(),
                                                1.02f);
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop3", LocalData::Prop3()); }, &Object(),
                                                1.04f);
}

bool Data::CheckPigOpen() const {
    return LevelIndex() >= OtherSettings().m_pigOpenLv;
}

void Data::TomorrowData() {
    LocalData::SetToDayAdsNum(0);
    LocalData::SetGoldAds(10);
}

void Data::OnApplicationFocus(bool focused) {
    if (focused) {
        LogEvent::I().TimeEvent("Leave_Game");
    } else {
        LogEventLogin::Leave_Game();
    }
}

}  // namespace velmora
