#pragma once

#include <vector>

#include "engine/base/ordered_map.h"

namespace velmora {

// Stages of a progress and segments of ascending thresholds: a value belongs to the stage (segment)
// of the last mark (threshold) at or below it, and to -1 below the first.
namespace Commonfun {

// `count` marks spread evenly over 0..1; just 0 for a count of 1 or less.
std::vector<float> CountDistribute(int count);
// The stage of `progress` among `count` marks; count - 1 from the last mark up.
int IsProgressDistribute(float progress, int count);
bool IsProgressDifferent(float progress1, float progress2, int count);
// Different stages, and `progress1` the smaller.
bool IsProgressDifferentInc(float progress1, float progress2, int count);
// The segment of `value`; the last index from the last threshold up.
int GetIndexByList(const std::vector<int>& list, int value);
// `value` placed linearly over the thresholds, each segment a share of 1 / (count - 1): 1 from the
// last threshold up, negative below the first, 0 below a single threshold. Throws std::out_of_range
// for an empty list.
float GetProgressByList(const std::vector<int>& list, int value);
// The sum of the entries whose keys lie in (start, end]; 0 when start >= end.
int AcrossStep(int start, int end, const OrderedMap<int, int>& dic);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::AcrossStep;
using Commonfun::CountDistribute;
using Commonfun::GetIndexByList;
using Commonfun::GetProgressByList;
using Commonfun::IsProgressDifferent;
using Commonfun::IsProgressDifferentInc;
using Commonfun::IsProgressDistribute;

}  // namespace CommonFunction
}  // namespace velmora
