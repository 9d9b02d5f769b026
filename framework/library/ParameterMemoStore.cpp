/*
 * Disposes of the parameter handle when the store dies, unless the store is kept.
 */
#include "framework/library/ParameterMemoStore.h"

#include "framework/library/ParameterHandle.h"

namespace morvaine {

ParameterMemoStore::~ParameterMemoStore()
{
    if (!GetKeep())
        ParameterHandle::Dispose(GetHandleAddress(MemoPart::kParameters));
}

}  // namespace morvaine
