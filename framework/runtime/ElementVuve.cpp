/*
 * Converts an element's identity to and from the host's headers and neig data. The kind and the
 * neig id are each derived from the other on first need and cached in mutable fields, so even
 * const calls may ask the host and change the link. Drawings are stored as keys and looked up
 * through the project on each request. Equality looks at the Guid first, while ordering starts
 * with the type.
 */
#include "framework/runtime/ElementVuve.h"

#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "host/acapi/Api.h"
#include "host/acapi/Element.h"

namespace morvaine {
uint32_t ElementVuve::ConvertTypeToNeigID(uint8_t type)
{
    static constexpr uint8_t kNeigs[32] = {0,  1,  5,  6,  10, 12, 13, 14, 15, 17, 21, 27, 28, 29, 31, 32,
                                           33, 34, 38, 40, 0,  44, 46, 48, 50, 51, 53, 0,  0,  55, 0,  57};
    // The type is the index: 29 gives 55 and 20 gives 0, while 32 is stopped by the bound before
    // it reads past the table.
    return type < 32 ? kNeigs[type] : 0;
}

ElementVuve::ElementVuve(element_id id, uint32_t variation) : id_(id), variation_(variation) {}

ElementVuve::ElementVuve(element_id id, Drawing* drawing, uint32_t variation) : id_(id), variation_(variation)
{
    SetHomeDrawing(drawing);
}

ElementVuve::ElementVuve(const API_Elem_Head& head, Drawing* drawing)
{
    if (drawing != nullptr)
        SetHomeDrawing(drawing);
    SetHead(head);
}

ElementVuve::ElementVuve(const API_Neig& neig)
    : origin_(1), neigId_(neig.neigID), guid_(neig.guid), inIndex_(neig.inIndex), part_(neig.elemPartId)
{
}

ElementVuve::ElementVuve(const Guid& guid, Drawing* drawing) : guid_(guid)
{
    if (drawing != nullptr) {
        SetHomeDrawing(drawing);
        Storey* storey = nullptr;
        HostEnvironment::Get().GetProject().GetElementInfo(drawing, guid, *this, &storey);
        if (storey != nullptr)
            home_.SetStorey(*storey);
    }
    // The lookup was handed this whole link to fill, so the neig part is set back afterwards.
    origin_ = 0;
    neigId_ = 0;
    inIndex_ = 1;
    part_ = 0;
}

ElementVuve::ElementVuve(const API_Neig& neig, Drawing* drawing) : ElementVuve(neig)
{
    if (drawing != nullptr)
        SetHomeDrawing(drawing);
    ResolveType();
    if (drawing == nullptr)
        return;
    // The lookup fills a separate link, so that the neig id, in-index and part of the click
    // survive; only the kind and variation are taken over.
    ElementVuve found;
    Storey* storey = nullptr;
    if (!HostEnvironment::Get().GetProject().GetElementInfo(drawing, guid_, found, &storey))
        return;
    if (storey != nullptr)
        home_.SetStorey(*storey);
    id_ = found.id_;
    variation_ = found.variation_;
}

void ElementVuve::ResolveType() const
{
    if (!id_.IsNull() || neigId_ == 0)
        return;
    uint32_t neigId = neigId_;
    int32_t type = 0;
    // The type must fit the id's low byte: 256 would be cut to 0, the null type. After a failure
    // the id stays null, so the next call asks the host again.
    if (ACAPI_Goodies(acapi::kNeigToElementType, &neigId, &type) == 0 && type > 0 && type < 256)
        id_ = element_id(static_cast<uint8_t>(type), 0);
}

uint32_t ElementVuve::GetNeigID() const
{
    // 0 means not yet computed. A type without a neig id, such as 20, therefore goes through the
    // table on every call.
    if (neigId_ == 0 && !id_.IsNull())
        neigId_ = ConvertTypeToNeigID(id_.GetType());
    return neigId_;
}

bool ElementVuve::IsValid() const
{
    ResolveType();
    return !id_.IsNull() && guid_.IsValid();
}

Drawing* ElementVuve::GetDrawing() const { return HostEnvironment::Get().GetProject().GetDatabase(home_); }

Drawing* ElementVuve::GetViewDrawing() const { return HostEnvironment::Get().GetProject().GetDatabase(view_); }

Library* ElementVuve::GetLibrary() const { return HostEnvironment::Get().GetProject().GetLibrary(); }

Specification* ElementVuve::GetSpecification() const
{
    return HostEnvironment::Get().GetProject().GetSpecification();
}

bool ElementVuve::IsSeenThroughSection() const
{
    // The owner mark alone is not enough; the view key must also still name a database of the
    // project.
    return owner_.GetType() == acapi::kSectionElementType &&
           HostEnvironment::Get().GetProject().GetDatabase(view_) != nullptr;
}

void ElementVuve::FillHead(API_Elem_Head& head) const
{
    // A link made from a click may have no type yet, and the header would then get type 0.
    ResolveType();
    head.typeID = id_.GetType();
    head.variationID = variation_;
    head.guid = guid_.GetHostGuid();
    if (home_.GetStorey() != nullptr)
        head.floorInd = home_.GetStoreyIndex().GetIndex();
}

void ElementVuve::GetHead(API_Elem_Head& head, bool resolveSection) const
{
    head = API_Elem_Head{};
    FillHead(head);
    // FillHead has just written the variation, so it is cleared again here.
    head.variationID = 0;
    if (resolveSection && IsSeenThroughSection()) {
        head.typeID = acapi::kSectionElementType;
        head.guid = ownerGuid_.GetHostGuid();
    }
}

void ElementVuve::GetNeig(API_Neig& neig, bool resolveSection) const
{
    neig = API_Neig{};
    neig.neigID = GetNeigID();
    neig.guid = guid_.GetHostGuid();
    neig.inIndex = inIndex_;
    neig.elemPartId = part_;
    if (resolveSection && IsSeenThroughSection()) {
        // Only the neig id (55 for type 29) and the Guid change to the section's; in-index and
        // part remain those of the element seen.
        neig.neigID = ConvertTypeToNeigID(acapi::kSectionElementType);
        neig.guid = ownerGuid_.GetHostGuid();
    }
}

void ElementVuve::SetGuid(const Guid& guid, Drawing* drawing)
{
    guid_ = guid;
    if (drawing != nullptr)
        SetHomeDrawing(drawing);
    else if (home_ == DatabaseKey())
        SetHomeDrawing(HostEnvironment::Get().GetProject().GetPlanDrawing());
}

void ElementVuve::SetHead(const API_Elem_Head& head)
{
    origin_ = 0;
    neigId_ = 0;
    inIndex_ = 1;
    part_ = 0;
    // Only the low byte is kept, so 0x0105 becomes type 5. Variation byte 0 lets the kind match
    // any variation; the full variation goes into its own field.
    id_ = element_id(static_cast<uint8_t>(head.typeID & 0xFF), 0);
    home_.SetStoreyIndex(AttributeIndex(head.floorInd));
    variation_ = head.variationID;
    guid_ = Guid(head.guid);
}

void ElementVuve::SetNeigPart(const ElementVuve& other)
{
    // The kind is not copied. If it is already known here, ResolveType returns early and the new
    // neig id does not alter it.
    origin_ = other.origin_;
    neigId_ = other.neigId_;
    inIndex_ = other.inIndex_;
    part_ = other.part_;
}

void ElementVuve::SetHomeDrawing(Drawing* drawing)
{
    if (drawing == nullptr) {
        home_.SetKind(DatabaseKey::kNone, Guid());
        return;
    }
    DatabaseKey key = HostEnvironment::Get().GetProject().GetDatabaseKey(drawing);
    home_.SetKind(key.GetKind(), key.GetGuid());
}

void ElementVuve::SetViewDrawing(Drawing* drawing)
{
    if (drawing == nullptr)
        view_.Clear(true);
    else
        view_ = HostEnvironment::Get().GetProject().GetDatabaseKey(drawing);
}

void ElementVuve::SetViewDrawing(Drawing* drawing, bool throughSection)
{
    // Must run before the view key is replaced, because the test is about the old key. The mark is
    // not removed by later calls.
    if (throughSection && HostEnvironment::Get().GetProject().GetDatabase(view_) == nullptr)
        owner_ = element_id(static_cast<uint8_t>(acapi::kSectionElementType), 0);
    SetViewDrawing(drawing);
}

bool ElementVuve::operator==(const ElementVuve& other) const
{
    if (other.guid_.IsValid())
        return guid_ == other.guid_;
    if (guid_.IsValid())
        return false;
    // Reached only when neither side has a Guid. The kinds compared otherwise match loosely:
    // variation 0 equals both 1 and 2, though 1 and 2 differ.
    if (origin_ != 0 && other.origin_ != 0) {
        if (neigId_ != other.neigId_ || inIndex_ != other.inIndex_)
            return false;
    } else if (!(GetElementID() == other.GetElementID())) {
        return false;
    }
    return owner_ == other.owner_ && ownerGuid_ == other.ownerGuid_ && home_ == other.home_ &&
           view_ == other.view_;
}

bool ElementVuve::operator<(const ElementVuve& other) const
{
    element_id a = GetElementID();
    element_id b = other.GetElementID();
    if (a.GetType() != b.GetType())
        return a.GetType() < b.GetType();
    const int32_t byGuid = guid_.Compare(other.guid_);
    if (byGuid != 0)
        return byGuid < 0;
    // Links with the same type and Guid but variation bytes 0 and 2 are equal under ==, yet here 0
    // sorts first, so a sorted set keeps both.
    return a.GetVariation() < b.GetVariation();
}

}  // namespace morvaine
