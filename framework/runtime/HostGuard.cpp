#include "framework/runtime/HostGuard.h"

#include "framework/runtime/AddonHooks.h"

namespace morvaine {

void ReportUnexpectedException() noexcept
{
    try {
        ShowInternalErrorAlert();
    } catch (...) {
        // Nothing is left to tell the user with; the host must still get its answer.
    }
}

}  // namespace morvaine
