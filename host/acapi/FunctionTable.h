// The table of host functions that the host hands to the module when it loads it. One slot per call
// family; the module's stub forwards every ACAPI_ call to its slot. A slot the host leaves empty makes
// the call answer kErrMissingFunction without calling anything.
#pragma once

#include "host/gs/Types.h"

// The two functions of the entry protocol are the only ones the module exports; everything else in it
// stays hidden.
#define ACAPI_EXPORTED __attribute__((visibility("default")))

struct API_ActTranPars;
struct API_Elem_Head;

namespace GS {
class UniString;
}

namespace acapi {

// A request call: a four-character selector and up to four arguments whose meaning the selector fixes.
using RequestFunction = GSErrCode (*)(uint32_t selector, void* par1, void* par2, void* par3, void* par4);

using ElementToolFunction = GSErrCode (*)(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters);
using OpenUndoableSessionFunction = GSErrCode (*)(const GS::UniString* name);
using CloseUndoableSessionFunction = GSErrCode (*)();
using WriteReportFunction = GSErrCode (*)(const char* text, bool withDialog);
using GetTranParamsFunction = GSErrCode (*)(API_ActTranPars* transformation);

struct FunctionTable {
    RequestFunction environment = nullptr;  // environment and preference queries
    RequestFunction interface = nullptr;  // user-interface requests
    RequestFunction goodies = nullptr;  // assorted services
    RequestFunction automate = nullptr;  // automation requests
    RequestFunction database = nullptr;  // database requests
    RequestFunction registration = nullptr;  // registration and installation of handlers (host/acapi/Commands.h)
    RequestFunction command = nullptr;  // add-on commands between modules (host/acapi/Commands.h)
    RequestFunction libPart = nullptr;  // the library's parts (host/acapi/Library.h)
    RequestFunction module = nullptr;  // the module's own place (host/acapi/Module.h)
    ElementToolFunction elementTool = nullptr;  // tool commands on elements
    OpenUndoableSessionFunction openUndoableSession = nullptr;  // undoable steps
    CloseUndoableSessionFunction closeUndoableSession = nullptr;
    WriteReportFunction writeReport = nullptr;  // the report window
    GetTranParamsFunction getTranParams = nullptr;  // the report of the element edit being notified
    RequestFunction moduleData = nullptr;  // the project's module data (host/acapi/ModuleData.h)
    RequestFunction notify = nullptr;  // project and element notifications (host/acapi/Notify.h)
    // The direct functions, one slot per family; the stub passes each function's code as the selector.
    // ACAPI_Element_... (host/acapi/Element.h, ElementMemo.h, Selection.h)
    RequestFunction element = nullptr;
    RequestFunction elementVuve = nullptr;  // ACAPI_ElementVuve_...: element links (host/acapi/Element.h)
    RequestFunction selection = nullptr;  // ACAPI_Selection_... (host/acapi/Selection.h)
    RequestFunction teamwork = nullptr;  // ACAPI_Teamwork_...: the shared project (host/acapi/Teamwork.h)
    RequestFunction attribute = nullptr;  // ACAPI_Attribute_... (host/acapi/Attributes.h)
};

}  // namespace acapi

// The entry protocol on the module's side. The host calls this once after loading the module, before
// any entry function, to hand over its table; the table must outlive the module's use of it. The module
// registers its resources with the host's libraries under its own handle here (null: withdraws them).
extern "C" ACAPI_EXPORTED int32_t SetImportedFuncAddrs(const acapi::FunctionTable* table);
