// What the host tells the module while it notifies it of changes: the report of an element edit.

#include "host/acapi/Edit.h"
#include "host/acapi/Errors.h"
#include "standin/sim/Host.h"

namespace sim {

void RegisterNotificationFunctions(Host& host)
{
    host.SetHandler(Family::Function, kGetTranParams, [&host](void* par1, void*, void*, void*) {
        auto* transformation = static_cast<API_ActTranPars*>(par1);
        if (transformation == nullptr)
            return acapi::kErrBadParameter;
        const std::optional<API_ActTranPars>& edit = host.GetNotifiedEdit();
        if (!edit) {
            host.LogDetail("outside an edit");
            return acapi::kErrGeneral;
        }
        *transformation = *edit;
        host.LogDetail(SelectorText(edit->typeID));
        return acapi::kNoError;
    });
}

}  // namespace sim
