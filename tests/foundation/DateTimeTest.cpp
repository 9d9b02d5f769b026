/*
 * Checks how DateTime packs, compares, shifts and converts dates in local time. The fixture sets
 * the process to Central European rules and installs a clock that starts at a known moment, so
 * that offsets of 60 and 120 minutes and the current time can be stated as plain numbers. Many
 * expected values sit next to a change of summer time, where the clock on the wall and the elapsed
 * time disagree.
 */
#include "framework/foundation/DateTime.h"

#include "standin/libs/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdlib.h>

namespace {

using morvaine::DateTime;

// Central European time: one hour east of Greenwich, two in summer (from the last Sunday of March,
// 02:00, to the last Sunday of October, 03:00).
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// 2014-07-01 10:20:30 UTC, a Tuesday: 12:20:30 in Central European summer time.
constexpr time_t kSummerMoment = 1404210030;

// A clock that moves on by one microsecond whenever it is read.
class TickingClock : public standin::Clock {
public:
    explicit TickingClock(timespec start) : now_(start) {}
    // Returns the present value and then moves on. A full second carries over, so tv_nsec stays
    // below 1000000000.
    timespec Now() override
    {
        timespec now = now_;
        now_.tv_nsec += 1000;
        if (now_.tv_nsec >= 1000000000) {
            now_.tv_nsec -= 1000000000;
            ++now_.tv_sec;
        }
        return now;
    }
    // Sleeping neither waits nor moves the clock; only readings do.
    void Sleep(uint32_t) override {}

private:
    timespec now_;
};

class DateTimeTest : public ::testing::Test {
protected:
    // tzset makes the C library take up the new TZ. The former clock is kept so that TearDown can
    // put it back before clock_ is destroyed.
    void SetUp() override
    {
        setenv("TZ", kCentralEurope, 1);
        tzset();
        previous_ = standin::InstallClock(&clock_);
    }
    void TearDown() override { standin::InstallClock(previous_); }

    // Builds a value through Set alone, which fills in neither the weekday nor the microseconds.
    static DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute = 0, int32_t second = 0)
    {
        DateTime value;
        value.Set(year, month, day, hour, minute, second);
        return value;
    }

    // 999999000 nanoseconds are 999999 microseconds, so the second reading already falls into the
    // next second.
    TickingClock clock_{timespec{kSummerMoment, 999999000}};
    standin::Clock* previous_ = nullptr;
};

void ExpectDate(const DateTime& value, uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                uint32_t second)
{
    EXPECT_EQ(value.GetYear(), year);
    EXPECT_EQ(value.GetMonth(), month);
    EXPECT_EQ(value.GetDay(), day);
    EXPECT_EQ(value.GetHour(), hour);
    EXPECT_EQ(value.GetMinute(), minute);
    EXPECT_EQ(value.GetSecond(), second);
}

TEST_F(DateTimeTest, PacksItsFieldsIntoTwoWords)
{
    DateTime empty;
    // An empty value is January 1 of year 0: month 1 at bit 15 gives 0x8000 and day 1 at bit 22
    // gives 0x400000.
    EXPECT_EQ(empty.GetDateWord(), 0x408000u);
    EXPECT_EQ(empty.GetTimeWord(), 0u);
    EXPECT_EQ(empty, DateTime(false));
    EXPECT_LT(empty, At(1, 1, 1, 0));

    DateTime value = At(2014, 12, 31, 23, 59, 58);
    // The year takes the low 15 bits, the month starts at bit 15, the day at 22 and the hour at
    // 27. The other word holds the minute in its low 6 bits and the second from bit 6.
    EXPECT_EQ(value.GetDateWord(), 2014u | 12u << 15 | 31u << 22 | 23u << 27);
    EXPECT_EQ(value.GetTimeWord(), 59u | 58u << 6);

    // Each number is its field's first overflowing value plus a small rest, and only the rest
    // survives: 16 + 2 in the 4-bit month gives 2, 64 + 6 in the 6-bit minute gives 6. Set cuts to
    // the field's width and does not reject.
    DateTime masked = At(32768 + 5, 16 + 2, 32 + 3, 32 + 4, 64 + 6, 64 + 7);
    ExpectDate(masked, 5, 2, 3, 4, 6, 7);
    EXPECT_EQ(masked.GetWeekday(), 0u) << "Set leaves the weekday as it was";
}

