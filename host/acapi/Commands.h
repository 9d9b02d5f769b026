// Registration with the host and add-on commands: keeping the module loaded, the services (commands) a
// module offers other modules, the handler the host calls for them, calling another module's command,
// and the parameter lists that travel with a command call.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// A module as the host knows it: the developer's id and the module's own id.
struct API_ModulID {
    uint32_t developerID;
    uint32_t localID;
};
static_assert(sizeof(API_ModulID) == 8);

// One parameter of an add-on command call. The name and the text value are pointer blocks of the host's
// memory manager holding 8-bit texts in the system code page.
struct API_MDCLParameter {
    int32_t index;  // 1-based position in the parameter list
    int32_t type;  // acapi::kParameterText, kParameterInteger or kParameterReal
    char* name;
    int32_t modified;  // the host's modified flag: 1 or 0
    int32_t int_par;
    double float_par;
    char* string_par;
    uint8_t reserved[8];
};
static_assert(sizeof(API_MDCLParameter) == 48);
static_assert(offsetof(API_MDCLParameter, name) == 8 && offsetof(API_MDCLParameter, modified) == 16 &&
              offsetof(API_MDCLParameter, int_par) == 20 && offsetof(API_MDCLParameter, float_par) == 24 &&
              offsetof(API_MDCLParameter, string_par) == 32);

namespace acapi {

// The value types of a command parameter.
constexpr int32_t kParameterText = 1;
constexpr int32_t kParameterInteger = 2;
constexpr int32_t kParameterReal = 3;

// The host's handler of the commands a module installed: the call's parameter list (a handle made with
// 'ICLP', or null), where the command writes its answer (the caller's, may be null), and whether the
// caller wants no user interface. The host does not say which command was called.
using ModulCommandHandler = GSErrCode (*)(GSHandle parameters, GSPtr resultData, bool silent);

// ---- Command parameter lists: ACAPI_Goodies requests ------------------------------------------------
// A list is a handle of the host's; its records and their texts belong to it until 'FCLP' frees it.
//
// 'ICLP': ACAPI_Goodies(kInitParameterList, GSHandle* list). A new empty list.
constexpr uint32_t kInitParameterList = FourCC("ICLP");
// 'NCLP': ACAPI_Goodies(kGetParameterCount, GSHandle list, int32_t* count).
constexpr uint32_t kGetParameterCount = FourCC("NCLP");
// 'GCLP': ACAPI_Goodies(kGetParameter, GSHandle list, API_MDCLParameter* parameter). Fills the record
// of the parameter at parameter->index (from 1); the name and text pointers point into the list and stay
// valid until it is freed. kErrBadParameter for an index the list does not have.
constexpr uint32_t kGetParameter = FourCC("GCLP");
// 'ACLP': ACAPI_Goodies(kAddParameter, GSHandle list, API_MDCLParameter* parameter). Appends the
// parameter. On success the list takes over the record's name and text blocks (the caller must not
// free them); on a refusal they stay the caller's. kErrBadParameter for a record without a name.
constexpr uint32_t kAddParameter = FourCC("ACLP");
// 'FCLP': ACAPI_Goodies(kFreeParameterList, GSHandle* list). Frees the list with its texts and sets
// *list to null.
constexpr uint32_t kFreeParameterList = FourCC("FCLP");

// ---- The registration family (FunctionTable::registration) ------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kKeepInMemory = FourCC("KEEP");
constexpr uint32_t kRegisterSupportedService = FourCC("RSRV");
constexpr uint32_t kInstallCommandHandler = FourCC("ICMD");
constexpr uint32_t kRegisterExtra = FourCC("REXT");

// ---- The command family (FunctionTable::command) ----------------------------------------------------
constexpr uint32_t kCallCommand = FourCC("CALL");

// What ACAPI_Command_Call hands to the host as its one argument.
struct CommandCall {
    const API_ModulID* module;
    uint32_t commandId;
    int32_t commandVersion;
    GSHandle parameters;
    GSPtr resultData;
    bool silent;
};

}  // namespace acapi

// Asks the host to keep the module loaded after the current call (the host may otherwise unload a
// module between calls).
GSErrCode ACAPI_KeepInMemory(bool keep);
// Offers the command (a four-character id) in that version to other modules; made while the host
// registers the module's interface.
GSErrCode ACAPI_Register_SupportedService(uint32_t commandId, int32_t commandVersion);
// Installs the handler the host calls when another module calls the command; made while the host
// initialises the module. The command must have been registered.
GSErrCode ACAPI_Install_ModulCommandHandler(uint32_t commandId, int32_t commandVersion,
                                            acapi::ModulCommandHandler handler);
// The host's registration call that takes no arguments; no part of this module makes it.
GSErrCode ACAPI_Register_Extra();
// Calls the command of the module (by its id) with the parameter list; the called module writes its
// answer to resultData. kErrModuleMissing for a module the host has not loaded, kErrCommandMissing for
// a command the module has not installed; otherwise the handler's answer.
GSErrCode ACAPI_Command_Call(const API_ModulID* module, uint32_t commandId, int32_t commandVersion,
                             GSHandle parameters, GSPtr resultData, bool silent);
