/*
 * Checks the fixed surroundings the simulated host offers: the application data folders of
 * Windows, the host's own special folders and the monitor. Folder requests answer with a Windows
 * path and also make the directory under root_, so each test checks both the text and the disk.
 * The monitor needs no fixture, as it answers with constant values.
 */
#include "host/win/Folders.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/WindowsFaults.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/dg/Monitor.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;
using StandInFolders = testsupport::HostFixture;

TEST_F(StandInFolders, ApplicationDataFoldersLieUnderTheRootAndAreMadeWhenAskedFor)
{
    char path[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_STREQ(path, "C:\\Users\\User\\AppData\\Roaming");
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "Users" / "User" / "AppData" / "Roaming"));
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_STREQ(path, "C:\\ProgramData");
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "ProgramData"));

    // Only the two application data folders are answered; another number, or a missing buffer, is
    // an invalid argument.
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x0005, nullptr, 0, path), E_INVALIDARG) << "no other folder is kept";
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, nullptr), E_INVALIDARG);
    // The arguments are the ones that succeeded at the start, so the failure can only come from
    // the error set here.
    standin::FailWindowsCall(standin::WindowsCall::SHGetFolderPath, E_FAIL);
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), E_FAIL);
}

TEST_F(StandInFolders, TheHostsSpecialFoldersAnswerTheEnvironmentRequest)
{
    // The number becomes part of the folder's name, "Special 7"; a negative one is refused.
    int32_t id = 7;
    IO::Location location;
    ASSERT_EQ(ACAPI_Environment(acapi::kGetSpecialFolder, &id, &location), acapi::kNoError);
    GS::UniString path;
    ASSERT_EQ(location.ToPath(&path), 0);
    EXPECT_EQ(path, GS::UniString("C:\\Program Files\\Host\\Special 7"));
    EXPECT_TRUE(fs::is_directory(root_ / "drive_c" / "Program Files" / "Host" / "Special 7"));
    id = -1;
    EXPECT_EQ(ACAPI_Environment(acapi::kGetSpecialFolder, &id, &location), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetSpecialFolder, nullptr, &location), acapi::kErrBadParameter);
}

TEST(StandInMonitor, OneMonitorHoldsEveryRectangle)
{
    EXPECT_EQ(DGGetMonitorRectFromRect(DG::Rect{}), (DG::Rect{0, 0, 1920, 1080}));
    // Neither an empty rectangle nor one wholly outside the screen gives an empty answer.
    EXPECT_EQ(DGGetMonitorRectFromRect(DG::Rect{5000, 5000, 5100, 5100}), (DG::Rect{0, 0, 1920, 1080}));
}

}  // namespace
