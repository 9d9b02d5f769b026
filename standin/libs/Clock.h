// The stand-in's clock: where the Windows clock, Sleep and the host's current time come from. A test
// installs its own clock so that time stands still or waiting loops run without real time passing.
#pragma once

#include <cstdint>
#include <ctime>

namespace standin {

class Clock {
public:
    virtual ~Clock() = default;
    // The current time since 1 January 1970 00:00:00 UTC, as CLOCK_REALTIME gives it.
    virtual timespec Now() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// The installed clock, or the system clock (clock_gettime and nanosleep) when none is installed.
Clock& GetClock();
// Installs a clock (not owned; it must outlive its installation); null puts the system clock back.
// Answers the clock installed before (null: the system clock).
Clock* InstallClock(Clock* clock);

// A clock that stands still until told to move; Sleep moves it on by the time slept.
class FixedClock : public Clock {
public:
    explicit FixedClock(timespec now) : now_(now) {}
    timespec Now() override { return now_; }
    void Sleep(uint32_t milliseconds) override;
    void Set(timespec now) { now_ = now; }
    uint64_t GetSleptMilliseconds() const { return slept_; }

private:
    timespec now_;
    uint64_t slept_ = 0;
};

// The clock of a session that starts programs: Sleep first waits until every program the system shell
// started has ended, then moves the clock on by the time slept at once. A loop that polls for what a
// program writes sees it at its first poll, and one that waits in vain ends in no real time.
class ProgramWaitingClock : public FixedClock {
public:
    using FixedClock::FixedClock;
    void Sleep(uint32_t milliseconds) override;
};

}  // namespace standin
