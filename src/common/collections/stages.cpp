/*
 * Maps values to stages between ascending marks and back to a 0..1 progress. The progress
 * functions rebuild the evenly spread marks on each call and compare stage indices, while the list
 * functions take the caller's thresholds, which must already be ascending because the scans stop
 * at the first larger one.
 */
#include "common/collections/stages.h"

#include <cstdint>
#include <stdexcept>

namespace velmora {

std::vector<float> Commonfun::CountDistribute(int count) {
    std::vector<float> marks{0};
    // A count of 5 gives 0, 0.25, 0.5, 0.75, 1; a count of 1 skips the loop, and with it a
    // division by 0.
    for (int i = 1; i < count; ++i) marks.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    return marks;
}

int Commonfun::IsProgressDistribute(float progress, int count) {
    const std::vector<float> marks = CountDistribute(count);
    for (size_t i = 0; i < marks.size(); ++i) {
        // With 5 marks, 0.6 is first exceeded by mark 3, so the stage is 2.
        if (progress < marks[i]) return static_cast<int>(i) - 1;
    }
    return count - 1;
}

bool Commonfun::IsProgressDifferent(float progress1, float progress2, int count) {
    return IsProgressDistribute(progress1, count) != IsProgressDistribute(progress2, count);
}

bool Commonfun::IsProgressDifferentInc(float progress1, float progress2, int count) {
    return IsProgressDifferent(progress1, progress2, count) && progress1 < progress2;
}

int Commonfun::GetIndexByList(const std::vector<int>& list, int value) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (value < list[i]) return static_cast<int>(i) - 1;
    }
    return static_cast<int>(list.size()) - 1;
}

float Commonfun::GetProgressByList(const std::vector<int>& list, int value) {
    if (list.empty()) throw std::out_of_range("no thresholds");
    if (value >= list.back()) return 1;
    size_t j = 1;
    while (j < list.size() && value >= list[j]) ++j;
    // Happens only with a single threshold, so the division by size - 1 below has at least two.
    if (j == list.size()) return 0;
    const size_t b = j - 1;
    const float s = 1.0f / static_cast<float>(list.size() - 1);
    const float into = static_cast<float>(value) - static_cast<float>(list[b]);
    const float span = static_cast<float>(list[j]) - static_cast<float>(list[b]);
    // Thresholds 0, 10, 30 and value 20 give 0.5 + 0.5 × 10 / 20 = 0.75; value -5 gives -0.25.
    return s * static_cast<float>(b) + s * into / span;
}

int Commonfun::AcrossStep(int start, int end, const OrderedMap<int, int>& dic) {
    if (start >= end) return 0;
    int64_t sum = 0;
    for (const auto& [key, value] : dic) {
        // Half-open, so adjoining steps such as (1, 4] and (4, 6] count key 4 once.
        if (start < key && key <= end) sum += value;
    }
    return static_cast<int>(sum);
}

}  // namespace velmora
