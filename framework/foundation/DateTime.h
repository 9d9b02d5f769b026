// A local date and time with microseconds and an offset from UTC, packed into two 32-bit words and a
// 16-bit offset so that it copies cheaply and compares field by field.
//
// Every conversion between the fields and a count of seconds reads the fields as local time of the
// machine (TZ), with the daylight-saving rule in force on that date: one time base both ways.
#pragma once

#include "host/gs/Time.h"

#include <cstdint>
#include <ctime>

namespace morvaine {

class DateTime {
public:
    // With now set, the current local time of the host clock; otherwise the default value: year 0,
    // 1 January, weekday 0, 00:00:00.000000, offset 0 (date word 0x408000, time word 0).
    explicit DateTime(bool now = false);
    explicit DateTime(const tm& time);
    explicit DateTime(const GSTimeRecord& record);

    // Each value is masked to its field's width; the weekday stays as it was, the microseconds and the
    // offset become 0.
    void Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
    // The fields of the tm (year from tm_year + 1900, month from tm_mon + 1, weekday, day, hour,
    // minutes, seconds); microseconds 0; the offset is the one in force at that local date and time,
    // read with the tm's daylight-saving flag when it is 0 or more (as localtime_r gives it).
    void SetFromTm(const tm& time);
    // Microseconds from the record's milliseconds; offset 0.
    void SetFromTimeRecord(const GSTimeRecord& record);
    // The host clock read once: the local date and time, its microseconds and its offset.
    void SetToNow();
    // hours × 60 + minutes east of Greenwich, minutes counting away from zero with the hours (so
    // (-5, 30) is -330), in 16-bit arithmetic.
    void SetUTCOffset(int16_t hours, int16_t minutes);
    // Year, month and day become 0; hour and weekday stay.
    void ClearDate();
    // Hour, minutes, seconds, microseconds and the offset become 0; date and weekday stay.
    void ClearTime();
    // Moves the date by n calendar days, keeping the time of day; the weekday is recomputed, the
    // microseconds become 0 and the offset is the one in force on the new date.
    void AddDays(int32_t n);

    uint32_t GetYear() const { return date_ & 0x7FFF; }
    uint32_t GetMonth() const { return (date_ >> 15) & 0xF; }
    uint32_t GetWeekday() const { return (date_ >> 19) & 0x7; }
    uint32_t GetDay() const { return (date_ >> 22) & 0x1F; }
    uint32_t GetHour() const { return date_ >> 27; }
    uint32_t GetMinute() const { return time_ & 0x3F; }
    uint32_t GetSecond() const { return (time_ >> 6) & 0x3F; }
    uint32_t GetMicrosecond() const { return time_ >> 12; }
    // Minutes east of Greenwich.
    int16_t GetUTCOffset() const { return utcOffset_; }
    // hours = offset / 60 truncated toward zero, minutes = |offset| - |hours| × 60.
    void GetUTCOffset(int16_t* hours, int16_t* minutes) const;
    // The packed words as stored.
    uint32_t GetDateWord() const { return date_; }
    uint32_t GetTimeWord() const { return time_; }

    // Milliseconds from the microseconds.
    void ToTimeRecord(GSTimeRecord* record) const;
    // A zero-filled tm with the fields; tm_isdst -1 (the date's own daylight-saving rule applies when
    // the tm is converted).
    void ToTm(tm* time) const;
    // Seconds since 1970 of the fields read as local time: the moment the stored offset names when its
    // local time has these fields, else the system's reading of them; -1 when the system cannot
    // convert them.
    int64_t ToTimeT() const;

    // The absolute difference of a and b in seconds (microseconds do not take part).
    static double SecondsBetween(const DateTime& a, const DateTime& b);
    static double MinutesBetween(const DateTime& a, const DateTime& b);
    static double HoursBetween(const DateTime& a, const DateTime& b);
    static double DaysBetween(const DateTime& a, const DateTime& b);

    // Year, month, day, hour, minutes, seconds and microseconds, in that order; the weekday and the
    // offset never take part.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.OrderKey() == b.OrderKey(); }
    friend bool operator!=(const DateTime& a, const DateTime& b) { return !(a == b); }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.OrderKey() < b.OrderKey(); }
    friend bool operator<=(const DateTime& a, const DateTime& b) { return !(b < a); }
    friend bool operator>(const DateTime& a, const DateTime& b) { return b < a; }
    friend bool operator>=(const DateTime& a, const DateTime& b) { return !(a < b); }

private:
    static constexpr uint32_t kDefaultDate = 0x408000;

    void SetFields(int32_t year, int32_t month, int32_t weekday, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t microsecond);
    uint64_t OrderKey() const;

    uint32_t date_ = kDefaultDate;
    uint32_t time_ = 0;
    int16_t utcOffset_ = 0;
};

}  // namespace morvaine
