#include "product/CurrentDatabaseKeeper.h"

#include "framework/runtime/HostEnvironment.h"

namespace zexlink {

CurrentDatabaseKeeper::CurrentDatabaseKeeper() : remembered_(morvaine::HostEnvironment::Get().GetCurrentDatabase()) {}

CurrentDatabaseKeeper::~CurrentDatabaseKeeper()
{
    if (remembered_ == nullptr)
        return;
    // A destructor must not throw; the tool's own failure, if any, is the one that is reported.
    try {
        morvaine::HostEnvironment::Get().SetCurrentDatabase(remembered_);
    } catch (...) {
    }
}

}  // namespace zexlink
