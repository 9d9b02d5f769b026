/*
 * Checks that the library functions answer null or false until a services object is installed, and
 * then forward to it. Installing returns the object that was there before, so a caller can put it
 * back when done.
 */
#include "framework/runtime/LibraryServices.h"

#include "tests/support/RuntimeTesting.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvaine::String;

class LibraryAccess : public testsupport::RuntimeFixture {};

class FolderAndRegistration : public morvaine::LibraryServices {
public:
    std::unique_ptr<morvaine::Directory> GetEmbeddedLibraryFolder(morvaine::Library&) override
    {
        return std::make_unique<morvaine::Directory>(String("C:\\Library\\"), false);
    }
    bool RegisterFile(morvaine::Library&, int32_t type, const morvaine::DataFile&, uint32_t creator) override
    {
        // Accepts one exact pair, so a true result shows that both arguments arrived unchanged.
        return type == 11 && creator == 0x47534143;
    }
    std::unique_ptr<morvaine::DataFile> OpenPartFile(morvaine::Library&, const String&, int32_t) override
    {
        return nullptr;
    }
};

TEST_F(LibraryAccess, TheLibraryIsReachedOnlyThroughInstalledServices)
{
    int library = 0;
    auto* opaque = reinterpret_cast<morvaine::Library*>(&library);
    morvaine::DataFile file;
    EXPECT_EQ(morvaine::GetEmbeddedLibraryFolder(opaque), nullptr);
    EXPECT_FALSE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));

    FolderAndRegistration services;
    // The earlier services are kept for restoring them below.
    morvaine::LibraryServices* before = morvaine::InstallLibraryServices(&services);
    EXPECT_EQ(morvaine::GetLibraryServices(), &services);
    EXPECT_NE(morvaine::GetEmbeddedLibraryFolder(opaque), nullptr);
    EXPECT_TRUE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));
    EXPECT_FALSE(morvaine::RegisterLibraryFile(nullptr, 11, file, 0x47534143));
    // Must happen before the local services object goes out of scope, or the installed pointer
    // would dangle. The return value confirms which object was removed.
    EXPECT_EQ(morvaine::InstallLibraryServices(before), &services);
    EXPECT_FALSE(morvaine::RegisterLibraryFile(opaque, 11, file, 0x47534143));
}

}  // namespace
