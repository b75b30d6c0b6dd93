#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// `Error` is a line that the game chose to write. `Failure` is a defect: something threw, or
// content is broken. Tests and the test player stop at a failure.
enum class LogLevel { Info, Warning, Error, Failure };

// The engine log. Lines may carry <b> and <color=...> tags. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Failure(std::string_view line);

// Lines from this level up reach stderr; `Info` at first.
void SetTerminalLevel(LogLevel level);

std::string WithoutTags(std::string_view line);

}  // namespace Log

// Receives every line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

}  // namespace velmora
