// The entry protocol's other half: the host learns the module's four entry functions here. Linked into
// the module only (the tests call the entry functions directly or through this, as they like).

#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"

extern "C" int32_t GetExportedFuncAddrs(acapi::EntryFunctions* functions)
{
    if (functions == nullptr)
        return acapi::kErrBadParameter;
    functions->checkEnvironment = &CheckEnvironment;
    functions->registerInterface = &RegisterInterface;
    functions->initialize = &Initialize;
    functions->freeData = &FreeData;
    return acapi::kNoError;
}
