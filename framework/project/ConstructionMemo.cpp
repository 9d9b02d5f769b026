/*
 * Moves a composite's structure between the host's two record handles and two owned lists.
 * ReadFrom builds both lists from a store and WriteTo turns them back into handles, while the
 * queries and SetCore call Load before they touch a list. The lists are built aside and put in
 * place together, so a structure that was read keeps one edge more than it has cores.
 */
#include "framework/project/ConstructionMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"

namespace morvaine {
namespace {

// A new handle of the records into the field, freeing the handle there before.
template <typename Record, typename List>
void WriteRecords(GSHandle* field, const List& list, uint32_t count)
{
    HostHandle made(AllocateHandle(static_cast<GSSize>(count * sizeof(Record))));
    {
        HandleLock locked(made.Get());
        Record* records = locked.Entries<Record>();
        // The cast cuts each entry down to its host record: Core and Edge have virtual methods, so
        // their own layout is not the one the host reads.
        for (uint32_t i = 0; i < count; ++i)
            records[i] = static_cast<const Record&>(*list[i]);
    }
    HostHandle(*field).Reset();
    *field = made.Release();
}

}  // namespace

ConstructionMemo::Core::~Core() = default;

ConstructionMemo::Core* ConstructionMemo::Core::Clone() const { return new Core(*this); }

ConstructionMemo::Edge::~Edge() = default;

ConstructionMemo::Edge* ConstructionMemo::Edge::Clone() const { return new Edge(*this); }

ConstructionMemo::ConstructionMemo() = default;

// A list that does not exist stays null in the copy instead of becoming an empty one, because
// IsLoaded tells the two apart.
ConstructionMemo::ConstructionMemo(const ConstructionMemo& other)
    : Memo(other),
      cores_(other.cores_ != nullptr ? std::make_unique<CoreList>(*other.cores_) : nullptr),
      edges_(other.edges_ != nullptr ? std::make_unique<EdgeList>(*other.edges_) : nullptr)
{
}

ConstructionMemo::~ConstructionMemo() = default;

bool ConstructionMemo::IsLoaded() const { return cores_ != nullptr && edges_ != nullptr; }

uint32_t ConstructionMemo::GetMemoMask() const { return kMemoMask; }

bool ConstructionMemo::ReadFrom(MemoStore& store)
{
    // Both lists go first, so that each early return below leaves no structure instead of the
    // previous one.
    cores_.reset();
    edges_.reset();
    const GSHandle coreHandle = store.GetHandle(MemoPart::kCompositeCores);
    const auto cores = static_cast<uint32_t>(GetHandleEntryCount<API_CompositeCore>(coreHandle));
    if (cores == 0)
        return false;
    const GSHandle edgeHandle = store.GetHandle(MemoPart::kCompositeEdges);
    const auto edges = static_cast<uint32_t>(GetHandleEntryCount<API_CompositeEdge>(edgeHandle));
    // Three cores need four edges. With only three, the read of the closing edge at index 3 would
    // run past the records.
    if (edges != cores + 1)
        return false;
    auto coreList = std::make_unique<CoreList>();
    auto edgeList = std::make_unique<EdgeList>();
    coreList->reserve(cores);
    edgeList->reserve(edges);
    {
        HandleLock lockedCores(coreHandle);
        HandleLock lockedEdges(edgeHandle);
        const auto* coreRecords = lockedCores.Entries<const API_CompositeCore>();
        const auto* edgeRecords = lockedEdges.Entries<const API_CompositeEdge>();
        // With two cores the loop adds edges 0 and 1 beside cores 0 and 1; the closing edge 2
        // follows after it.
        for (uint32_t i = 0; i < cores; ++i) {
            edgeList->push_back(new Edge(edgeRecords[i]));
            coreList->push_back(new Core(coreRecords[i]));
        }
        edgeList->push_back(new Edge(edgeRecords[cores]));
    }
    cores_ = std::move(coreList);
    edges_ = std::move(edgeList);
    SetLoadedFlag(true);
    return true;
}

bool ConstructionMemo::WriteTo(MemoStore& store)
{
    // The count is checked as well as the lists, since the edge write takes cores + 1 entries and
    // would index past a shorter list.
    if (!IsLoaded() || edges_->size() != cores_->size() + 1)
        return false;
    const uint32_t cores = cores_->size();
    WriteRecords<API_CompositeCore>(store.GetHandleAddress(MemoPart::kCompositeCores), *cores_, cores);
    WriteRecords<API_CompositeEdge>(store.GetHandleAddress(MemoPart::kCompositeEdges), *edges_, cores + 1);
    return true;
}

uint32_t ConstructionMemo::GetCoreCount()
{
    Load(GetMemoMask());
    return cores_ != nullptr ? cores_->size() : 0;
}

uint32_t ConstructionMemo::GetEdgeCount()
{
    Load(GetMemoMask());
    return edges_ != nullptr ? edges_->size() : 0;
}

ConstructionMemo::Core* ConstructionMemo::GetCore(uint32_t index)
{
    Load(GetMemoMask());
    return cores_ != nullptr && index < cores_->size() ? (*cores_)[index] : nullptr;
}

ConstructionMemo::Edge* ConstructionMemo::GetEdge(uint32_t index)
{
    Load(GetMemoMask());
    return edges_ != nullptr && index < edges_->size() ? (*edges_)[index] : nullptr;
}

void ConstructionMemo::SetCore(std::unique_ptr<Core> core, uint32_t index)
{
    Load(GetMemoMask());
    if (cores_ == nullptr || index >= cores_->size())
        return;
    // Replacing in place keeps the core count, so the edges still fit. Ownership passes to the
    // list only here; on the early return the pointer deletes the core.
    cores_->Replace(index, core.release());
}

}  // namespace morvaine
