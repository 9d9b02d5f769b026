// What the module asks of an element beside its record: the name of the library part it is placed
// from ('GULN'), a redraw of it ('RFSH'), and its quantities (ACAPI_Element_GetQuantities).
//
// The host's rules: the part an element is placed from is the library's part of the index its record
// names: a symbol label's symbol part, and the parts of the kinds placed from library parts. The
// stand-in computes no quantities: an element answers the values a test, a file or its kind gave it (all
// zero when none gave any), and of them exactly the fields of its type that the mask asks for, each
// copied whole; every other byte of the caller's values stays as it was. A redraw changes nothing the
// module can see; the host logs it.
//
// The elements connected to a roof are its skylights: the skylights (type 44) of the project whose record
// names the roof as their owner (the field "owner"). A polygonal roof decomposes into the planes the
// installed roof decomposer gives (standin/sim/RoofPlanes.h), none without one; each is handed to the
// module's decomposer at once with a new Guid, the part identifier (its number from 1, 0) and a memo the
// host frees after the call. Any other element decomposes into nothing.

#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/RoofPlanes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace sim {

void Element::GetQuantities(API_ElementQuantity& values) const
{
    values = API_ElementQuantity();
    if (!quantities.empty())
        std::memcpy(values.bytes, quantities.data(), std::min(quantities.size(), sizeof values.bytes));
}

void Element::SetQuantities(const API_ElementQuantity& values)
{
    size_t used = sizeof values.bytes;
    while (used > 0 && values.bytes[used - 1] == 0)
        --used;
    quantities.assign(values.bytes, values.bytes + used);
}

std::optional<int32_t> LibraryPartOf(const Element& element)
{
    if (element.type != acapi::kLabelElementType)
        return std::nullopt;
    API_Element record;
    element.GetRecord(record);
    if (record.label.labelClass != acapi::kLabelClassSymbol)
        return std::nullopt;
    return static_cast<int32_t>(record.label.symbol.partIndex);
}

void Elements::SetQueryHandlers(Host& host)
{
    host.On(Family::Goodies, acapi::kGetElementLibPartName, *this, &Elements::GetLibPartName);
    host.On(Family::Database, acapi::kRedrawElement, *this, &Elements::RedrawElement);
    host.On(Family::Element, acapi::kElementGetQuantities, *this, &Elements::GetQuantities);
    host.On(Family::Element, acapi::kElementGetConnectedElements, *this, &Elements::GetConnectedElements);
    host.On(Family::Element, acapi::kElementDecompose, *this, &Elements::DecomposeElement);
}

GSErrCode Elements::GetLibPartName(const API_Guid* guid, GS::UniString* name)
{
    const Element* element = FindNamed(guid, name != nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    const std::optional<int32_t> index = LibraryPartOf(*element);
    const LibraryPart* part = index ? host_.Library().GetPart(*index) : nullptr;
    if (part == nullptr) {
        host_.LogDetail(Describe(*element) + ": no library part");
        return acapi::kErrBadParameter;
    }
    *name = GS::UniString(part->name.c_str(), GS::kCharCodeUTF8);
    host_.LogDetail(Describe(*element) + ": \"" + part->name + "\"");
    return acapi::kNoError;
}

GSErrCode Elements::RedrawElement(const API_Elem_Head* head)
{
    const Element* element = FindNamed(head != nullptr ? &head->guid : nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*element));
    return acapi::kNoError;
}

GSErrCode Elements::GetQuantities(const API_Guid* guid, const API_QuantityPar* params, API_Quantities* quantities,
                                  const API_ElementQuantity* mask)
{
    const Element* element = FindNamed(guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    if (params == nullptr || quantities == nullptr || quantities->elements == nullptr || mask == nullptr) {
        host_.LogDetail(Describe(*element) + ": a record missing");
        return acapi::kErrBadParameter;
    }
    API_ElementQuantity given;
    element->GetQuantities(given);
    size_t copied = 0;
    for (const acapi::QuantityField& field : acapi::kElementQuantityFields) {
        if (field.typeID != element->type || mask->bytes[field.offset] != acapi::kQuantityAsked)
            continue;
        std::memcpy(quantities->elements->bytes + field.offset, given.bytes + field.offset, field.size);
        ++copied;
    }
    if (host_.IsLogging())
        host_.LogDetail(Describe(*element) + ": " + std::to_string(copied) + (copied == 1 ? " field" : " fields"));
    return acapi::kNoError;
}

GSErrCode Elements::GetConnectedElements(const API_Guid* guid, const int32_t* connectedType,
                                         GS::Array<API_Guid>* connected)
{
    const Element* element = FindNamed(guid, connectedType != nullptr && connected != nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    connected->Clear();
    if (element->type == acapi::kRoofType && *connectedType == acapi::kSkylightType) {
        for (const Element* other : GetAll()) {
            if (other->type != acapi::kSkylightType)
                continue;
            API_Element record;
            other->GetRecord(record);
            if (record.skylight.owner == *guid)
                connected->Push(other->GetHead().guid);
        }
    }
    host_.LogDetail(Describe(*element) + ": " + std::to_string(connected->GetSize()));
    return acapi::kNoError;
}

GSErrCode Elements::DecomposeElement(const API_Guid* guid, API_ElementDecomposerInterface* decomposer)
{
    const Element* element = FindNamed(guid, decomposer != nullptr);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    API_Element roof;
    element->GetRecord(roof);
    std::vector<RoofPlane> planes;
    if (element->type == acapi::kRoofType && roof.roof.roofClass == 1 && GetRoofDecomposer() != nullptr)
        planes = GetRoofDecomposer()->PlanesOf(*element);
    host_.LogDetail(Describe(*element) + ": " + std::to_string(planes.size()));
    int32_t number = 0;
    for (RoofPlane& plane : planes) {
        const GS::Guid partGuid = host_.Guids().New();
        plane.record.header.guid = partGuid;
        plane.record.header.floorInd = element->floor;
        API_ElementMemo memo{};
        if (!plane.memo.HandOut(memo, kWholeMemo))
            return acapi::kErrGeneral;
        const API_ElemPartId partId{++number, 0};
        decomposer->AddPart(plane.record.header.guid, partId, plane.record, memo);
        DisposeMemo(memo);
    }
    return acapi::kNoError;
}

}  // namespace sim
