/*
 * Turns a host handle of packed gable records into a list of owned objects and back. Queries and
 * changes load the part first, and changes stop when that fails. A change alters only the list;
 * WriteTo later packs the whole list into a new handle.
 */
#include "framework/element/GableMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"

#include <cstddef>
#include <stdexcept>

namespace morvaine {

GableMemo::GableMemo() : gables_(std::make_unique<GableList>()) {}

GableMemo::GableMemo(const GableMemo& other) : Memo(other), gables_(other.gables_->Clone()) {}

GableMemo::~GableMemo() = default;

bool GableMemo::IsLoaded() const { return true; }

uint32_t GableMemo::GetMemoMask() const { return kMemoMask; }

bool GableMemo::WriteTo(MemoStore& store)
{
    LoadGables();
    // Tested before the loaded flag, so an empty list that could not be loaded also succeeds and
    // leaves the field alone.
    if (gables_->empty())
        return true;
    if (!GetLoadedFlag())
        return false;
    const uint32_t count = gables_->size();
    // The records lie back to back without a count: three gables take 3 * sizeof(API_Gable) bytes,
    // and ReadFrom divides to get 3 again.
    HostHandle made(AllocateHandle(static_cast<GSSize>(count * sizeof(API_Gable))));
    LockHandle(made.Get());
    auto* records = reinterpret_cast<API_Gable*>(*made.Get());
    for (uint32_t i = 0; i < count; ++i)
        records[i] = (*gables_)[i]->GetRecord();
    UnlockHandle(made.Get());
    GSHandle* field = store.GetHandleAddress(MemoPart::kGables);
    KillHandle(field);
    *field = made.Release();
    return *field != nullptr;
}

bool GableMemo::ReadFrom(MemoStore& store)
{
    SetLoadedFlag(false);
    gables_->DeleteAll();
    const GSHandle handle = store.GetHandle(MemoPart::kGables);
    const GSSize size = handle != nullptr ? GetHandleSize(handle) : 0;
    // The division drops a partial record at the end: two and a half records give 2.
    const auto count = size > 0 ? static_cast<size_t>(size) / sizeof(API_Gable) : 0;
    if (count > 0) {
        LockHandle(handle);
        const auto* records = reinterpret_cast<const API_Gable*>(*handle);
        gables_->reserve(static_cast<uint32_t>(count));
        for (size_t i = 0; i < count; ++i)
            gables_->push_back(new Gable(records[i]));
        UnlockHandle(handle);
    }
    // Held follows the handle, not the count: a handle without whole records still marks the part
    // as held.
    SetHeldFlag(handle != nullptr);
    SetLoadedFlag(true);
    return true;
}

uint32_t GableMemo::GetGableCount()
{
    LoadGables();
    return gables_->size();
}

Gable* GableMemo::GetGable(uint32_t index)
{
    LoadGables();
    // An empty list gives null for every index, while index 3 in a list of three throws.
    if (!GetLoadedFlag() || gables_->empty())
        return nullptr;
    if (index >= gables_->size())
        throw std::out_of_range("invalid vector<T> subscript");
    return (*gables_)[index];
}

bool GableMemo::AddGable(std::unique_ptr<Gable> gable)
{
    // On refusal the gable is deleted with the parameter that owns it.
    if (!LoadGables())
        return false;
    gables_->push_back(gable.release());
    return true;
}

bool GableMemo::InsertGable(std::unique_ptr<Gable> gable, uint32_t index)
{
    if (!LoadGables())
        return false;
    // Index 9 in a list of three becomes 3, the end.
    const uint32_t at = index < gables_->size() ? index : gables_->size();
    gables_->insert(gables_->begin() + at, gable.release());
    return true;
}

bool GableMemo::SetGable(std::unique_ptr<Gable> gable, uint32_t index)
{
    if (!LoadGables())
        return false;
    if (index < gables_->size())
        gables_->Replace(index, gable.release());
    else
        gables_->push_back(gable.release());
    return true;
}

bool GableMemo::RemoveGable(uint32_t index)
{
    if (!LoadGables())
        return false;
    if (index < gables_->size())
        gables_->erase(gables_->begin() + index);
    // True means the part was loaded, even when the index was past the end and nothing was
    // removed.
    return true;
}

}  // namespace morvaine
