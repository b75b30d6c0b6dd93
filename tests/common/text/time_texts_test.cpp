/*
 * Checks the texts made from timestamps, durations, the game clock and plain amounts. Day and date
 * calls must give China time whatever zone the device is in, while the device stamps must follow
 * its zone; ZoneScope switches the zone for one block and restores it. Game time comes from a
 * function installed in UnscaledClock, which the test drives through a local variable. The
 * remaining tests are tables that fix rounding, padding and the limits between shapes.
 */
#include "common/text/time_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "common/text/unscaled_clock.h"

namespace velmora {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

// Runs the body under another device time zone.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied before setenv, since the pointer from getenv may not outlive the
        // change.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library takes up the new TZ value here.
        tzset();
    }
    ~ZoneScope() {
        // No saved value means TZ was not set before, so it is removed again.
        if (old_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", old_.c_str(), 1);
        }
        tzset();
    }

private:
    std::string old_;
};

TEST(DayTextsTest, DaysAndDatesAreThoseOfChinaTimeOnEveryDevice) {
    // China is eight hours ahead of UTC, so its day changes at 16:00 UTC: second 57599 is still
    // day 0 and 57600 is day 1.
    EXPECT_EQ(Commonfun::TimestampToDay(16 * kHour - 1), 0);
    EXPECT_EQ(Commonfun::TimestampToDay(16 * kHour), 1);
    // Adding the 28800 seconds of the zone to this value passes the 32-bit limit, so the sum needs
    // a wider type.
    EXPECT_EQ(Commonfun::TimestampToDay(2147483647), 24855);
    // No zone shift here: 259199 / 86400 is cut to 2.
    EXPECT_EQ(Commonfun::TimeToDay(kDay * 3 - 1), 2);
    // In these zone strings the sign counts westward, so NZST-12 is twelve hours ahead of UTC. One
    // zone has summer time rules.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "NZST-12"}) {
        ZoneScope scope(zone);
        EXPECT_EQ(Commonfun::GetTime3(0), "1970-01-01 08:00:00") << zone;
        EXPECT_EQ(Commonfun::GetTime(0), "[b]01-01 08:00") << zone;
        EXPECT_EQ(Commonfun::GetTime2(1700000000), "2023-11-15 06:13") << zone;
        EXPECT_EQ(CommonFunction::GetTime2(1700000000), "11-15 06:13") << zone;
        EXPECT_EQ(CommonFunction::GetTime3(1700000005), "11-15 06:13:25") << zone;
        // One second before the China day of 1970 began, so the count is negative and must round
        // down to the day before.
        EXPECT_EQ(Commonfun::GetTime3(-8 * kHour - 1), "1969-12-31 23:59:59") << zone;
    }
}

TEST(DayTextsTest, DeviceStampsFollowTheDeviceZone) {
    const int64_t utcNow = std::time(nullptr);
    {
        ZoneScope scope("UTC0");
        // Two seconds of slack cover the time that passes after utcNow was read.
        EXPECT_NEAR(Commonfun::GetTimeStamp(), utcNow, 2);
        EXPECT_NEAR(Commonfun::GetSystemTime(), utcNow, 2);
        EXPECT_EQ(CommonFunction::TimestampToDateTime(90).time_since_epoch().count(), 90);
    }
    {
        // Five and a half hours ahead of UTC: the device stamps are shifted by 19800 seconds, so
        // they are not plain Unix time here.
        ZoneScope scope("XYZ-5:30");
        EXPECT_NEAR(Commonfun::GetTimeStamp(), utcNow + 5 * kHour + 1800, 2);
        EXPECT_EQ(CommonFunction::TimestampToDateTime(0).time_since_epoch().count(), 5 * kHour + 1800);
    }
}

TEST(DayTextsTest, GameTimeTextsReadTheUnscaledClock) {
    double now = 0;
    // The lambda holds a reference to now, so a new value is seen at once. The clock has to be
    // reset before now goes out of scope.
    UnscaledClock::Set([&now] { return now; });
    struct Case {
        double at;
        const char* dots;
    };
    // The dots change every half second and start over after two seconds: 1.9 is in the fourth
    // step and shows three, 2.1 shows none.
    for (const Case& c : std::vector<Case>{{0.4, ""}, {0.6, "."}, {1.1, ".."}, {1.9, "..."}, {2.1, ""}}) {
        now = c.at;
        EXPECT_EQ(Commonfun::Pointing(), c.dots) << c.at;
    }
    now = 10;
    EXPECT_FLOAT_EQ(Commonfun::DeltaGameTime(12.5f), 2.5f);
    // 3671.9 - 10 leaves 3661.9 seconds, and the fraction is cut. A moment already past, such as
    // 5, shows zeros.
    EXPECT_EQ(Commonfun::DeltaGameTimeDes(3671.9f), "01:01:01");
    EXPECT_EQ(Commonfun::DeltaGameTimeDes(5), "00:00:00");
    // Without a clock the time counts as 0, so the difference is the argument itself.
    UnscaledClock::Set({});
    EXPECT_EQ(Commonfun::DeltaGameTime(4), 4);
}

