// The special-offer rotation on `Data`: per offer point, which special pack is current. The state
// lives in the preference store under "GTX_GIFT_<field>_<point or pack>".
#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/GiftPoint.h"
#include "content/tables/SpecialPack.h"
#include "gameplay/level/data.h"

namespace velmora {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kTopStepLevel = 2;  // a level step up happens from this level or below

// A position in the point's list of types, not the type itself. Reading -1 means that the point
// has not been opened yet.
const std::string kTypeIdx = "GIFT_TYPE_IDX";
const std::string kLvl = "GIFT_LVL";
// The position among the packs that share the current type and level.
const std::string kLvlIdx = "GIFT_LVL_IDX";
const std::string kOpenTime = "GIFT_OPEN_TIME";
// The m_Id of the current pack. It is stored beside the three positions, so whatever moves one of
// them has to update it too.
const std::string kRealId = "GIFT_REAL_ID";
const std::string kBuyTime = "GIFT_BUY_TIME";
// Purchases since the last level step; the second one sets it back to 0.
const std::string kBuyCount = "GIFT_BUY_COUNT";
// The one key here that is numbered by pack and not by point.
const std::string kRealIdPay = "GIFT_REALID_PAY";

std::string Key(const std::string& key, int id) {
    // kLvl for point 3 becomes "GTX_GIFT_GIFT_LVL_3". Saved values are found by these strings, so
    // a changed key name or format loses sight of what players have stored.
    return fmt::format("GTX_GIFT_{0}_{1}", key, id);
}

// The point's offer type at `index`, or none when the list is shorter (a granted one-time pack can
// shrink it).
const int* TypeAt(const std::vector<int>& types, int index) {
    if (index < 0 || static_cast<size_t>(index) >= types.size()) return nullptr;
    return &types[static_cast<size_t>(index)];
}

}  // namespace

int Data::GetGiftInfoById(int id, const std::string& key, int defaultValue) const {
    return LocalData::GetInt(Key(key, id), defaultValue);
}

void Data::SetGiftInfoById(int id, const std::string& key, int value) {
    LocalData::SetInt(Key(key, id), value);
}

bool Data::CheckGiftPointIOpen(int pid) const {
    GiftPointInfo::GetInfoById(pid);
    return false;
}

void Data::PopGiftLayer(int pid) {
    CheckGiftPointIOpen(pid);
}

bool Data::CheckGiftHasPay(int giftId) const {
    return GetGiftInfoById(giftId, kRealIdPay, 0) > 0;
}

// A point without offer types, or whose first type has no level-0 pack, stays unopened.
void Data::OpenPointGift(int pid) {
    const int64_t now = NetworkTime::Now();
    if (GetGiftInfoById(pid, kTypeIdx, -1) == -1) {
        const std::vector<int> types = SpecialPackInfo::GetGiftTypesByPointId(pid);
        if (types.empty()) return;
        const std::vector<SpecialPackInfo*> packs = SpecialPackInfo::GetGiftByPointAndType(pid, types[0], 0);
        if (packs.empty()) return;
        // All five fields are written only after both lookups have succeeded. A point that fails
        // them keeps -1 and is tried again at the next call.
        SetGiftInfoById(pid, kTypeIdx, 0);
        SetGiftInfoById(pid, kLvl, 0);
        SetGiftInfoById(pid, kLvlIdx, 0);
        SetGiftInfoById(pid, kOpenTime, NetworkTime::ToSaved(now));
        SetGiftInfoById(pid, kRealId, packs[0]->m_Id);
        return;
    }
    const SpecialPackInfo* pack = SpecialPackInfo::GetInfoById(GetGiftInfoById(pid, kRealId, -1));
    const int64_t shown = now - GetGiftInfoById(pid, kOpenTime, -1);
    // The comparison is strict: a pack with a duration of 3600 is replaced from second 3601 on. An
    // id that matches no pack leaves the point as it is.
    if (pack && pack->m_Duration < shown) ChangeGift(pid);
}

void Data::ChangeGift(int pid) {
    // Level 0 has nothing below it, so stepping back is considered from level 1 up.
    if (GetGiftInfoById(pid, kLvl, -1) >= 1 && CheckGiftNeedBack(pid)) {
        ChangeGiftByBack(pid);
    } else {
        NormalChangeGift(pid);
    }
}

bool Data::CheckGiftNeedBack(int pid) const {
    const int bought = GetGiftInfoById(pid, kBuyTime, -1);
    // Stepping back takes more than a day since the latest purchase at this point. Without any
    // purchase the stored time reads -1 and the level is kept.
    return bought != -1 && NetworkTime::Now() - bought > kSecondsPerDay;
}

