/*
 * Supplies the name, database type and navigator item type that tell a detail view from other
 * drawings; everything else comes from Drawing.
 */
#include "framework/project/Detail.h"

namespace morvaine {

Detail::Detail(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Detail::~Detail() = default;

String Detail::GetTypeName() const { return "Detail"; }

uint32_t Detail::GetDatabaseType() const { return DatabaseKey::kDetail; }

int32_t Detail::GetNavigatorItemType() const { return 4; }

}  // namespace morvaine
