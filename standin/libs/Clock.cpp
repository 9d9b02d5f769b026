/*
 * Keeps one installed clock for the whole process and falls back on the system clock when the
 * pointer is null. The fixed clocks do their waiting by arithmetic on a stored time.
 */
#include "standin/libs/Clock.h"

#include "standin/libs/Shell.h"

#include <cerrno>

namespace standin {
namespace {

class SystemClock : public Clock {
public:
    timespec Now() override
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return now;
    }

    void Sleep(uint32_t milliseconds) override
    {
        timespec wait{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
        // An interrupted nanosleep writes the time left into wait, so the retry sleeps only the
        // remainder.
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
    }
};

Clock* gInstalled = nullptr;

}  // namespace

Clock& GetClock()
{
    static SystemClock systemClock;
    return gInstalled != nullptr ? *gInstalled : systemClock;
}

Clock* InstallClock(Clock* clock)
{
    Clock* previous = gInstalled;
    gInstalled = clock;
    return previous;
}

void FixedClock::Sleep(uint32_t milliseconds)
{
    slept_ += milliseconds;
    // Carries overflow into the seconds: at 0.9 s, sleeping 1250 ms gives 1150000000 ns, so 2
    // seconds are added and 150000000 ns stay.
    int64_t nanoseconds = now_.tv_nsec + static_cast<int64_t>(milliseconds % 1000) * 1000000;
    now_.tv_sec += static_cast<time_t>(milliseconds / 1000 + nanoseconds / 1000000000);
    now_.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
}

void ProgramWaitingClock::Sleep(uint32_t milliseconds)
{
    WaitForPrograms();
    FixedClock::Sleep(milliseconds);
}

}  // namespace standin
