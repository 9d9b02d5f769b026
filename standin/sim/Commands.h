// The module's commands as the host keeps them: the handlers the module installed and the calls other
// modules make; and command parameter lists, a handle of API_MDCLParameter records whose name and text
// blocks belong to the list. The host's own code (zexhost, tests playing another module) builds lists
// through the functions below, the module through the 'ICLP' family of requests.
#pragma once

#include "host/acapi/Commands.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace sim {

class Host;

class Commands {
public:
    using Handlers = std::map<std::pair<uint32_t, int32_t>, acapi::ModulCommandHandler>;

    explicit Commands(Host& host);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    // The handlers the module installed, by command id and version.
    const Handlers& GetHandlers() const { return handlers_; }
    // Installs a handler as if the module had (a test's own command), without asking for a service.
    void InstallHandler(uint32_t commandId, int32_t commandVersion, acapi::ModulCommandHandler handler)
    {
        handlers_[{commandId, commandVersion}] = handler;
    }

    // Calls the command of the module, as another module does through ACAPI_Command_Call: the handler
    // the module installed for the id and version, with the parameter list (or null) and the result
    // data. kErrModuleMissing for another module's id, kErrCommandMissing for a command the module did
    // not install; otherwise the handler's answer.
    GSErrCode Call(const API_ModulID& module, uint32_t commandId, int32_t commandVersion, GSHandle parameters,
                   GSPtr resultData, bool silent);

private:
    void SetHandlers(Host& host);
    GSErrCode InstallCommandHandler(const uint32_t& commandId, const int32_t& commandVersion,
                                    acapi::ModulCommandHandler handler);
    GSErrCode CallCommand(const acapi::CommandCall& call);
    // The parameter lists of the module's requests.
    GSErrCode NewList(GSHandle& list) const;
    GSErrCode CountInList(GSHandle list, int32_t& count) const;
    GSErrCode GetFromList(GSHandle list, API_MDCLParameter& parameter) const;
    GSErrCode AddToList(GSHandle list, API_MDCLParameter& parameter);
    GSErrCode FreeList(GSHandle& list) const;

    Host& host_;
    Handlers handlers_;
};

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
