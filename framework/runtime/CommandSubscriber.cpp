/*
 * Connects one add-on command with a handler. RegisterInterface announces the command to the host
 * and Initialize installs the shared static handler, which posts CommandEvents that come back
 * through Receive. As that handler serves all commands, Receive picks out its own by id.
 */
#include "framework/runtime/CommandSubscriber.h"

#include "framework/runtime/CommandEvent.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Errors.h"

namespace morvaine {

CommandSubscriber::CommandSubscriber(uint32_t commandId, uint32_t commandVersion)
    : commandId_(commandId), commandVersion_(commandVersion)
{
}

CommandSubscriber::~CommandSubscriber() = default;

void CommandSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kCommandKind); }

bool CommandSubscriber::Receive(Event& event)
{
    auto* command = dynamic_cast<CommandEvent*>(&event);
    // The order matters: the cast result is tested before use, and Handle runs only for a matching
    // id.
    return command != nullptr && command->GetCommandId() == commandId_ && Handle(*command);
}

bool CommandSubscriber::RegisterInterface()
{
    return ACAPI_Register_SupportedService(commandId_, static_cast<int32_t>(commandVersion_)) == acapi::kNoError;
}

bool CommandSubscriber::Initialize()
{
    return ACAPI_Install_ModulCommandHandler(commandId_, static_cast<int32_t>(commandVersion_),
                                             &CommandEvent::HandleCommand) == acapi::kNoError;
}

}  // namespace morvaine
