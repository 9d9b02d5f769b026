// Undoable steps ('UOPN', 'UCLS'): the module opens a step under a name and closes it. One step is open
// at a time: opening another while one is open is refused (kErrGeneral); closing with none open does
// nothing.

#include "standin/sim/Undo.h"

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

namespace sim {

Undo::Undo(Host& host) : host_(host)
{
    host.On(Family::Function, kOpenUndoableSession, *this, &Undo::OpenStep);
    host.On(Family::Function, kCloseUndoableSession, *this, &Undo::CloseStep);
}

GSErrCode Undo::OpenStep(const GS::UniString& name)
{
    std::string text = name.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    host_.LogDetail('"' + text + '"');
    if (IsStepOpen())
        return acapi::kErrGeneral;
    steps_.push_back(UndoStep{text, true});
    return acapi::kNoError;
}

GSErrCode Undo::CloseStep()
{
    if (IsStepOpen()) {
        host_.LogDetail('"' + steps_.back().name + '"');
        steps_.back().open = false;
    }
    return acapi::kNoError;
}

}  // namespace sim
