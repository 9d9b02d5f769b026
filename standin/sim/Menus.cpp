// 'GMIF', 'SMIF', 'SMIT': the flags and texts of the items of the module's menus.

#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

MenuItem* Find(Host& host, const void* ref)
{
    auto* item = static_cast<const acapi::MenuItemRef*>(ref);
    if (item == nullptr)
        return nullptr;
    host.LogDetail("menu " + std::to_string(item->menuResID) + " item " + std::to_string(item->itemIndex));
    return host.FindMenuItem(item->menuResID, item->itemIndex);
}

}  // namespace

void RegisterMenuRequests(Host& host)
{
    host.SetHandler(Family::Interface, acapi::kGetMenuItemFlags, [&host](void* par1, void* par2, void*, void*) {
        MenuItem* item = Find(host, par1);
        auto* flags = static_cast<int32_t*>(par2);
        if (item == nullptr || flags == nullptr)
            return acapi::kErrBadParameter;
        *flags = item->flags;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kSetMenuItemFlags, [&host](void* par1, void* par2, void*, void*) {
        MenuItem* item = Find(host, par1);
        auto* flags = static_cast<const int32_t*>(par2);
        if (item == nullptr || flags == nullptr)
            return acapi::kErrBadParameter;
        item->flags = *flags;
        host.LogDetail("flags " + std::to_string(*flags));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kSetMenuItemText, [&host](void* par1, void* par2, void*, void*) {
        MenuItem* item = Find(host, par1);
        auto* text = static_cast<const char*>(par2);
        if (item == nullptr || text == nullptr)
            return acapi::kErrBadParameter;
        item->text = SystemToUtf8(text);
        host.LogDetail('"' + item->text + '"');
        return acapi::kNoError;
    });
}

}  // namespace sim
