// The section element: what a section, elevation or detail view shows of a model element in its place.
// It keeps a copy of the host's section-element record, which names the element it stands for, and leads
// back to that element on the floor plan. It has no memo.
#pragma once

#include "framework/project/ElementKind.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ProxyElem : public ElementKind<ProxyElem, KindRecord<Element, API_SectionElemType, &API_Element::sectElem>> {
public:
    // The host's element type of the section element.
    static constexpr int32_t kType = 29;

    // The section-element part of the record (its header included) and the link.
    ProxyElem(const API_Element& record, const ElementVuve& link);
    // A new section element, not stored yet (no Guid), with the host's defaults (ApplyDefaults).
    ProxyElem();
    ~ProxyElem() override;

    // A new record holding the section-element record, with the header the link gives.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // A section element has no memo.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The element it stands for, as the floor plan reads it by the Guid of the record, owned by the
    // caller; null when the floor plan does not know that element.
    virtual std::unique_ptr<Element> GetSourceElement();
    // The record becomes the host's defaults of the section element, without a memo.
    virtual void ApplyDefaults();

    // The Guid of the element it stands for.
    Guid GetSourceGuid() const;
};

}  // namespace morvaine
