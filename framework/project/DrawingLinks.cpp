// Links and what they name: resolving a link through a section element to the model element, reading an
// element's record, header and home storey, links made from Guids, the elements an element links to,
// and whether an element carries user data.
#include "framework/project/Drawing.h"
#include "framework/project/Layer.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <algorithm>
#include <memory>
#include <span>

namespace morvaine {

bool Drawing::ReadElement(ElementVuve& link, API_Elem_Head* header)
{
    API_Element element{};
    element.header.typeID = link.GetElementID().GetType();
    element.header.guid = link.GetGuid().GetHostGuid();
    if (SetLastError(ACAPI_Element_Get(&element)) != acapi::kNoError)
        return false;
    link = ElementVuve(element.header, this);
    if (header != nullptr)
        *header = element.header;
    return true;
}

bool Drawing::ResolveInElementDatabase(bool redirect, ElementVuve& link)
{
    // An element of this element database that is no section element is itself: its database is made
    // current (which asks the host nothing when it is current already: reading the selection of a view
    // without elements of its own, the 3D window, makes that view current in between).
    if (link.GetElementID().GetType() != acapi::kSectionElementType && link.GetDrawing() == GetElementDatabase()) {
        if (!MakeElementDatabaseCurrent())
            return false;
        link.SetOwnerID(element_id());
        link.SetViewDrawing(nullptr);
        return true;
    }
    return ResolveVuve(redirect, this, link);
}

bool Drawing::ResolveVuve(bool redirect, Drawing* drawing, ElementVuve& link)
{
    if (link.GetDrawing() == nullptr)
        link.SetHomeDrawing(drawing);
    if (link.GetElementID().GetType() != acapi::kSectionElementType) {
        if (project_ == nullptr || !project_->SetCurrentDatabase(link.GetDrawing()))
            return false;
        link.SetOwnerID(element_id());
        link.SetViewDrawing(nullptr);
        return true;
    }
    if (project_ == nullptr || !project_->SetCurrentDatabase(drawing))
        return false;
    API_Element element{};
    element.header.typeID = acapi::kSectionElementType;
    element.header.guid = link.GetGuid().GetHostGuid();
    if (ACAPI_Element_Get(&element) != acapi::kNoError)
        return false;
    const element_id modelType(static_cast<uint8_t>(element.sectElem.parentType & 0xFF), 0);
    const Guid modelGuid(element.sectElem.parentGuid);
    if (redirect) {
        link.SetOwnerID(element_id(static_cast<uint8_t>(acapi::kSectionElementType), 0));
        link.SetViewDrawing(drawing);
        link.SetElementID(modelType);
        // The neig id was the section element's; the model element's follows from its kind.
        link.ClearNeigID();
        link.SetOwnerGuid(link.GetGuid());
        link.SetGuid(modelGuid, project_->GetPlanDrawing());
        project_->SetCurrentDatabase(project_->GetPlanDrawing());
        return true;
    }
    link.SetOwnerID(modelType);
    link.SetOwnerGuid(modelGuid);
    link.SetViewDrawing(nullptr);
    return true;
}

bool Drawing::GetElementInfo(const Guid& guid, ElementVuve* link, Layer* layer, Storey** storey)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Elem_Head head{};
    const bool read = ReadHeader(guid.GetHostGuid(), head);
    if (link != nullptr)
        *link = read ? ElementVuve(head, this) : ElementVuve();
    if (layer != nullptr)
        *layer = Layer(AttributeVuve(read ? head.layer : int16_t{0}, Layer::kTypeCode, nullptr));
    if (storey != nullptr)
        *storey = read ? GetHomeStorey(head) : nullptr;
    return read;
}

bool Drawing::ReadHeader(const API_Guid& guid, API_Elem_Head& head)
{
    head = API_Elem_Head{};
    head.guid = guid;
    return SetLastError(ACAPI_Element_GetHeader(&head)) == acapi::kNoError;
}

Storey* Drawing::GetHomeStorey(const API_Elem_Head& head)
{
    const uint32_t type = GetDatabaseType();
    if (type != DatabaseKey::kFloorPlan && type != DatabaseKey::kModel3D)
        return nullptr;
    return project_->GetPlan()->GetStorey(head.floorInd);
}

uint32_t Drawing::AppendLinks(std::span<const API_Guid> guids, ElementVuveList& links)
{
    links.reserve(links.size() + static_cast<uint32_t>(guids.size()));
    // Each link is the one ElementVuve(guid, this) makes, but the element database is made current
    // once for all of them rather than once for each.
    const bool current = MakeElementDatabaseCurrent();
    uint32_t appended = 0;
    for (const API_Guid& guid : guids) {
        std::unique_ptr<ElementVuve> link;
        if (!current) {
            link = std::make_unique<ElementVuve>(Guid(guid), this);
        } else {
            API_Elem_Head head;
            if (!ReadHeader(guid, head))
                continue;
            link = std::make_unique<ElementVuve>(head, this);
            if (Storey* storey = GetHomeStorey(head))
                link->SetHomeStorey(*storey);
        }
        if (!link->GetGuid().IsValid() || link->GetDrawing() == nullptr)
            continue;
        links.push_back(link.release());
        ++appended;
    }
    return appended;
}

uint32_t Drawing::GetLinkedElements(const ElementVuve& link, Vector<ElementVuve>& linked)
{
    OwnedHandle<API_Guid> guids;
    uint32_t count = 0;
    if (SetLastError(ACAPI_ElementVuve_GetLinks(link.GetGuid().GetHostGuid(), guids.Receive(), &count)) !=
            acapi::kNoError ||
        count == 0 || guids.Get() == nullptr)
        return 0;
    // Never past the end of the handle, whatever count the host gave.
    count = std::min(count, guids.GetCount());
    linked.reserve(linked.size() + count);
    for (uint32_t i = 0; i < count; ++i) {
        const API_Guid guid = guids[i];
        linked.push_back(new ElementVuve(Guid(guid), this));
    }
    return count;
}

bool Drawing::HasUserData(const ElementVuve& link)
{
    API_Elem_Head head;
    link.GetHead(head);
    API_ElementUserData userData{};
    ACAPI_Element_GetUserData(&head, &userData);
    HostHandle data(userData.dataHdl);
    return data.Get() != nullptr;
}

bool Drawing::RetargetVuve(ElementVuve&) { return false; }

ElementVuve Drawing::CopyVuveWithType(const ElementVuve& link, const Filter& filter)
{
    ElementVuve copy(link);
    if (!filter.GetElementID().IsNull())
        copy.SetElementID(filter.GetElementID());
    return copy;
}

}  // namespace morvaine
