/*
 * Loads a part on demand and judges success by the flag and the part, because LoadMemo returns no
 * result.
 */
#include "framework/project/Memo.h"

#include "framework/project/MemoStore.h"

namespace morvaine {

bool MemoLoadOnDemand = true;

Memo::~Memo() = default;

bool Memo::Load(uint32_t mask)
{
    if (GetLoadedFlag() && IsLoaded())
        return true;
    std::unique_ptr<MemoStore> store;
    LoadMemo(mask, store);
    store.reset();
    return GetLoadedFlag() && IsLoaded();
}

}  // namespace morvaine
