// What the tests of the add-on's packages, notifications and menus share: an add-on started through the
// module's entry functions as the host starts it (so that the host's calls into the module reach it
// through the callbacks it installed), and a package that merges by keeping the larger number.
#pragma once

#include "tests/support/RuntimeTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/PackageStore.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A package of one number under its own id; a merge keeps the larger number.
class Highest : public Count {
public:
    static constexpr uint32_t kType = acapi::FourCC("HIGH");

    explicit Highest(uint32_t count = 0) : Count(count) {}
    const char* GetTagName() const override { return "highest"; }
    uint32_t GetType() const override { return kType; }
    std::unique_ptr<morvaine::Package> Clone() const override { return std::make_unique<Highest>(*this); }
    void Merge(const morvaine::Package& other, uint32_t, morvaine::PackageStore&) override
    {
        if (const auto* incoming = dynamic_cast<const Highest*>(&other))
            count = std::max(count, incoming->count);
    }
};

// The add-on made by the module's CheckEnvironment (a TestAddon, as the test product hooks make it);
// `prepare` runs before RegisterInterface (where the product registers its packages and subscribes its
// tools). FreeData ends it unless the test did.
class StartedAddon : public RuntimeFixture {
protected:
    void Start(const std::function<void(TestAddon&)>& prepare = nullptr);
    void TearDown() override;

    // The project's package of the id as a Count, or null.
    static Count* ProjectCount(uint32_t id = Count::kType);

    TestAddon* addon_ = nullptr;
};

}  // namespace testsupport
