#pragma once

#include <vector>

namespace velmora::bench {

// Seconds on a steady clock, from any fixed moment.
double Now();

// Timings of one kind, in seconds.
class Samples {
public:
    void Add(double seconds) { values_.push_back(seconds); }
    bool Empty() const { return values_.empty(); }
    int Count() const { return static_cast<int>(values_.size()); }
    // 0 when there are none.
    double Median() const;
    double Mean() const;
    double Max() const;

private:
    std::vector<double> values_;
};

// The most memory the process has held so far, in megabytes.
double PeakMegabytes();

}  // namespace velmora::bench
