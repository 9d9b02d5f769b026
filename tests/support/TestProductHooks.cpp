#include "tests/support/TestProductHooks.h"

#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/RuntimeLayer.h"
#include "tests/support/TestAddon.h"

namespace testsupport {

ProductHooks& Hooks()
{
    static ProductHooks hooks;
    return hooks;
}

}  // namespace testsupport

namespace morvaine {

int32_t CreateAddon()
{
    testsupport::ProductHooks& hooks = testsupport::Hooks();
    if (hooks.onCreate)
        hooks.onCreate();
    InstallRuntimeLayer();
    if (int32_t code = InitializeFramework(); code != 0)
        return code;
    if (hooks.createCode != 0)
        return hooks.createCode;
    std::unique_ptr<Addon> addon = hooks.makeAddon ? hooks.makeAddon() : std::make_unique<testsupport::TestAddon>();
    SetAddon(addon.release());
    ++hooks.made;
    return 0;
}

int32_t DestroyAddon()
{
    testsupport::ProductHooks& hooks = testsupport::Hooks();
    if (hooks.onDestroy)
        hooks.onDestroy();
    if (Addon* addon = GetAddon()) {
        delete addon;
        ++hooks.destroyed;
    }
    SetAddon(nullptr);
    return TerminateFramework();
}

void ShowInternalErrorAlert() { ++testsupport::Hooks().internalErrorAlerts; }

}  // namespace morvaine
