/*
 * Creates and destroys the add-on as one shared settings object directs, which also keeps the
 * counts. Creation starts the framework before it sets the add-on; destruction deletes the add-on
 * before it terminates the framework.
 */
#include "tests/support/TestProductHooks.h"

#include "tests/support/TestAddon.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/RuntimeLayer.h"

#include <gtest/gtest.h>

namespace testsupport {

ProductHooks& Hooks()
{
    static ProductHooks hooks;
    return hooks;
}

namespace {

// The hooks a test set (and what their functions hold of the test) go when it ends.
class FreshHooks : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { Hooks() = ProductHooks{}; }
};

// gtest owns the listener from here on.
const bool kFreshHooksListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHooks);
    return true;
}();

}  // namespace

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
    // The framework is already initialized here: a createCode of 5 returns 5 with no add-on set
    // and made unchanged.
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
    // A throw here leaves the add-on set and the framework not terminated.
    if (hooks.onDestroy)
        hooks.onDestroy();
    // Without an add-on, destroyed stays as it was, but the framework is still terminated.
    if (Addon* addon = GetAddon()) {
        delete addon;
        ++hooks.destroyed;
    }
    SetAddon(nullptr);
    return TerminateFramework();
}

void ShowInternalErrorAlert() { ++testsupport::Hooks().internalErrorAlerts; }

}  // namespace morvaine
