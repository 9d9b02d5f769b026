/*
 * Identifies the worksheet kind to the framework and renames a worksheet through the host's
 * database calls.
 */
#include "framework/project/Worksheet.h"

#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

namespace morvaine {

Worksheet::Worksheet(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Worksheet::~Worksheet() = default;

String Worksheet::GetTypeName() const { return "Worksheet"; }

uint32_t Worksheet::GetDatabaseType() const { return DatabaseKey::kWorksheet; }

int32_t Worksheet::GetNavigatorItemType() const { return 22; }

GSErrCode Worksheet::SetName(const String& name)
{
    // The host finds the worksheet by its Guid alone (type 0).
    API_DatabaseInfo info{};
    info.databaseUnId = GetDatabaseKey().GetGuid().GetHostGuid();
    // The record is read before it is changed, so that the modify call sends the worksheet's other
    // details as the host gave them; if the read fails, nothing is modified.
    if (GSErrCode result = ACAPI_Database(acapi::kGetDatabaseInfo, &info); result != acapi::kNoError)
        return result;
    WriteDatabaseText(name, info.name);
    return ACAPI_Database(acapi::kModifyDatabaseInfo, &info);
}

}  // namespace morvaine
