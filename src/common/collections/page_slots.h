#pragma once

#include <vector>

namespace velmora {

// Positions of swiped pages and of items spread sideways about a centre.
namespace Commonfun {

// The element nearest to `value`, the earlier of equals. Throws std::out_of_range for an empty list.
float FindNearestValue(const std::vector<float>& list, float value);
// Where the content snaps when a drag ends at `value`: the nearest page, unless the drag began on
// that page (`currX`) and went at least `diff` toward a neighbour, which then wins. The pages lie one
// canvas width apart. `original` is not read. Throws std::out_of_range for an empty list.
float FindNearestValue2(const std::vector<float>& list, float value, float original, float diff, float currX);
// The first index whose element lies less than 1 from `currValue`; 0 when none does.
int JumpIndex(const std::vector<float>& list, float currValue);
// Slot offsets for items numbered 0, 1, 2, ...: 0, 1, -1, 2, -2, ...
int ChangeIndex(int index);
// The offset less 0.5 when `isEven`, so that an even number of items sits symmetrically about 0.
float ChangeIndex2(int index, bool isEven);
// The offset plus 0.5 when `isEven`.
float ChangeIndex3(int index, bool isEven);

}  // namespace Commonfun
}  // namespace velmora
