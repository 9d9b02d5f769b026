// Conversions between the system's times and the host's 100-nanosecond count since 1601. Private to
// the host libraries.
#pragma once

#include <cstdint>
#include <ctime>

namespace standin {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr int64_t kTicksPerSecond = 10000000;

// Times before 1601 give 0.
uint64_t ToFileTime(const timespec& time);
timespec FromFileTime(uint64_t ticks);

}  // namespace standin
