/*
 * Keeps each line the listener receives and copies failures to a second list, which the destructor
 * reports to the running test.
 */
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace velmora {

LogCapture::LogCapture()
    : listener_([this](LogLevel level, std::string_view line) {
          lines_.emplace_back(line);
          if (level == LogLevel::Failure) failures_.emplace_back(line);
      }) {
    Log::SetTerminalLevel(LogLevel::Failure);
}

LogCapture::~LogCapture() {
    for (const std::string& failure : failures_) ADD_FAILURE() << "logged failure: " << failure;
}

// Counts a line once, however often it holds `part`.
int LogCapture::Count(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        lines_, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Leaves the list empty, so the destructor reports only failures logged after this call.
std::vector<std::string> LogCapture::TakeFailures() {
    return std::exchange(failures_, {});
}

}  // namespace velmora