TEST_F(DateTimeTest, ComparesWithoutWeekdayAndOffset)
{
    DateTime a = At(2014, 7, 1, 10);
    // The day of the week comes before the day: 5 is the weekday and 1 the day of the month.
    // Weekday and offset thus both differ from a, yet the two compare equal.
    GSTimeRecord record{2014, 7, 5, 1, 10, 0, 0, 0};
    DateTime b(record);
    b.SetUTCOffset(3, 0);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b || b < a);

    // Starts at a whole second so that two readings in a row stay within it. The installed clock
    // is this same object, so assigning to it is enough.
    clock_ = TickingClock(timespec{kSummerMoment, 0});
    DateTime earlier(true);
    DateTime later(true);
    EXPECT_EQ(later.GetMicrosecond(), earlier.GetMicrosecond() + 1);
    EXPECT_LT(earlier, later);
    EXPECT_GT(later, earlier);
    EXPECT_LE(earlier, earlier);
    EXPECT_GE(later, earlier);
    EXPECT_NE(earlier, later);
    // Fields order from the year down, whatever their place in the words.
    EXPECT_LT(At(2014, 1, 31, 23), At(2014, 2, 1, 0));
    // The year sits in the lowest bits and the day above the month, so the plain word of December
    // 31, 2013 is larger than that of January 1, 2014. Comparing words directly would turn the
    // order round.
    EXPECT_LT(At(2013, 12, 31, 23), At(2014, 1, 1, 0));
}

TEST_F(DateTimeTest, OffsetsSplitIntoHoursAndMinutes)
{
    struct Case {
        int16_t hours;
        int16_t minutes;
        int16_t offset;
        int16_t backHours;
        int16_t backMinutes;
    };
    // The minutes take the sign of the hours: -5 and 30 give -(5 * 60 + 30) = -330. Reading back
    // puts the sign on the hours alone, so -30 returns as 0 and 30, without its sign.
    for (const Case& c : {Case{-5, 30, -330, -5, 30}, Case{0, -30, -30, 0, 30}, Case{5, 45, 345, 5, 45},
                          Case{-1, 0, -60, -1, 0}}) {
        SCOPED_TRACE(c.offset);
        DateTime value;
        value.SetUTCOffset(c.hours, c.minutes);
        EXPECT_EQ(value.GetUTCOffset(), c.offset);
        int16_t hours = 99;
        int16_t minutes = 99;
        value.GetUTCOffset(&hours, &minutes);
        EXPECT_EQ(hours, c.backHours);
        EXPECT_EQ(minutes, c.backMinutes);
    }
}

