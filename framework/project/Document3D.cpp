/*
 * Identifies a 3D document to the host and hands both of its link conversions to CutPlane's static
 * functions.
 */
#include "framework/project/Document3D.h"

#include "framework/project/CutPlane.h"

namespace morvaine {

Document3D::Document3D(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Document3D::~Document3D() = default;

String Document3D::GetTypeName() const { return "3D Document"; }

uint32_t Document3D::GetDatabaseType() const { return DatabaseKey::kDocument3D; }

int32_t Document3D::GetNavigatorItemType() const { return 23; }

bool Document3D::RetargetVuve(ElementVuve& link) { return CutPlane::RetargetToSectionElement(link); }

// The filter is ignored: unlike in the base, a kind it names does not decide the copy's kind.
ElementVuve Document3D::CopyVuveWithType(const ElementVuve& link, const Filter&)
{
    return CutPlane::CopyAsModelElement(*this, link);
}

}  // namespace morvaine
