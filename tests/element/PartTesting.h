// What the tests of elements placed from library parts share: the simulated host with the project and
// library layers installed and the framework started, the label's creator registered, and library parts
// put into the host's library; and a placed library part of a kind of the tests' own.
#pragma once

#include "tests/library/LibraryTesting.h"
#include "framework/element/ComponentElem.h"
#include "framework/element/Label.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace elementtest {

// A kind of the tests' own placed from a part: the element record as the host gave it, or a new one of
// the part on layer kLayer.
class PlacedObject : public morvaine::ComponentElem {
public:
    static constexpr uint8_t kType = 6;
    static constexpr int16_t kLayer = 1;

    static std::unique_ptr<morvaine::Element> Create(const API_Element& record, const morvaine::ElementVuve& link)
    {
        return record.header.typeID == kType ? std::make_unique<PlacedObject>(record, link) : nullptr;
    }

    PlacedObject(const API_Element& record, const morvaine::ElementVuve& link)
        : ComponentElem(link, morvaine::ComponentVuve()), record_(record)
    {
    }
    PlacedObject(const morvaine::ComponentVuve& part, uint32_t variation)
        : ComponentElem(morvaine::ElementVuve(morvaine::element_id(kType, 0), variation), part)
    {
        GetVuve().FillHead(record_.header);
        record_.header.layer = kLayer;
    }

    Element* Clone() const override { return new PlacedObject(*this); }
    std::unique_ptr<API_Element> CreateHostRecord() override
    {
        auto record = std::make_unique<API_Element>(record_);
        GetVuve().FillHead(record->header);
        record->header.hasMemo = true;
        return record;
    }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }

private:
    API_Element record_;
};

class PartFixture : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        morvaine::RegisterElementCreator(morvaine::element_id(morvaine::Label::kType, 0), &morvaine::Label::Create,
                                         false);
    }

    morvaine::Plan& Plan()
    {
        return *dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
    }
    // A part of the type in the host's library, with its default sizes, its parameters and the first
    // byte of its details; its index.
    int32_t AddPart(int32_t type, const std::string& name, double a, double b, sim::PartParameters parameters,
                    uint8_t firstDetail = 0)
    {
        sim::LibraryPart part = librarytest::MakePart(type, name);
        part.a = a;
        part.b = b;
        part.parameters = std::move(parameters);
        part.details.flag0 = firstDetail;
        return host_.Library().AddPart(part);
    }
    sim::Element& HostElement(const morvaine::Guid& guid) { return *host_.Elements().Find(guid.GetHostGuid()); }
    // The host's record of the element.
    API_Element HostRecord(const morvaine::Guid& guid)
    {
        API_Element record;
        HostElement(guid).GetRecord(record);
        return record;
    }
    // Stores the element as a new one of the floor plan with its memo; its Guid, null when the host or
    // the element refused.
    morvaine::Guid StoreNew(morvaine::Element& element)
    {
        if (!Plan().StoreElement(element, true, true))
            return morvaine::Guid();
        return element.GetGuid();
    }
    // The element of the Guid as the floor plan makes it, as the kind asked for; null for another kind.
    template <typename Kind>
    std::unique_ptr<Kind> Read(const morvaine::Guid& guid)
    {
        std::unique_ptr<morvaine::Element> element = Plan().GetElement(morvaine::ElementVuve(guid, &Plan()));
        Kind* kind = dynamic_cast<Kind*>(element.get());
        if (kind == nullptr)
            return nullptr;
        element.release();
        return std::unique_ptr<Kind>(kind);
    }
};

}  // namespace elementtest
