// The fixture of every test that reaches the host: a fresh simulated host, installed and handed to the
// module's stub, over a fresh temporary root folder that is removed afterwards. The host's user runs
// strict: an interaction the test did not script, or a step it scripted and nobody took, fails the
// test when it ends.
#pragma once

#include "standin/libs/RootFolder.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/sim/Host.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The script of the host's user.
    standin::ScriptedUser& User() { return host_.GetUser(); }
    // The texts of the host's notices from the one of that number on.
    std::vector<std::string> Notices(size_t from = 0) const;

    sim::Host host_;
    std::filesystem::path root_;  // the host's file-system root for this test
    std::unique_ptr<standin::FixedRootFolder> rootFolder_;
    const standin::RootFolder* previousRoot_ = nullptr;
};

}  // namespace testsupport
