/*
 * Puts the runtime layer on top of the simulated host, and swaps in a project that counts calls of
 * ForgetCurrentDatabase.
 */
#include "tests/support/RuntimeTesting.h"

#include "framework/runtime/PackageProject.h"
#include "framework/runtime/RuntimeLayer.h"

namespace testsupport {

void RuntimeFixture::SetUp()
{
    HostFixture::SetUp();
    morvaine::InstallRuntimeLayer();
}

void RuntimeFixture::TearDown()
{
    // The environment is released while the host is still installed, because HostFixture::TearDown
    // withdraws the function table.
    morvaine::HostEnvironment::Get().Release();
    HostFixture::TearDown();
}

namespace {

int gForgotten = 0;

class CountingProject : public morvaine::PackageProject {
public:
    void ForgetCurrentDatabase() override { ++gForgotten; }
};

}  // namespace

ForgetfulProject::ForgetfulProject()
    : previous_(morvaine::InstallProjectFactory([]() -> morvaine::ProjectServices* { return new CountingProject; }))
{
    gForgotten = 0;
    // Releasing drops the project made earlier, so GetProject makes a new one through the factory
    // just installed.
    morvaine::HostEnvironment::Get().Release();
    morvaine::HostEnvironment::Get().GetProject();
}

ForgetfulProject::~ForgetfulProject()
{
    morvaine::InstallProjectFactory(previous_);
    morvaine::HostEnvironment::Get().Release();
}

int ForgetfulProject::Forgotten() { return gForgotten; }

}  // namespace testsupport
