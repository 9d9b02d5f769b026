/*
 * Drives the module's entry functions in order: CheckEnvironment makes the add-on, the test's
 * preparation runs, then RegisterInterface and Initialize follow; a failed step ends Start early.
 */
#include "tests/support/StartedAddonTesting.h"

namespace testsupport {

void StartedAddon::Start(const std::function<void(TestAddon&)>& prepare)
{
    API_EnvirParams record{};
    ASSERT_EQ(CheckEnvironment(&record), acapi::kAddonNormal);
    addon_ = static_cast<TestAddon*>(morvaine::GetAddon());
    if (prepare)
        prepare(*addon_);
    ASSERT_EQ(RegisterInterface(), acapi::kNoError);
    ASSERT_EQ(Initialize(), acapi::kNoError);
}

void StartedAddon::TearDown()
{
    if (morvaine::GetAddon() != nullptr)
        FreeData();
    RuntimeFixture::TearDown();
}

Count* StartedAddon::ProjectCount(uint32_t id)
{
    // A package of another type gives null just as a missing one does; a Highest passes, being a
    // Count.
    return dynamic_cast<Count*>(morvaine::HostEnvironment::Get().GetProject().GetPackage(id));
}

}  // namespace testsupport
