// The add-on's project packages live in the Project's package store: stored in the project's module data
// when it is saved, read back when it is opened, set back when another project comes. The module is
// started through its entry functions, as the host starts it.
#include "tests/project/ProjectTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

namespace {

using morvaine::Addon;
using testsupport::Count;
using testsupport::TestAddon;

constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

using ProjectPackages = projecttest::StartedProjectFixture;

TEST_F(ProjectPackages, TheProjectsPackagesGoThroughSaveAndOpen)
{
    Start([](TestAddon& addon) { addon.RegisterPackage(Count(5), Addon::kProjectStorage); });
    ASSERT_NE(dynamic_cast<morvaine::Project*>(&morvaine::HostEnvironment::Get().GetProject()), nullptr);
    ASSERT_NE(ProjectCount(), nullptr);

    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    const sim::ModuleDataRecord saved = host_.ModuleData().GetRecords().at("");
    const std::string text(saved.bytes.begin(), saved.bytes.end());
    EXPECT_EQ(text, "<count count=\"5\"/>");

    ProjectCount()->count = 9;
    host_.Project().New();
    EXPECT_EQ(ProjectCount()->count, 0u) << "a new project starts from the defaults";
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    EXPECT_EQ(ProjectCount()->count, 5u);
    // Every event starts from the host: the project's caches were dropped, its packages kept.
    EXPECT_EQ(morvaine::HostEnvironment::Get().GetProject().GetPackage(Count::kType), ProjectCount());
}

}  // namespace
