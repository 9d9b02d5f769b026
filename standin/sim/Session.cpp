// Undoable steps and the report window.

#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"
#include "standin/sim/Host.h"

namespace sim {

void RegisterSessionFunctions(Host& host)
{
    // Steps do not nest: opening one while another is open is refused with kErrGeneral, though its
    // name has been logged by then.
    host.SetHandler(Family::Function, kOpenUndoableSession, [&host](void* par1, void*, void*, void*) {
        auto* name = static_cast<const GS::UniString*>(par1);
        if (name == nullptr)
            return acapi::kErrBadParameter;
        std::string text = name->ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
        host.LogDetail('"' + text + '"');
        if (host.IsUndoStepOpen())
            return acapi::kErrGeneral;
        host.undoSteps_.push_back(UndoStep{text, true});
        return acapi::kNoError;
    });
    host.SetHandler(Family::Function, kCloseUndoableSession, [&host](void*, void*, void*, void*) {
        // back() needs a list that is not empty, so the open step is asked for first; closing with
        // none open succeeds and changes nothing.
        if (host.IsUndoStepOpen())
            host.undoSteps_.back().open = false;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Function, kWriteReport, [&host](void* par1, void*, void*, void*) {
        auto* text = static_cast<const char*>(par1);
        if (text == nullptr)
            return acapi::kErrBadParameter;
        // The text goes through SystemToUtf8 so that the report keeps its lines as UTF-8.
        host.report_.push_back(SystemToUtf8(text));
        return acapi::kNoError;
    });
}

}  // namespace sim
