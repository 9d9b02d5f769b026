#include "framework/project/Composite.h"

#include "framework/project/MemoStore.h"
#include "framework/project/Specification.h"

namespace morvaine {

Composite::Composite() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Composite::Composite(const AttributeVuve& link) : AttributeKind(link) {}

Composite::Composite(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Composite& Composite::operator=(const Composite& other)
{
    AttributeKind::operator=(other);
    return *this;
}

Composite::~Composite() = default;

AttributeIndex Composite::GetIndex() const
{
    const AttributeIndex index = GetVuve().GetIndex();
    return AttributeIndex(static_cast<int16_t>(-index.GetIndex()), 0);
}

AttributeDefinition Composite::CreateHostDefinition()
{
    GetKindRecord();
    // The memo writes only lists it holds: a structure never read stays the host's.
    AttributeMemoStore store;
    if (!WriteTo(store))
        return nullptr;
    return store.Release();
}

void Composite::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The record first: it decides whether the composite is the database's.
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
