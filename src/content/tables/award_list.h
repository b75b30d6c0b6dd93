#pragma once

#include <cstddef>
#include <vector>

#include "content/tables/Mat.h"

namespace velmora {

// The goods of a reward column of pairs (goods id, amount), built anew: the shared goods rows, each
// with the pair's amount written into its `count`, so a row keeps the amount of the latest list that
// holds it. A lone last id is ignored; an id without a goods row is left out after the table's miss
// line.
inline std::vector<MatInfo*> AwardList(const std::vector<int>& pairs) {
    std::vector<MatInfo*> goods;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        MatInfo* good = MatInfo::GetInfoById(pairs[i]);
        if (!good) continue;
        good->count = pairs[i + 1];
        goods.push_back(good);
    }
    return goods;
}

}  // namespace velmora
