/*
 * Converts between a LayerMap and the host's array of API_LayerStat records in a store's
 * layer-states handle. GetLayerMap and SetLayerMap both run Load first, which reaches ReadFrom
 * through the owner's LoadMemo. Each direction builds its result completely before putting it in
 * place. The memo owns the map, so a pointer from GetLayerMap holds only until the map is
 * replaced.
 */
#include "framework/project/LayerMapMemo.h"

#include "framework/project/AttributeSelection.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Layer.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/Attributes.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace morvaine {

LayerMapMemo::LayerMapMemo(const LayerMapMemo& other)
    : Memo(other), map_(other.map_ != nullptr ? std::make_unique<LayerMap>(*other.map_) : nullptr)
{
}

LayerMapMemo& LayerMapMemo::operator=(const LayerMapMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        map_ = other.map_ != nullptr ? std::make_unique<LayerMap>(*other.map_) : nullptr;
    }
    return *this;
}

LayerMapMemo::~LayerMapMemo() = default;

// With the loaded flag set but no map held, this is still false, so Load calls LoadMemo again at
// the next use.
bool LayerMapMemo::IsLoaded() const { return map_ != nullptr; }

bool LayerMapMemo::WriteTo(MemoStore& store)
{
    Specification* database = HostEnvironment::Get().GetSpecification();
    if (map_ == nullptr || database == nullptr)
        return false;
    // Every layer the project has now: a layer made after the map was read is written too.
    AttributeSelection<Layer> layers(database->GetAttributes(Specification::Filter(Layer::kTypeCode, true), false));
    const GSSize size = static_cast<GSSize>(layers.size() * sizeof(API_LayerStat));
    HostHandle states(AllocateHandle(size));
    LockHandle(states.Get());
    {
        // The block must not move while records points into it. The scope exit unlocks it even
        // when an exception leaves the loop, and before the handle passes to the store.
        const auto unlock = MakeScopeExit([&states] { UnlockHandle(states.Get()); });
        auto* records = reinterpret_cast<API_LayerStat*>(*states.Get());
        size_t i = 0;
        for (const Layer* layer : layers) {
            if (layer == nullptr)
                continue;
            map_->GetStatus(*layer).WriteTo(records[i]);
            // The index comes from the layer, not from the map, so a layer without an entry still
            // gets a record that names it.
            records[i].index = layer->GetIndex().GetIndex();
            ++i;
        }
    }
    // The store's old handle is killed before the field is overwritten, or it would leak; Release
    // then makes the store the owner of the new one.
    GSHandle* field = store.GetHandleAddress(MemoPart::kLayerStates);
    if (*field != nullptr)
        KillHandle(field);
    *field = states.Release();
    return true;
}

bool LayerMapMemo::ReadFrom(MemoStore& store)
{
    // Dropped before the list is examined, so an empty list leaves no map even when one was held.
    map_.reset();
    GSHandle states = store.GetHandle(MemoPart::kLayerStates);
    // Whole records only: the division drops leftover bytes smaller than a record.
    const size_t count = static_cast<size_t>(GetHandleSize(states)) / sizeof(API_LayerStat);
    if (count == 0)
        return false;
    auto map = std::make_unique<LayerMap>(false);
    LockHandle(states);
    {
        const auto unlock = MakeScopeExit([states] { UnlockHandle(states); });
        const auto* records = reinterpret_cast<const API_LayerStat*>(*states);
        // The temporary Layer has no database and serves only to carry the index as key. If two
        // records have the same index, the later one wins.
        for (size_t i = 0; i < count; ++i)
            map->SetStatus(Layer(AttributeVuve(records[i].index, Layer::kTypeCode, nullptr)), Layer::Status(records[i]));
    }
    map_ = std::move(map);
    SetLoadedFlag(true);
    return true;
}

LayerMap* LayerMapMemo::GetLayerMap()
{
    Load(GetMemoMask());
    return map_.get();
}

void LayerMapMemo::SetLayerMap(std::unique_ptr<LayerMap> map)
{
    Load(GetMemoMask());
    // Move-assigning the pointer already held would delete the map and leave map_ dangling.
    if (map != nullptr && map.get() == map_.get()) {
        // Already held: the memo keeps its one owner.
        static_cast<void>(map.release());
        return;
    }
    map_ = std::move(map);
    SetLoadedFlag(true);
}

}  // namespace morvaine
