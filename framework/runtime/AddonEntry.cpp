// The four entry functions through which the host drives the module: a thin layer between the host and
// the add-on object. Each runs inside the host guard, so no exception reaches the host; each does
// nothing while there is no add-on (before a successful CheckEnvironment and after FreeData).

#include "framework/runtime/Addon.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostGuard.h"
#include "framework/foundation/String.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"

using morvaine::Addon;
using morvaine::GetAddon;
using morvaine::HostEnvironment;
using morvaine::RunGuarded;
using morvaine::String;

int32_t CheckEnvironment(API_EnvirParams* environment)
{
    return RunGuarded<int32_t>(acapi::kAddonUnusable, [environment]() -> int32_t {
        // A second call without FreeData between answers from the add-on that exists: a second one would
        // start the framework again and leave the first alive, still the packages' publisher.
        if (GetAddon() == nullptr && (morvaine::CreateAddon() != 0 || GetAddon() == nullptr))
            return acapi::kAddonUnusable;
        HostEnvironment& host = HostEnvironment::Get();
        String description;
        String name;
        host.GetResourceString(description, Addon::kDescriptionStrings, 3);
        host.GetResourceString(name, Addon::kDescriptionStrings, 2);
        return GetAddon()->CheckEnvironment(name, description, environment);
    });
}

GSErrCode RegisterInterface()
{
    return RunGuarded<GSErrCode>(acapi::kNoError, [] {
        if (Addon* addon = GetAddon())
            addon->RegisterInterface();
        return acapi::kNoError;
    });
}

GSErrCode Initialize()
{
    return RunGuarded<GSErrCode>(acapi::kNoError, [] {
        if (Addon* addon = GetAddon())
            addon->Initialize();
        return acapi::kNoError;
    });
}

GSErrCode FreeData()
{
    return RunGuarded<GSErrCode>(acapi::kNoError, []() -> GSErrCode {
        if (GetAddon() == nullptr)
            return acapi::kNoError;
        return morvaine::DestroyAddon();
    });
}
