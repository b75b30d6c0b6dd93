#pragma once

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "content/tables/award_list.h"
#include "content/tables/sheet_table.h"
#include "engine/host/preferences.h"

namespace velmora {

// The special-pack table's hand-written part. Offer point 6 has no packs of its own and offers those
// of point 3.
template <class Row>
class SpecialPackInfoRules : public SheetRowMembers<Row> {
public:
    std::vector<MatInfo*> awakeList;  // the goods list built last

    // Builds the goods list anew, writing this pack's amounts into the shared goods.
    std::vector<MatInfo*> AwakeList() { return ResolveNext(); }
    std::vector<MatInfo*> ResolveNext() {
        awakeList = AwardList(this->Self().m_goodsContent);
        return awakeList;
    }

    // The packs of sheet 1, in table order, at that point, of that type and price level.
    static std::vector<Row*> GetGiftByPointAndType(int _point, int _type, int _lv) {
        const int point = PackPoint(_point);
        std::vector<Row*> packs;
        for (Row* pack : Row::GetAllInfo(1)) {
            if (pack->m_entrance == point && pack->m_gType == _type && pack->m_gLvl == _lv)
                packs.push_back(pack);
        }
        return packs;
    }

    // The pack types of a point, each once, in the order of their first pack; one-time packs already
    // granted do not count.
    static std::vector<int> GetGiftTypesByPointId(int _pid) {
        const int point = PackPoint(_pid);
        std::vector<int> types;
        for (const Row* pack : Row::GetAllInfo(1)) {
            if (pack->m_entrance != point) continue;
            if (std::find(types.begin(), types.end(), pack->m_gType) != types.end()) continue;
            if (pack->m_oneTime && Granted(pack->m_Id)) continue;
            types.push_back(pack->m_gType);
        }
        return types;
    }

private:
    static int PackPoint(int point) { return point == 6 ? 3 : point; }
    // The offer rotation's record of a granted one-time pack, in the preference store.
    static bool Granted(int packId) {
        return Preferences::GetInt(fmt::format("GTX_GIFT_{0}_{1}", "GIFT_REALID_PAY", packId), 0) > 0;
    }
};

struct SpecialPackInfo;
using SpecialPackInfoMembers = SpecialPackInfoRules<SpecialPackInfo>;

}  // namespace velmora
