// New and deleted layouts and worksheets, a layout's own record, and the names the host keeps for them.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Layout.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Databases.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using morvaine::DatabaseKey;
using morvaine::Layout;
using morvaine::Project;
using morvaine::String;
using projecttest::Nth;
using sim::Family;

class Layouts : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        master_ = MakeView(acapi::kDatabaseMasterLayout, "Master", Nth(0x10));
    }

    morvaine::Guid master_;
};

TEST_F(Layouts, ANewLayoutHasItsNameMasterAndNumber)
{
    Project& project = TheProject();
    Layout* layout = project.NewLayout("Ground floor", project.FindLayout(master_), "A-101");
    ASSERT_NE(layout, nullptr);
    const sim::Database& made = HostView(layout->GetDatabaseGuid());
    EXPECT_EQ(made.name, "Ground floor");
    EXPECT_EQ(morvaine::Guid(made.masterLayout), master_);
    EXPECT_EQ(made.layoutNumber, "A-101");
    EXPECT_TRUE(made.customNumber);
    EXPECT_EQ(layout->GetName(), "Ground floor");
    EXPECT_EQ(layout->GetNumber(), "A-101");
    EXPECT_TRUE(layout->GetLayoutInfo().customLayoutNumbering);

    // The layout made is the one the list keeps, whether the list was built before or after.
    EXPECT_EQ(project.FindLayout(layout->GetDatabaseGuid()), layout);
    EXPECT_EQ(project.GetLayoutCount(), 2);
    Layout* second = project.NewLayout("First floor", project.FindLayout(master_), String());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(HostView(second->GetDatabaseGuid()).customNumber) << "no number given: the host counts it";
    EXPECT_EQ(project.GetLayoutCount(), 3);

    const DatabaseKey key = layout->GetMasterLayoutKey();
    EXPECT_EQ(key.GetKind(), DatabaseKey::kMasterLayout);
    EXPECT_EQ(key.GetGuid(), master_);
    EXPECT_TRUE(project.FindLayout(master_)->GetMasterLayoutKey().IsEmpty());

    // A master layout the host does not have: no layout.
    EXPECT_EQ(project.NewLayout("Lost", project.FindSection(Nth(0x77)), String()), nullptr);
    EXPECT_EQ(project.GetLayoutCount(), 3);
}

// Written whole, a record the host refused would empty the layout's number or name: it is read again at
// the next use, and while it cannot be read nothing is written.
TEST_F(Layouts, ARecordTheHostRefusedIsReadAgainBeforeItIsWritten)
{
    const struct {
        const char* change;
        bool rename;
        int refusals;
    } cases[] = {{"renamed after one refusal", true, 1},  {"renumbered after one refusal", false, 1},
                 {"renamed while refused", true, 2},      {"renumbered while refused", false, 2}};
    int32_t layouts = 1;  // the master
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const morvaine::Guid guid = MakeView(acapi::kDatabaseLayout, "Ground floor");
        HostView(guid).layoutNumber = "A-101";
        HostView(guid).customNumber = true;
        ++layouts;
        // The list reads every layout's record, this one's last.
        TheProject().Reset();
        host_.FailCall(Family::Environment, acapi::kGetLayoutInfo, acapi::kErrGeneral, layouts + c.refusals - 1);
        Layout* layout = TheProject().FindLayout(guid);
        ASSERT_NE(layout, nullptr);
        const bool written = c.rename ? layout->SetName("Entrance") : layout->SetNumber("B-7");
        const sim::Database& held = HostView(guid);
        if (c.refusals > 1) {
            EXPECT_FALSE(written);
            EXPECT_EQ(held.name, "Ground floor");
            EXPECT_EQ(held.layoutNumber, "A-101");
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(held.name, c.rename ? "Entrance" : "Ground floor");
            EXPECT_EQ(held.layoutNumber, c.rename ? "A-101" : "B-7");
            EXPECT_EQ(layout->GetName(), String(held.name.c_str()));
        }
        EXPECT_TRUE(held.customNumber);
    }

    // A new layout whose record is refused once keeps the name given when its number is written.
    host_.FailCall(Family::Environment, acapi::kGetLayoutInfo, acapi::kErrGeneral);
    Layout* made = TheProject().NewLayout("First floor", TheProject().FindLayout(master_), "A-201");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(HostView(made->GetDatabaseGuid()).name, "First floor");
    EXPECT_EQ(HostView(made->GetDatabaseGuid()).layoutNumber, "A-201");
    EXPECT_EQ(made->GetName(), "First floor");
}

