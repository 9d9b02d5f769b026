// The module's menus: registered from its string lists ('RMNU'), their handlers ('IMNU'), the user's
// choice of an item, and the flags and texts of the items ('GMIF', 'SMIF', 'SMIT').
//
// A menu list's item 1 is the menu's title and each further item an entry: "-" is a separator line,
// and an entry's text may be followed by "^" and the host's control letters and digits, which are kept
// apart from the text the user sees. The control codes are separated by "^"; a code of digits alone is
// the number of the item's icon, a bitmap resource ('GBMP') of the module: a number that names none is a
// problem of the module's, which the host reports and otherwise passes over. Item k of the prompt list is
// the prompt of item k of the menu list.

#include "standin/sim/Menus.h"

#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"
#include "host/win/Resources.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

// The number of items of the module's string list, 0 when it has none.
int32_t CountStrings(HMODULE module, int16_t listId)
{
    HRSRC resource = FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(listId)), "STR#");
    if (resource == nullptr || SizeofResource(module, resource) < 4)
        return 0;
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    if (bytes == nullptr)
        return 0;
    uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = (count << 8) | bytes[i];
    return static_cast<int32_t>(count);
}

// Item `item` of the string list as UTF-8; empty when the list leaves it out.
std::string LoadString(HMODULE module, int16_t listId, int32_t item)
{
    const int32_t length = LoadIndexedStringA(module, listId, item, nullptr, 0);
    if (length < 0)
        return {};
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    LoadIndexedStringA(module, listId, item, text.data(), length + 1);
    return SystemToUtf8(text.data());
}

// The numbers among the control codes ("E3^ED^32509" has 32509).
std::vector<std::string> IconNumbers(const std::string& control)
{
    std::vector<std::string> numbers;
    size_t start = 0;
    while (start <= control.size()) {
        size_t end = control.find('^', start);
        if (end == std::string::npos)
            end = control.size();
        const std::string code = control.substr(start, end - start);
        if (!code.empty() && code.find_first_not_of("0123456789") == std::string::npos)
            numbers.push_back(code);
        start = end + 1;
    }
    return numbers;
}

bool HasBitmap(HMODULE module, const std::string& number)
{
    if (number.size() > 5)
        return false;
    const long id = std::stol(number);
    return id <= 32767 && FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(id)), "GBMP") != nullptr;
}

}  // namespace

Menus::Menus(Host& host) : host_(host) { SetHandlers(host); }

void Menus::AddItem(int16_t menuId, int32_t itemIndex, const std::string& text, int32_t flags)
{
    MenuItem item;
    item.flags = flags;
    item.text = text;
    items_[{menuId, itemIndex}] = item;
}

MenuItem* Menus::FindItem(int16_t menuId, int32_t itemIndex)
{
    auto found = items_.find({menuId, itemIndex});
    return found == items_.end() ? nullptr : &found->second;
}

void Menus::SetHandlers(Host& host)
{
    host.On(Family::Registration, acapi::kRegisterMenu, *this, &Menus::RegisterMenu);
    host.On(Family::Registration, acapi::kInstallMenuHandler, *this, &Menus::InstallMenuHandler);
    host.On(Family::Interface, acapi::kGetMenuItemFlags, *this, &Menus::GetMenuItemFlags);
    host.On(Family::Interface, acapi::kSetMenuItemFlags, *this, &Menus::SetMenuItemFlags);
    host.On(Family::Interface, acapi::kSetMenuItemText, *this, &Menus::SetMenuItemText);
}

GSErrCode Menus::RegisterMenu(const acapi::MenuRegistration& registration)
{
    host_.LogDetail(std::to_string(registration.menuResID) + " prompts " + std::to_string(registration.promptResID) +
                    " position " + std::to_string(registration.position));
    if (Find(registration.menuResID) != nullptr)
        return acapi::kErrGeneral;
    const int32_t count = CountStrings(registration.module, registration.menuResID);
    if (count < 2)
        return acapi::kErrBadParameter;
    Menu menu;
    menu.menuId = registration.menuResID;
    menu.promptId = registration.promptResID;
    menu.position = registration.position;
    menu.flags = registration.flags;
    menu.title = LoadString(registration.module, menu.menuId, 1);
    menu.itemCount = count - 1;
    for (int32_t index = 1; index <= menu.itemCount; ++index) {
        MenuItem item;
        const std::string entry = LoadString(registration.module, menu.menuId, index + 1);
        const size_t control = entry.find('^');
        item.text = entry.substr(0, control);
        item.control = control == std::string::npos ? std::string() : entry.substr(control + 1);
        item.separator = entry == "-";
        item.prompt = LoadString(registration.module, menu.promptId, index + 1);
        for (const std::string& number : IconNumbers(item.control))
            if (!HasBitmap(registration.module, number))
                problems_.push_back("menu " + std::to_string(menu.menuId) + " item " + std::to_string(index) + " \"" +
                                    item.text + "\" names the icon " + number +
                                    ", which is no bitmap resource of the module");
        items_[{menu.menuId, index}] = item;
    }
    host_.LogDetail('"' + menu.title + "\" with " + CountText(menu.itemCount, "item", "items"));
    menus_.push_back(menu);
    return acapi::kNoError;
}

