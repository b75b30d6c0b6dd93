#pragma once

#include <vector>

#include "content/save/local_data.h"
#include "content/tables/award_list.h"
#include "content/tables/row_cycle.h"
#include "content/tables/sheet_table.h"
#include "content/tables/table_settings.h"

namespace velmora {

// The level chest's hand-written part: its rewards.
template <class Row>
class levelchestInfoRules : public SheetRowMembers<Row> {
public:
    std::vector<MatInfo*> AwakeList() const { return AwardList(this->Self().m_awardList); }
};

// The star chest's hand-written part. Chests past the last row cycle over a tail of the table.
template <class Row>
class starchestInfoRules : public SheetRowMembers<Row> {
public:
    std::vector<MatInfo*> AwakeList() const { return AwardList(this->Self().m_awardList); }

    // The chest the player is working toward, by the saved chest number; none when that row is missing.
    static Row* CurrInfo() {
        int id = LocalData::GetInt("LocalKeyStarChestBox", 1);
        const int rows = static_cast<int>(Row::GetAllInfo(1).size());
        if (id > rows) id = CycledRow(id, TableSettings().m_starChestCircle, rows);
        return Row::GetInfoById(id);
    }
};

struct levelchestInfo;
struct starchestInfo;
using levelchestInfoMembers = levelchestInfoRules<levelchestInfo>;
using starchestInfoMembers = starchestInfoRules<starchestInfo>;

}  // namespace velmora