TEST_F(Layouts, DeletingALayoutKeepsTheOthersListed)
{
    Project& project = TheProject();
    Layout* first = project.NewLayout("One", project.FindLayout(master_), String());
    Layout* second = project.NewLayout("Two", project.FindLayout(master_), String());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const morvaine::Guid firstGuid = first->GetDatabaseGuid();
    const morvaine::Guid secondGuid = second->GetDatabaseGuid();
    ASSERT_EQ(project.GetLayoutCount(), 3);

    ASSERT_TRUE(project.DeleteLayout(firstGuid));
    EXPECT_EQ(host_.Databases().FindByGuid(firstGuid.GetHostGuid()), nullptr);
    EXPECT_EQ(project.GetLayoutCount(), 2);
    EXPECT_EQ(project.GetLayout(0), second);
    EXPECT_EQ(project.GetLayout(1)->GetDatabaseGuid(), master_);
    EXPECT_EQ(project.FindLayout(secondGuid), second);
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetLayoutDatabases), 1u) << "the list was not built again";
    // Whoever still holds the deleted layout may use it until the next reset, which frees it.
    EXPECT_EQ(first->GetName(), "One");
    EXPECT_EQ(first->GetDatabaseGuid(), firstGuid);

    // The host refuses to delete a master layout that layouts use.
    EXPECT_FALSE(project.DeleteLayout(master_));
    EXPECT_EQ(project.GetLayoutCount(), 2);
    morvaine::HostEnvironment::Get().Reset();
    EXPECT_EQ(project.GetLayoutCount(), 2);
}

TEST_F(Layouts, ALayoutRenamedAndNumberedTellsTheHost)
{
    const morvaine::Guid guid = MakeView(acapi::kDatabaseLayout, "Old", Nth(0x20));
    HostView(guid).masterLayout = master_.GetHostGuid();
    Layout* layout = TheProject().FindLayout(guid);
    EXPECT_EQ(layout->GetName(), "Old");
    ASSERT_TRUE(layout->SetName("New"));
    EXPECT_EQ(HostView(guid).name, "New");
    ASSERT_TRUE(layout->SetNumber("B-7"));
    EXPECT_EQ(HostView(guid).layoutNumber, "B-7");
    EXPECT_TRUE(HostView(guid).customNumber);

    // A name longer than the record holds is cut to whole characters, with its terminator.
    const std::string longName(300, 'n');
    ASSERT_TRUE(layout->SetName(longName.c_str()));
    EXPECT_EQ(HostView(guid).name, std::string(255, 'n'));

    host_.FailCall(Family::Environment, acapi::kChangeLayoutInfo, acapi::kErrBadParameter);
    EXPECT_FALSE(layout->SetName("Refused"));
}

TEST_F(Layouts, ANewWorksheetKeepsTheFirst127CharactersOfItsName)
{
    Project& project = TheProject();
    const std::string name(200, 'w');
    morvaine::Worksheet* worksheet = project.NewWorksheet(name.c_str(), "R-1");
    ASSERT_NE(worksheet, nullptr);
    EXPECT_EQ(HostView(worksheet->GetDatabaseGuid()).name, std::string(127, 'w'));
    EXPECT_EQ(HostView(worksheet->GetDatabaseGuid()).reference, "R-1");
    EXPECT_EQ(worksheet->GetReferenceID(), "R-1");
    EXPECT_EQ(std::string(worksheet->GetTitle().GetCString()), "R-1 " + std::string(127, 'w'));
    EXPECT_EQ(project.FindWorksheet(worksheet->GetDatabaseGuid()), worksheet);
    EXPECT_EQ(project.GetWorksheetCount(), 1);

    EXPECT_EQ(worksheet->SetName("Details"), acapi::kNoError);
    EXPECT_EQ(worksheet->GetName(), "Details");
    EXPECT_EQ(worksheet->SetReferenceID("R-2"), acapi::kNoError);
    EXPECT_EQ(HostView(worksheet->GetDatabaseGuid()).reference, "R-2");
    // A worksheet the host does not have answers the host's code.
    EXPECT_EQ(project.FindWorksheet(Nth(0x55))->SetName("Gone"), acapi::kErrBadParameter);

    host_.FailCall(Family::Database, acapi::kNewDatabase, acapi::kErrGeneral);
    EXPECT_EQ(project.NewWorksheet("Refused", ""), nullptr);
}

}  // namespace
