/*
 * Replaces and gives back host parameter handles through one disposal path.
 */
#include "framework/library/ParameterHandle.h"

#include "host/acapi/Library.h"

namespace morvaine {

void ParameterHandle::Reset(GSHandle handle) noexcept
{
    // The old handle goes first, since the assignment overwrites its only record.
    Dispose(&handle_);
    handle_ = handle;
}

void ParameterHandle::Dispose(GSHandle* handle) noexcept
{
    if (handle != nullptr && *handle != nullptr)
        ACAPI_DisposeAddParHdl(handle);
    if (handle != nullptr)
        *handle = nullptr;
}

}  // namespace morvaine
