// The entry protocol: the four entry functions the module defines and the host calls, in the order
// CheckEnvironment, RegisterInterface, Initialize and, last, FreeData; the environment record the first
// of them fills; and the exported function that gives the host those four.
#pragma once

#include "host/acapi/FunctionTable.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// What the host tells the module about itself at CheckEnvironment, and the name and description the
// module gives back for the host's add-on list (texts in the system code page, zero-terminated).
struct API_EnvirParams {
    int32_t serverApplication;  // which application loaded the module: 0 for the host itself
    uint8_t reserved[124];
    char addOnName[256];
    char addOnDescription[1024];
};
static_assert(sizeof(API_EnvirParams) == 1408);
static_assert(offsetof(API_EnvirParams, addOnName) == 128 && offsetof(API_EnvirParams, addOnDescription) == 384);

namespace acapi {

// What CheckEnvironment answers: the kind of add-on, or 0 when the module is not to be used.
constexpr int32_t kAddonUnusable = 0;
constexpr int32_t kAddonNormal = 2;

// The entry functions as the host keeps them.
struct EntryFunctions {
    int32_t (*checkEnvironment)(API_EnvirParams* environment) = nullptr;
    GSErrCode (*registerInterface)() = nullptr;
    GSErrCode (*initialize)() = nullptr;
    GSErrCode (*freeData)() = nullptr;
};

}  // namespace acapi

// Defined by the module. CheckEnvironment answers the add-on kind (acapi::kAddonNormal) or
// acapi::kAddonUnusable; the others answer a host error code.
int32_t CheckEnvironment(API_EnvirParams* environment);
GSErrCode RegisterInterface();
GSErrCode Initialize();
GSErrCode FreeData();

// The entry protocol on the module's side: the host calls this right after loading the module to learn
// its entry functions. Answers 0.
extern "C" ACAPI_EXPORTED int32_t GetExportedFuncAddrs(acapi::EntryFunctions* functions);
