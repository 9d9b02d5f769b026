// The smallest element kind, for tests and benchmarks that need an element of their own: a host record
// and nothing else. It makes no memo, and its record is the one the host gave or, made from a link
// alone, a cleared one with the link's header.
#pragma once

#include "framework/project/Element.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace testsupport {

class RecordElement : public morvaine::Element {
public:
    explicit RecordElement(const morvaine::ElementVuve& link) : Element(link) { link.FillHead(record_.header); }
    RecordElement(const API_Element& record, const morvaine::ElementVuve& link) : Element(link), record_(record) {}

    // The creator of such elements for the host's elements of type `Type`.
    template <int32_t Type>
    static std::unique_ptr<morvaine::Element> Create(const API_Element& record, const morvaine::ElementVuve& link)
    {
        return record.header.typeID == Type ? std::make_unique<RecordElement>(record, link) : nullptr;
    }

    Element* Clone() const override { return new RecordElement(*this); }
    std::unique_ptr<API_Element> CreateHostRecord() override { return std::make_unique<API_Element>(record_); }
    morvaine::ElementMemoPtr CreateHostMemo(uint32_t& mask) override
    {
        mask = 0;
        return nullptr;
    }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }

private:
    API_Element record_;
};

}  // namespace testsupport
