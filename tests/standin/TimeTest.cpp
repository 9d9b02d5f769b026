/*
 * Checks how host times split into date fields, in universal or local time, from both 64-bit ticks
 * and legacy seconds, and that the Windows clock calls read the same source. The fixture fixes the
 * zone to Central Europe and installs a clock standing at a known moment, so the expected hours
 * are constants. The clock has to be in place before a test asks for time 0, reads the system time
 * or sleeps; the previous one goes back afterwards.
 */
#include "host/gs/Time.h"

#include "standin/libs/Clock.h"
#include "host/acapi/Errors.h"
#include "host/win/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdlib.h>

namespace {

// 2014-07-01 10:20:30.250 UTC.
constexpr time_t kSummerMoment = 1404210030;
// Host time counts 100-nanosecond ticks from 1601: 11644473600 seconds lead from 1601 to 1970, and
// the last 2500000 ticks are the 250 ms.
constexpr GSTime kSummerTicks = (static_cast<GSTime>(kSummerMoment) + 11644473600ULL) * 10000000ULL + 2500000ULL;

class HostTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Winter is UTC+1 and summer UTC+2 under this rule; tzset makes the C library take it up
        // before a test asks for local time.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        previous_ = standin::InstallClock(&clock_);
    }
    void TearDown() override { standin::InstallClock(previous_); }

    standin::FixedClock clock_{timespec{kSummerMoment, 250000000}};
    standin::Clock* previous_ = nullptr;
};

TEST_F(HostTime, TimeRecordsSplitHostTimesInUniversalOrLocalTime)
{
    GSTimeRecord record{};
    ASSERT_EQ(TIGetTimeRecord(kSummerTicks, &record, kTIUniversalTime), 0);
    EXPECT_EQ(record.year, 2014);
    EXPECT_EQ(record.month, 7);
    EXPECT_EQ(record.day, 1);
    EXPECT_EQ(record.dayOfWeek, 2);
    EXPECT_EQ(record.hour, 10);
    EXPECT_EQ(record.minute, 20);
    EXPECT_EQ(record.second, 30);
    EXPECT_EQ(record.millisecond, 250);
    ASSERT_EQ(TIGetTimeRecord(kSummerTicks, &record, kTILocalTime), 0);
    EXPECT_EQ(record.hour, 12) << "summer time in Central Europe";

    GSTimeRecord now{};
    ASSERT_EQ(TIGetTimeRecord(0, &now, kTILocalTime), 0);
    EXPECT_EQ(now.hour, 12) << "time 0 is the host clock";
    EXPECT_EQ(now.millisecond, 250);

    EXPECT_EQ(TIGetTimeRecord(kSummerTicks, &record, 3), acapi::kErrBadParameter);
    EXPECT_EQ(TIGetTimeRecord(kSummerTicks, nullptr, kTILocalTime), acapi::kErrBadParameter);
    // The largest tick count lies some 58000 years after 1601: the arguments are well formed, but
    // the conversion fails, hence the other error code.
    EXPECT_EQ(TIGetTimeRecord(UINT64_MAX, &record, kTIUniversalTime), acapi::kErrGeneral);
}

TEST_F(HostTime, LegacyTimesAreLocalSecondsSince1970)
{
    // Made from local fields the way older files made them: 31 December 2099 is beyond 32 bits, so
    // the legacy value is a winter moment of 2014 instead.
    tm local{};
    local.tm_year = 2014 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 15;
    local.tm_hour = 8;
    local.tm_min = 5;
    local.tm_sec = 9;
    // With -1, mktime itself works out whether summer time applies to the date.
    local.tm_isdst = -1;
    const auto legacy = static_cast<GSLegacyTime>(mktime(&local));

    GSTimeRecord record{};
    ASSERT_EQ(TIGetTimeRecord(legacy, &record), 0);
    EXPECT_EQ(record.year, 2014);
    EXPECT_EQ(record.month, 1);
    EXPECT_EQ(record.day, 15);
    EXPECT_EQ(record.hour, 8) << "the fields come back in local time";
    EXPECT_EQ(record.minute, 5);
    EXPECT_EQ(record.second, 9);

    GSTimeRecord untouched{};
    untouched.year = 1999;
    EXPECT_EQ(TIGetTimeRecord(GSLegacyTime{-1}, &untouched), acapi::kErrBadParameter);
    EXPECT_EQ(untouched.year, 1999);
    EXPECT_EQ(TIGetTimeRecord(legacy, nullptr), acapi::kErrBadParameter);
}

TEST_F(HostTime, TheWindowsClockAndSleepGoThroughTheInstalledClock)
{
    FILETIME time{};
    GetSystemTimeAsFileTime(&time);
    EXPECT_EQ((static_cast<GSTime>(time.dwHighDateTime) << 32) | time.dwLowDateTime, kSummerTicks);
    // 250 ms and 1500 ms make 1.75 s, so the clock's second goes up by one and 750000000 ns
    // remain.
    Sleep(1500);
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 1500u);
    EXPECT_EQ(clock_.Now().tv_sec, kSummerMoment + 1);
    EXPECT_EQ(clock_.Now().tv_nsec, 750000000);
}

}  // namespace
