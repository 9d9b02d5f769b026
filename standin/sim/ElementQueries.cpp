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

#include "standin/sim/Elements.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/RoofPlanes.h"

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
    host.SetHandler(Family::Goodies, acapi::kGetElementLibPartName, [this, &host](void* par1, void* par2, void*,
                                                                                    void*) {
        auto* guid = static_cast<const API_Guid*>(par1);
        auto* name = static_cast<GS::UniString*>(par2);
        const Element* element = guid != nullptr ? Find(*guid) : nullptr;
        if (element == nullptr || name == nullptr) {
            host.LogDetail(guid != nullptr ? "no element " + GuidText(*guid) : "no element");
            return acapi::kErrBadParameter;
        }
        const std::optional<int32_t> index = LibraryPartOf(*element);
        const LibraryPart* part = index ? host_.Library().GetPart(*index) : nullptr;
        if (part == nullptr) {
            host.LogDetail(Describe(*element) + ": no library part");
            return acapi::kErrBadParameter;
        }
        *name = GS::UniString(part->name.c_str(), GS::kCharCodeUTF8);
        host.LogDetail(Describe(*element) + ": \"" + part->name + "\"");
        return acapi::kNoError;
    });

    host.SetHandler(Family::Database, acapi::kRedrawElement, [this, &host](void* par1, void*, void*, void*) {
        auto* head = static_cast<const API_Elem_Head*>(par1);
        const Element* element = head != nullptr ? Find(head->guid) : nullptr;
        if (element == nullptr) {
            host.LogDetail(head != nullptr ? "no element " + GuidText(head->guid) : "no element");
            return acapi::kErrBadParameter;
        }
        host.LogDetail(Describe(*element));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Element, acapi::kElementGetQuantities, [this, &host](void* par1, void* par2, void* par3,
                                                                                  void* par4) {
        auto* guid = static_cast<const API_Guid*>(par1);
        auto* params = static_cast<const API_QuantityPar*>(par2);
        auto* quantities = static_cast<API_Quantities*>(par3);
        auto* mask = static_cast<const API_ElementQuantity*>(par4);
        const Element* element = guid != nullptr ? Find(*guid) : nullptr;
        if (element == nullptr) {
            host.LogDetail(guid != nullptr ? "no element " + GuidText(*guid) : "no element");
            return acapi::kErrBadParameter;
        }
        if (params == nullptr || quantities == nullptr || quantities->elements == nullptr || mask == nullptr) {
            host.LogDetail(Describe(*element) + ": a record missing");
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
        if (host.IsLogging())
            host.LogDetail(Describe(*element) + ": " + std::to_string(copied) + (copied == 1 ? " field" : " fields"));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Element, acapi::kElementGetConnectedElements, [this, &host](void* par1, void* par2,
                                                                                        void* par3, void*) {
        auto* guid = static_cast<const API_Guid*>(par1);
        auto* connectedType = static_cast<const int32_t*>(par2);
        auto* connected = static_cast<GS::Array<API_Guid>*>(par3);
        const Element* element = guid != nullptr ? Find(*guid) : nullptr;
        if (element == nullptr || connectedType == nullptr || connected == nullptr) {
            host.LogDetail(guid != nullptr ? "no element " + GuidText(*guid) : "no element");
            return acapi::kErrBadParameter;
        }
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
        host.LogDetail(Describe(*element) + ": " + std::to_string(connected->GetSize()));
        return acapi::kNoError;
    });

    host.SetHandler(Family::Element, acapi::kElementDecompose, [this, &host](void* par1, void* par2, void*, void*) {
        auto* guid = static_cast<const API_Guid*>(par1);
        auto* decomposer = static_cast<API_ElementDecomposerInterface*>(par2);
        const Element* element = guid != nullptr ? Find(*guid) : nullptr;
        if (element == nullptr || decomposer == nullptr) {
            host.LogDetail(guid != nullptr ? "no element " + GuidText(*guid) : "no element");
            return acapi::kErrBadParameter;
        }
        API_Element roof;
        element->GetRecord(roof);
        std::vector<RoofPlane> planes;
        if (element->type == acapi::kRoofType && roof.roof.roofClass == 1 && GetRoofDecomposer() != nullptr)
            planes = GetRoofDecomposer()->PlanesOf(*element);
        host.LogDetail(Describe(*element) + ": " + std::to_string(planes.size()));
        int32_t number = 0;
        for (RoofPlane& plane : planes) {
            const GS::Guid partGuid = host.Guids().New();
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
    });
}

}  // namespace sim
