// The product's three hooks as the runtime's tests define them, and an add-on of the tests' own whose
// passes and version a test sets. A test chooses what CreateAddon makes and can make either hook throw;
// the internal-error alert is counted instead of shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/runtime/Addon.h"
#include "framework/foundation/String.h"

namespace runtimetest {

class TestAddon : public morvaine::Addon {
public:
    TestAddon() = default;
    TestAddon(uint32_t developerId, uint32_t localId) : Addon(developerId, localId) {}

    morvaine::String GetVersionText() const override { return "1.0"; }
    morvaine::String GetBuildText() const override { return "7"; }
    void HandleUnexpectedException() override { ++unexpected; }
    void ResetHostCache() override
    {
        ++cacheResets;
        Addon::ResetHostCache();
    }
    bool Initialize() override
    {
        if (throwInInitialize)
            throw std::runtime_error("initialize");
        return Addon::Initialize();
    }

    int unexpected = 0;
    int cacheResets = 0;
    bool throwInInitialize = false;
};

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

// The hooks' settings, fresh for every test (each runs in its own process).
ProductHooks& Hooks();

}  // namespace runtimetest