void Data::ChangeGiftByBack(int pid) {
    const std::vector<int> types = SpecialPackInfo::GetGiftTypesByPointId(pid);
    const int* type = TypeAt(types, GetGiftInfoById(pid, kTypeIdx, -1));
    if (!type) return;
    const int level = GetGiftInfoById(pid, kLvl, -1) - 1;
    const std::vector<SpecialPackInfo*> packs = SpecialPackInfo::GetGiftByPointAndType(pid, *type, level);
    if (packs.empty()) return;
    SetGiftInfoById(pid, kLvl, level);
    // Stepping back lands on the last pack of the lower level, whereas ChangeGiftByUp starts at
    // the first of the higher one. From level 2, with three packs at level 1, the result is level
    // 1 and index 2.
    SetGiftInfoById(pid, kLvlIdx, static_cast<int>(packs.size()) - 1);
    SetGiftInfoById(pid, kRealId, packs.back()->m_Id);
    SetGiftInfoById(pid, kOpenTime, NetworkTime::ToSaved(NetworkTime::Now()));
}

void Data::ChangeGiftByUp(int pid) {
    const std::vector<int> types = SpecialPackInfo::GetGiftTypesByPointId(pid);
    const int* type = TypeAt(types, GetGiftInfoById(pid, kTypeIdx, -1));
    if (!type) return;
    const int level = GetGiftInfoById(pid, kLvl, -1) + 1;
    const std::vector<SpecialPackInfo*> packs = SpecialPackInfo::GetGiftByPointAndType(pid, *type, level);
    // No packs at the higher level means no climb: the current pack stays, with its open time
    // unchanged.
    if (packs.empty()) return;
    SetGiftInfoById(pid, kLvl, level);
    SetGiftInfoById(pid, kLvlIdx, 0);
    SetGiftInfoById(pid, kRealId, packs.front()->m_Id);
    SetGiftInfoById(pid, kOpenTime, NetworkTime::ToSaved(NetworkTime::Now()));
}

// A stored type index beyond the point's current types (a granted one-time pack can shrink them)
// starts over at the first type; a step to a type or level without packs keeps the pack.
void Data::NormalChangeGift(int pid) {
    const std::vector<int> types = SpecialPackInfo::GetGiftTypesByPointId(pid);
    const int m = static_cast<int>(types.size());
    const int level = GetGiftInfoById(pid, kLvl, -1);
    const int t = GetGiftInfoById(pid, kTypeIdx, -1);
    const int i = GetGiftInfoById(pid, kLvlIdx, -1);
    const int* type = TypeAt(types, t);
    const std::vector<SpecialPackInfo*> packs =
        type ? SpecialPackInfo::GetGiftByPointAndType(pid, *type, level) : std::vector<SpecialPackInfo*>{};
    const int n = static_cast<int>(packs.size());
    // Changes the type but stays on the same level. `next` must be a valid position in `types`, as
    // it is not checked here. The early return leaves only the lambda, so the open time below is
    // still renewed.
    const auto moveToType = [&](int next) {
        const std::vector<SpecialPackInfo*> first =
            SpecialPackInfo::GetGiftByPointAndType(pid, types[static_cast<size_t>(next)], level);
        if (first.empty()) return;
        SetGiftInfoById(pid, kTypeIdx, next);
        SetGiftInfoById(pid, kLvlIdx, 0);
        SetGiftInfoById(pid, kRealId, first.front()->m_Id);
    };
    // The order of the branches is the order of the rotation: next pack of the type, next type,
    // back to the first type. With two types holding 2 and 1 packs, the pairs of type and pack run
    // 0/0, 0/1, 1/0 and then 0/0 again.
    if (!type && m > 0) {
        moveToType(0);
    } else if (i >= 0 && i < n - 1) {
        SetGiftInfoById(pid, kLvlIdx, i + 1);
        SetGiftInfoById(pid, kRealId, packs[static_cast<size_t>(i) + 1]->m_Id);
    } else if (t < m - 1) {
        moveToType(t + 1);
    } else if (m >= 2 && t == m - 1) {
        // Reached on the last type after its last pack. A point with a single type goes on to the
        // next branch, which returns to that type's first pack.
        moveToType(0);
    } else if (n >= 2) {
        SetGiftInfoById(pid, kLvlIdx, 0);
        SetGiftInfoById(pid, kRealId, packs.front()->m_Id);
    }
    // Renewed even if the pack stayed the same, so it is offered for another full duration. With
    // the old time, OpenPointGift would ask for a change at every call.
    SetGiftInfoById(pid, kOpenTime, NetworkTime::ToSaved(NetworkTime::Now()));
}

void Data::OnGiftPaySucc(int pid, int realId) {
    const int count = GetGiftInfoById(pid, kBuyCount, 0) + 1;
    SetGiftInfoById(pid, kBuyTime, NetworkTime::ToSaved(NetworkTime::Now()));
    if (const SpecialPackInfo* pack = SpecialPackInfo::GetInfoById(realId); pack && pack->m_oneTime) {
        // Marked before the rotation moves on, because the type list it reads may shrink once this
        // pack is granted.
        SetGiftInfoById(realId, kRealIdPay, 1);
    }
    // The first purchase moves on within the level; the second clears the count and climbs. Levels
    // 0 to 2 can climb, and from level 3 on the pack stays.
    if (count < 2) {
        SetGiftInfoById(pid, kBuyCount, count);
        NormalChangeGift(pid);
        return;
    }
    SetGiftInfoById(pid, kBuyCount, 0);
    if (GetGiftInfoById(pid, kLvl, -1) <= kTopStepLevel) ChangeGiftByUp(pid);
}

}  // namespace velmora
