// The host's function table as the module's stub keeps it, for the stub's files that forward calls.
#pragma once

#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"

namespace stub {

// The table the host handed over; null before and after.
const acapi::FunctionTable* GetHostTable();

// Calls the slot of the host's table; kErrMissingFunction when there is no table or the host left the
// slot empty.
template <typename Slot, typename... Args>
GSErrCode ForwardTo(Slot acapi::FunctionTable::*slot, Args... args)
{
    const acapi::FunctionTable* table = GetHostTable();
    if (table == nullptr || table->*slot == nullptr)
        return acapi::kErrMissingFunction;
    return (table->*slot)(args...);
}

}  // namespace stub
