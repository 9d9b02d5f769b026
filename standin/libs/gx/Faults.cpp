/*
 * Keeps a table of planned failures, which FailGXCall sets, TakeGXFault uses up and ClearGXFaults
 * empties.
 */
#include "standin/libs/Images.h"

#include <map>

namespace standin {
namespace {

std::map<GXCall, int32_t>& Faults()
{
    static auto* faults = new std::map<GXCall, int32_t>;  // asked until the end
    return *faults;
}

}  // namespace

void FailGXCall(GXCall call, int32_t times) { Faults()[call] = times; }

void ClearGXFaults() { Faults().clear(); }

bool TakeGXFault(GXCall call)
{
    auto fault = Faults().find(call);
    if (fault == Faults().end())
        return false;
    // A count of 2 fails twice: it becomes 1, then 0 erases the entry; kAlwaysFail is not counted
    // down.
    if (fault->second != kAlwaysFail && --fault->second <= 0)
        Faults().erase(fault);
    return true;
}

}  // namespace standin
