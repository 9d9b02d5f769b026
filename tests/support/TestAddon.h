// An add-on of the tests' own, whose passes and version a test sets; the internal-error path of the
// add-on is counted instead of shown.
#pragma once

#include "framework/runtime/Addon.h"
#include "framework/foundation/String.h"

#include <cstdint>

namespace testsupport {

class TestAddon : public morvaine::Addon {
public:
    TestAddon() = default;
    TestAddon(uint32_t developerId, uint32_t localId) : Addon(developerId, localId) {}

    morvaine::String GetVersionText() const override;
    morvaine::String GetBuildText() const override;
    void HandleUnexpectedException() override;
    void ResetHostCache() override;
    bool Initialize() override;

    int unexpected = 0;
    int cacheResets = 0;
    bool throwInInitialize = false;
};

}  // namespace testsupport