TEST_F(DateTimeTest, AddsCalendarDaysKeepingTheTimeOfDay)
{
    struct Case {
        const char* name;
        DateTime start;
        int32_t days;
        uint32_t year, month, day, hour, weekday;
        int16_t offset;
    };
    // Weekdays count from Sunday as 0. The start values carry none, so AddDays must work out both
    // weekday and offset from the new date. 100000 days are 8640000000 seconds, more than 32 bits
    // hold. Year 0 is a leap year, which is why 366 days lead from January 1 of year 1 to January
    // 1 of year 0.
    const Case cases[] = {
        {"into a new year", At(2014, 12, 31, 10), 1, 2015, 1, 1, 10, 4, 60},
        {"back into a leap day", At(2016, 3, 1, 10), -1, 2016, 2, 29, 10, 1, 60},
        {"in summer", At(2014, 7, 1, 10), 1, 2014, 7, 2, 10, 3, 120},
        {"across the spring change", At(2014, 3, 29, 12), 1, 2014, 3, 30, 12, 0, 120},
        {"across the autumn change", At(2014, 10, 25, 12), 1, 2014, 10, 26, 12, 0, 60},
        {"far beyond 32-bit seconds", At(2000, 1, 1, 8), 100000, 2273, 10, 16, 8, 4, 120},
        {"far back", At(2000, 1, 1, 8), -700000, 83, 6, 19, 8, 6, 60},
        {"into year 0", At(1, 1, 1, 8), -366, 0, 1, 1, 8, 6, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateTime value = c.start;
        value.AddDays(c.days);
        ExpectDate(value, c.year, c.month, c.day, c.hour, 0, 0);
        EXPECT_EQ(value.GetWeekday(), c.weekday);
        EXPECT_EQ(value.GetUTCOffset(), c.offset) << "the offset in force on the new date";
    }
    // The value starts with 999999 microseconds; adding even zero days sets them to 0.
    DateTime now(true);
    now.AddDays(0);
    EXPECT_EQ(now.GetMicrosecond(), 0u);
}

TEST_F(DateTimeTest, MeasuresDifferencesInOneLocalTimeBase)
{
    DateTime a = At(2014, 7, 1, 10, 0, 0);
    DateTime b = At(2014, 7, 1, 10, 1, 30);
    // The result is a distance without sign, so the order of the arguments does not matter.
    EXPECT_EQ(DateTime::SecondsBetween(a, b), 90.0);
    EXPECT_EQ(DateTime::SecondsBetween(b, a), 90.0);
    EXPECT_EQ(DateTime::MinutesBetween(a, b), 1.5);
    // The clock is in summer; winter and the changes between count with their own rule.
    EXPECT_EQ(DateTime::SecondsBetween(At(2014, 3, 30, 1), At(2014, 3, 30, 4)), 2 * 3600.0);
    // Clocks go back at 03:00, so 1:00 to 4:00 lasts 4 hours. On the spring date above, the same
    // span lasts 2.
    EXPECT_EQ(DateTime::SecondsBetween(At(2014, 10, 26, 4), At(2014, 10, 26, 1)), 4 * 3600.0);
    EXPECT_EQ(DateTime::HoursBetween(At(2014, 1, 15, 12), At(2014, 1, 16, 0)), 12.0);
    // Noon to noon over two days, less the hour lost in spring: 47 hours, not 48.
    EXPECT_DOUBLE_EQ(DateTime::DaysBetween(At(2014, 3, 29, 12), At(2014, 3, 31, 12)), 47.0 / 24.0);
}

// In the hour that repeats when summer time ends, the fields of two moments may be equal or ordered
// against the moments themselves; the difference is that of the moments, either way round.
TEST_F(DateTimeTest, MeasuresDifferencesInTheRepeatedHourByTheMoments)
{
    // localtime_r also records whether summer time is in force. Without that, the two passes
    // through the repeated hour could not be told apart.
    const auto local = [](time_t seconds) {
        tm fields{};
        localtime_r(&seconds, &fields);
        return DateTime(fields);
    };
    struct Case {
        const char* name;
        time_t first;
        time_t second;
        double seconds;
        double minutes;
    };
    // In the second case the fields alone would put the later moment 5 minutes earlier; the true
    // distance is 1414287900 - 1414284600 = 3300 seconds.
    const Case cases[] = {
        {"equal fields, summer then winter", 1414283400, 1414287000, 3600.0, 60.0},  // 02:30 +2:00, 02:30 +1:00
        {"fields ordered against the moments", 1414284600, 1414287900, 3300.0, 55.0},  // 02:50 +2:00, 02:45 +1:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime first = local(c.first);
        const DateTime second = local(c.second);
        // Makes sure the pair really lies on both sides of the change before the distances are
        // compared.
        ASSERT_NE(first.GetUTCOffset(), second.GetUTCOffset());
        EXPECT_EQ(DateTime::SecondsBetween(first, second), c.seconds);
        EXPECT_EQ(DateTime::SecondsBetween(second, first), c.seconds);
        EXPECT_EQ(DateTime::MinutesBetween(first, second), c.minutes);
        EXPECT_EQ(DateTime::MinutesBetween(second, first), c.minutes);
    }
}

TEST_F(DateTimeTest, ConvertsToSecondsAsLocalTimeWithTheDatesOwnRule)
{
    EXPECT_EQ(At(2014, 7, 1, 12, 20, 30).ToTimeT(), kSummerMoment);
    EXPECT_EQ(At(2014, 1, 15, 12).ToTimeT(), 1389783600) << "winter: one hour east";
    // 23:00 local time is 22:00 UTC, two hours before 1970 began, so the result is negative.
    EXPECT_EQ(At(1969, 12, 31, 23).ToTimeT(), -7200);
    tm fields{};
    At(2014, 7, 1, 12, 20, 30).ToTm(&fields);
    EXPECT_EQ(fields.tm_year, 114);
    EXPECT_EQ(fields.tm_mon, 6);
    EXPECT_EQ(fields.tm_mday, 1);
    // -1 leaves it to mktime to find out whether summer time applies.
    EXPECT_EQ(fields.tm_isdst, -1);
}

TEST_F(DateTimeTest, TakesTheOffsetInForceOnTheDateItIsGiven)
{
    tm winter{};
    winter.tm_year = 114;
    winter.tm_mon = 0;
    winter.tm_mday = 15;
    winter.tm_hour = 12;
    winter.tm_wday = 3;
    DateTime value(winter);
    ExpectDate(value, 2014, 1, 15, 12, 0, 0);
    EXPECT_EQ(value.GetWeekday(), 3u);
    EXPECT_EQ(value.GetUTCOffset(), 60) << "a winter date while the clock is in summer";
    // The copy still has tm_isdst at 0, yet a July date gets 120: the date decides, not the flag.
    tm summer = winter;
    summer.tm_mon = 6;
    EXPECT_EQ(DateTime(summer).GetUTCOffset(), 120);
}

TEST_F(DateTimeTest, NowComesFromOneReadingOfTheClock)
{
    // The clock stands one microsecond before 12:20:31 and moves on at every reading: seconds and
    // microseconds from two readings would give 12:20:30.000000.
    DateTime now(true);
    ExpectDate(now, 2014, 7, 1, 12, 20, 30);
    EXPECT_EQ(now.GetMicrosecond(), 999999u);
    EXPECT_EQ(now.GetWeekday(), 2u);
    EXPECT_EQ(now.GetUTCOffset(), 120);
}

TEST_F(DateTimeTest, TimeRecordsCarryMilliseconds)
{
    // A record carries no offset, so the value keeps 0. Its 250 milliseconds become 250000
    // microseconds and are divided back on return.
    GSTimeRecord record{2014, 7, 2, 1, 10, 20, 30, 250};
    DateTime value(record);
    EXPECT_EQ(value.GetMicrosecond(), 250000u);
    EXPECT_EQ(value.GetUTCOffset(), 0);
    GSTimeRecord back{};
    value.ToTimeRecord(&back);
    EXPECT_EQ(back.millisecond, 250);
    EXPECT_EQ(back.dayOfWeek, 2);
    EXPECT_EQ(back.year, 2014);

    DateTime cleared = value;
    cleared.ClearTime();
    ExpectDate(cleared, 2014, 7, 1, 0, 0, 0);
    EXPECT_EQ(cleared.GetMicrosecond(), 0u);
    EXPECT_EQ(cleared.GetWeekday(), 2u);
    cleared = value;
    // Clears year, month and day to 0, not to the January 1 of an empty value. The weekday stays,
    // as it does in ClearTime.
    cleared.ClearDate();
    ExpectDate(cleared, 0, 0, 0, 10, 20, 30);
    EXPECT_EQ(cleared.GetWeekday(), 2u);
}

}  // namespace
