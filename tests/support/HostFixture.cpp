#include "tests/support/HostFixture.h"

#include <stdlib.h>

#include <string>

#include "host/acapi/FunctionTable.h"

namespace testsupport {

void HostFixture::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zexhost-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    setenv("ZEXHOST_ROOT", root_.c_str(), 1);
    host_.Install();
    SetImportedFuncAddrs(&host_.GetTable());
}

void HostFixture::TearDown()
{
    SetImportedFuncAddrs(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace testsupport
