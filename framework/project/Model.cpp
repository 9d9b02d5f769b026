#include "framework/project/Model.h"

#include "framework/project/Project.h"

namespace morvaine {

Model::Model(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Model::~Model() = default;

String Model::GetTypeName() const { return "3D Window"; }

uint32_t Model::GetDatabaseType() const { return DatabaseKey::kModel3D; }

int32_t Model::GetNavigatorItemType() const { return 6; }

Drawing* Model::GetElementDatabase() { return GetProject() != nullptr ? GetProject()->GetPlanDrawing() : nullptr; }

}  // namespace morvaine
