/*
 * Keeps the id that the kinds of command share and offers it to the XML side as item 0, bound
 * directly to the member.
 */
#include "product/Command.h"

#include "framework/foundation/XMLTypeProxy.h"

namespace zexlink {

using morvaine::String;

Command::Command(uint32_t commandID) : commandID_(commandID) {}

Command::Command(const Command& other) = default;

Command& Command::operator=(const Command& other) = default;

Command::~Command() = default;

uint32_t Command::GetCommandID() const { return commandID_; }

uint32_t Command::GetItemCount() const { return 1; }

void Command::SetCommandID(uint32_t commandID) { commandID_ = commandID; }

void Command::SetDefault() { commandID_ = 0; }

std::unique_ptr<morvaine::Shipping> Command::FindItem(const String& tag) { return GetItemForTag(tag); }

std::unique_ptr<morvaine::Shipping> Command::GetItem(uint32_t index, bool)
{
    // The pass flag is ignored: the id is an attribute, so it is given in either pass.
    if (index == 0)
        return std::make_unique<morvaine::XMLTypeProxy<uint32_t>>(&commandID_, kCommandIDName, true);
    return nullptr;
}

std::unique_ptr<morvaine::Shipping> Command::GetItemForTag(const String& tag)
{
    // GetItem is virtual, so a kind that overrides it must keep the id at index 0.
    return tag == kCommandIDName ? GetItem(0, false) : nullptr;
}

}  // namespace zexlink
