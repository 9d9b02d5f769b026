// The fixture of every test that reaches the host: a fresh simulated host, installed and handed to the
// module's stub, over a fresh temporary root folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "standin/sim/Host.h"

namespace testsupport {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sim::Host host_;
    std::filesystem::path root_;  // the host's file-system root (ZEXHOST_ROOT) for this test
};

}  // namespace testsupport
