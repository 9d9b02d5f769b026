/*
 * Answers the questions the Drawing base asks about its kind with fixed values, and hands the
 * conversion of element links to CutPlane.
 */
#include "framework/project/InteriorElevation.h"

#include "framework/project/CutPlane.h"

namespace morvaine {

InteriorElevation::InteriorElevation(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

InteriorElevation::~InteriorElevation() = default;

String InteriorElevation::GetTypeName() const { return "Interior Elevation"; }

uint32_t InteriorElevation::GetDatabaseType() const { return DatabaseKey::kInteriorElevation; }

int32_t InteriorElevation::GetNavigatorItemType() const { return 21; }

bool InteriorElevation::RetargetVuve(ElementVuve& link) { return CutPlane::RetargetToSectionElement(link); }

// The filter is ignored; the link is const here, whereas RetargetVuve passes on one that may be
// changed.
ElementVuve InteriorElevation::CopyVuveWithType(const ElementVuve& link, const Filter&)
{
    return CutPlane::CopyAsModelElement(*this, link);
}

}  // namespace morvaine
