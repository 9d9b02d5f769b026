// Restore Ignored: the question, the rewrite of every marked record in one step, the notice that counts
// the clauses it gave back, and the warning when the host refused a record.
#include "product/RestoreIgnored.h"

#include "tests/product/ToolTesting.h"
#include "product/Annotation.h"
#include "product/ProductCommands.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/User.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace restoreignoredtest {
namespace {

using morvaine::Guid;
using zexlink::Annotation;

constexpr const char* kQuestion = "If any annotations in this project are set to ignore updates, this tool will "
                                  "allow them to be updated again. Do you with to proceed?";
constexpr const char* kNothingIgnored = "No clauses are ignored in this project";
constexpr const char* kFailed = "One or more annotations failed to update. Please ensure that the annotations are in "
                                "your workspace and editable.";

constexpr const char* kViewsUnread = "ZEX Rara could not read every view of this project, so nothing was done.";

class RestoreIgnoredCommand : public tooltest::AnnotatedProject {
protected:
    Guid PlaceIgnored(const char* hiddenNumber)
    {
        Annotation record = tooltest::CatalogueRecord(hiddenNumber);
        record.isAccepted = true;
        return Place(record);
    }
    static std::string Restored(int clauses)
    {
        return "Number of clauses restored for updates: " + std::to_string(clauses);
    }
};

// One clause ignored on five texts: OK rewrites the five records without the mark in one step, and the
// notice counts one clause; a text that was never ignored is not touched. A second run finds nothing.
TEST_F(RestoreIgnoredCommand, OneClauseOnFiveTextsIsRestoredInOneStepAndCountsOnce)
{
    std::vector<Guid> ignored;
    for (int i = 0; i < 5; ++i)
        ignored.push_back(PlaceIgnored("H1"));
    Place(tooltest::CatalogueRecord("H2"));
    const size_t storesBefore = host_.CountCalls(sim::Family::Element, acapi::kElementSetUserData);
    WillSeeAlerts(2);
    Run(zexlink::kRestoreIgnoredCommand);

    EXPECT_EQ(TakeAlerts(), (std::vector<std::string>{kQuestion, Restored(1)}));
    for (const Guid& guid : ignored)
        EXPECT_FALSE(StoredRecord(guid).isAccepted);
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementSetUserData) - storesBefore, 5u);
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0].name, "Update Annotation");
    EXPECT_FALSE(Steps()[0].open);
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Update Annotation");
    EXPECT_EQ(annotator_->GetRuns(), 0);

    WillSeeAlerts(2);
    Run(zexlink::kRestoreIgnoredCommand);
    EXPECT_EQ(TakeAlerts(), (std::vector<std::string>{kQuestion, kNothingIgnored}));
    EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(RestoreIgnoredCommand, CancelChangesNothing)
{
    const Guid guid = PlaceIgnored("H1");
    User().Add(standin::AlertAnswer{2});
    Run(zexlink::kRestoreIgnoredCommand);

    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kQuestion});
    EXPECT_TRUE(StoredRecord(guid).isAccepted);
    EXPECT_TRUE(Steps().empty());
}

// A Cancel pressed in the window while the project is read, or a view list the host will not give, stops
// the command before its step: no record is rewritten and no count is shown; only the views that could
// not be read are told.
TEST_F(RestoreIgnoredCommand, AGatheringThatDidNotReadEveryViewRestoresNothing)
{
    struct Case {
        const char* name;
        bool cancel;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"cancelled", true, {kQuestion}},
        {"a view list refused", false, {kQuestion, kViewsUnread}},
    };
    const Guid guid = PlaceIgnored("H1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t stores = host_.CountCalls(sim::Family::Element, acapi::kElementSetUserData);
        WillSeeAlerts(c.alerts.size());
        if (c.cancel)
            User().Add(standin::ProgressCancel{0});
        else
            host_.FailCall(sim::Family::Database, acapi::kGetLayoutDatabases, acapi::kErrGeneral);
        TheProject().Reset();
        Run(zexlink::kRestoreIgnoredCommand);
        EXPECT_EQ(TakeAlerts(), c.alerts);
        EXPECT_TRUE(StoredRecord(guid).isAccepted);
        EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementSetUserData), stores);
        EXPECT_TRUE(Steps().empty());
    }
}

// The notice tells what was done: a clause whose only record the host refused is not counted, and the
// warning follows the notice.
TEST_F(RestoreIgnoredCommand, AClauseTheHostRefusedIsNotCountedAndIsWarnedOf)
{
    const Guid refused = PlaceIgnored("H1");
    const Guid restored = PlaceIgnored("H2");
    host_.FailCall(sim::Family::Element, acapi::kElementSetUserData, acapi::kErrGeneral, 1);
    WillSeeAlerts(3);
    Run(zexlink::kRestoreIgnoredCommand);

    EXPECT_EQ(TakeAlerts(), (std::vector<std::string>{kQuestion, Restored(1), kFailed}));
    EXPECT_TRUE(StoredRecord(refused).isAccepted);
    EXPECT_FALSE(StoredRecord(restored).isAccepted);
}

}  // namespace
}  // namespace restoreignoredtest
