/*
 * Turns a host command call into an event and posts it through the add-on. HandleCommand builds
 * the event on the stack with id and version 0, which makes the constructor look both up among the
 * parameters it has just read. The event carries the caller's result pointer along, so a
 * subscriber can answer during the post.
 */
#include "framework/runtime/CommandEvent.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/LongParameter.h"
#include "host/acapi/Errors.h"

namespace morvaine {

CommandEvent::CommandEvent(uint32_t commandId, uint32_t commandVersion, GSHandle parameters, GSPtr resultData,
                           bool silent, Receiver* source)
    : HostEvent(kCommandKind, 0, source),
      commandId_(commandId),
      commandVersion_(commandVersion),
      resultData_(resultData),
      silent_(silent)
{
    // Must come before the lookups below, which search the list this call fills.
    ReadFromCommandParameters(parameters);
    // A non-zero id given by the creator wins over the parameter of that name.
    if (commandId_ == 0)
        commandId_ = NamedValue("command_id", kUnnamedCommand);
    if (commandVersion_ == 0)
        commandVersion_ = NamedValue("command_version", 1);
}

CommandEvent::CommandEvent(const CommandEvent& other) = default;

CommandEvent& CommandEvent::operator=(const CommandEvent& other)
{
    if (this != &other) {
        // A hand-written assignment has to name both bases, or the event's own part or its
        // parameters would keep their old values.
        HostEvent::operator=(other);
        ParameterList::operator=(other);
        commandId_ = other.commandId_;
        commandVersion_ = other.commandVersion_;
        // Copies the pointer alone: both events then write to the same place.
        resultData_ = other.resultData_;
        silent_ = other.silent_;
    }
    return *this;
}

CommandEvent::~CommandEvent() = default;

uint32_t CommandEvent::NamedValue(const char* name, uint32_t fallback)
{
    auto* parameter = dynamic_cast<LongParameter*>(Find(name));
    // Covers a missing name, a parameter of another type and an empty value list, so front() is
    // reached with at least one value.
    if (parameter == nullptr || parameter->GetValues().empty())
        return fallback;
    return static_cast<uint32_t>(parameter->GetValues().front());
}

GSErrCode CommandEvent::HandleCommand(GSHandle parameters, GSPtr resultData, bool silent)
{
    return RunGuarded(acapi::kNoError, [&] {
        Addon* addon = GetAddon();
        if (addon == nullptr)
            return acapi::kNoError;
        CommandEvent event(0, 0, parameters, resultData, silent);
        addon->PostEvent(event, true);
        return acapi::kNoError;
    });
}

}  // namespace morvaine
