/*
 * Moves a chain of points between the host's memo handle and a list of owned DimensionPoint
 * objects, and edits that list. ReadFrom replaces the list with the handle's records, and WriteTo
 * builds a fresh handle from the list, so an edit reaches the store only with a later WriteTo.
 * Edits and queries call LoadChain first, and an edit stops there when the load fails.
 */
#include "framework/elements/DimensionMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/ElementMemo.h"

namespace morvaine {

DimensionMemo::DimensionMemo() = default;

DimensionMemo::DimensionMemo(const DimensionMemo& other) = default;

DimensionMemo& DimensionMemo::operator=(const DimensionMemo& other) = default;

DimensionMemo::~DimensionMemo() = default;

bool DimensionMemo::IsLoaded() const { return GetLoadedFlag(); }

bool DimensionMemo::WriteTo(MemoStore& store)
{
    if (!LoadChain())
        return false;
    // With no points the store's field is left as it is, including a handle it may already hold.
    if (points_.empty())
        return true;
    const GSSize bytes = static_cast<GSSize>(points_.size() * sizeof(API_DimElem));
    // The new handle is allocated and filled before the old one is freed, so a failed allocation
    // leaves the store's field unchanged.
    GSHandle records = AllocateHandle(bytes);
    auto* record = reinterpret_cast<API_DimElem*>(*records);
    for (const DimensionPoint* point : points_)
        *record++ = point->GetRecord();
    GSHandle* field = store.GetHandleAddress(MemoPart::kDimensionElements);
    if (*field != nullptr)
        KillHandle(field);
    *field = records;
    return true;
}

bool DimensionMemo::ReadFrom(MemoStore& store)
{
    points_.DeleteAll();
    // A chain the host does not keep is an empty one; reading it again would only throw away the points
    // added since.
    SetLoadedFlag(true);
    const GSHandle records = store.GetHandle(MemoPart::kDimensionElements);
    // The division drops a partial record at the end: a handle two and a half records long gives
    // 2. A missing handle, or one whose block is null, gives 0.
    const GSSize count = records != nullptr && *records != nullptr
                             ? GetHandleSize(records) / static_cast<GSSize>(sizeof(API_DimElem))
                             : 0;
    // Points the host holds are named with the next store even when they were all removed, so that the
    // host drops them.
    SetHeldFlag(count > 0);
    if (count == 0)
        return false;
    const auto* record = reinterpret_cast<const API_DimElem*>(*records);
    for (GSSize index = 0; index < count; ++index)
        points_.push_back(new DimensionPoint(record[index]));
    return true;
}

bool DimensionMemo::SetPoint(std::unique_ptr<DimensionPoint> point, uint32_t index)
{
    if (!LoadChain() || point == nullptr || index >= points_.size())
        return false;
    // The caller may hand back the very object stored at the index. Replace would delete it while
    // storing it, so ownership is just given up here and the chain keeps it.
    if (point.get() == points_[index]) {
        static_cast<void>(point.release());
        return true;
    }
    points_.Replace(index, point.release());
    return true;
}

bool DimensionMemo::InsertPoint(std::unique_ptr<DimensionPoint> point, uint32_t index)
{
    if (!LoadChain() || point == nullptr)
        return false;
    // With 3 points, index 2 inserts before the last one, while index 3 or more appends.
    if (index >= points_.size())
        return AddPoint(std::move(point));
    points_.insert(points_.begin() + index, point.release());
    return true;
}

bool DimensionMemo::AddPoint(std::unique_ptr<DimensionPoint> point)
{
    if (!LoadChain() || point == nullptr)
        return false;
    points_.push_back(point.release());
    return true;
}

bool DimensionMemo::ReleasePoints()
{
    if (!LoadChain())
        return false;
    while (!points_.empty())
        static_cast<void>(points_.Release(points_.begin()));
    return true;
}

bool DimensionMemo::RemovePoint(uint32_t index)
{
    if (!LoadChain() || index >= points_.size())
        return false;
    points_.erase(points_.begin() + index);
    return true;
}

bool DimensionMemo::DeleteAll()
{
    if (!LoadChain())
        return false;
    points_.DeleteAll();
    return true;
}

uint32_t DimensionMemo::GetMemoMask() const { return kMemoMask; }

uint32_t DimensionMemo::GetCount()
{
    LoadChain();
    return points_.size();
}

DimensionPoint* DimensionMemo::GetPoint(uint32_t index)
{
    LoadChain();
    return index < points_.size() ? points_[index] : nullptr;
}

int32_t DimensionMemo::FindPoint(const ElementVuve& link, uint32_t start)
{
    LoadChain();
    // A search can go on from the last hit plus 1; a start at or past the end skips the loop and
    // gives -1.
    for (uint32_t index = start; index < points_.size(); ++index)
        if (points_[index]->GetVuve() == link)
            return static_cast<int32_t>(index);
    return -1;
}

}  // namespace morvaine
