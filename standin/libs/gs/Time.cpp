/*
 * Converts between the system's seconds and nanoseconds and a 100-nanosecond count, and splits
 * moments into calendar fields. Both TIGetTimeRecord overloads check their arguments, split the
 * time with the C library and let FillTimeRecord store it, so a failed call leaves the record
 * untouched. The tick form carries milliseconds and a choice of zone; the legacy form holds whole
 * seconds and gives local time.
 */
#include "host/gs/Time.h"

#include "standin/libs/Clock.h"
#include "standin/libs/gs/TimeBase.h"
#include "host/acapi/Errors.h"

#include <ctime>

namespace standin {

uint64_t ToFileTime(const timespec& time)
{
    int64_t seconds = static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970;
    // Tested while still signed: the cast below would turn a negative count into a huge one.
    if (seconds < 0)
        return 0;
    return static_cast<uint64_t>(seconds) * kTicksPerSecond + static_cast<uint64_t>(time.tv_nsec) / 100;
}

timespec FromFileTime(uint64_t ticks)
{
    timespec time{};
    // The subtraction is signed, so ticks before 1970 give negative seconds: 0 ticks give
    // -11644473600.
    time.tv_sec = static_cast<time_t>(static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970);
    time.tv_nsec = static_cast<long>(ticks % kTicksPerSecond) * 100;
    return time;
}

}  // namespace standin

namespace {

void FillTimeRecord(const tm& fields, uint16_t millisecond, GSTimeRecord& record)
{
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    record.year = static_cast<uint16_t>(fields.tm_year + 1900);
    record.month = static_cast<uint16_t>(fields.tm_mon + 1);
    record.dayOfWeek = static_cast<uint16_t>(fields.tm_wday);
    record.day = static_cast<uint16_t>(fields.tm_mday);
    record.hour = static_cast<uint16_t>(fields.tm_hour);
    record.minute = static_cast<uint16_t>(fields.tm_min);
    record.second = static_cast<uint16_t>(fields.tm_sec);
    record.millisecond = millisecond;
}

}  // namespace

GSErrCode TIGetTimeRecord(GSTime time, GSTimeRecord* record, int32_t mode)
{
    if (record == nullptr || (mode != kTIUniversalTime && mode != kTILocalTime))
        return acapi::kErrBadParameter;
    // A time of 0 asks for the present, so it cannot stand for the start of 1601.
    timespec moment = time == 0 ? standin::GetClock().Now() : standin::FromFileTime(time);
    tm fields{};
    bool split = mode == kTILocalTime ? localtime_r(&moment.tv_sec, &fields) != nullptr
                                      : gmtime_r(&moment.tv_sec, &fields) != nullptr;
    if (!split || fields.tm_year + 1900 > 30827)
        return acapi::kErrGeneral;
    FillTimeRecord(fields, static_cast<uint16_t>(moment.tv_nsec / 1000000), *record);
    return acapi::kNoError;
}

GSErrCode TIGetTimeRecord(GSLegacyTime time, GSTimeRecord* record)
{
    if (record == nullptr || time < 0)
        return acapi::kErrBadParameter;
    const time_t seconds = static_cast<time_t>(time);
    tm fields{};
    if (localtime_r(&seconds, &fields) == nullptr)
        return acapi::kErrGeneral;
    FillTimeRecord(fields, 0, *record);
    return acapi::kNoError;
}
