#include "framework/foundation/Platform.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/Directory.h"
#include "standin/libs/Clock.h"
#include "standin/libs/Registry.h"
#include "standin/libs/Shell.h"
#include "standin/libs/WindowsFaults.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/win/Registry.h"
#include "host/win/Shell.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>

namespace morvaine {
namespace {

namespace fs = std::filesystem;
using standin::RegistryRoot;
using standin::RegistryView;

class PlatformTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the checks below run while its
        // simulated host is still up.
        HostFixture::SetUp();
        standin::ClearLaunches();
        standin::ClearWindowsFaults();
    }

    void TearDown() override
    {
        // This catches a key leaked on any path a test took, including the early exits after an
        // armed fault.
        EXPECT_EQ(standin::OpenRegistryKeys(), 0) << "every key opened is closed";
        HostFixture::TearDown();
    }

    // A missing folder becomes a text of its own, so a null result shows up as a failed comparison
    // instead of a crash.
    static std::string PathOf(const std::unique_ptr<Directory>& folder)
    {
        return folder ? std::string(folder->GetPath().GetCString()) : std::string("<null>");
    }
};

TEST_F(PlatformTest, SignClockAndMonitor)
{
    EXPECT_EQ(platform.GetPlatformSign(), 0x5757);

    // 2014-07-01 10:20:30.250 UTC, read on a machine in UTC.
    setenv("TZ", "UTC0", 1);
    // The C library takes up the changed TZ when told to; without this call the hours below could
    // be read in another zone.
    tzset();
    // The 250000000 nanoseconds come back below as 250000 microseconds.
    standin::FixedClock clock(timespec{1404210030, 250000000});
    // The clock lives on this test's stack, so the previous one must be put back before the test
    // returns.
    standin::Clock* previous = standin::InstallClock(&clock);
    const DateTime now = platform.GetClockTime();
    EXPECT_EQ(now.GetYear(), 2014u);
    EXPECT_EQ(now.GetMonth(), 7u);
    EXPECT_EQ(now.GetDay(), 1u);
    EXPECT_EQ(now.GetHour(), 10u);
    EXPECT_EQ(now.GetMinute(), 20u);
    EXPECT_EQ(now.GetSecond(), 30u);
    EXPECT_EQ(now.GetMicrosecond(), 250000u);

    // A moment whose year the host's time records cannot hold.
    clock.Set(timespec{int64_t{1} << 40, 0});
    // 2^40 seconds is some 34,800 years after 1970.
    EXPECT_TRUE(platform.GetClockTime() == DateTime()) << "the default DateTime when the host fails";
    standin::InstallClock(previous);

    // The extra parentheses keep the commas of the braced list from being taken as macro
    // arguments.
    EXPECT_EQ(platform.GetMonitorRect(), (DG::Rect{0, 0, 1920, 1080}));
}

TEST_F(PlatformTest, OpenDocumentAnswersWhetherTheShellOpenedIt)
{
    const fs::path tools = root_ / "drive_c" / "Program Files" / "ZEX Tools";
    fs::create_directories(tools);
    std::ofstream(tools / "Annotator.exe") << "#!/bin/sh\nexit 0\n";
    fs::permissions(tools / "Annotator.exe", fs::perms::owner_all);

    // Both texts are quoted because their paths contain spaces.
    EXPECT_TRUE(platform.OpenDocument("\"C:\\Program Files\\ZEX Tools\\Annotator.exe\"",
                                      "\"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\command.xml\""));
    EXPECT_TRUE(platform.OpenDocument("https://example.com/help"));
    EXPECT_FALSE(platform.OpenDocument("C:\\Program Files\\ZEX Tools\\Missing.exe", ""))
        << "a program that is not there did not start";

    // A launch that failed is recorded too: entry 0 is the program, 1 the address and 2 the
    // missing program.
    const std::vector<standin::Launch>& launches = standin::GetLaunches();
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[0].verb, "open");
    EXPECT_EQ(launches[0].kind, standin::Launch::Kind::Program);
    // The quotes are gone and the space in the path has not split it, so the program receives one
    // argument.
    EXPECT_EQ(launches[0].arguments,
              std::vector<std::string>{"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\command.xml"});
    EXPECT_EQ(standin::WaitForProgram(launches[0].process), 0);
    EXPECT_EQ(launches[1].kind, standin::Launch::Kind::Url);
    EXPECT_TRUE(launches[1].parameters.empty());

    // The same address opened above, so the false below can come only from the shell's error code.
    standin::FailWindowsCall(standin::WindowsCall::ShellExecute, SE_ERR_ACCESSDENIED);
    EXPECT_FALSE(platform.OpenDocument("https://example.com/help"));
}

