#pragma once

#include "content/save/local_data.h"
#include "content/tables/sheet_table.h"

namespace velmora {

// The star ranking's hand-written part. Sheet 1 lists the rivals from the most stars down.
template <class Row>
class RankingInfoRules : public SheetRowMembers<Row> {
public:
    // The player's place: just above the first rival with fewer stars than the player's total, so a tie
    // places the player below the rival; 999 when no rival has fewer.
    static int myRank() {
        const int stars = LocalData::GetInt("LocalKeyTotalStar", 0);
        int place = 1;
        for (const Row* rival : Row::GetAllInfo(1)) {
            if (rival->m_Star < stars) return place;
            ++place;
        }
        return 999;
    }
};

struct RankingInfo;
using RankingInfoMembers = RankingInfoRules<RankingInfo>;

}  // namespace velmora
