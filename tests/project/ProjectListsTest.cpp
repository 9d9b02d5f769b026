// The project's view databases: the lists made from the host's lists, their order and lookups, the
// database a key names, the kinds' names and types, and what a reset drops.
#include "tests/project/ProjectTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/project/Detail.h"
#include "framework/project/Document3D.h"
#include "framework/project/Drawing.h"
#include "framework/project/Elevation.h"
#include "framework/project/InteriorElevation.h"
#include "framework/project/Layout.h"
#include "framework/project/Model.h"
#include "framework/project/Navigator.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using morvaine::DatabaseKey;
using morvaine::Drawing;
using morvaine::Guid;
using morvaine::Project;
using projecttest::Nth;
using sim::Family;

// The project of the issue: the plan, three sections the host lists as 3, 1, 2, two layouts under a
// master layout, and two worksheets.
class ProjectLists : public projecttest::ProjectFixture {
protected:
    // The base set-up must run first, as it installs the project layer. The views are then made in
    // the host alone, before a test touches the project, so that the project's first use of a list
    // finds them all.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MakeView(acapi::kDatabaseSection, "S3", Nth(3));
        MakeView(acapi::kDatabaseSection, "S1", Nth(1));
        MakeView(acapi::kDatabaseSection, "S2", Nth(2));
        master_ = MakeView(acapi::kDatabaseMasterLayout, "Master", Nth(0x10));
        // The sheets' Guids run against their names: Sheet 1 has 0x12 and Sheet 2 has 0x11. Sorted
        // by Guid, the layouts are therefore Master (0x10), Sheet 2, Sheet 1, which differs from
        // the order they are made in.
        firstLayout_ = MakeView(acapi::kDatabaseLayout, "Sheet 1", Nth(0x12));
        secondLayout_ = MakeView(acapi::kDatabaseLayout, "Sheet 2", Nth(0x11));
        // HostView dereferences what it finds, so the layout must already exist in the host; the
        // master layout is made before both sheets because they refer to its Guid.
        HostView(firstLayout_).masterLayout = master_.GetHostGuid();
        HostView(secondLayout_).masterLayout = master_.GetHostGuid();
        MakeView(acapi::kDatabaseWorksheet, "W1", Nth(0x20));
        MakeView(acapi::kDatabaseWorksheet, "W2", Nth(0x21));
    }

    // Guids are kept and not view pointers, since a test fetches the views itself and may reset
    // the project in between.
    Guid master_;
    Guid firstLayout_;
    Guid secondLayout_;
};

// The host lists the sections as 3, 1, 2, but positions 0, 1, 2 hold Guids 1, 2, 3. A position
// outside the list, below 0 or at the count, gives null.
TEST_F(ProjectLists, PositionsFollowTheGuidsNotTheHostsOrder)
{
    Project& project = TheProject();
    ASSERT_EQ(project.GetSectionCount(), 3);
    ASSERT_NE(project.GetSection(0), nullptr);
    EXPECT_EQ(project.GetSection(0)->GetDatabaseGuid(), Nth(1));
    EXPECT_EQ(project.GetSection(1)->GetDatabaseGuid(), Nth(2));
    EXPECT_EQ(project.GetSection(2)->GetDatabaseGuid(), Nth(3));
    EXPECT_EQ(project.GetSection(-1), nullptr);
    EXPECT_EQ(project.GetSection(3), nullptr);
    EXPECT_EQ(project.GetSection(1)->GetName(), "S2");

    // A Guid the host does not list still gets its view, and keeps it.
    morvaine::Section* unlisted = project.FindSection(Nth(9));
    // The lookup adds the new view to the list, so the count goes from 3 to 4. Guid 9 sorts behind
    // the others, which is why position 0 still holds Guid 1 below.
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(project.GetSectionCount(), 4);
    EXPECT_EQ(project.FindSection(Nth(9)), unlisted);
    EXPECT_EQ(project.FindSection(Nth(1)), project.GetSection(0));
    // The counts, the positions and even the lookup of a Guid that was not listed are all served
    // by the first reading.
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetSectionDatabases), 1u) << "one list per event";

    EXPECT_EQ(project.GetWorksheetCount(), 2);
    // A kind the host has no views of gives a count of 0, and its position 0 is already out of
    // range.
    EXPECT_EQ(project.GetDetailCount(), 0);
    EXPECT_EQ(project.GetDetail(0), nullptr);
    EXPECT_EQ(project.GetElevationCount(), 0);
    EXPECT_EQ(project.GetInteriorElevationCount(), 0);
    EXPECT_EQ(project.GetDocument3DCount(), 0);
}

