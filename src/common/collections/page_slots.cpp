/*
 * Picks the page a drag should settle on and computes centred slot offsets, all from the arguments
 * except the canvas width, which is read at call time.
 */
#include "common/collections/page_slots.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/screen/canvas_width.h"

namespace velmora {

float Commonfun::FindNearestValue(const std::vector<float>& list, float value) {
    if (list.empty()) throw std::out_of_range("no value to be near");
    float nearest = list.front();
    for (float candidate : list) {
        if (std::abs(candidate - value) < std::abs(nearest - value)) nearest = candidate;
    }
    return nearest;
}

float Commonfun::FindNearestValue2(const std::vector<float>& list, float value, float /*original*/,
                                   float diff, float currX) {
    const float n = FindNearestValue(list, value);
    // Exact comparison: `currX` has to be the very value stored in the list.
    if (n != currX || std::abs(value - n) < diff) return n;
    // The list runs from largest to smallest here: nothing lies above the front or below the back,
    // so the content stays put.
    if (value > n && n == list.front()) return n;
    if (value < n && n == list.back()) return n;
    const float pageWidth = CanvasWidth::width;
    // With pages 0, -1000, -2000, a width of 1000, `currX` -1000 and `diff` 100, a drag ending at
    // -1200 snaps to -2000.
    return value > n ? n + pageWidth : n - pageWidth;
}

int Commonfun::JumpIndex(const std::vector<float>& list, float currValue) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::abs(list[i] - currValue) < 1) return static_cast<int>(i);
    }
    return 0;
}

int Commonfun::ChangeIndex(int index) {
    // Widened so that the largest int can take the + 1.
    const auto k = static_cast<int>((int64_t{index} + 1) / 2);
    return index % 2 != 0 ? k : -k;
}

float Commonfun::ChangeIndex2(int index, bool isEven) {
    return static_cast<float>(ChangeIndex(index)) - (isEven ? 0.5f : 0.0f);
}

float Commonfun::ChangeIndex3(int index, bool isEven) {
    return static_cast<float>(ChangeIndex(index)) + (isEven ? 0.5f : 0.0f);
}

}  // namespace velmora
