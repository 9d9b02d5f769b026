// What a long operation reports its progress to. This base is the silent monitor: every report
// changes nothing, so code can report progress whether or not anybody shows it.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

class ProgressMonitor {
public:
    ProgressMonitor() = default;
    virtual ~ProgressMonitor();

    // Two reports that no monitor of the framework shows; nothing.
    virtual void Begin();
    virtual void End();
    // One step done; nothing here.
    virtual void Step();
};

}  // namespace morvaine
