// Every test is one run of the module, as if the module were loaded for it alone: when a test ends,
// whatever the module keeps for as long as it is loaded (the installed steps, the host environment and
// its project, the requests it made of the host once) is dropped, so that the next test starts the
// module afresh with a host of its own. Linked as an object into each test program of the module's code.
#include "framework/runtime/Framework.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

class FreshModule : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { morvaine::ForgetModuleState(); }
};

// gtest owns the listener from here on.
const bool kFreshModuleListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModule);
    return true;
}();

}  // namespace
}  // namespace testsupport
