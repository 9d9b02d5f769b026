// The Windows clock and Sleep.
#pragma once

#include <cstdint>

// A 64-bit count of 100-nanosecond intervals since 1 January 1601 00:00:00 UTC, in two halves.
struct FILETIME {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};

// The current time of the system clock, read once.
void GetSystemTimeAsFileTime(FILETIME* time);

// Waits the given number of milliseconds.
void Sleep(uint32_t milliseconds);
