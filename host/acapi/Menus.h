// The module's menus: registering a menu built from the module's string lists, the handler the host
// calls when the user chooses one of its items, and the interface requests about the items.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/win/Resources.h"

#include <cstddef>
#include <cstdint>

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

// Where a registered menu goes in the host's menu structure (ACAPI_Register_Menu's position code).
constexpr int32_t kMenuInToolsMenu = 1;  // a sub-menu of the Tools menu
constexpr int32_t kMenuOwnMenu = 17;  // a menu of its own in the menu bar

// ---- The registration family (FunctionTable::registration) ------------------------------------------
// Internal to the stub and the host.
constexpr uint32_t kRegisterMenu = FourCC("RMNU");  // par1: const MenuRegistration*
constexpr uint32_t kInstallMenuHandler = FourCC("IMNU");  // par1: const int16_t* menu, par2: the handler

// What ACAPI_Register_Menu hands to the host: the two lists and the module whose resources hold them.
struct MenuRegistration {
    int16_t menuResID;
    int16_t promptResID;
    int32_t position;
    int32_t flags;
    HMODULE module;
};

}  // namespace acapi

// What the host tells the module's menu handler: the item chosen.
struct API_MenuParams {
    acapi::MenuItemRef menuItemRef;
    uint8_t reserved[24];
};
static_assert(sizeof(API_MenuParams) == 32 && offsetof(API_MenuParams, menuItemRef) == 0);

namespace acapi {

// The module's menu handler; the host ignores its answer.
using MenuCommandHandler = GSErrCode (*)(const API_MenuParams* params);

}  // namespace acapi

// Registers a menu made from the module's string lists: the list `menuResID` holds the menu's title
// (item 1) and its entries, "-" for a separator line, each entry's text possibly followed by "^" and
// the host's control letters and digits; the list `promptResID` holds one prompt per item of the menu
// list, in the same order. Made while the host registers the module's interface. kErrBadParameter when
// the module has no such menu list or it holds no entry; kErrGeneral for a menu registered before.
GSErrCode ACAPI_Register_Menu(int16_t menuResID, int16_t promptResID, int32_t position, int32_t flags);
// Installs the handler the host calls when the user chooses an entry of the menu; made while the host
// initialises the module. kErrGeneral for a menu the module has not registered.
GSErrCode ACAPI_Install_MenuHandler(int16_t menuResID, acapi::MenuCommandHandler handler);
