/*
 * Hands each line to the registered listeners with its tags intact, then prints it to stderr
 * without them if its level is high enough. Listeners are called whatever the terminal level is,
 * in the order in which they registered.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace velmora {
namespace {

LogLevel terminalLevel = LogLevel::Info;

// A local static is built at first use, so a listener that is itself a static in another file can
// register during startup.
std::vector<const LogListener::Callback*>& Listeners() {
    static std::vector<const LogListener::Callback*> listeners;
    return listeners;
}

// The length of the tag that `text` begins with, or 0.
size_t TagLength(std::string_view text) {
    for (const std::string_view tag : {"<b>", "</b>", "</color>"}) {
        if (text.starts_with(tag)) return tag.size();
    }
    // "<color=red>" gives 11. A colour tag that is never closed gives 0 and so stays in the text.
    const size_t end = text.starts_with("<color=") ? text.find('>') : std::string_view::npos;
    return end == std::string_view::npos ? 0 : end + 1;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // This walks the live list, so a callback must not create or destroy a `LogListener`.
    for (const auto* listener : Listeners()) (*listener)(level, line);
    if (level < terminalLevel) return;
    // Indexed by the level's value: the order must follow `LogLevel`.
    constexpr std::array kPrefixes = {"", "warning: ", "error: ", "failure: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<size_t>(level)], WithoutTags(line).c_str());
}

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Failure(std::string_view line) {
    Write(LogLevel::Failure, line);
}

void Log::SetTerminalLevel(LogLevel level) {
    terminalLevel = level;
}

std::string Log::WithoutTags(std::string_view line) {
    std::string plain;
    while (!line.empty()) {
        const size_t tag = TagLength(line);
        if (tag == 0) plain += line.front();
        line.remove_prefix(tag == 0 ? 1 : tag);
    }
    return plain;
}

// The list holds the member's address, which stays valid until the destructor removes it because
// listeners cannot be copied.
LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    Listeners().push_back(&callback_);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &callback_);
}

}  // namespace velmora