GSErrCode Menus::InstallMenuHandler(const int16_t& menuId, acapi::MenuCommandHandler handler)
{
    host_.LogDetail(std::to_string(menuId));
    Menu* menu = Find(menuId);
    if (menu == nullptr)
        return acapi::kErrGeneral;
    menu->handler = handler;
    return acapi::kNoError;
}

MenuItem* Menus::FindRequestedItem(const acapi::MenuItemRef& ref)
{
    host_.LogDetail("menu " + std::to_string(ref.menuResID) + " item " + std::to_string(ref.itemIndex));
    return FindItem(ref.menuResID, ref.itemIndex);
}

GSErrCode Menus::GetMenuItemFlags(const acapi::MenuItemRef& ref, int32_t* flags)
{
    MenuItem* item = FindRequestedItem(ref);
    if (item == nullptr || flags == nullptr)
        return acapi::kErrBadParameter;
    *flags = item->flags;
    return acapi::kNoError;
}

GSErrCode Menus::SetMenuItemFlags(const acapi::MenuItemRef& ref, const int32_t* flags)
{
    MenuItem* item = FindRequestedItem(ref);
    if (item == nullptr || flags == nullptr)
        return acapi::kErrBadParameter;
    item->flags = *flags;
    host_.LogDetail("flags " + std::to_string(*flags));
    return acapi::kNoError;
}

GSErrCode Menus::SetMenuItemText(const acapi::MenuItemRef& ref, const char* text)
{
    MenuItem* item = FindRequestedItem(ref);
    if (item == nullptr || text == nullptr)
        return acapi::kErrBadParameter;
    item->text = SystemToUtf8(text);
    host_.LogDetail('"' + item->text + '"');
    return acapi::kNoError;
}

std::vector<std::string> Menus::TakeProblems()
{
    std::vector<std::string> problems = std::move(problems_);
    problems_.clear();
    return problems;
}

Menu* Menus::Find(int16_t menuId)
{
    for (Menu& menu : menus_)
        if (menu.menuId == menuId)
            return &menu;
    return nullptr;
}

GSErrCode Menus::Choose(const standin::MenuChoice& choice)
{
    // A menu is a string list, numbered in 16 bits: a number beyond them names no menu, not the one it
    // would wrap onto.
    if (choice.text.empty() && (choice.menuId < 1 || choice.menuId > INT16_MAX))
        return acapi::kErrBadParameter;
    int16_t menuId = static_cast<int16_t>(choice.menuId);
    int32_t index = choice.item;
    if (!choice.text.empty()) {
        menuId = 0;
        for (const Menu& menu : menus_) {
            for (int32_t i = 1; i <= menu.itemCount && menuId == 0; ++i) {
                const MenuItem* item = FindItem(menu.menuId, i);
                if (item != nullptr && !item->separator && item->text == choice.text) {
                    menuId = menu.menuId;
                    index = i;
                }
            }
        }
    }
    Menu* menu = Find(menuId);
    const MenuItem* item = menu != nullptr ? FindItem(menuId, index) : nullptr;
    if (item == nullptr || item->separator || (item->flags & acapi::kMenuItemDisabled) != 0)
        return acapi::kErrBadParameter;
    const acapi::MenuCommandHandler handler = menu->handler;
    if (handler == nullptr)
        return acapi::kErrGeneral;
    host_.Notice("menu " + std::to_string(menuId) + " item " + std::to_string(index) + " \"" + item->text + "\"");
    API_MenuParams params{};
    params.menuItemRef.menuResID = menuId;
    params.menuItemRef.itemIndex = index;
    return handler(&params);
}

}  // namespace sim
