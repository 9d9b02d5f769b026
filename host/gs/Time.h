// GSRoot's time values and time records.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>

// A host time value: the number of 100-nanosecond intervals since 1 January 1601 00:00:00 UTC, the
// same count the Windows clock and file times use. Files and folders report their modification times
// in it.
using GSTime = uint64_t;

// A broken-down time: the fields of a calendar date and a time of day.
struct GSTimeRecord {
    uint16_t year;  // full year, e.g. 2014
    uint16_t month;  // 1-12
    uint16_t dayOfWeek;  // 0-6, 0 = Sunday
    uint16_t day;  // 1-31
    uint16_t hour;  // 0-23
    uint16_t minute;  // 0-59
    uint16_t second;  // 0-59
    uint16_t millisecond;  // 0-999
};
static_assert(sizeof(GSTimeRecord) == 16);

// Modes of TIGetTimeRecord: the record in universal time or in the machine's local time.
constexpr int32_t kTIUniversalTime = 1;
constexpr int32_t kTILocalTime = 2;

// Breaks the time value down into the record. A time of 0 stands for the current time of the host
// clock (no file carries a time from 1601). Answers kErrBadParameter for a null record or an unknown
// mode, and kErrGeneral for a time whose year lies beyond 30827; the record is left untouched then.
GSErrCode TIGetTimeRecord(GSTime time, GSTimeRecord* record, int32_t mode);

// A time value of the host's older files: a signed 32-bit count of seconds since 1 January 1970
// 00:00:00, counted on the machine's local clock, as the C runtime's mktime makes it from local fields.
// Such a value is broken down again in local time, so the record shows the fields it was made from.
using GSLegacyTime = int32_t;

// Breaks a legacy time value down into the record, in local time. Answers kErrBadParameter for a null
// record or a negative value (no legacy file carries a time before 1970); the record is left untouched
// then.
GSErrCode TIGetTimeRecord(GSLegacyTime time, GSTimeRecord* record);
