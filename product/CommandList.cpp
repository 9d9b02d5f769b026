/*
 * Lays the request out as one XML array: two attributes first, then the commands in list order.
 * GetItemCount and GetItem share the offset of 2 between item index and command index, so they
 * must change together.
 */
#include "product/CommandList.h"

#include "framework/runtime/ProgressWindow.h"
#include "framework/runtime/Receiver.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

namespace zexlink {

using morvaine::String;

namespace {

constexpr const char* kCommandParentName = "parent";
constexpr const char* kCommandVersionName = "version";

}  // namespace

CommandList::CommandList(morvaine::Receiver* source)
    : Event(kEventKey, source), parent(kParent), version(kVersion)
{
}

CommandList::CommandList(const CommandList& other) = default;

CommandList& CommandList::operator=(const CommandList& other) = default;

CommandList::~CommandList() = default;

uint32_t CommandList::GetItemCount() const { return size() + 2; }

std::unique_ptr<morvaine::Shipping> CommandList::GetItem(uint32_t index, bool attributesOnly)
{
    if (index == 0)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&parent, kCommandParentName, true);
    if (index == 1)
        return std::make_unique<morvaine::XMLTypeProxy<String>>(&version, kCommandVersionName, true);
    // Indexes 0 and 1 have returned above, so the unsigned subtraction cannot wrap. With three
    // commands, index 4 gives the last one and index 5 gives null.
    if (attributesOnly || index - 2 >= size())
        return nullptr;
    Command* command = (*this)[index - 2];
    // Command itself has no XML base; a kind brings its own, so the cast finds it at run time. A
    // null entry fails both casts and gives null.
    if (auto* array = dynamic_cast<morvaine::XMLArray*>(command))
        return std::make_unique<morvaine::XMLArrayProxy>(*array);
    if (auto* record = dynamic_cast<morvaine::XMLAssembly*>(command))
        return std::make_unique<morvaine::XMLAssemblyProxy>(*record);
    return nullptr;
}

std::unique_ptr<morvaine::Shipping> CommandList::NewItem(const String&, const String&) { return nullptr; }

void CommandList::SetDefault()
{
    parent = kParent;
    version = kVersion;
}

}  // namespace zexlink
