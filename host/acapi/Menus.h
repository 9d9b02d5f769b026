// Interface requests about the items of the menus the module registered.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/acapi/FourCC.h"

namespace acapi {

// One menu item: the module's menu by the id of the string list it was built from, and the item's
// index (1 for the first entry after the title, separators counted).
struct MenuItemRef {
    int16_t menuResID;
    int16_t filler;
    int32_t itemIndex;
};
static_assert(sizeof(MenuItemRef) == 8 && offsetof(MenuItemRef, itemIndex) == 4);

// Menu item flags.
constexpr int32_t kMenuItemDisabled = 0x0001;
constexpr int32_t kMenuItemChecked = 0x0002;

// 'GMIF': ACAPI_Interface(kGetMenuItemFlags, const MenuItemRef* item, int32_t* flags).
// 'SMIF': ACAPI_Interface(kSetMenuItemFlags, const MenuItemRef* item, const int32_t* flags).
// 'SMIT': ACAPI_Interface(kSetMenuItemText, const MenuItemRef* item, const char* text); the text is in
// the system code page.
// Each answers kErrBadParameter for a null argument or an item the module's menus do not have.
constexpr uint32_t kGetMenuItemFlags = FourCC("GMIF");
constexpr uint32_t kSetMenuItemFlags = FourCC("SMIF");
constexpr uint32_t kSetMenuItemText = FourCC("SMIT");

}  // namespace acapi
