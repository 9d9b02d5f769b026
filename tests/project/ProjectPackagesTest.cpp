// The add-on's project packages live in the Project's package store: stored in the project's module data
// when it is saved, read back when it is opened, set back when another project comes. The module is
// started through its entry functions, as the host starts it.
#include <gtest/gtest.h>

#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/Units.h"
#include "host/acapi/Errors.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "tests/support/StartedAddonTesting.h"
#include "tests/support/TestAddon.h"
#include "tests/support/TestProductHooks.h"

namespace {

using morvaine::Addon;
using testsupport::Count;
using testsupport::TestAddon;

constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

class ProjectPackages : public testsupport::StartedAddon {
protected:
    void SetUp() override
    {
        StartedAddon::SetUp();
        projectBefore_ = morvaine::GetProjectFactory();
        projectExistsBefore_ = morvaine::GetProjectExistsHook();
        testsupport::Hooks().onCreate = [] { morvaine::InstallProjectLayer(); };
    }
    void TearDown() override
    {
        StartedAddon::TearDown();
        morvaine::InstallProjectExistsHook(projectExistsBefore_);
        morvaine::InstallProjectFactory(projectBefore_);
    }

private:
    morvaine::ProjectFactory projectBefore_ = nullptr;
    morvaine::ProjectExistsHook projectExistsBefore_ = nullptr;
};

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
