/*
 * Builds a simulated host over a temporary directory before each test and takes it apart
 * afterwards. SetUp installs the root folder, then the host, and hands the function table to the
 * module; TearDown turns the scripted user's problems into failures, then withdraws the table,
 * restores the earlier root and deletes the directory.
 */
#include "tests/support/HostFixture.h"

#include "standin/libs/FileTypes.h"
#include "host/acapi/FunctionTable.h"

#include <stdlib.h>
#include <string>
#include <vector>

namespace testsupport {

void HostFixture::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zexhost-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real directory name only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Programs the test starts find the same root through the environment.
    setenv("ZEXHOST_ROOT", root_.c_str(), 1);
    rootFolder_ = std::make_unique<standin::FixedRootFolder>(root_);
    previousRoot_ = standin::InstallRootFolder(rootFolder_.get());
    host_.GetUser().SetStrict(true);
    host_.Install();
    SetImportedFuncAddrs(&host_.GetTable());
}

std::vector<std::string> HostFixture::Notices(size_t from) const
{
    std::vector<std::string> texts;
    for (size_t i = from; i < host_.GetNotices().size(); ++i)
        texts.push_back(host_.GetNotices()[i].text);
    return texts;
}

void HostFixture::TearDown()
{
    for (const std::string& problem : host_.GetUser().Finish())
        ADD_FAILURE() << "scripted user: " << problem;
    SetImportedFuncAddrs(nullptr);
    standin::InstallRootFolder(previousRoot_);
    // The file types the test registered were this host's.
    standin::ForgetAddedFileTypes();
    // With an error code, remove_all does not throw out of TearDown when a file cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace testsupport
