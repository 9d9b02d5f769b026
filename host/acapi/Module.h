// The module's own identity as the add-on interface knows it.
#pragma once

#include "host/win/Resources.h"

// The handle under which the module's resources are found (host/win/Resources.h). Valid once the host
// has handed over its function table.
HMODULE ACAPI_GetOwnResModule();
