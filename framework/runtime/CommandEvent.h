// A call of one of the add-on's commands by another module or a script (key ('HOST', 'CMND')): the
// call's parameters, which command and version, where the command writes its answer, and whether the
// caller wants no user interface.
//
// The host calls one handler for every command the add-on installed without saying which was called,
// so a caller names the command in the parameters "command_id" and "command_version"
// (ParameterList::WriteToCommandParameters); a call without them arrives as command 'EVNT', version 1.
#pragma once

#include "framework/runtime/HostEvent.h"
#include "framework/runtime/ParameterList.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstdint>

namespace morvaine {

class CommandEvent : public HostEvent, public ParameterList {
public:
    // The command of a call that names none.
    static constexpr uint32_t kUnnamedCommand = acapi::FourCC("EVNT");

    // Reads the parameters from the handle (null: none). A command id of 0 becomes the value of the
    // integer parameter "command_id" (else 'EVNT'), a version of 0 that of "command_version" (else 1).
    CommandEvent(uint32_t commandId, uint32_t commandVersion, GSHandle parameters, GSPtr resultData, bool silent,
                 Receiver* source = nullptr);
    CommandEvent(const CommandEvent& other);
    CommandEvent& operator=(const CommandEvent& other);
    ~CommandEvent() override;

    uint32_t GetCommandId() const { return commandId_; }
    uint32_t GetCommandVersion() const { return commandVersion_; }
    // The caller's place for the command's answer; may be null.
    GSPtr GetResultData() const { return resultData_; }
    bool IsSilent() const { return silent_; }

    // The framework's command handler, installed for every command of the add-on: posts the call as a
    // CommandEvent through the add-on (nothing without one) and answers 0.
    static GSErrCode HandleCommand(GSHandle parameters, GSPtr resultData, bool silent);

private:
    // The value at (0, 0) of the named parameter when it is an integer parameter; the fallback when not.
    uint32_t NamedValue(const char* name, uint32_t fallback);

    uint32_t commandId_;
    uint32_t commandVersion_;
    GSPtr resultData_;
    bool silent_;
};

}  // namespace morvaine