// Two host lists are merged into one and sorted by Guid together: the master layout comes first
// because its Guid 0x10 is the lowest, not because of its kind.
TEST_F(ProjectLists, LayoutsAndMasterLayoutsShareOneList)
{
    Project& project = TheProject();
    ASSERT_EQ(project.GetLayoutCount(), 3);
    std::vector<std::string> kinds;
    for (int32_t i = 0; i < project.GetLayoutCount(); ++i)
        kinds.push_back(project.GetLayout(i)->GetTypeName().GetCString());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Master Layout", "Layout", "Layout"}));
    // Position 1 is Sheet 2, whose Guid 0x11 lies before the 0x12 of Sheet 1, although the host
    // was given Sheet 1 first.
    EXPECT_EQ(project.GetLayout(1)->GetDatabaseGuid(), Nth(0x11));
    // GetLayoutCount has run five times by now, once in the assertion and four times in the loop
    // condition, yet each of the two host lists was read once.
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetLayoutDatabases), 1u);
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetMasterLayoutDatabases), 1u);
}

// GetDatabase chooses the list by the key's kind and then the view by its Guid. The plan and the
// model are found with a null Guid, as the project has one of each.
TEST_F(ProjectLists, AKeyNamesTheDatabaseOfItsKind)
{
    Project& project = TheProject();
    struct Row {
        uint32_t kind;
        Guid guid;
        Drawing* expected;
    };
    // The rows with a null result carry Guid 1, which belongs to a listed section. They show that
    // the kind decides: a known Guid under a kind without views must not lead to the section.
    const std::vector<Row> rows = {
        {DatabaseKey::kFloorPlan, Guid(), project.GetPlan()},
        {DatabaseKey::kModel3D, Guid(), project.GetModel()},
        {DatabaseKey::kSection, Nth(2), project.FindSection(Nth(2))},
        {DatabaseKey::kLayout, firstLayout_, project.FindLayout(firstLayout_)},
        {DatabaseKey::kMasterLayout, master_, project.FindLayout(master_)},
        {DatabaseKey::kWorksheet, Nth(0x20), project.FindWorksheet(Nth(0x20))},
        {6, Nth(1), nullptr},
        {7, Nth(1), nullptr},
        {8, Nth(1), nullptr},
        {DatabaseKey::kNone, Nth(1), nullptr},
        {14, Nth(1), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(project.GetDatabase(DatabaseKey(row.kind, row.guid)), row.expected);
        if (row.expected != nullptr) {
            // The way back has to hold too: the key a view gives for itself leads to the same
            // object, not to an equal one.
            EXPECT_EQ(project.GetDatabase(row.expected->GetDatabaseKey()), row.expected);
        }
    }
    // There is no class of its own for a master layout; its key gives a Layout, as the key of an
    // ordinary sheet does.
    EXPECT_NE(dynamic_cast<morvaine::Layout*>(project.GetDatabase(DatabaseKey(DatabaseKey::kMasterLayout, master_))),
              nullptr);
    // Every other kind's view is made on first use from its key.
    EXPECT_NE(dynamic_cast<morvaine::Detail*>(project.GetDatabase(DatabaseKey(DatabaseKey::kDetail, Nth(0x30)))),
              nullptr);
    // The host lists no view with this Guid, so the lookup makes one; the cast checks that its
    // class fits the kind in the key.
    EXPECT_NE(dynamic_cast<morvaine::Elevation*>(project.GetDatabase(DatabaseKey(DatabaseKey::kElevation, Nth(0x31)))),
              nullptr);
    EXPECT_NE(dynamic_cast<morvaine::InteriorElevation*>(
                  project.GetDatabase(DatabaseKey(DatabaseKey::kInteriorElevation, Nth(0x32)))),
              nullptr);
    EXPECT_NE(dynamic_cast<morvaine::Document3D*>(project.GetDatabase(DatabaseKey(DatabaseKey::kDocument3D, Nth(0x33)))),
              nullptr);
}

// The database type and the navigator type are two separate numberings, so a section is 2 in one
// and 3 in the other. A layout and a master layout share both numbers, 5 and 14, and differ here
// in the type name alone.
TEST_F(ProjectLists, EachKindHasItsNamesAndTypes)
{
    Project& project = TheProject();
    struct Row {
        Drawing* view;
        const char* typeName;
        uint32_t databaseType;
        int32_t navigatorType;
    };
    // The Guids from 0x40 to 0x43 are not in the host; their views are made by the lookup, and
    // names and types must be right without a host record.
    const std::vector<Row> rows = {
        {project.GetPlan(), "Floor Plan", 1, 2},
        {project.FindSection(Nth(1)), "Section", 2, 3},
        {project.FindDetail(Nth(0x40)), "Detail", 3, 4},
        {project.GetModel(), "3D Window", 4, 6},
        {project.FindLayout(firstLayout_), "Layout", 5, 14},
        {project.FindLayout(master_), "Master Layout", 5, 14},
        {project.FindElevation(Nth(0x41)), "Elevation", 10, 20},
        {project.FindInteriorElevation(Nth(0x42)), "Interior Elevation", 11, 21},
        {project.FindWorksheet(Nth(0x20)), "Worksheet", 12, 22},
        {project.FindDocument3D(Nth(0x43)), "3D Document", 13, 23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeName);
        ASSERT_NE(row.view, nullptr);
        EXPECT_EQ(row.view->GetTypeName(), row.typeName);
        EXPECT_EQ(row.view->GetDatabaseType(), row.databaseType);
        EXPECT_EQ(row.view->GetNavigatorItemType(), row.navigatorType);
        EXPECT_EQ(row.view->GetDatabaseKey().GetStoreyIndex().GetIndex(), 0);
        EXPECT_EQ(row.view->GetLibrary(), nullptr) << "no library layer here";
    }
    // The 3D window's elements are the plan's.
    EXPECT_EQ(project.GetModel()->GetElementDatabase(), project.GetPlan());
    EXPECT_EQ(project.GetPlan()->GetElementDatabase(), project.GetPlan());
    EXPECT_EQ(dynamic_cast<morvaine::Section*>(project.FindSection(Nth(1)))->GetMarkerElementID().GetType(), 25);
    EXPECT_EQ(dynamic_cast<morvaine::Elevation*>(project.FindElevation(Nth(0x41)))->GetMarkerElementID().GetType(), 33);
}

// The counter stands outside the test because the lambda that raises it captures nothing and can
// reach only what has static storage.
int gPoolResets = 0;

// Pointers to the plan and the model stay good across a Reset, while the section list is thrown
// away and read again at its next use.
TEST_F(ProjectLists, AResetDropsTheListsAndKeepsThePlanAndTheModel)
{
    const testsupport::ScopedInstall<&morvaine::InstallIFCPoolsReset> pools([] { ++gPoolResets; });
    Project& project = TheProject();
    // Both pointers are taken before the Reset, to be compared with what the project gives after
    // it.
    Drawing* plan = project.GetPlan();
    Drawing* model = project.GetModel();
    morvaine::Navigator* navigator = project.GetNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetValue(), 0);
    EXPECT_EQ(project.GetNavigator(), navigator);
    EXPECT_EQ(project.GetSectionCount(), 3);

    MakeView(acapi::kDatabaseSection, "S4", Nth(4));
    // S4 is in the host by now, but the three sections read above still stand for the list.
    EXPECT_EQ(project.GetSectionCount(), 3) << "the list is the host's as it was at first use";
    morvaine::HostEnvironment::Get().Reset();
    EXPECT_EQ(project.GetSectionCount(), 4);
    // One reading before the Reset and one after it; the count asked for in between was answered
    // from the first.
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kGetSectionDatabases), 2u);
    EXPECT_EQ(project.GetPlan(), plan);
    EXPECT_EQ(project.GetModel(), model);
    EXPECT_EQ(gPoolResets, 1) << "the IFC pools are emptied with every reset";
}

