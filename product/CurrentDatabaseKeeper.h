// The database a tool found current at its start is current again at its end, however the tool ends.
#pragma once

#include "framework/runtime/Forward.h"

namespace zexlink {

class CurrentDatabaseKeeper {
public:
    // Remembers the host's current drawing database.
    CurrentDatabaseKeeper();
    // Makes the remembered database current again (nothing when there was none).
    ~CurrentDatabaseKeeper();
    CurrentDatabaseKeeper(const CurrentDatabaseKeeper&) = delete;
    CurrentDatabaseKeeper& operator=(const CurrentDatabaseKeeper&) = delete;

    // The database current at the start; null when there was none, and a tool then does nothing.
    morvaine::Drawing* GetRemembered() const { return remembered_; }

private:
    morvaine::Drawing* remembered_;
};

}  // namespace zexlink
