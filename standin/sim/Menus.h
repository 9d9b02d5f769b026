// The module's menus as the host keeps them: the menus it registered from its string lists, their
// items, and the user's choice of an item.
#pragma once

#include "standin/libs/User.h"
#include "host/acapi/Menus.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class Host;

// An item of the module's menus: its flags (acapi::kMenuItemDisabled ...) and its text (UTF-8); for an
// item of a registered menu also the control string that followed "^" in its list, its prompt, and
// whether it is a separator line.
struct MenuItem {
    int32_t flags = 0;
    std::string text;
    std::string control;
    std::string prompt;
    bool separator = false;
};

// A menu the module registered, built from its string lists. Its items are the host's menu items
// (Menus::FindItem), 1 for the first entry after the title.
struct Menu {
    int16_t menuId = 0;
    int16_t promptId = 0;
    int32_t position = 0;
    int32_t flags = 0;
    std::string title;  // UTF-8
    int32_t itemCount = 0;  // entries after the title, separators counted
    acapi::MenuCommandHandler handler = nullptr;
};

class Menus {
public:
    explicit Menus(Host& host);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // The module's menu items by menu (string list id) and item index. A test may add an item of a menu
    // the module did not register, to drive the item requests alone.
    void AddItem(int16_t menuId, int32_t itemIndex, const std::string& text, int32_t flags = 0);
    MenuItem* FindItem(int16_t menuId, int32_t itemIndex);

    const std::vector<Menu>& GetAll() const { return menus_; }
    Menu* Find(int16_t menuId);

    // The user chooses a menu item, by menu and index or by its text (the text before "^", in any
    // registered menu): the menu's handler is called with it. kErrBadParameter for an item no
    // registered menu has, a separator, or a disabled item; kErrGeneral for a menu without a handler;
    // otherwise the handler's answer.
    GSErrCode Choose(const standin::MenuChoice& choice);

    // What the host found wrong in the module's menus as it built them, one line each, in order: a
    // number among an item's control codes that names no bitmap resource of the module. The host still
    // builds the menu (the item shows no icon). Taking them empties the list.
    const std::vector<std::string>& GetProblems() const { return problems_; }
    std::vector<std::string> TakeProblems();

private:
    void SetHandlers(Host& host);
    GSErrCode RegisterMenu(const acapi::MenuRegistration& registration);
    GSErrCode InstallMenuHandler(const int16_t& menuId, acapi::MenuCommandHandler handler);
    GSErrCode GetMenuItemFlags(const acapi::MenuItemRef& ref, int32_t* flags);
    GSErrCode SetMenuItemFlags(const acapi::MenuItemRef& ref, const int32_t* flags);
    GSErrCode SetMenuItemText(const acapi::MenuItemRef& ref, const char* text);
    // The item a request names, its menu and index logged first; null for none.
    MenuItem* FindRequestedItem(const acapi::MenuItemRef& ref);

    Host& host_;
    std::map<std::pair<int16_t, int32_t>, MenuItem> items_;
    std::vector<Menu> menus_;
    std::vector<std::string> problems_;
};

}  // namespace sim
