/*
 * Ties one menu to the host and routes its choices back to the subscriber. Registration and
 * callback installation both use the menu list's id, and HandleMenu turns a host choice into a
 * MenuEvent posted through the add-on. Since the callback is static and knows no subscriber,
 * Receive picks out the events of its own menu by id.
 */
#include "framework/runtime/MenuSubscriber.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/MenuEvent.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"

namespace morvaine {
namespace {

// The host's 16-bit menu id as the 32-bit value events carry: sign-extended.
uint32_t Widen(int16_t menuId) { return static_cast<uint32_t>(static_cast<int32_t>(menuId)); }

}  // namespace

MenuSubscriber::MenuSubscriber(int16_t menuListId, int16_t promptListId, uint32_t positionCode, uint32_t flags)
    : menuListId_(menuListId), promptListId_(promptListId), positionCode_(positionCode), flags_(flags)
{
}

MenuSubscriber::~MenuSubscriber() = default;

void MenuSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kMenuKind); }

bool MenuSubscriber::Receive(Event& event)
{
    auto* menu = dynamic_cast<MenuEvent*>(&event);
    // Both sides are sign-extended, so a negative id still matches: -2 is 0xFFFFFFFE in the event
    // and here. A plain 16-bit to unsigned conversion on one side would give 0xFFFE and miss.
    // Handle runs only after the id matches.
    return menu != nullptr && menu->GetMenuResourceId() == Widen(menuListId_) && Handle(*menu);
}

bool MenuSubscriber::RegisterInterface()
{
    return ACAPI_Register_Menu(menuListId_, promptListId_, static_cast<int32_t>(positionCode_),
                               static_cast<int32_t>(flags_)) == acapi::kNoError;
}

bool MenuSubscriber::Initialize()
{
    return ACAPI_Install_MenuHandler(menuListId_, &HandleMenu) == acapi::kNoError;
}

GSErrCode MenuSubscriber::HandleMenu(const API_MenuParams* params)
{
    return RunGuarded(acapi::kNoError, [&] {
        Addon* addon = GetAddon();
        if (addon == nullptr || params == nullptr)
            return acapi::kNoError;
        MenuEvent event(Widen(params->menuItemRef.menuResID), static_cast<uint32_t>(params->menuItemRef.itemIndex));
        addon->PostEvent(event, true);
        return acapi::kNoError;
    });
}

}  // namespace morvaine
