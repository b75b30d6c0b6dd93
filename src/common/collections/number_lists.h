#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace velmora {

// Sums, shares and reshaped lists. The inputs are never changed; results are new lists.
namespace Commonfun {

// The sum, wrapping around as 32-bit sums do; 0 for an empty list.
int GetSumList(const std::vector<int>& _list);
// `count` whole shares of `tatal`, the remainder going one each to the first shares (7 in 3: 3, 2, 2);
// a negative total gives `count` equal shares of the truncated quotient. None for a count below 1.
std::vector<int> Average(int tatal, int count);
// `count` equal shares; none for a count below 1.
std::vector<float> AverageFloat(float tatal, int count);
// Largest first; equal items keep their order.
std::vector<int> ListOrderbyDescending(const std::vector<int>& _list);
// The items of `list0` lying farther than `range` from every item of `list1` (bounds exclusive).
std::vector<float> ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                  float range);

// `length` entries stepping through ascending thresholds: for thresholds at least 1 apart, entry j is
// the first threshold not below j, and the last one past them all. None for an empty list.
std::vector<int> ChangeList(const std::vector<int>& list, int length);
// key - value for each pair in order, then the last difference (0 without pairs) repeated up to
// `length` entries.
std::vector<int> ChangeList2(const OrderedMap<int, int>& dic, int length);
// As `ChangeList2`, each difference raised by `AcrossStep(value, key, dic2)`; the repeated tail is the
// last plain difference.
std::vector<int> ChangeList3(const OrderedMap<int, int>& dic, const OrderedMap<int, int>& dic2, int length);

// Deals the items round-robin into `count` lists. Throws std::out_of_range when there are items and
// no list.
std::vector<std::vector<int>> SplitListInt(const std::vector<int>& input, int count);
std::vector<std::vector<std::string>> SplitListString2(const std::vector<std::string>& input, int count);
// Runs of `lenght` consecutive items into `count` lists. Throws std::out_of_range when an item finds
// no list.
std::vector<std::vector<std::string>> SplitListString(const std::vector<std::string>& input, int count,
                                                      int lenght);
// The items at 0, index, 2 × index, ... Throws std::out_of_range when there are items and `index` is
// below 1.
std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int index);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::ChangeList;
using Commonfun::ChangeList2;
using Commonfun::ChangeList3;
using Commonfun::ListOrderbyDescending;
using Commonfun::ReMoveListTips;
using Commonfun::SplitListInt;

}  // namespace CommonFunction
}  // namespace velmora
