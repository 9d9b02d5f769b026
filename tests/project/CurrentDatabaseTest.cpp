// The database the host works in and the one in its front window: asking for them, changing the current
// one only when it changes, and bringing a window to the front.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Drawing.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Databases.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

namespace {

using morvaine::Drawing;
using morvaine::Project;
using projecttest::Nth;
using sim::Family;

class CurrentDatabase : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        section_ = MakeView(acapi::kDatabaseSection, "A", Nth(5));
        worksheet_ = MakeView(acapi::kDatabaseWorksheet, "W", Nth(6));
    }

    morvaine::Guid section_;
    morvaine::Guid worksheet_;
};

TEST_F(CurrentDatabase, TheCurrentDatabaseChangesOnlyWhenItIsAnother)
{
    Project& project = TheProject();
    host_.ClearLog();
    EXPECT_TRUE(project.SetCurrentDatabase(project.GetPlan()));
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetCurrentDatabase), 1u);
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kChangeCurrentDatabase), 0u);

    Drawing* section = project.FindSection(section_);
    EXPECT_EQ(project.GetFrontWindowDatabase(), project.GetPlan());
    EXPECT_EQ(project.GetKnownFrontWindowDatabase(), project.GetPlan());
    EXPECT_TRUE(project.SetCurrentDatabase(section));
    ASSERT_EQ(host_.CountCalls(Family::Database, acapi::kChangeCurrentDatabase), 1u);
    for (const sim::Call& call : host_.GetLog()) {
        if (call.family == Family::Database && call.selector == acapi::kChangeCurrentDatabase) {
            EXPECT_EQ(call.detail, "section 00000000-0000-4000-8000-000000000005 \"A\"") << "type 2 and its Guid";
        }
    }
    EXPECT_EQ(host_.Databases().GetCurrent().type, acapi::kDatabaseSection);
    EXPECT_EQ(morvaine::Guid(host_.Databases().GetCurrent().guid), section_);
    EXPECT_EQ(project.GetKnownFrontWindowDatabase(), nullptr) << "a change forgets the front window";
    EXPECT_EQ(project.GetKnownCurrentDatabase(), section);
    EXPECT_EQ(project.GetCurrentDatabase(), section);
    EXPECT_EQ(morvaine::HostEnvironment::Get().GetCurrentDatabase(), section);
    // The window in front stays the plan's.
    EXPECT_EQ(project.GetFrontWindowDatabase(), project.GetPlan());

    EXPECT_TRUE(project.SetCurrentDatabase(section));
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kChangeCurrentDatabase), 1u);
    EXPECT_FALSE(project.SetCurrentDatabase(nullptr));
}

TEST_F(CurrentDatabase, TheCurrentDatabaseIsAskedForAgainOnlyOnceTheHostHasHadASay)
{
    Project& project = TheProject();
    Drawing* section = project.FindSection(section_);
    ASSERT_TRUE(project.SetCurrentDatabase(section));
    host_.ClearLog();
    const auto asked = [this] { return host_.CountCalls(Family::Database, acapi::kGetCurrentDatabase); };
    const auto changed = [this] { return host_.CountCalls(Family::Database, acapi::kChangeCurrentDatabase); };
    // Made current here, and nothing has happened since that the module did not do.
    EXPECT_TRUE(project.SetCurrentDatabase(section));
    EXPECT_TRUE(project.SetCurrentDatabase(project.FindSection(section_)));
    EXPECT_EQ(asked(), 0u);
    // The drawing given is the one known afterwards, also when another object of the same view was.
    {
        morvaine::Section same(&project, section_);
        EXPECT_TRUE(project.SetCurrentDatabase(&same));
        EXPECT_EQ(project.GetKnownCurrentDatabase(), &same);
        EXPECT_TRUE(project.SetCurrentDatabase(section));
        EXPECT_EQ(project.GetKnownCurrentDatabase(), section);
    }
    EXPECT_EQ(asked(), 0u);

    // The user brings the worksheet to the front before the host next calls the module.
    host_.Databases().BringToFront(*host_.Databases().Find(acapi::kDatabaseWorksheet, worksheet_.GetHostGuid()));
    morvaine::HostEnvironment::Get().ForgetCurrentDatabase();
    EXPECT_TRUE(project.SetCurrentDatabase(section));
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(changed(), 1u);
    EXPECT_EQ(morvaine::Guid(host_.Databases().GetCurrent().guid), section_);

    // What the host answers holds as well, until a reset.
    EXPECT_EQ(project.GetCurrentDatabase(), section);
    EXPECT_TRUE(project.SetCurrentDatabase(section));
    EXPECT_EQ(asked(), 2u);
    project.Reset();
    EXPECT_TRUE(project.SetCurrentDatabase(project.FindSection(section_)));
    EXPECT_EQ(asked(), 3u);

    // A window brought to the front and a new view: asked for again each time.
    ASSERT_TRUE(project.ChangeWindow(project.FindWorksheet(worksheet_)));
    EXPECT_TRUE(project.SetCurrentDatabase(project.FindSection(section_)));
    EXPECT_EQ(asked(), 4u);
    EXPECT_EQ(changed(), 2u);
    EXPECT_EQ(morvaine::Guid(host_.Databases().GetCurrent().guid), section_);
    morvaine::Worksheet* made = project.NewWorksheet("New", "N");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(project.SetCurrentDatabase(project.FindSection(section_)));
    EXPECT_EQ(asked(), 5u);
}

TEST_F(CurrentDatabase, ARefusedChangeLeavesTheHostAsItWas)
{
    Project& project = TheProject();
    host_.FailCall(Family::Database, acapi::kChangeCurrentDatabase, acapi::kErrBadParameter);
    EXPECT_FALSE(project.SetCurrentDatabase(project.FindSection(section_)));
    EXPECT_EQ(project.GetCurrentDatabase(), project.GetPlan());

    // A database the host does not have is refused by the host.
    EXPECT_FALSE(project.SetCurrentDatabase(project.FindSection(Nth(0x99))));
    host_.FailCall(Family::Database, acapi::kGetCurrentDatabase, acapi::kErrGeneral);
    EXPECT_EQ(project.GetCurrentDatabase(), nullptr);
    EXPECT_EQ(project.GetKnownCurrentDatabase(), nullptr);
}

TEST_F(CurrentDatabase, AWindowComesToTheFront)
{
    Project& project = TheProject();
    Drawing* worksheet = project.FindWorksheet(worksheet_);
    EXPECT_TRUE(morvaine::HostEnvironment::Get().ChangeWindow(worksheet));
    EXPECT_EQ(host_.CountCalls(Family::Automate, acapi::kChangeWindow), 1u);
    EXPECT_EQ(morvaine::Guid(host_.Databases().GetFront().guid), worksheet_);
    EXPECT_EQ(project.GetKnownFrontWindowDatabase(), worksheet);
    EXPECT_EQ(project.GetKnownCurrentDatabase(), nullptr);
    EXPECT_EQ(project.GetFrontWindowDatabase(), worksheet);
    EXPECT_EQ(project.GetCurrentDatabase(), worksheet) << "the front window's database became current";

    EXPECT_FALSE(project.ChangeWindow(nullptr));
    host_.FailCall(Family::Automate, acapi::kChangeWindow, acapi::kErrBadParameter);
    EXPECT_FALSE(project.ChangeWindow(project.GetPlan()));
    EXPECT_EQ(project.GetFrontWindowDatabase(), worksheet);
}

}  // namespace
