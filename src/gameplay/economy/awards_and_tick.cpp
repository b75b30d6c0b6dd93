// Awards, infinite power, and the one-second tick of `Data`: the level's duration and the energy
// refill; with the first-launch prop report, the daily reset and the focus timing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "gameplay/bars/award_flights.h"
#include "gameplay/economy/amounts.h"
#include "gameplay/level/data.h"
#include "gameplay/level/other_settings.h"
#include "platform/analytics/game_events.h"

namespace velmora {

// Ids without a case here, 5 among them, change no balance. The whole list still goes to FlyAwards
// at the end, with the counts as passed in, not doubled.
void Data::Award(const std::vector<MatInfo>& list, bool isDouble, reason _reason) {
    for (const MatInfo& item : list) {
        // Widened before doubling: a count of 1,500,000,000 becomes 3,000,000,000, which an int
        // cannot hold. AddClamped then stops the balance at 2,147,483,647.
        const int64_t amount = isDouble ? int64_t{item.count} * 2 : item.count;
        switch (item.m_Id) {
            case 1:
                // The setters take no reason argument but read commonreason while they report, so
                // it has to be set before the call. It keeps this value until something else
                // writes it.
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
                // The amount extends a time span instead of a stock and is not reported, so
                // commonreason stays untouched.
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
    // The player sees where each good went.
    FlyAwards(list);
}

void Data::Award(const std::vector<MatInfo*>& list, bool isDouble, reason _reason) {
    std::vector<MatInfo> items;
    items.reserve(list.size());
    for (const MatInfo* item : list) {
        // Null entries are dropped here, because the overload that takes values has no way to skip
        // them.
        if (item) items.push_back(*item);
    }
    Award(items, isDouble, _reason);
}

// A running period is extended from its stored end, otherwise a new one starts now. At time 1000
// with an end of 1600, a count of 300 gives 1900; with an end of 900 it gives 1300.
void Data::AddInfinitePower(int count) {
    const int64_t from = isInfinitePower() ? LocalData::InfinitePower() : NetworkTime::Now();
    LocalData::SetInfinitePower(ClampToInt(from + count));
    DispathMethod::dispathEvent("ItemUpdataPowerUpdata");
}

// A refill period of 0 or less would divide by zero; such a setting refills nothing.
void Data::OnCountDown() {
    // Level time stands still outside the game state and under either panel, while the refill
    // below runs regardless.
    if (gameState == GameState::game && !IsPausePanelOn && !IsSpePanelOn) {
        levelDuration = AddClamped(levelDuration, 1);
    }
    const int64_t now = NetworkTime::Now();
    const int due = LocalData::powerTime();
    const ConfigOther& settings = OtherSettings();
    // A stored time of 0 means that no refill is pending, hence the lower bound of 1.
    if (due >= 1 && now > due && settings.m_PowerRecover > 0) {
        // One point for the due time itself and one for each full period since, which makes up for
        // time without ticks. With a period of 300 and 650 seconds past due, 650 / 300 + 1 gives
        // 3.
        const int64_t n = (now - due) / settings.m_PowerRecover + 1;
        if (int64_t{Power()} + n < settings.m_PowerMax) {
            commonreason = reason::NatureRecovery;
            SetPower(AddClamped(Power(), n));
            LocalData::SetpowerTime(ClampToInt(now + settings.m_PowerRecover));
        } else {
            // Cleared here as well as in SetPower, which changes nothing when power already equals
            // the ceiling. The due time would then stay in the past and this branch would run at
            // every tick.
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
    // Set before the delayed reports run, so a second call in the meantime schedules nothing.
    LocalData::SetInt("FirstSendProp", 1);
    const auto report = [](std::string_view name, int stock) {
        LogEventItem::Item_Event("Item_Get", name, stock, stock, "Userborn");
    };
    // The stock is read when the delay ends, so the report carries the value of that moment.
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop1", LocalData::Prop1()); }, &Object(),
                                                1.00f);
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop2", LocalData::Prop2()); }, &Object(),
                                                1.02f);
    DelayFunction::Static_RunFunctionForSeconds([report] { report("Prop3", LocalData::Prop3()); }, &Object(),
                                                1.04f);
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
