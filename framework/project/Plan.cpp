#include "framework/project/Plan.h"

namespace morvaine {

Plan::Plan(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Plan::~Plan() = default;

String Plan::GetTypeName() const { return "Floor Plan"; }

String Plan::GetName() { return String(); }

uint32_t Plan::GetDatabaseType() const { return DatabaseKey::kFloorPlan; }

int32_t Plan::GetNavigatorItemType() const { return 2; }

}  // namespace morvaine
