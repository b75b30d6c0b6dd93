#pragma once

#include <algorithm>

#include "content/tables/sheet_table.h"

namespace velmora {

// The skin table's hand-written part.
template <class Row>
class SkinInfoRules : public SheetRowMembers<Row> {
public:
    // The first skin of sheet 1 that holds the kind `_id`; 0 when none does.
    static int GetSkinIdById(int _id) {
        for (const Row* skin : Row::GetAllInfo(1)) {
            if (std::find(skin->m_Tids.begin(), skin->m_Tids.end(), _id) != skin->m_Tids.end())
                return skin->m_Id;
        }
        return 0;
    }
};

struct SkinInfo;
using SkinInfoMembers = SkinInfoRules<SkinInfo>;

}  // namespace velmora
