// What the product's tests share: the module loaded through its two exported functions and started as the
// host starts it (CheckEnvironment, RegisterInterface, Initialize), ended at the end of the test.
#pragma once

#include "tests/support/HostFixture.h"
#include "product/ZEXVuveAddon.h"
#include "framework/runtime/Addon.h"
#include "standin/sim/Module.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

namespace producttest {

class StartedProduct : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(module_.Attach(host_));
    }
    void TearDown() override
    {
        if (morvaine::GetAddon() != nullptr)
            module_.FreeData();
        module_.Detach();
        HostFixture::TearDown();
    }

    void Start()
    {
        ASSERT_EQ(module_.CheckEnvironment(), acapi::kAddonNormal);
        ASSERT_EQ(module_.RegisterInterface(), acapi::kNoError);
        ASSERT_EQ(module_.Initialize(), acapi::kNoError);
    }
    static zexlink::ZEXVuveAddon& Addon() { return dynamic_cast<zexlink::ZEXVuveAddon&>(*morvaine::GetAddon()); }

    sim::Module module_{&GetExportedFuncAddrs, &SetImportedFuncAddrs};
};

}  // namespace producttest
