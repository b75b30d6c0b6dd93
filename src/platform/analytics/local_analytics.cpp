/*
 * Turns every analytics call into a JSON line held in memory, which `Flush` appends to the file.
 * Events pass through `TrackNow`, which merges in the super and dynamic properties and any running
 * timer; user-property calls update `user_` and record what they were given or what they changed.
 * The super properties and the provider should therefore be set before the events that need them,
 * including the start event recorded by `EnableAutoTrack`.
 */
#include "platform/analytics/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/log/text_form.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "platform/analytics/properties_json.h"

namespace velmora {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return TextForm(held); }, value);
}

namespace {

using Json = nlohmann::ordered_json;

// An event gives {"event": "Level_Start", "properties": {...}}. The ordered JSON type keeps the
// kind in front, and a dump without indentation keeps the record on one line.
std::string Line(const char* kind, std::string_view name, const Json& properties) {
    Json line;
    line[kind] = name;
    line["properties"] = properties.is_null() ? Json::object() : properties;
    // Invalid UTF-8 from a caller must not lose the whole line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Text counts as 0, and a bool as 0 or 1.
double AsNumber(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return 0;
            } else {
                return static_cast<double>(held);
            }
        },
        value);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path dataFolder, uintmax_t maxBytes)
    : folder_(std::move(dataFolder)), maxBytes_(maxBytes) {
    std::error_code error;
    // The moved file counts too, since the current one may be missing right after a move. A failed
    // check reads as "not there".
    const bool known = std::filesystem::exists(FilePath(), error) ||
                       std::filesystem::exists(folder_ / "analytics.1.jsonl", error);
    if (!known) TrackNow("#app_install", {});
}

LocalAnalytics::~LocalAnalytics() {
    // Must come before the flush, or the end event would stay in memory and be lost.
    EndSession();
    Flush();
}

void LocalAnalytics::EndSession() {
    // `ended_` keeps the destructor from recording a second end after an explicit call; without
    // automatic tracking there is no start to match.
    if (!autoTrack_ || ended_) return;
    ended_ = true;
    TrackNow("#app_end", {});
}

void LocalAnalytics::AddLine(std::string line) {
    pending_ += line;
}

void LocalAnalytics::TrackNow(std::string_view name, const AnalyticsProperties& properties) {
    Json all = Json::object();
    AppendProperties(all, properties);
    AppendProperties(all, super_);
    // Asked for each event, so a provider that itself tracked an event would come back in here.
    if (dynamic_) AppendProperties(all, dynamic_());
    if (const auto timer = timers_.find(name); timer != timers_.end()) {
        // Unscaled time keeps running while the game is paused: timed at 10.0 and tracked at 12.5
        // gives 2.5. Erasing the timer makes it good for one event.
        all["#duration"] = Time::UnscaledNow() - timer->second;
        timers_.erase(timer);
    }
    AddLine(Line("event", name, all));
}

void LocalAnalytics::Track(std::string_view name, const AnalyticsProperties& properties) {
    TrackNow(name, properties);
}

void LocalAnalytics::TimeEvent(std::string_view name) {
    timers_[std::string(name)] = Time::UnscaledNow();
}

void LocalAnalytics::UserSet(const AnalyticsProperties& properties) {
    for (const auto& [key, value] : properties) user_[key] = value;
    Json shown = Json::object();
    AppendProperties(shown, properties);
    AddLine(Line("user", "set", shown));
}

void LocalAnalytics::UserSetOnce(const AnalyticsProperties& properties) {
    AnalyticsProperties taken;
    for (const auto& [key, value] : properties) {
        // Only keys not yet held are stored and recorded; if all are known, the line is still
        // written with empty properties.
        if (!user_.contains(key)) taken[key] = user_[key] = value;
    }
    Json shown = Json::object();
    AppendProperties(shown, taken);
    AddLine(Line("user", "set_once", shown));
}

void LocalAnalytics::UserAdd(const AnalyticsProperties& properties) {
    Json shown = Json::object();
    for (const auto& [key, value] : properties) {
        // A stored 3 plus 2 is kept as 5, while the line records the 2 that was added.
        const double added = (user_.contains(key) ? AsNumber(user_.at(key)) : 0) + AsNumber(value);
        user_[key] = added;
        shown[key] = AsNumber(value);
    }
    AddLine(Line("user", "add", shown));
}

void LocalAnalytics::SetSuperProperties(const AnalyticsProperties& properties) {
    super_ = properties;
}

void LocalAnalytics::SetDynamicSuperProperties(std::function<AnalyticsProperties()> provider) {
    dynamic_ = std::move(provider);
}

void LocalAnalytics::EnableTracking(bool /*enabled*/) {
    // Always on here: events the first level sends before the start-up enables tracking are kept.
}

void LocalAnalytics::EnableAutoTrack() {
    if (autoTrack_) return;
    autoTrack_ = true;
    TrackNow("#app_start", {});
}

void LocalAnalytics::Flush() {
    if (pending_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const uintmax_t size =
        std::filesystem::exists(FilePath(), error) ? std::filesystem::file_size(FilePath(), error) : 0;
    // `error` is tested first because a failed `file_size` returns a huge number. With a limit of
    // 10,000,000, a file of 9,999,900 and 200 pending bytes is moved; an exact fit is not. An
    // empty file is never moved, so an oversized batch is written whole.
    if (!error && size > 0 && size + pending_.size() > maxBytes_) {
        std::filesystem::rename(FilePath(), folder_ / "analytics.1.jsonl", error);
    }
    std::ofstream out(FilePath(), std::ios::binary | std::ios::app);
    out << pending_;
    out.flush();
    if (!out) {
        // Logs once per run of failures; a successful write re-arms the message.
        if (!writeFailed_)
            Log::Error("analytics: cannot write " + FilePath().string() + "; records are dropped");
        writeFailed_ = true;
    } else {
        writeFailed_ = false;
    }
    // Cleared even after a failure, so a file that cannot be written does not let memory grow.
    pending_.clear();
}

}  // namespace velmora