TEST_F(PlatformTest, RegistryStringsGoUnderSoftwareOfTheRootAndViewAsked)
{
    ASSERT_TRUE(platform.WriteRegistryString("Acme", "Tool", "Path", "C:\\x", true, Platform::kRegistryView64));
    const auto stored =
        standin::FindRegistryValue(RegistryRoot::CurrentUser, RegistryView::View64, "SOFTWARE\\Acme\\Tool", "Path");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, REG_SZ);
    // The length is passed explicitly because a std::string built from the literal alone would
    // stop before the terminator.
    EXPECT_EQ(stored->bytes, std::string("C:\\x\0", 5)) << "five bytes with the terminator";

    String value("untouched");
    // The value was written through the 64-bit view; under the current user both views reach it.
    EXPECT_TRUE(platform.ReadRegistryString("Acme", "Tool", "Path", value, true, Platform::kRegistryView32));
    EXPECT_EQ(value, "C:\\x");

    // Under the local machine the views are separate, so this value is visible to the 32-bit read
    // and missing from the 64-bit one. Its 17 bytes are 16 characters and the terminator.
    ASSERT_TRUE(standin::SetRegistryValue(RegistryRoot::LocalMachine, RegistryView::View32,
                                          "SOFTWARE\\QOR Ltd.\\ZEX Tools\\ZEX Annotator", "WinAPIInstallPath",
                                          {REG_SZ, std::string("C:\\Annotator.exe\0", 17)}));
    EXPECT_TRUE(platform.ReadRegistryString("QOR Ltd.", "ZEX Tools\\ZEX Annotator", "WinAPIInstallPath", value, false,
                                            Platform::kRegistryView32));
    EXPECT_EQ(value, "C:\\Annotator.exe");
    value = "untouched";
    EXPECT_FALSE(platform.ReadRegistryString("QOR Ltd.", "ZEX Tools\\ZEX Annotator", "WinAPIInstallPath", value,
                                             false, Platform::kRegistryView64))
        << "the 64-bit view holds no such key";
    // Here the key exists but the value does not. Neither failed read may write to the out
    // parameter, which the next line checks for both.
    EXPECT_FALSE(platform.ReadRegistryString("Acme", "Tool", "Other", value, true, 0));
    EXPECT_EQ(value, "untouched");

    ASSERT_TRUE(platform.WriteRegistryString("Acme", "Tool", "Machine", "m", false, 7));
    EXPECT_TRUE(standin::FindRegistryValue(RegistryRoot::LocalMachine, RegistryView::View64, "SOFTWARE\\Acme\\Tool",
                                           "Machine")
                    .has_value())
        << "any other view is the default one";
}

TEST_F(PlatformTest, RegistryValuesAreReadUpToTheirLimit)
{
    // 1023 characters and their terminator fill exactly 1024 bytes, the most a read accepts.
    const std::string fits(1023, 'f');
    ASSERT_TRUE(platform.WriteRegistryString("Acme", "Tool", "Fits", fits.c_str(), true, 0));
    String value;
    EXPECT_TRUE(platform.ReadRegistryString("Acme", "Tool", "Fits", value, true, 0));
    EXPECT_EQ(std::string(value.GetCString()), fits);

    const std::string tooLong(1024, 'l');
    // Writing has no such limit: 1025 bytes are stored, and it is the read that refuses them.
    ASSERT_TRUE(platform.WriteRegistryString("Acme", "Tool", "Long", tooLong.c_str(), true, 0));
    value = "untouched";
    EXPECT_FALSE(platform.ReadRegistryString("Acme", "Tool", "Long", value, true, 0));
    EXPECT_EQ(value, "untouched");

    // A value of the full 1024 bytes without a terminator still reads as a text that ends.
    ASSERT_TRUE(standin::SetRegistryValue(RegistryRoot::CurrentUser, RegistryView::View64, "SOFTWARE\\Acme\\Tool",
                                          "Bare", {REG_BINARY, std::string(1024, 'b')}));
    EXPECT_TRUE(platform.ReadRegistryString("Acme", "Tool", "Bare", value, true, 0));
    EXPECT_EQ(std::string(value.GetCString()), std::string(1024, 'b'));

    // This fault strikes once the key is already open, so the fixture's count of open keys also
    // checks that the failed write closes it.
    standin::FailWindowsCall(standin::WindowsCall::RegSetValueEx, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(platform.WriteRegistryString("Acme", "Tool", "Fits", "x", true, 0));
    standin::FailWindowsCall(standin::WindowsCall::RegCreateKeyEx, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(platform.WriteRegistryString("Acme", "Tool", "Fits", "x", true, 0));
}

TEST_F(PlatformTest, FoldersResolveUnderTheRoot)
{
    // The folder methods return a raw pointer that the caller owns.
    const std::unique_ptr<Directory> user(platform.GetUserDataFolder());
    EXPECT_EQ(PathOf(user), "C:\\Users\\User\\AppData\\Roaming\\");
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->Exists());
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "Users" / "User" / "AppData" / "Roaming"));
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetCommonDataFolder())), "C:\\ProgramData\\");

    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetSpecialFolder())), "C:\\Program Files\\Host\\Special 4\\");
    // The same form leads to different folders in the two methods: Second gives 6 here, while
    // GetEnvironmentFolder gives 6 by default and 7 for Second.
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetSpecialFolder(Platform::FolderForm::Second))),
              "C:\\Program Files\\Host\\Special 6\\");
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetEnvironmentFolder())),
              "C:\\Program Files\\Host\\Special 6\\");
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetEnvironmentFolder(Platform::FolderForm::Second))),
              "C:\\Program Files\\Host\\Special 7\\");

    standin::FailWindowsCall(standin::WindowsCall::SHGetFolderPath, E_FAIL);
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetUserDataFolder())), "<null>");
    // The environment folder is asked of the host and not of Windows, so its fault is armed in the
    // simulated host. Either failure gives a null folder.
    host_.FailCall(sim::Family::Environment, acapi::kGetSpecialFolder, acapi::kErrGeneral);
    EXPECT_EQ(PathOf(std::unique_ptr<Directory>(platform.GetEnvironmentFolder())), "<null>");
}

}  // namespace
}  // namespace morvaine
