#include "framework/project/ProxyElem.h"

#include "framework/project/Plan.h"
#include "framework/runtime/HostEnvironment.h"

#include <cstring>

namespace morvaine {

ProxyElem::ProxyElem(const API_Element& record, const ElementVuve& link) : ElementKind(API_Element(), link)
{
    // Only the part the section-element record covers; the rest of the record stays clear.
    std::memcpy(GetHostRecord().bytes, record.bytes, sizeof(API_SectionElemType));
}

ProxyElem::ProxyElem() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

ProxyElem::~ProxyElem() = default;

std::unique_ptr<API_Element> ProxyElem::CreateHostRecord()
{
    auto record = std::make_unique<API_Element>();
    std::memcpy(record->bytes, GetHostRecord().bytes, sizeof(API_SectionElemType));
    GetVuve().FillHead(record->header);
    return record;
}

ElementMemoPtr ProxyElem::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

std::unique_ptr<Element> ProxyElem::GetSourceElement()
{
    Plan* plan = HostEnvironment::Get().GetPlan();
    if (plan == nullptr)
        return nullptr;
    ElementVuve source;
    if (!plan->GetElementInfo(GetSourceGuid(), &source))
        return nullptr;
    return plan->GetElement(source);
}

void ProxyElem::ApplyDefaults()
{
    API_Element defaults;
    if (GetDefaults(defaults, nullptr))
        std::memcpy(GetHostRecord().bytes, defaults.bytes, sizeof(API_SectionElemType));
    // The host keeps nothing beside the record of a section element, so a new one is stored without a
    // memo.
    GetHostRecord().header.hasMemo = false;
}

Guid ProxyElem::GetSourceGuid() const { return Guid(Record().parentGuid); }

}  // namespace morvaine
