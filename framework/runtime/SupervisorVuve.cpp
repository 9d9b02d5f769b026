/*
 * Answers one command by handing the caller a pointer to the supervisor, after checking the
 * command, its version, the result place and the add-on.
 */
#include "framework/runtime/SupervisorVuve.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/CommandEvent.h"

#include <cstring>

namespace morvaine {

SupervisorVuve::SupervisorVuve() : CommandSubscriber(kCommand, kVersion) {}

SupervisorVuve::~SupervisorVuve() = default;

bool SupervisorVuve::Handle(CommandEvent& event)
{
    Addon* addon = GetAddon();
    if (event.GetCommandId() != kCommand || event.GetCommandVersion() != kVersion || event.GetResultData() == nullptr ||
        addon == nullptr)
        return false;
    Supervisor* supervisor = addon->GetSupervisor();
    // Copies the pointer, not the object, so the caller's buffer needs room for one pointer.
    std::memcpy(event.GetResultData(), &supervisor, sizeof supervisor);
    return true;
}

}  // namespace morvaine
