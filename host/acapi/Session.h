// Undoable steps and the report window.
#pragma once

#include "host/gs/Types.h"
#include "host/gs/UniString.h"

// Opens an undoable step under the name the Undo menu shows: what the module changes in the project
// until the step is closed is undone as one. A step opened while another is open is refused
// (kErrGeneral).
GSErrCode ACAPI_OpenUndoableSession(const GS::UniString& name);
// Closes the open step; nothing when none is open.
void ACAPI_CloseUndoableSession();

// Appends the text (system code page) as a line to the host's report window; with `withDialog` the
// window is also brought to the front. The text is written as it stands: it is no format.
void ACAPI_WriteReport(const char* text, bool withDialog);
