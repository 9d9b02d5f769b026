// The product's three hooks as the tests of the layers under the product define them (an object library
// that only those tests link). A test chooses what CreateAddon makes and can make either hook throw; the
// internal-error alert is counted instead of shown.
#pragma once

#include "framework/runtime/Addon.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace testsupport {

struct ProductHooks {
    // What CreateAddon makes after InitializeFramework; a TestAddon when not set.
    std::function<std::unique_ptr<morvaine::Addon>()> makeAddon;
    // Run at the start of each hook (a test makes them throw).
    std::function<void()> onCreate;
    std::function<void()> onDestroy;
    // What CreateAddon answers instead of making an add-on (0: make one).
    int32_t createCode = 0;
    // The internal-error alerts shown, which the tables of callbacks made to throw count. Every host
    // entry and callback the framework guards (RunGuarded, framework/runtime/HostGuard.h) has a row in
    // the table of its layer: the row makes the callback's own work throw and has it called as the host
    // calls it, and the table expects the host's answer and one alert. The runtime's table is
    // Entry.NoExceptionReachesTheHost (tests/runtime/AddonEntryTest.cpp), the element layer's
    // ElementGuardedCallbacks.NoExceptionReachesTheHost (tests/element/GuardedCallbacksTest.cpp), the
    // elements' GuardedCallbacks.NoExceptionReachesTheHost (tests/elements/GuardedCallbacksTest.cpp). A
    // new guarded callback adds its row to its layer's table, or starts the table of a layer that has
    // none.
    int internalErrorAlerts = 0;
    int made = 0;
    int destroyed = 0;
};

// The hooks' settings, fresh for every test: a test's settings go when it ends.
ProductHooks& Hooks();

}  // namespace testsupport
