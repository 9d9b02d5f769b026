#include "framework/project/LayerCombination.h"

#include "framework/project/MemoStore.h"
#include "framework/project/Specification.h"
#include "framework/foundation/HostMemory.h"

namespace morvaine {

LayerCombination::LayerCombination() : AttributeKind(AttributeVuve()) {}

LayerCombination::LayerCombination(const AttributeVuve& link) : AttributeKind(link) {}

LayerCombination::LayerCombination(const API_Attribute& record, const AttributeVuve& link)
    : AttributeKind(record, link)
{
}

LayerCombination::~LayerCombination() = default;

AttributeIndex LayerCombination::GetIndex() const
{
    const AttributeIndex index = GetVuve().GetIndex();
    return AttributeIndex(static_cast<int16_t>(-index.GetIndex()), index.GetFlag());
}

AttributeDefinition LayerCombination::CreateHostDefinition()
{
    API_LayerCombType& record = GetKindRecord();
    AttributeMemoStore store;
    if (!WriteTo(store))
        return nullptr;
    const GSSize size = GetHandleSize(store.GetHandle(MemoPart::kLayerStates));
    record.layerCount = static_cast<int16_t>(size / static_cast<GSSize>(sizeof(API_LayerStat)));
    return store.Release();
}

void LayerCombination::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The record first: a combination its database does not have becomes a new one, without a database.
    GetKindRecord();
    if (store == nullptr && FetchAttributeDefinition(GetVuve(), store) == HostRead::kRefused)
        return;  // nothing is known of the parts: they stay unread, so that their next use asks again
    if ((mask & kMemoMask) == 0)
        return;
    if (store == nullptr)
        SetLoadedFlag(true);
    else
        ReadFrom(*store);
}

}  // namespace morvaine
