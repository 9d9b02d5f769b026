// The module's menus, its module data and the notifications it asks for, forwarded to the host's table.

#include "standin/stub/Table.h"
#include "host/acapi/Menus.h"
#include "host/acapi/Module.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/gs/UniString.h"

namespace {

// Carries the module's registrations to the host: menus and their handlers, module data and the
// handlers for notifications. The calls go to three slots, registration, moduleData and notify,
// and the host's answer is returned as it is. Data goes by address and has to be read before the
// call returns where it is a local copy, while handlers go as their own address and stay good as
// long as the module is loaded.
void* Argument(const void* pointer) { return const_cast<void*>(pointer); }

// The function's address itself becomes the void*, unlike the callback of
// ACAPI_Element_ShapePrims, which goes by the address of a variable. C++ leaves this cast to the
// platform; POSIX systems support it, as dlsym needs it. The host must cast back to the exact
// handler type before calling.
template <typename Function>
void* FunctionArgument(Function function)
{
    return reinterpret_cast<void*>(function);
}

}  // namespace

GSErrCode ACAPI_Register_Menu(int16_t menuResID, int16_t promptResID, int32_t position, int32_t flags)
{
    // The caller's four values go with the module's handle, the same one its resource table is
    // registered under, so the host can tell whose resources the two ids belong to.
    acapi::MenuRegistration registration{menuResID, promptResID, position, flags, ACAPI_GetOwnResModule()};
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kRegisterMenu, Argument(&registration),
                           nullptr, nullptr, nullptr);
}

GSErrCode ACAPI_Install_MenuHandler(int16_t menuResID, acapi::MenuCommandHandler handler)
{
    // The id is an int16_t and goes by address, so the receiver must read two bytes, not four.
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kInstallMenuHandler, Argument(&menuResID),
                           FunctionArgument(handler), nullptr, nullptr);
}

GSErrCode ACAPI_ModulData_Get(API_ModulData* data, const GS::UniString& moduleName)
{
    return stub::ForwardTo(&acapi::FunctionTable::moduleData, acapi::kGetModuleData, Argument(data),
                           Argument(&moduleName), nullptr, nullptr);
}

GSErrCode ACAPI_ModulData_Store(const API_ModulData* data, const GS::UniString& moduleName)
{
    // Same places as in ACAPI_ModulData_Get, but here data is an input: Argument drops its const,
    // and the host must leave it unchanged.
    return stub::ForwardTo(&acapi::FunctionTable::moduleData, acapi::kStoreModuleData, Argument(data),
                           Argument(&moduleName), nullptr, nullptr);
}

GSErrCode ACAPI_Register_ModulDataHandler()
{
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kRegisterModuleDataHandler, nullptr, nullptr,
                           nullptr, nullptr);
}

GSErrCode ACAPI_Install_ModulDataMergeHandler(acapi::ModulDataMergeHandler handler)
{
    // With no id or mask to send, the handler takes the first place; in ACAPI_Install_MenuHandler
    // it is the second.
    return stub::ForwardTo(&acapi::FunctionTable::registration, acapi::kInstallModuleDataMergeHandler,
                           FunctionArgument(handler), nullptr, nullptr, nullptr);
}

GSErrCode ACAPI_Notify_CatchProjectEvent(uint32_t notifications, acapi::ProjectEventHandler handler)
{
    return stub::ForwardTo(&acapi::FunctionTable::notify, acapi::kCatchProjectEvent, Argument(&notifications),
                           FunctionArgument(handler), nullptr, nullptr);
}

GSErrCode ACAPI_Notify_InstallElementObserver(acapi::ElementEventHandler handler)
{
    return stub::ForwardTo(&acapi::FunctionTable::notify, acapi::kInstallElementObserver, FunctionArgument(handler),
                           nullptr, nullptr, nullptr);
}

GSErrCode ACAPI_Notify_CatchNewElement(const acapi::ToolBoxItem* tool, acapi::ElementEventHandler handler)
{
    // tool goes on unchanged, null included; what null means is up to the host.
    return stub::ForwardTo(&acapi::FunctionTable::notify, acapi::kCatchNewElement, Argument(tool),
                           FunctionArgument(handler), nullptr, nullptr);
}
