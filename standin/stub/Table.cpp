// The module keeps the table the host handed over and forwards each call family to its slot. A slot the
// host left empty answers kErrMissingFunction without calling anything.

#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"

namespace {

const acapi::FunctionTable* gTable = nullptr;

template <typename Slot, typename... Args>
GSErrCode Forward(Slot acapi::FunctionTable::*slot, Args... args)
{
    if (gTable == nullptr || gTable->*slot == nullptr)
        return acapi::kErrMissingFunction;
    return (gTable->*slot)(args...);
}

}  // namespace

extern "C" int32_t SetImportedFuncAddrs(const acapi::FunctionTable* table)
{
    gTable = table;
    return acapi::kNoError;
}

GSErrCode ACAPI_Environment(uint32_t selector, void* par1, void* par2, void* par3)
{
    return Forward(&acapi::FunctionTable::environment, selector, par1, par2, par3, nullptr);
}

GSErrCode ACAPI_Interface(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    return Forward(&acapi::FunctionTable::interface, selector, par1, par2, par3, par4);
}

GSErrCode ACAPI_Goodies(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    return Forward(&acapi::FunctionTable::goodies, selector, par1, par2, par3, par4);
}

GSErrCode ACAPI_Automate(uint32_t selector, void* par1, void* par2, void* par3)
{
    return Forward(&acapi::FunctionTable::automate, selector, par1, par2, par3, nullptr);
}

GSErrCode ACAPI_Database(uint32_t selector, void* par1, void* par2, void* par3)
{
    return Forward(&acapi::FunctionTable::database, selector, par1, par2, par3, nullptr);
}
