/*
 * Reads the clock and the process's peak memory, and sums up lists of timings.
 */
#include "bench/timing.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace velmora::bench {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Samples::Median() const {
    if (values_.empty()) return 0;
    // Sorts a copy, so the samples keep their order.
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    const size_t middle = sorted.size() / 2;
    // An even count takes the mean of the middle two: 1, 2, 4, 10 gives 3.
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Samples::Mean() const {
    if (values_.empty()) return 0;
    // The 0.0 keeps the sum in double.
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

double Samples::Max() const {
    return values_.empty() ? 0 : *std::ranges::max_element(values_);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

}  // namespace velmora::bench
