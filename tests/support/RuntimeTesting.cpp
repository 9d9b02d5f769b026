#include "tests/support/RuntimeTesting.h"

#include "framework/runtime/RuntimeLayer.h"

namespace testsupport {

void RuntimeFixture::SetUp()
{
    HostFixture::SetUp();
    morvaine::InstallRuntimeLayer();
}

void RuntimeFixture::TearDown()
{
    morvaine::HostEnvironment::Get().Release();
    HostFixture::TearDown();
}

}  // namespace testsupport