TEST(DurationTextsTest, Shapes) {
    const int dhms = kDay + kHour + 61;
    struct Case {
        int x;
        const char *one, *two, *three, *four, *twinThree;
    };
    // Negative input shows as zero. The first two shapes drop whole days, but only above one day:
    // 86400 is still 24:00:00 and 86401 is 00:00:01. The second and fourth hide the hours while
    // they are zero. The third puts the days in front, and the fourth lets the hours run on, so
    // 100 hours stay 100:00:00.
    for (const Case& c : std::vector<Case>{
             {-1, "00:00:00", "00:00", "00:00:00", "00:00", "00:00:00"},
             {-5, "00:00:00", "00:00", "00:00:00", "00:00", "00:00:00"},
             {0, "00:00:00", "00:00", "00:00:00", "00:00", "00:00:00"},
             {59, "00:00:59", "00:59", "00:00:59", "00:59", "00:00:59"},
             {3599, "00:59:59", "59:59", "00:59:59", "59:59", "00:59:59"},
             {3600, "01:00:00", "01:00:00", "01:00:00", "01:00:00", "01:00:00"},
             {3661, "01:01:01", "01:01:01", "01:01:01", "01:01:01", "01:01:01"},
             {kDay, "24:00:00", "24:00:00", "24:00:00", "24:00:00", "24:00:00"},
             {kDay + 1, "00:00:01", "00:01", "1D 00:00:01", "24:00:01", "1天00:00:01"},
             {dhms, "01:01:01", "01:01:01", "1D 01:01:01", "25:01:01", "1天01:01:01"},
             {2 * kDay, "00:00:00", "00:00", "2D 00:00:00", "48:00:00", "2天00:00:00"},
             {100 * kHour, "04:00:00", "04:00:00", "4D 04:00:00", "100:00:00", "4天04:00:00"}}) {
        EXPECT_EQ(Commonfun::IntChooseTime(c.x), c.one) << c.x;
        EXPECT_EQ(Commonfun::IntChooseTime2(c.x), c.two) << c.x;
        EXPECT_EQ(Commonfun::IntChooseTime3(c.x), c.three) << c.x;
        EXPECT_EQ(Commonfun::IntChooseTime4(c.x), c.four) << c.x;
        EXPECT_EQ(CommonFunction::IntChooseTime3(c.x), c.twinThree) << c.x;
    }
}

TEST(AmountTextsTest, Cases) {
    struct Grouped {
        int num;
        const char* text;
    };
    // The sign does not count as a digit, so -123 gets no comma. The smallest int is listed
    // because its positive counterpart does not fit an int.
    for (const Grouped& c : std::vector<Grouped>{{999, "999"},
                                                 {1000, "1,000"},
                                                 {1234567, "1,234,567"},
                                                 {-123, "-123"},
                                                 {-1234, "-1,234"},
                                                 {0, "0"},
                                                 {-2147483647 - 1, "-2,147,483,648"}}) {
        EXPECT_EQ(Commonfun::Num2String(c.num), c.text);
    }
    struct Real {
        float num;
        const char* text;
    };
    for (const Real& c : std::vector<Real>{{1234.5f, "1,234.50"},
                                           {0.1f, "0.10"},
                                           {3, "3.00"},
                                           {2.05f, "2.04"},
                                           {0.07f, "0.07"},
                                           {-1.5f, "-1.00"}}) {
        EXPECT_EQ(Commonfun::Float2String(c.num), c.text) << c.num;
    }
    // The second argument is a minimum width; longer numbers are not cut.
    EXPECT_EQ(Commonfun::IntToString(7, 3), "007");
    EXPECT_EQ(Commonfun::IntToString(1234, 2), "1234");
    EXPECT_EQ(CommonFunction::IntToString(7, 2), "07");
    // The share is capped at 100 and its fraction is cut, and a total of 0 gives 0% instead of a
    // division by zero.
    EXPECT_EQ(Commonfun::PercentDes(5, 5), "100%");
    EXPECT_EQ(Commonfun::PercentDes(7, 5), "100%");
    EXPECT_EQ(Commonfun::PercentDes(1, 3), "33%");
    EXPECT_EQ(Commonfun::PercentDes(-1, 2), "-50%");
    EXPECT_EQ(Commonfun::PercentDes(-1, 0), "0%");
    // 2000000000 * 100 does not fit 32 bits, so the product has to be formed in a wider type.
    EXPECT_EQ(Commonfun::PercentDes(2000000000, 2100000000), "95%");
    // The length counts characters, not bytes: longer text is cut and shorter text is filled with
    // blanks on the right.
    EXPECT_EQ(Commonfun::FormatString(std::string("中文字"), 2), "中文");
    EXPECT_EQ(Commonfun::FormatString(42, 4), "42  ");
    EXPECT_EQ(Commonfun::FormatString(1.5f, 3), "1.5");
    EXPECT_EQ(Commonfun::FormatSizeMB(1024 * 1024 * 3 / 2), "1.50MB");
    EXPECT_EQ(Commonfun::FormatSizeMB(0), "0.00MB");
    // 10 KB is 0.0098 MB, so the size is rounded up to 5.01.
    EXPECT_EQ(Commonfun::FormatSizeMB(5 * 1024 * 1024 + 10 * 1024), "5.01MB");
}

TEST(AmountTextsTest, TwinUnits) {
    struct Case {
        int num;
        const char* text;
    };
    // Four digits stay plain, and so does a negative number of any size shown here. 999999 rounds
    // to 1000K and does not move on to M, and values this large lose the decimal.
    for (const Case& c : std::vector<Case>{{9999, "9999"},
                                           {12345, "12.3K"},
                                           {999999, "1000K"},
                                           {10000000, "10.0M"},
                                           {2147483647, "2147M"},
                                           {-50000, "-50000"}}) {
        EXPECT_EQ(CommonFunction::NumberUnit(c.num), c.text) << c.num;
    }
    EXPECT_EQ(CommonFunction::ChangeNumber(-12), "-12");
}

}  // namespace
}  // namespace velmora
