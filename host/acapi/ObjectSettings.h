// The host's settings dialog of an object or a lamp, opened on a record the module holds.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>

namespace acapi {

// What the dialog edits: the record, which fields of it the user may change, and the library-part
// parameters (a handle of API_AddParType records, host/acapi/Parameters.h, as memo field 7 holds them).
struct ObjectSettings {
    API_Element element;  // an object (type 6) or a lamp (type 7), header included
    API_Element mask;  // a field the user may change has acapi::kMaskTakeField as its first byte
    GSHandle params;  // null when the caller gives none
};
static_assert(offsetof(ObjectSettings, mask) == API_Element::kSize &&
              offsetof(ObjectSettings, params) == 2 * API_Element::kSize);

// 'OBJS': ACAPI_Interface(kObjectSettingsDialog, ObjectSettings* settings). The host's own modal
// dialog, in which the user changes the fields of the record the mask lets them and the values of
// parameters, then accepts or cancels it. Accepted: 0; the changed fields are written into the record
// in place (the header stays), and when the user changed parameters, the host frees the handle given
// and puts a new handle of the parameters as the user left them in its place (the caller frees it);
// a parameter the handle lacks is a misstep of the user. Cancelled: kErrCancel, with the record and
// the handle as they were. kErrBadParameter for a null block or a record of another type.
constexpr uint32_t kObjectSettingsDialog = FourCC("OBJS");

}  // namespace acapi
