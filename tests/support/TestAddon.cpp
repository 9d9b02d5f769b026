/*
 * Counts calls or throws on request, passing cache resets and initialization on to Addon.
 */
#include "tests/support/TestAddon.h"

#include <stdexcept>

namespace testsupport {

morvaine::String TestAddon::GetVersionText() const { return "1.0"; }

morvaine::String TestAddon::GetBuildText() const { return "7"; }

void TestAddon::HandleUnexpectedException() { ++unexpected; }

void TestAddon::ResetHostCache()
{
    ++cacheResets;
    Addon::ResetHostCache();
}

bool TestAddon::Initialize()
{
    // Thrown before Addon::Initialize, so none of the base's work has run.
    if (throwInInitialize)
        throw std::runtime_error("initialize");
    return Addon::Initialize();
}

}  // namespace testsupport
