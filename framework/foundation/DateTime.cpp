#include "framework/foundation/DateTime.h"

#include "host/win/Clock.h"

#include <cerrno>
#include <cstdlib>

namespace morvaine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar. A month outside 1-12 or a
// day outside the month rolls over into the neighbouring months and years, as mktime does.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year += FloorDivide(month - 1, 12);
    month = month - 1 - FloorDivide(month - 1, 12) * 12 + 1;
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDivide(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year;
    int64_t month;
    int64_t day;
};

CivilDate CivilFromDays(int64_t days)
{
    days += 719468;
    const int64_t era = FloorDivide(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return CivilDate{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 0 = Sunday, as in tm.
int32_t WeekdayFromDays(int64_t days) { return static_cast<int32_t>(days + 4 - FloorDivide(days + 4, 7) * 7); }

// The local fields as if they were UTC: their distance from the true seconds is the UTC offset.
int64_t SecondsAsUniversal(const tm& time)
{
    return DaysFromCivil(int64_t{time.tm_year} + 1900, int64_t{time.tm_mon} + 1, time.tm_mday) * kSecondsPerDay +
           int64_t{time.tm_hour} * 3600 + int64_t{time.tm_min} * 60 + time.tm_sec;
}

// The offset in minutes in force at the local date and time of the fields; 0 when the system cannot
// convert them. A daylight-saving flag of 0 or more is taken as given (localtime_r sets it), so that
// the two moments of the hour that repeats when summer time ends keep their own offsets; -1 lets the
// system choose.
int16_t LocalOffsetAt(const tm& time)
{
    tm normalised = time;
    errno = 0;
    const time_t seconds = mktime(&normalised);
    if (seconds == static_cast<time_t>(-1) && errno != 0)
        return 0;
    // mktime rewrote the fields as the local time of those seconds (a time in a spring gap moves).
    return static_cast<int16_t>((SecondsAsUniversal(normalised) - seconds) / 60);
}

}  // namespace

DateTime::DateTime(bool now)
{
    if (now)
        SetToNow();
}

DateTime::DateTime(const tm& time) { SetFromTm(time); }

DateTime::DateTime(const GSTimeRecord& record) { SetFromTimeRecord(record); }

void DateTime::SetFields(int32_t year, int32_t month, int32_t weekday, int32_t day, int32_t hour, int32_t minute,
                         int32_t second, int32_t microsecond)
{
    date_ = (static_cast<uint32_t>(year) & 0x7FFF) | (static_cast<uint32_t>(month) & 0xF) << 15 |
            (static_cast<uint32_t>(weekday) & 0x7) << 19 | (static_cast<uint32_t>(day) & 0x1F) << 22 |
            (static_cast<uint32_t>(hour) & 0x1F) << 27;
    time_ = (static_cast<uint32_t>(minute) & 0x3F) | (static_cast<uint32_t>(second) & 0x3F) << 6 |
            (static_cast<uint32_t>(microsecond) & 0xFFFFF) << 12;
}

void DateTime::Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    SetFields(year, month, static_cast<int32_t>(GetWeekday()), day, hour, minute, second, 0);
    utcOffset_ = 0;
}

void DateTime::SetFromTm(const tm& time)
{
    SetFields(time.tm_year + 1900, time.tm_mon + 1, time.tm_wday, time.tm_mday, time.tm_hour, time.tm_min,
              time.tm_sec, 0);
    utcOffset_ = LocalOffsetAt(time);
}

void DateTime::SetFromTimeRecord(const GSTimeRecord& record)
{
    SetFields(record.year, record.month, record.dayOfWeek, record.day, record.hour, record.minute, record.second,
              record.millisecond * 1000);
    utcOffset_ = 0;
}

void DateTime::SetToNow()
{
    // One reading gives the seconds and their fraction together, so that they cannot straddle a
    // second's change.
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const time_t seconds = static_cast<time_t>(static_cast<int64_t>(ticks / 10000000) - kSecondsFrom1601To1970);
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        local = tm{};
    SetFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_wday, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec, static_cast<int32_t>((ticks / 10) % 1000000));
    // The offset of this very moment, also in the hour that repeats when summer time ends.
    utcOffset_ = static_cast<int16_t>((SecondsAsUniversal(local) - seconds) / 60);
}

void DateTime::SetUTCOffset(int16_t hours, int16_t minutes)
{
    utcOffset_ = static_cast<int16_t>(hours >= 0 ? hours * 60 + minutes : hours * 60 - minutes);
}

void DateTime::ClearDate() { date_ &= 0x1Fu << 27 | 0x7u << 19; }

