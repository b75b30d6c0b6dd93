/*
 * Keeps the clock as a pair, the second TimeStart and the engine moment GameTime at which it held,
 * and derives every reading from the two. OnStart seeds the pair from the last save if that is
 * usable, then starts getSTime, which replaces the pair once an answer is accepted. Two loops on
 * the timer hub run beside it whether or not an answer has come: one calls OnSecond, the other
 * saves the clock and renews the weekly stamp.
 */
#include "content/clock/network_time.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "common/text/time_texts.h"
#include "content/save/local_data.h"
#include "core/log/my_debug.h"
#include "core/timing/delay_function.h"
#include "engine/base/decimal_text.h"
#include "engine/host/service_modules.h"
#include "engine/net/http_client.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace velmora {
namespace {

constexpr double kRequestTimeout = 2;

float SinceBase() {
    return static_cast<float>(Time::UnscaledNow()) - *NetworkTime::GameTime;
}

int64_t DeviceSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Starts one request; `answer` is filled when it ends. Without a web module the attempt fails.
void Ask(const std::string& base, const std::shared_ptr<std::optional<HttpResult>>& answer) {
    HttpModule* http = Engine::Exists() ? Engine::Current().Module<HttpModule>() : nullptr;
    if (!http) {
        *answer = HttpResult{false, 0, "", "no web requests in this engine"};
        return;
    }
    if (base.empty()) {
        http->Client().Later([answer] {
            *answer = HttpResult{true, 200, std::to_string(DeviceSeconds()), ""};
        });
        return;
    }
    HttpOptions options;
    options.timeoutSeconds = kRequestTimeout;
    options.headers = {"Content-Type: application/json;charset=utf-8"};
    http->Client().Get(base + "/getTime", options, [answer](const HttpResult& result) { *answer = result; });
}

}  // namespace

int NetworkTime::ToSaved(int64_t second) {
    return static_cast<int>(std::clamp<int64_t>(second, INT32_MIN, INT32_MAX));
}

int64_t NetworkTime::Now() {
    // The elapsed part loses its fraction: with TimeStart 1000, GameTime 2.5 and the engine at
    // 7.2, this gives 1004 and Nowf about 1004.7.
    return *TimeStart + static_cast<int64_t>(SinceBase());
}

double NetworkTime::Nowf() {
    return static_cast<double>(*TimeStart) + static_cast<double>(SinceBase());
}

int NetworkTime::DayNow() {
    // 28800 s is 8 hours. At 20:00 UTC, second 72000 of the day, the sum is 100800 and the
    // remainder 14400, which is 04:00 in UTC+8.
    return static_cast<int>((Now() + 28800) % 86400);
}

int64_t NetworkTime::Zore() {
    // The integer division cuts back to midnight UTC: for second 100000 it gives 86400, and the
    // result is 144000. 16:00 UTC is midnight in UTC+8.
    return Now() / 86400 * 86400 + 57600;
}

void NetworkTime::SetTestTime(int second) {
    TimeStart = *TimeStart + second;
    // Without the flag, OnStart would ignore the shifted moment when it finds it in the save.
    SetisServerTimeBefore(true);
}

bool NetworkTime::isServerTimeBefore() {
    return LocalData::GetBool(LocalKey::isServerTimeBefore, false);
}

void NetworkTime::SetisServerTimeBefore(bool value) {
    LocalData::SetBool(LocalKey::isServerTimeBefore, value);
}

int NetworkTime::ServerTimeBefore() const {
    return LocalData::GetInt(LocalKey::ServerTimeBefore, 0);
}

void NetworkTime::SetServerTimeBefore(int value) {
    LocalData::SetInt(LocalKey::ServerTimeBefore, value);
}

int NetworkTime::LastWeekClearTime() const {
    return LocalData::GetInt(LocalKey::LastWeekClearTime, 0);
}

void NetworkTime::SetLastWeekClearTime(int value) {
    LocalData::SetInt(LocalKey::LastWeekClearTime, value);
}

