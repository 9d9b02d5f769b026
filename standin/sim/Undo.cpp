// Undoable steps ('UOPN', 'UCLS'): the module opens a step under a name and closes it. One step is open
// at a time: opening another while one is open is refused (kErrGeneral); closing with none open does
// nothing.

#include "standin/sim/Undo.h"

#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"
#include "standin/sim/Host.h"

namespace sim {

Undo::Undo(Host& host)
{
    host.SetHandler(Family::Function, kOpenUndoableSession, [this, &host](void* par1, void*, void*, void*) {
        auto* name = static_cast<const GS::UniString*>(par1);
        if (name == nullptr)
            return acapi::kErrBadParameter;
        std::string text = name->ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
        host.LogDetail('"' + text + '"');
        if (IsStepOpen())
            return acapi::kErrGeneral;
        steps_.push_back(UndoStep{text, true});
        return acapi::kNoError;
    });
    host.SetHandler(Family::Function, kCloseUndoableSession, [this, &host](void*, void*, void*, void*) {
        if (IsStepOpen()) {
            host.LogDetail('"' + steps_.back().name + '"');
            steps_.back().open = false;
        }
        return acapi::kNoError;
    });
}

}  // namespace sim
