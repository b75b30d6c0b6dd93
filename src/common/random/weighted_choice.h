#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace velmora {

// Weighted choice from the shared random stream. Weights come per item, or cumulative (each entry the
// sum up to and including its item); fractions are cumulative weights divided by their total, so the
// last is 1. A total of 0 gives non-finite fractions, and the choice then falls back to the first.
namespace Commonfun {

// The fractions of per-item weights; none for an empty list.
std::vector<float> ListIntToProgress(const std::vector<int>& _list);
// The first index whose fraction lies above a draw from 0..1; 0 when none does, as for a draw of
// exactly 1.
int RandomIndexByProgress(const std::vector<float>& list);
// An index chosen by per-item weights, with the fallback of `RandomIndexByProgress`.
int RandomIndexByWeight2(const std::vector<int>& _list);
// An index chosen by cumulative weights: the first entry above a draw from 0 to the last entry, 0
// when none is. Throws std::out_of_range for an empty list.
int RandomIndexByWeight(const std::vector<int>& _list);
// A key chosen by its weight; pairs weighing 0 or less never win. Throws std::out_of_range when no
// pair weighs more than 0.
int RandomKeyByWeight(const OrderedMap<int, int>& dic);

}  // namespace Commonfun

namespace CommonFunction {

namespace detail {
int IndexByWeights(const std::vector<int64_t>& weights);
}  // namespace detail

using Commonfun::ListIntToProgress;
using Commonfun::RandomIndexByProgress;
using Commonfun::RandomIndexByWeight;
using Commonfun::RandomIndexByWeight2;

// Every pair takes part, weights of 0 or less included. Throws std::out_of_range for an empty map.
int RandomKeyByWeight(const OrderedMap<int, int>& dic);
// Keys 1, 2, ... take the chances dict[k] out of `ProbMax`, at a resolution of 1 / 100000; the key
// count when the draw lands above them all. Throws std::out_of_range when a key of 1..count is absent.
int RandomIdxByDict(const OrderedMap<int, float>& dict, int ProbMax);

// An index chosen by per-item weights from a draw of 0..total: the first whose running sum reaches
// it, so the first item also takes a draw of 0. 0 when the lists differ in length; 0 and the error
// line "未能成功随机" when nothing qualifies. The items themselves are not read.
template <class T>
int RandomListByWeightList(const std::vector<T>& randomList, const std::vector<int>& weightList) {
    if (randomList.size() != weightList.size()) return 0;
    return detail::IndexByWeights({weightList.begin(), weightList.end()});
}
// The same with each weight cut toward zero to a whole number first.
template <class T>
int RandomListByWeightList(const std::vector<T>& randomList, const std::vector<float>& weightList) {
    if (randomList.size() != weightList.size()) return 0;
    std::vector<int64_t> weights;
    for (float weight : weightList) weights.push_back(TruncateToInt(weight));
    return detail::IndexByWeights(weights);
}

}  // namespace CommonFunction
}  // namespace velmora
