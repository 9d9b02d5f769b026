// The module's own identity as the add-on interface knows it.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/win/Resources.h"

namespace IO {
class Location;
}

namespace acapi {

// The module family (FunctionTable::module), internal to the stub and the host.
constexpr uint32_t kGetOwnLocation = FourCC("OWNL");

// Every module carries its id (API_ModulID, host/acapi/Commands.h) as the first eight bytes of its
// "MDID" resource of this number: the host reads it when it loads the module, and knows the module by
// it from then on (another module names it so in ACAPI_Command_Call).
constexpr int16_t kModuleIdResource = 32500;

}  // namespace acapi

// The handle under which the module's resources are found (host/win/Resources.h). Valid once the host
// has handed over its function table.
HMODULE ACAPI_GetOwnResModule();

// Where the host loaded the module from: the module's file. kErrBadParameter for a null location.
GSErrCode ACAPI_GetOwnLocation(IO::Location* location);
