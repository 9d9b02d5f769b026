#include "product/AnnotationMenu.h"

#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/MenuEvent.h"

namespace zexlink {
namespace {

// The command of each entry, from entry 1; 0 for the separator lines.
constexpr uint32_t kEntryCommands[AnnotationMenu::kEntryCount] = {
    kSelectSpecificationCommand,
    kPlaceLabelCommand,
    kPlaceAnnotationCommand,
    0,
    kReviewAnnotationCommand,
    kFindAnnotationCommand,
    kUpdateAnnotationCommand,
    kRestoreIgnoredCommand,
    0,
    kDisplayClauseCommand,
    kDisplayGuidanceCommand,
    kDisplayManufacturerCommand,
    0,
    kAboutCommand,
};

}  // namespace

AnnotationMenu::AnnotationMenu() : MenuSubscriber(kMenuStrings, kMenuPromptStrings, kPosition, kFlags) {}

AnnotationMenu::~AnnotationMenu() = default;

uint32_t AnnotationMenu::GetCommand(uint32_t entry)
{
    return entry >= 1 && entry <= kEntryCount ? kEntryCommands[entry - 1] : 0;
}

bool AnnotationMenu::Handle(morvaine::MenuEvent& event)
{
    if (event.GetMenuResourceId() != static_cast<uint32_t>(kMenuStrings))
        return false;
    const uint32_t command = GetCommand(event.GetItemIndex());
    morvaine::Addon* addon = morvaine::GetAddon();
    if (command == 0 || addon == nullptr)
        return false;
    // Published, not posted: the post of the menu choice has reset the host's caches already.
    morvaine::Event commandEvent(morvaine::EventKey(kProductFamily, command));
    return addon->Publish(commandEvent);
}

}  // namespace zexlink
