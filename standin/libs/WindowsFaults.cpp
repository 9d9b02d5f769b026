/*
 * Keeps at most one pending failure for each Windows call in a shared map: FailWindowsCall sets
 * it, replacing an earlier one, and TakeWindowsFault hands it out and counts it down.
 */
#include "standin/libs/WindowsFaults.h"

#include <map>

namespace standin {
namespace {

struct Fault {
    int32_t code;
    int32_t times;
};

std::map<WindowsCall, Fault>& Faults()
{
    static std::map<WindowsCall, Fault> faults;
    return faults;
}

}  // namespace

void FailWindowsCall(WindowsCall call, int32_t code, int32_t times) { Faults()[call] = Fault{code, times}; }

void ClearWindowsFaults() { Faults().clear(); }

bool TakeWindowsFault(WindowsCall call, int32_t* code)
{
    auto fault = Faults().find(call);
    if (fault == Faults().end())
        return false;
    if (code != nullptr)
        *code = fault->second.code;
    // Set for 2 times, the first take leaves 1 and the second erases the entry.
    if (fault->second.times != kAlwaysFail && --fault->second.times <= 0)
        Faults().erase(fault);
    return true;
}

}  // namespace standin
