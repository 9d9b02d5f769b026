// Command parameter lists as the host keeps them: a handle of API_MDCLParameter records whose name and
// text blocks belong to the list. The host's own code (zexhost, tests playing another module) builds
// lists through these, the module through the 'ICLP' family of requests.
#pragma once

#include "host/acapi/Commands.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <string>

namespace sim {

// A new empty list.
GSHandle NewParameterList();
// The number of parameters.
int32_t CountParameters(GSHandle list);
// Appends a parameter, taking over the record's name and text blocks. kErrBadParameter for a null list
// or a record without a name.
GSErrCode AppendParameter(GSHandle list, API_MDCLParameter& parameter);
// Appends a parameter made of copies of the texts (system code page).
GSErrCode AppendIntParameter(GSHandle list, const std::string& name, int32_t value);
GSErrCode AppendRealParameter(GSHandle list, const std::string& name, double value);
GSErrCode AppendTextParameter(GSHandle list, const std::string& name, const std::string& value);
// The record of the parameter at index (from 1); kErrBadParameter when there is none.
GSErrCode GetParameter(GSHandle list, int32_t index, API_MDCLParameter& parameter);
// Frees the list and its texts; null stays null.
void FreeParameterList(GSHandle* list);

}  // namespace sim