void DateTime::ClearTime()
{
    date_ &= 0x07FFFFFF;
    time_ = 0;
    utcOffset_ = 0;
}

void DateTime::AddDays(int32_t n)
{
    const int64_t days = DaysFromCivil(GetYear(), GetMonth(), GetDay()) + n;
    const CivilDate date = CivilFromDays(days);
    tm time{};
    time.tm_year = static_cast<int>(date.year - 1900);
    time.tm_mon = static_cast<int>(date.month - 1);
    time.tm_mday = static_cast<int>(date.day);
    time.tm_hour = static_cast<int>(GetHour());
    time.tm_min = static_cast<int>(GetMinute());
    time.tm_sec = static_cast<int>(GetSecond());
    time.tm_wday = WeekdayFromDays(days);
    time.tm_isdst = -1;
    SetFromTm(time);
}

void DateTime::GetUTCOffset(int16_t* hours, int16_t* minutes) const
{
    const int16_t wholeHours = static_cast<int16_t>(utcOffset_ / 60);
    if (hours != nullptr)
        *hours = wholeHours;
    if (minutes != nullptr)
        *minutes = static_cast<int16_t>(std::abs(utcOffset_) - std::abs(wholeHours) * 60);
}

void DateTime::ToTimeRecord(GSTimeRecord* record) const
{
    if (record == nullptr)
        return;
    record->year = static_cast<uint16_t>(GetYear());
    record->month = static_cast<uint16_t>(GetMonth());
    record->dayOfWeek = static_cast<uint16_t>(GetWeekday());
    record->day = static_cast<uint16_t>(GetDay());
    record->hour = static_cast<uint16_t>(GetHour());
    record->minute = static_cast<uint16_t>(GetMinute());
    record->second = static_cast<uint16_t>(GetSecond());
    record->millisecond = static_cast<uint16_t>(GetMicrosecond() / 1000);
}

void DateTime::ToTm(tm* time) const
{
    if (time == nullptr)
        return;
    *time = tm{};
    time->tm_year = static_cast<int>(GetYear()) - 1900;
    time->tm_mon = static_cast<int>(GetMonth()) - 1;
    time->tm_wday = static_cast<int>(GetWeekday());
    time->tm_mday = static_cast<int>(GetDay());
    time->tm_hour = static_cast<int>(GetHour());
    time->tm_min = static_cast<int>(GetMinute());
    time->tm_sec = static_cast<int>(GetSecond());
    time->tm_isdst = -1;
}

int64_t DateTime::ToTimeT() const
{
    tm time{};
    ToTm(&time);
    // The stored offset first: when the moment it names has these very fields as its local time, that
    // is the moment, also in the hour that repeats when summer time ends, where the fields alone name
    // two.
    const int64_t universal = SecondsAsUniversal(time);
    const auto stored = static_cast<time_t>(universal - int64_t{utcOffset_} * 60);
    tm local{};
    if (localtime_r(&stored, &local) != nullptr && SecondsAsUniversal(local) == universal)
        return static_cast<int64_t>(stored);
    errno = 0;
    const time_t seconds = mktime(&time);
    if (seconds == static_cast<time_t>(-1) && errno != 0)
        return -1;
    return static_cast<int64_t>(seconds);
}

double DateTime::SecondsBetween(const DateTime& a, const DateTime& b)
{
    // The fields do not order two moments of the hour that repeats when summer time ends (02:50 at
    // +2:00 comes before 02:45 at +1:00): the moments' seconds decide.
    const int64_t first = a.ToTimeT();
    const int64_t second = b.ToTimeT();
    return static_cast<double>(first < second ? second - first : first - second);
}

double DateTime::MinutesBetween(const DateTime& a, const DateTime& b) { return SecondsBetween(a, b) / 60.0; }

double DateTime::HoursBetween(const DateTime& a, const DateTime& b) { return SecondsBetween(a, b) / 60.0 / 60.0; }

double DateTime::DaysBetween(const DateTime& a, const DateTime& b)
{
    return SecondsBetween(a, b) / 60.0 / 60.0 / 24.0;
}

uint64_t DateTime::OrderKey() const
{
    return static_cast<uint64_t>(GetYear()) << 46 | static_cast<uint64_t>(GetMonth()) << 42 |
           static_cast<uint64_t>(GetDay()) << 37 | static_cast<uint64_t>(GetHour()) << 32 |
           static_cast<uint64_t>(GetMinute()) << 26 | static_cast<uint64_t>(GetSecond()) << 20 | GetMicrosecond();
}

}  // namespace morvaine
