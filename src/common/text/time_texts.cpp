/*
 * Turns moments, durations, numbers and byte sizes into display texts. Moments are shifted to
 * UTC+8 by AtChinaTime and split by the calendar types before they are formatted, while durations
 * are split by plain division in Clock, with WithDays putting the day count in front. The members
 * of both namespaces are thin wrappers that choose a pattern for these shared helpers. The
 * device's zone enters only through LocalOffset, and game time only through UnscaledClock; nothing
 * is kept between calls.
 */
#include "common/text/time_texts.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "common/text/unscaled_clock.h"
#include "engine/base/math.h"
#include "engine/base/utf8.h"

namespace velmora {
namespace {

using namespace std::chrono;

constexpr int64_t kDay = 86400;
constexpr int64_t kChinaOffset = 8 * 3600;

struct WallTime {
    year_month_day date;
    hh_mm_ss<seconds> time;
};

WallTime AtChinaTime(int64_t moment) {
    // The shifted value is already wall time, so the calendar types below must not convert it
    // again. Flooring to the day, rather than truncating, keeps the time of day positive before
    // 1970: a wall value of -1 is 23:59:59 on 1969-12-31.
    const sys_seconds wall{seconds(moment + kChinaOffset)};
    const auto day = floor<days>(wall);
    return {year_month_day(day), hh_mm_ss<seconds>(wall - day)};
}

std::string MonthDayClock(const WallTime& t, bool withSeconds) {
    std::string text = fmt::format("{:02}-{:02} {:02}:{:02}", unsigned(t.date.month()),
                                   unsigned(t.date.day()), t.time.hours().count(), t.time.minutes().count());
    if (withSeconds) text += fmt::format(":{:02}", t.time.seconds().count());
    return text;
}

std::string WithYear(int64_t moment, bool withSeconds) {
    const WallTime t = AtChinaTime(moment);
    return fmt::format("{:04}-{}", int(t.date.year()), MonthDayClock(t, withSeconds));
}

// The zone offset in seconds that the device has at `moment`.
int64_t LocalOffset(int64_t moment) {
    const std::time_t t = moment;
    std::tm local{};
    // A failed conversion counts as offset 0, which means UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

int SaturatedInt(double value) {
    // The negated comparison also sends NaN to the minimum. Both ends are tested first because
    // casting an out-of-range double to int is undefined.
    if (!(value > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return int(value);
}

// Expects x to be at least 0, which the callers ensure. Hours are not wrapped at a day: 90000
// gives "25:00:00". With the flag, 3599 gives "59:59" and 3600 gives "01:00:00".
std::string Clock(int64_t x, bool minutesOnlyBelowAnHour) {
    const int64_t hours = x / 3600, minutes = x % 3600 / 60, secs = x % 60;
    if (minutesOnlyBelowAnHour && x < 3600) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

std::string WithDays(int x, std::string_view dayPattern) {
    if (x < 0) return "00:00:00";
    std::string prefix;
    // Strictly greater, so 86400 stays "24:00:00" without a prefix, while 172800 becomes two days
    // and "00:00:00".
    if (x > kDay) {
        prefix = fmt::format(fmt::runtime(dayPattern), x / kDay);
        x %= kDay;
    }
    return prefix + Clock(x, false);
}

}  // namespace

int Commonfun::TimestampToDay(int64_t Time) {
    // The shift must come before the division: 57599 gives day 0, and 57600 gives 86400 / 86400 =
    // 1.
    return int((Time + kChinaOffset) / kDay);
}

int Commonfun::TimeToDay(int time) {
    // Takes a length of time, not a moment, so no zone shift is added.
    return time / int(kDay);
}

std::string Commonfun::GetTime(int Timestamp) {
    return "[b]" + MonthDayClock(AtChinaTime(Timestamp), false);
}

std::string Commonfun::GetTime2(int Timestamp) {
    return WithYear(Timestamp, false);
}

std::string Commonfun::GetTime3(int64_t Timestamp) {
    return WithYear(Timestamp, true);
}

// The result is shifted by the zone, so it is not a UTC stamp: a device at UTC+8 reads 28800 more.
// The offset is looked up for the present moment, so daylight saving time counts, and the fraction
// is kept until the final rounding.
int Commonfun::GetTimeStamp() {
    const auto now = system_clock::now().time_since_epoch();
    const double utc = duration<double>(now).count();
    const int64_t offset = LocalOffset(duration_cast<seconds>(now).count());
    return SaturatedInt(std::nearbyint(utc + double(offset)));
}

int Commonfun::GetSystemTime() {
    return GetTimeStamp();
}

float Commonfun::DeltaGameTime(float target) {
    return target - float(UnscaledClock::Seconds());
}

std::string Commonfun::DeltaGameTimeDes(float target) {
    // Once the target has passed, the difference shows as "00:00:00".
    return IntChooseTime(TruncateToInt(DeltaGameTime(target)));
}

std::string Commonfun::Pointing() {
    // At 1.7 seconds this is 3, hence three dots; at 2.0 it is 4, which wraps to none.
    const int64_t halves = int64_t(UnscaledClock::Seconds() * 2);
    return std::string(size_t(halves % 4), '.');
}

std::string Commonfun::IntChooseTime(int x) {
    if (x < 0) return "00:00:00";
    return Clock(x > kDay ? x % kDay : x, false);
}

std::string Commonfun::IntChooseTime2(int x) {
    if (x < 0) return "00:00";
    // The days are dropped before the test for an hour, so 172805 gives "00:05". IntChooseTime4
    // skips that reduction and keeps the hours.
    return Clock(x > kDay ? x % kDay : x, true);
}

std::string Commonfun::IntChooseTime3(int x) {
    return WithDays(x, "{}D ");
}

std::string Commonfun::IntChooseTime4(int x) {
    if (x < 0) return "00:00";
    return Clock(x, true);
}

std::string Commonfun::Num2String(int num) {
    // Widened before negating, because the smallest int has no positive counterpart in int.
    const std::string digits = std::to_string(int64_t(num) < 0 ? -int64_t(num) : int64_t(num));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return num < 0 ? "-" + grouped : grouped;
}

std::string Commonfun::Float2String(float num) {
    const int whole = TruncateToInt(num);
    const float hundredths = (num - float(whole)) * 100.0f;
    const int h = TruncateToInt(hundredths);
    // One digit needs its leading zero written out: 3 hundredths give ".03". For 1234.5 there are
    // 50, so the whole text is "1,234.50".
    std::string decimals = h >= 10 ? fmt::format(".{}", h) : h >= 1 ? fmt::format(".0{}", h) : ".00";
    return Num2String(whole) + decimals;
}

std::string Commonfun::IntToString(int value, int length) {
    const std::string text = std::to_string(value);
    return length > int(text.size()) ? std::string(size_t(length) - text.size(), '0') + text : text;
}

std::string Commonfun::PercentDes(int curr, int max) {
    // Tested before the zero check, so 0 of 0 is "100%". The division below truncates, so 999 of
    // 1000 is still "99%"; its product is widened because curr * 100 can overflow int.
    if (curr >= max) return "100%";
    if (max == 0) return "0%";
    return fmt::format("{}%", int64_t(curr) * 100 / max);
}

std::string TimeTexts::FitToLength(std::string_view text, int length) {
    const size_t wanted = size_t(std::max(length, 0));
    // Decoded to count and cut by code points, not bytes. A negative length was raised to 0 above
    // and gives an empty text.
    std::u32string characters = Utf8::Decode(text);
    if (characters.size() > wanted) return Utf8::Encode(std::u32string_view(characters).substr(0, wanted));
    return std::string(text) + std::string(wanted - characters.size(), ' ');
}

std::string Commonfun::FormatSizeMB(int64_t size) {
    const float megabytes = float(size) / 1024.0f / 1024.0f;
    return fmt::format("{:.2f}MB", megabytes);
}

std::string CommonFunction::GetTime2(int Timestamp) {
    return MonthDayClock(AtChinaTime(Timestamp), false);
}

std::string CommonFunction::GetTime3(int Timestamp) {
    return MonthDayClock(AtChinaTime(Timestamp), true);
}

std::string CommonFunction::IntChooseTime3(int x) {
    return WithDays(x, "{}天");
}

local_seconds CommonFunction::TimestampToDateTime(int64_t timestamp) {
    return local_seconds(seconds(LocalOffset(0) + timestamp));
}

std::string CommonFunction::NumberUnit(int num) {
    if (num < 10000) return std::to_string(num);
    double value = num;
    int divisions = 0;
    // From 10000 up the loop runs at least once, so the index divisions - 1 below is valid. 12345
    // becomes 12.345 and "12.3K"; 1000000 stops at 1000.
    while (value >= 10000 && divisions < 3) {
        value /= 1000;
        ++divisions;
    }
    std::string text = fmt::format("{:.1f}", value);
    // Three or more digits before the point drop the decimal. The rounded text is tested, not the
    // value, so 99.96 thousand becomes "100K".
    if (text.find('.') >= 3) text = fmt::format("{:.0f}", value);
    return text + std::string(unitArr[divisions - 1]);
}

std::string CommonFunction::ChangeNumber(int num) {
    return std::to_string(num);
}

}  // namespace velmora
