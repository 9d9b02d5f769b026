/*
 * Answers the host's time and sleep calls from the one standin clock, splitting its 64-bit file
 * time into two 32-bit halves.
 */
#include "host/win/Clock.h"

#include "standin/libs/Clock.h"
#include "standin/libs/gs/TimeBase.h"

void GetSystemTimeAsFileTime(FILETIME* time)
{
    if (time == nullptr)
        return;
    uint64_t ticks = standin::ToFileTime(standin::GetClock().Now());
    time->dwLowDateTime = static_cast<uint32_t>(ticks);
    time->dwHighDateTime = static_cast<uint32_t>(ticks >> 32);
}

void Sleep(uint32_t milliseconds) { standin::GetClock().Sleep(milliseconds); }
