#include "framework/project/ProxyElem.h"

#include <cstring>

namespace morvaine {

ProxyElem::ProxyElem(const API_Element& record, const ElementVuve& link) : Element(link)
{
    // Only the part the section-element record covers; the rest of the record stays clear.
    std::memcpy(record_.bytes, record.bytes, sizeof(API_SectionElemType));
}

ProxyElem::~ProxyElem() = default;

std::unique_ptr<Element> ProxyElem::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<ProxyElem>(record, link);
}

Element* ProxyElem::Clone() const { return new ProxyElem(*this); }

std::unique_ptr<API_Element> ProxyElem::CreateHostRecord()
{
    auto record = std::make_unique<API_Element>();
    std::memcpy(record->bytes, record_.bytes, sizeof(API_SectionElemType));
    GetVuve().FillHead(record->header);
    return record;
}

ElementMemoPtr ProxyElem::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

Guid ProxyElem::GetSourceGuid() const { return Guid(record_.sectElem.parentGuid); }

}  // namespace morvaine