// A list the host refuses is no list of none: it stays unlisted, so that its next use asks the host again
// and has every view, and a walk over every view can tell it was refused. The other lists are read as
// ever; the layouts need both of their lists.
TEST_F(ProjectLists, AListTheHostRefusesIsAskedForAgain)
{
    struct Row {
        const char* name;
        uint32_t selector;
        // A pointer to a member function lets one loop run both counts. The two layout rows use
        // the same count with a different host list refused, as either refusal leaves the layouts
        // incomplete.
        int32_t (Project::*count)();
        int32_t views;
    };
    const Row rows[] = {
        {"sections", acapi::kGetSectionDatabases, &Project::GetSectionCount, 3},
        {"layouts", acapi::kGetLayoutDatabases, &Project::GetLayoutCount, 3},
        {"master layouts", acapi::kGetMasterLayoutDatabases, &Project::GetLayoutCount, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Project& project = TheProject();
        // Without this Reset the list read in the previous round would answer, and the failure set
        // next would not be met.
        project.Reset();
        host_.FailCall(Family::Database, row.selector, acapi::kErrGeneral);
        // The test asks for fewer views, not for none: when one of the two layout lists is
        // refused, it leaves open whether views from the other are counted.
        EXPECT_LT((project.*row.count)(), row.views);
        EXPECT_EQ(project.GetWorksheetCount(), 2);
        // The failure was spent on the first count, so this one asks again and gets all three,
        // with no view entered twice.
        EXPECT_EQ((project.*row.count)(), row.views);
        EXPECT_TRUE(project.ListEveryView());

        project.Reset();
        host_.FailCall(Family::Database, row.selector, acapi::kErrGeneral);
        // Here the walk itself meets the refusal and reports false; the call after it asks for the
        // refused list again and reports true.
        EXPECT_FALSE(project.ListEveryView());
        EXPECT_TRUE(project.ListEveryView());
        EXPECT_EQ((project.*row.count)(), row.views);
    }
    // A section looked up by its Guid while the list was refused is the one the list holds afterwards.
    Project& project = TheProject();
    project.Reset();
    // The one failure is spent by FindSection, which tries to read the list, is refused and still
    // makes a view for Guid 2. Were it left for the count below, that count could not be 3.
    host_.FailCall(Family::Database, acapi::kGetSectionDatabases, acapi::kErrGeneral);
    morvaine::Section* known = project.FindSection(Nth(2));
    ASSERT_NE(known, nullptr);
    // The list now read brings Guids 1, 2 and 3. Guid 2 is matched with the view already made, so
    // the count is 3 and not 4, and the pointer a caller holds remains the one at position 1.
    EXPECT_EQ(project.GetSectionCount(), 3);
    EXPECT_EQ(project.GetSection(1), known);
}

}  // namespace
