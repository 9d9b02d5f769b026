#include "framework/elements/KindMemo.h"

#include "framework/project/Memo.h"
#include "framework/runtime/ElementVuve.h"

namespace morvaine {
namespace {

bool NeedsLoading(const Memo& part) { return !part.GetLoadedFlag() || !part.IsLoaded(); }

}  // namespace

void LoadKindMemo(const ElementVuve& link, std::span<const KindMemoPart> parts, uint32_t mask,
                  std::unique_ptr<MemoStore>& store)
{
    if (!MemoLoadOnDemand)
        for (const KindMemoPart& entry : parts)
            if (NeedsLoading(*entry.part))
                mask |= entry.mask;
    const auto notInHost = [parts] {
        for (const KindMemoPart& entry : parts)
            entry.part->SetLoadedFlag(true);
    };
    if (!FetchMemoToLoad(link, mask, store, notInHost))
        return;
    for (const KindMemoPart& entry : parts)
        if ((mask & entry.mask) != 0)
            entry.part->ReadFrom(*store);
}

ElementMemoPtr CreateKindMemo(std::span<const KindMemoPart> parts, uint32_t& mask)
{
    mask = 0;
    ElementMemoStore store;
    for (const KindMemoPart& entry : parts)
        if (!entry.part->WriteTo(store))
            return nullptr;
    // A part the host may hold that wrote nothing (an emptied list, a deleted picture) is named too, so
    // that the host drops its own; a part the host never held stays unnamed.
    for (const KindMemoPart& entry : parts) {
        if (entry.written(store))
            entry.part->SetHeldFlag(true);
        else if (!entry.part->GetHeldFlag())
            continue;
        mask |= entry.mask;
    }
    return store.Release();
}

bool HoldsCoordinates(const MemoStore& store) { return store.GetHandle(MemoPart::kCoordinates) != nullptr; }

bool HoldsGables(const MemoStore& store) { return store.GetHandle(MemoPart::kGables) != nullptr; }

}  // namespace morvaine
