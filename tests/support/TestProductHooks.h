// The product's three hooks as the tests of the layers under the product define them (an object library
// that only those tests link). A test chooses what CreateAddon makes and can make either hook throw; the
// internal-error alert is counted instead of shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/runtime/Addon.h"

namespace testsupport {

struct ProductHooks {
    // What CreateAddon makes after InitializeFramework; a TestAddon when not set.
    std::function<std::unique_ptr<morvaine::Addon>()> makeAddon;
    // Run at the start of each hook (a test makes them throw).
    std::function<void()> onCreate;
    std::function<void()> onDestroy;
    // What CreateAddon answers instead of making an add-on (0: make one).
    int32_t createCode = 0;
    int internalErrorAlerts = 0;
    int made = 0;
    int destroyed = 0;
};

// The hooks' settings, fresh for every test: a test's settings go when it ends.
ProductHooks& Hooks();

}  // namespace testsupport
