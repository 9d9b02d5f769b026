#include "framework/project/CutPlane.h"

#include "host/acapi/Element.h"

namespace morvaine {

CutPlane::CutPlane(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

CutPlane::~CutPlane() = default;

bool CutPlane::RetargetVuve(ElementVuve& link) { return RetargetToSectionElement(link); }

ElementVuve CutPlane::CopyVuveWithType(const ElementVuve& link, const Filter&) { return CopyAsModelElement(*this, link); }

bool CutPlane::RetargetToSectionElement(ElementVuve& link)
{
    if (link.GetElementID().GetType() == acapi::kSectionElementType)
        return false;
    link.SetElementID(element_id(static_cast<uint8_t>(acapi::kSectionElementType), 0));
    link.ClearNeigID();
    return true;
}

ElementVuve CutPlane::CopyAsModelElement(Drawing& view, const ElementVuve& link)
{
    ElementVuve copy(link);
    if (link.GetViewDrawing() == &view && !link.GetOwnerID().IsNull() && link.GetOwnerGuid().IsValid()) {
        copy.SetElementID(link.GetOwnerID());
        copy.SetHomeDrawing(&view);
    }
    return copy;
}

}  // namespace morvaine
