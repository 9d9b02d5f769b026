// What the tests of the drafting kinds share: the simulated host with the project layer installed and
// the drafting kinds' creators registered, the floor plan, host elements made from a record and memo
// parts, elements read back as their kinds, and the memo parts the host keeps as arrays.
#pragma once

#include "tests/project/ProjectTesting.h"
#include "framework/elements/ElementClasses.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace draftingtest {

// The bytes of an array of records, as a memo part holds them.
template <typename Value>
std::vector<uint8_t> Bytes(const std::vector<Value>& values)
{
    std::vector<uint8_t> bytes(values.size() * sizeof(Value));
    if (!values.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// The records of a memo part's bytes; none for a part the memo lacks.
template <typename Value>
std::vector<Value> Records(const std::vector<uint8_t>* bytes)
{
    std::vector<Value> values(bytes != nullptr ? bytes->size() / sizeof(Value) : 0);
    if (!values.empty())
        std::memcpy(values.data(), bytes->data(), values.size() * sizeof(Value));
    return values;
}

// The record of a new element of the type, cleared.
inline API_Element RecordOfType(int32_t type)
{
    API_Element record;
    record.header.typeID = type;
    return record;
}

class DraftingFixture : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        morvaine::RegisterDraftingElementCreators();
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        AttributeFixture::TearDown();
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }

    // Storey 1 of the project at the level, above the ground floor.
    void AddStorey(double level)
    {
        ASSERT_EQ(host_.Storeys().Set(0, "Ground Floor", 0.0, level), acapi::kNoError);
        ASSERT_EQ(host_.Storeys().Set(1, "First Floor", level, 3.0), acapi::kNoError);
    }

    // An element of the floor plan with the record and memo parts the test gives it, as a project has
    // it; its Guid.
    morvaine::Guid AddHost(const API_Element& record, const sim::MemoParts& memo = sim::MemoParts())
    {
        sim::Element element;
        element.SetRecord(record);
        element.memo = memo;
        const sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return added != nullptr ? morvaine::Guid(added->GetHead().guid) : morvaine::Guid();
    }
    // The host's record of the element.
    API_Element HostRecord(const morvaine::Guid& guid)
    {
        API_Element record;
        HostElement(guid).GetRecord(record);
        return record;
    }
    const sim::MemoParts& HostMemo(const morvaine::Guid& guid) { return HostElement(guid).memo; }

    // The element of the Guid as the floor plan makes it.
    std::unique_ptr<morvaine::Element> ReadElement(const morvaine::Guid& guid)
    {
        return Plan().GetElement(morvaine::ElementVuve(guid, &Plan()));
    }
    // The same, as the kind asked for; null for another kind.
    template <typename Kind>
    std::unique_ptr<Kind> Read(const morvaine::Guid& guid)
    {
        std::unique_ptr<morvaine::Element> element = ReadElement(guid);
        auto* kind = dynamic_cast<Kind*>(element.get());
        if (kind == nullptr)
            return nullptr;
        static_cast<void>(element.release());
        return std::unique_ptr<Kind>(kind);
    }
    // Stores the element as a new one of the floor plan with its memo; its Guid, null when the host or
    // the element refused.
    morvaine::Guid StoreNew(morvaine::Element& element)
    {
        if (!Plan().StoreElement(element, true, true))
            return morvaine::Guid();
        return element.GetGuid();
    }
};

}  // namespace draftingtest
