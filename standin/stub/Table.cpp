// The module keeps the table the host handed over and forwards each call family to its slot. A slot the
// host left empty answers kErrMissingFunction without calling anything.

#include "standin/stub/Table.h"

#include "standin/libs/Resources.h"
#include "standin/stub/ModuleResources.h"
#include "host/acapi/Api.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/acapi/Module.h"
#include "host/acapi/Session.h"

#include <dlfcn.h>

namespace {

// Holds the one piece of state the forwarding rests on: the host's table. SetImportedFuncAddrs
// stores it, GetHostTable gives it out, and stub::ForwardTo looks it up afresh on each call, so a
// new or null table takes effect at once. The host must therefore hand it over before the module
// calls out. Most calls here go on as a selector with pointers, a few to slots with signatures of
// their own. The table is not copied, so it must outlive its use.
const acapi::FunctionTable* gTable = nullptr;

// Something only this module has, whose address tells which loaded file the module is.
const char gModuleAnchor = 0;

}  // namespace

const acapi::FunctionTable* stub::GetHostTable() { return gTable; }

// A null table ends the connection: later calls answer kErrMissingFunction, and null is registered
// in place of the resource table. The handle is found without the table, so both calls register
// under the same one. There is no lock around gTable, so the host must not swap it while another
// thread is calling.
extern "C" int32_t SetImportedFuncAddrs(const acapi::FunctionTable* table)
{
    gTable = table;
    standin::RegisterResources(ACAPI_GetOwnResModule(), table != nullptr ? &ModuleResources() : nullptr);
    return acapi::kNoError;
}

// The module's handle is the address its file is loaded at, as a Windows module's is: the host that
// loaded the file finds the module's resources under the same handle.
HMODULE ACAPI_GetOwnResModule()
{
    // Worked out on the first call and kept, so the handle stays the same while the module is
    // loaded. dladdr returns 0 on failure; then the anchor's own address serves, which is still
    // unique in the process but is not the file's load address.
    static const HMODULE handle = [] {
        Dl_info info{};
        const bool found = dladdr(&gModuleAnchor, &info) != 0 && info.dli_fbase != nullptr;
        return reinterpret_cast<HMODULE>(found ? info.dli_fbase : const_cast<char*>(&gModuleAnchor));
    }();
    return handle;
}

GSErrCode ACAPI_Environment(uint32_t selector, void* par1, void* par2, void* par3)
{
    // The slot takes four pointers and this function three, so null fills the last.
    // ACAPI_Interface and ACAPI_Goodies pass four of their own.
    return stub::ForwardTo(&acapi::FunctionTable::environment, selector, par1, par2, par3, nullptr);
}

GSErrCode ACAPI_Interface(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    return stub::ForwardTo(&acapi::FunctionTable::interface, selector, par1, par2, par3, par4);
}

GSErrCode ACAPI_Goodies(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    return stub::ForwardTo(&acapi::FunctionTable::goodies, selector, par1, par2, par3, par4);
}

GSErrCode ACAPI_Automate(uint32_t selector, void* par1, void* par2, void* par3)
{
    return stub::ForwardTo(&acapi::FunctionTable::automate, selector, par1, par2, par3, nullptr);
}

GSErrCode ACAPI_Database(uint32_t selector, void* par1, void* par2, void* par3)
{
    return stub::ForwardTo(&acapi::FunctionTable::database, selector, par1, par2, par3, nullptr);
}

GSErrCode ACAPI_Element_Tool(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters)
{
    // This slot has its own signature: count and command go by value, not by address as in the
    // element functions.
    return stub::ForwardTo(&acapi::FunctionTable::elementTool, heads, count, command, parameters);
}

GSErrCode ACAPI_OpenUndoableSession(const GS::UniString& name)
{
    return stub::ForwardTo(&acapi::FunctionTable::openUndoableSession, &name);
}

// There is no way to return an error here, so a missing table or empty slot passes silently.
// ACAPI_WriteReport behaves the same.
void ACAPI_CloseUndoableSession() { stub::ForwardTo(&acapi::FunctionTable::closeUndoableSession); }

void ACAPI_WriteReport(const char* text, bool withDialog)
{
    stub::ForwardTo(&acapi::FunctionTable::writeReport, text, withDialog);
}

GSErrCode ACAPI_GetOwnLocation(IO::Location* location)
{
    return stub::ForwardTo(&acapi::FunctionTable::module, acapi::kGetOwnLocation, static_cast<void*>(location), nullptr,
                           nullptr, nullptr);
}

GSErrCode ACAPI_KeepInMemory(bool keep)
{
    // The address of the parameter goes over, so the host has to copy the value during the call.
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kKeepInMemory, static_cast<void*>(&keep),
                           nullptr, nullptr, nullptr);
}

GSErrCode ACAPI_Register_SupportedService(uint32_t commandId, int32_t commandVersion)
{
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kRegisterSupportedService,
                           static_cast<void*>(&commandId), static_cast<void*>(&commandVersion), nullptr, nullptr);
}

GSErrCode ACAPI_Install_ModulCommandHandler(uint32_t commandId, int32_t commandVersion,
                                            acapi::ModulCommandHandler handler)
{
    // The handler takes the third place, after the id and version it answers to, which fill the
    // same places as in ACAPI_Register_SupportedService.
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kInstallCommandHandler,
                           static_cast<void*>(&commandId), static_cast<void*>(&commandVersion),
                           reinterpret_cast<void*>(handler), nullptr);
}

GSErrCode ACAPI_Register_Extra()
{
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kRegisterExtra, nullptr, nullptr, nullptr,
                           nullptr);
}

GSErrCode ACAPI_Command_Call(const API_ModulID* module, uint32_t commandId, int32_t commandVersion, GSHandle parameters,
                             GSPtr resultData, bool silent)
{
    // Six values travel as one record. parameters and resultData are the caller's own, so an
    // answer written through resultData lands directly with the caller; the record itself is gone
    // after the return.
    acapi::CommandCall call{module, commandId, commandVersion, parameters, resultData, silent};
    return stub::ForwardTo(&acapi::FunctionTable::command, acapi::kCallCommand, static_cast<void*>(&call), nullptr,
                           nullptr, nullptr);
}

GSErrCode ACAPI_Notify_GetTranParams(API_ActTranPars* transformation)
{
    // The slot takes the typed pointer itself, with no function code and no cast.
    return stub::ForwardTo(&acapi::FunctionTable::getTranParams, transformation);
}