void NetworkTime::OnStart() {
    // A saved moment that no live clock gives (a damaged or edited save) is no base.
    if (isServerTimeBefore() && IsLiveSecond(ServerTimeBefore())) {
        // Both halves of the base change together; otherwise Now would add engine time counted
        // from an older moment.
        GameTime = static_cast<float>(Time::UnscaledNow());
        TimeStart = ServerTimeBefore();
    }
    StartRoutine(getSTime());
    const Ref<SceneObject> owner(Object());
    DelayFunction::Static_RunFunctionLoop({this, &NetworkTime::OnCountDown}, owner, 1, 0);
    DelayFunction::Static_RunFunctionLoop({this, &NetworkTime::SaveTime}, owner, 3, 0);
}

Routine NetworkTime::getSTime() {
    // Shared with the request's callback, so that a late result has a place to land even if this
    // routine no longer exists.
    auto answer = std::make_shared<std::optional<HttpResult>>();
    Ask(URL, answer);
    // Named, not built inside the co_await (see `Wait`).
    auto answered = Wait::Until([answer] { return answer->has_value(); });
    co_await answered;
    // A failed request and a body that is not a number both end as an empty value, as does an
    // out-of-range second below, so one retry path serves them all.
    std::optional<int64_t> seconds = (*answer)->ok ? DecimalText<int64_t>((*answer)->body) : std::nullopt;
    if (seconds && !IsLiveSecond(*seconds)) seconds.reset();
    if (!seconds) {
        // The pause takes the current value before it doubles, so the waits run 0.25, 0.5, 1, 2, 4
        // and then 4 s again.
        auto pause = Wait::RealSeconds(retryPause_);
        retryPause_ = std::min(retryPause_ * 2, kLongestRetryPause);
        co_await pause;
        // Each retry is a new routine with an answer slot of its own; the growing pause lives in
        // the component and so carries over.
        StartRoutine(getSTime());
        co_return;
    }
    SetisServerTimeBefore(true);
    GameTime = static_cast<float>(Time::UnscaledNow());
    TimeStart = *seconds;
    // Zero means not yet recorded, so later answers leave a launch time already set alone.
    if (LocalData::LaunchTime() == 0) LocalData::SetLaunchTime(ToSaved(*seconds));
    MyDebug::LogCyan(std::string("网络时间加载完毕"));
}

void NetworkTime::OnCountDown() {
    // Calling an empty std::function throws, so a tick without a listener must be skipped.
    if (*OnSecond) (*OnSecond)();
}

void NetworkTime::SaveTime() {
    using namespace std::chrono;
    // The comparison has to precede the save below, which brings the stored second up to Now and
    // would hide the change of day.
    if (Commonfun::TimestampToDay(ServerTimeBefore()) < Commonfun::TimestampToDay(Now()))
        MyDebug::LogYellow("换天重刷数据");
    SetServerTimeBefore(ToSaved(Now()));
    if (LastWeekClearTime() == 0) SetLastWeekClearTime(ToSaved(Now()));
    const local_seconds stamp = CommonFunction::TimestampToDateTime(LastWeekClearTime());
    const local_seconds now = CommonFunction::TimestampToDateTime(Now());
    const local_days today = floor<days>(now);
    const int weekday = static_cast<int>(std::chrono::weekday(today).c_encoding());
    // c_encoding counts from Sunday as 0. Wednesday, 3, goes back two days to Monday, while Sunday
    // moves one day forward to the coming Monday, so a new week begins on Sunday here.
    const local_days referenceMonday = today + days(1 - weekday);
    // The 36 hours carry the new stamp past the reference even on a Sunday: Sunday 00:00 becomes
    // Monday 12:00. With a plain Now, every save on a Sunday would stamp again.
    if (stamp < referenceMonday) SetLastWeekClearTime(ToSaved(Now() + 129600));
}

}  // namespace velmora
