#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace velmora {

// Collects the log. A logged failure that the test has not taken fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    const std::vector<std::string>& Lines() const { return lines_; }
    // How many lines hold `part`.
    int Count(std::string_view part) const;
    std::vector<std::string> TakeFailures();
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> failures_;
    LogListener listener_;
};

}  // namespace velmora
