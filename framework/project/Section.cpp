/*
 * Answers the fixed name, database type, navigator item type and marker element kind that set a
 * section apart; its behaviour as a view comes from CutPlane.
 */
#include "framework/project/Section.h"

namespace morvaine {

Section::Section(Project* project, const Guid& databaseGuid) : CutPlane(project, databaseGuid) {}

Section::~Section() = default;

String Section::GetTypeName() const { return "Section"; }

uint32_t Section::GetDatabaseType() const { return DatabaseKey::kSection; }

int32_t Section::GetNavigatorItemType() const { return 3; }

element_id Section::GetMarkerElementID() const { return element_id(25, 0); }

}  // namespace morvaine
