/*
 * Checks that the library functions do nothing useful until hooks are installed, then pass calls
 * on to them, and stop again once empty hooks replace them. The hooks are shared state, so the
 * test has to clear them before it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/runtime/LibraryHooks.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "tests/runtime/RuntimeTesting.h"

namespace {

using morvaine::String;

class LibraryAccess : public runtimetest::RuntimeFixture {};

TEST_F(LibraryAccess, TheLibraryIsReachedOnlyThroughInstalledHooks)
{
    // Only a non-null address is needed; the hooks ignore the library they are given.
    int library = 0;
    auto* opaque = reinterpret_cast<morvaine::Library*>(&library);
    morvaine::DataFile file;
    EXPECT_EQ(morvaine::GetEmbeddedLibraryFolder(opaque), nullptr);
    EXPECT_FALSE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));

    morvaine::LibraryHooks hooks;
    hooks.getEmbeddedLibraryFolder = [](morvaine::Library&) {
        return std::make_unique<morvaine::Directory>(String("C:\\Library\\"), false);
    };
    hooks.registerFile = [](morvaine::Library&, int32_t type, const morvaine::DataFile&, uint32_t creator) {
        return type == 11 && creator == 0x47534143;
    };
    morvaine::InstallLibraryHooks(hooks);
    EXPECT_NE(morvaine::GetEmbeddedLibraryFolder(opaque), nullptr);
    EXPECT_TRUE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));
    // The hook would accept this type and creator, so the refusal comes from the null library.
    EXPECT_FALSE(morvaine::RegisterLibraryFile(nullptr, 11, file, 0x47534143));
    // Default hooks hold no functions, which brings back the first state.
    morvaine::InstallLibraryHooks(morvaine::LibraryHooks());
    EXPECT_FALSE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));
}

}  // namespace
