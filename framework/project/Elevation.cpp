/*
 * Overrides of CutPlane that answer with constants, so an elevation adds no state to the project
 * and database Guid it hands to its base.
 */
#include "framework/project/Elevation.h"

namespace morvaine {

Elevation::Elevation(Project* project, const Guid& databaseGuid) : CutPlane(project, databaseGuid) {}

Elevation::~Elevation() = default;

String Elevation::GetTypeName() const { return "Elevation"; }

uint32_t Elevation::GetDatabaseType() const { return DatabaseKey::kElevation; }

int32_t Elevation::GetNavigatorItemType() const { return 20; }

element_id Elevation::GetMarkerElementID() const { return element_id(33, 0); }

}  // namespace morvaine
