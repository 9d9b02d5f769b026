// A setting holding a DateTime (default the empty DateTime, 1 January of year 0). Its text is the
// date alone: day and month padded with blanks to 2 characters, the year to 4, joined by "/"
// (4 March 2014 is " 4/ 3/2014").
//
// Numbers are seconds since 1 January 1970 00:00:00 UTC, taken as a 32-bit signed count; they are
// turned into dates and back in local time, so that a number survives the round trip.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Setting.h"

#include <cstdint>

namespace morvaine {

// The local date and time of a count of seconds since 1970 (UTC), with the offset in force then.
DateTime SecondsToDate(int32_t seconds);
// The seconds since 1970 of a date read as local time (DateTime::ToTimeT).
int64_t DateToSeconds(const DateTime& date);

class TimeSetting : public virtual Setting {
public:
    TimeSetting() = default;
    explicit TimeSetting(const DateTime& value) : value_(value) {}
    TimeSetting(const TimeSetting& other) = default;

    TimeSetting* Clone() const override;
    // From a TimeSetting (or one derived from it) the value itself, from any other kind through the
    // text.
    Setting& Assign(const Setting& source) override;
    // The date in seconds.
    void GetInt64(int64_t& value) const override;
    void GetTime(DateTime& value) const override;
    // The low 32 bits of the seconds.
    void GetInt32(int32_t& value) const override;
    void GetDouble(double& value) const override;
    // Empty when a number is wider than its place (a year above 9999).
    void GetText(String& text) const override;
    // DateTime's comparisons (weekday and offset take no part).
    bool IsEqual(const Setting& other) const override;
    bool IsLess(const Setting& other) const override;
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    void Clear() override;
    void SetInt64(int64_t value) override;
    // All of the date, weekday and offset included.
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    // A double is truncated toward zero to 32 bits.
    void SetDouble(double value) override;
    // "day/month/year": a day 1-31 (not checked against the month), a month 1-12 and a year 1900-9999,
    // each read as a 32-bit integer, give that date at 00:00:00 (weekday 0); anything else gives the
    // empty DateTime.
    void SetText(const String& text) override;

    virtual DateTime GetValue() const { return value_; }

private:
    DateTime value_;
};

}  // namespace morvaine
