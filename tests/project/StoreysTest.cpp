// Storeys and phases: where an elevation lies against a storey, the floor plan's storeys read from the
// host's storey settings and named after the current one, going to a storey, the renovation phases'
// names, the storey visibility an element carries, and the layer and storey an element's lookup gives.
#include "host/acapi/Storeys.h"

#include "tests/project/ProjectTesting.h"
#include "framework/project/Drawing.h"
#include "framework/project/Layer.h"
#include "framework/project/Model.h"
#include "framework/project/Phase.h"
#include "framework/project/Plan.h"
#include "framework/project/Section.h"
#include "framework/project/Storey.h"
#include "framework/project/StoreyVisibility.h"
#include "standin/sim/Host.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Database.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/StoryVisibility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using morvaine::AttributeIndex;
using morvaine::AttributeVuve;
using morvaine::Phase;
using morvaine::Plan;
using morvaine::Storey;
using morvaine::String;

// Sets storeys up in the simulated host, reads them back through the project's plan, and compares
// the two. The plan asks the host for its storey settings when it first needs them and keeps the
// list, so a test that changes the host's storeys after a read has to call ClearCache or Reset
// before it looks again. The log of host calls shows whether an answer came from the host or from
// the kept list. Other tests build storeys, phases and storey visibilities directly, without host
// storeys.
class Storeys : public projecttest::AttributeFixture {
protected:
    Plan& ThePlan() { return *TheProject().GetPlan(); }
    // Counts the storey requests in the host's log, refused ones included. A count that stays the
    // same across several lookups shows that the plan answered them from its kept list.
    size_t StoreyReads() const { return host_.CountCalls(sim::Family::Environment, acapi::kGetStoryInfo); }
    // The host's project has the ground floor (0) and these storeys above it.
    void AddStoreys()
    {
        // The arguments are index, name, level, height and, last, a floor id. This storey has
        // index 1 but floor id 2, so that a lookup mixing the two up gives a wrong answer. Its
        // top, 3.0 + 3.5 = 6.5, is the level of the roof.
        ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.5, int16_t{2}), acapi::kNoError);
        ASSERT_EQ(host_.Storeys().Set(2, "Roof", 6.5, 2.5), acapi::kNoError);
    }
};

TEST_F(Storeys, AnElevationLiesAtTheFloorAtTheTopBelowAboveOrWithin)
{
    // Level 3.0 and height 3.0, so the storey reaches from 3.0 to 6.0.
    const Storey storey(&ThePlan(), "First Floor", AttributeIndex(1), 3.0, 3.0);
    const struct {
        double z;
        int32_t position;
    } cases[] = {{3.0005, Storey::kAtFloor}, {6.0, Storey::kAtTop}, {2.0, Storey::kBelow},
                 {7.0, Storey::kAbove},      {4.5, Storey::kWithin}, {2.999, Storey::kAtFloor}};
    // With a tolerance of 0.001, 3.0005 still counts as the floor, and so does 2.999, which lies
    // below it by the tolerance. 2.0 and 7.0 are clear of both ends, and 4.5 is between them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(storey.GetElevationPosition(c.z, 0.001), c.position);
    }
    // Within the tolerance of both floor and top, the floor wins.
    const Storey thin(&ThePlan(), "Gap", AttributeIndex(2), 3.0, 0.001);
    // This storey reaches from 3.0 to 3.001, so the elevation is exactly its top and also within
    // 0.001 of its floor.
    EXPECT_EQ(thin.GetElevationPosition(3.001, 0.001), Storey::kAtFloor);
}

TEST_F(Storeys, StoreysAreEqualByPlanAndIndexAndNeverValidAsAttributes)
{
    // A second plan of the same project, needed to show that the owner counts in the comparison
    // even when name, index, level and height agree.
    Plan other(&TheProject());
    Storey first(&ThePlan(), "First Floor", AttributeIndex(1), 3.0, 3.0);
    // Name, level and height all differ here; the same plan and index are enough for equality.
    EXPECT_TRUE(first == Storey(&ThePlan(), "Renamed", AttributeIndex(1), 0.0, 1.0));
    EXPECT_FALSE(first == Storey(&other, "First Floor", AttributeIndex(1), 3.0, 3.0));
    EXPECT_FALSE(first == Storey(&ThePlan(), "First Floor", AttributeIndex(2), 3.0, 3.0));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.CreateHostRecord(), nullptr);
    EXPECT_FALSE(TheSpecification().StoreAttribute(first)) << "a storey is in no attribute table";
    // Made from a bare index 2 without naming a plan, the storey still ends up owned by the
    // project's plan.
    const Storey linked(AttributeVuve(int16_t{2}, 0, nullptr));
    EXPECT_EQ(linked.GetOwner(), &ThePlan());
    EXPECT_EQ(linked.GetIndex().GetIndex(), 2);
}

TEST_F(Storeys, PhasesAreNamedExistingDemolishedAndProposed)
{
    EXPECT_EQ(Phase::Existing().GetName(), String("Existing"));
    EXPECT_EQ(Phase::Demolished().GetName(), String("Demolished"));
    EXPECT_EQ(Phase::Proposed().GetName(), String("Proposed"));
    EXPECT_EQ(Phase::Existing().GetIndex().GetIndex(), 1);
    // The indices do not follow the order of the test's name: existing is 1, proposed 2 and
    // demolished 3.
    EXPECT_EQ(Phase::Demolished().GetIndex().GetIndex(), 3);
    EXPECT_EQ(Phase::Proposed().GetIndex().GetIndex(), 2);
    // The known indices are 1 to 3. 0 and 4 lie just outside them, 26 and -1 further off, and each
    // gives an empty name instead of failing.
    for (int16_t index : {0, 4, 26, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Phase(AttributeVuve(index, 0, nullptr)).GetName(), String());
    }
    Phase phase = Phase::Existing();
    // A phase's name follows from its index, so setting another one has no effect.
    phase.SetName("Other");
    EXPECT_EQ(phase.GetName(), String("Existing"));
    EXPECT_FALSE(phase.IsValid());
}

TEST_F(Storeys, ThePlanMakesAStoreyOfEveryRecordButTheClosingOne)
{
    AddStoreys();
    Plan& plan = ThePlan();
    // The host's list ends with a record that is no storey of its own. Counting it would give 4
    // here and a last index of 3.
    ASSERT_EQ(plan.GetStoreyCount(), 3) << "three storeys come in four records";
    EXPECT_EQ(plan.GetFirstStoreyIndex(), 0);
    EXPECT_EQ(plan.GetLastStoreyIndex(), 2);
    const std::vector<double> heights = {3.0, 3.5, 2.5};
    for (int16_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        Storey* storey = plan.GetStorey(index);
        ASSERT_NE(storey, nullptr);
        EXPECT_DOUBLE_EQ(storey->GetHeight(), heights[static_cast<size_t>(index)]);
        EXPECT_EQ(storey->GetOwner(), &plan);
        EXPECT_TRUE(storey->GetFlag());
    }
    EXPECT_DOUBLE_EQ(plan.GetStorey(2)->GetLevel(), 6.5);
    EXPECT_EQ(plan.GetStorey(3), nullptr);
    EXPECT_EQ(plan.GetStoreyByName("Roof"), plan.GetStorey(2));
    // Names are compared with case, so "roof" does not find "Roof".
    EXPECT_EQ(plan.GetStoreyByName("roof"), nullptr);
    // This lookup goes by floor id, not by index: 2 finds the storey of index 1, and 1 finds
    // nothing although a storey has that index.
    EXPECT_EQ(plan.GetStoreyByField(2), plan.GetStorey(1));
    EXPECT_EQ(plan.GetStoreyByField(1), nullptr);
    EXPECT_EQ(plan.GetCurrentStorey(), plan.GetStorey(0));
    EXPECT_EQ(TheProject().GetStorey(AttributeIndex(1)), plan.GetStorey(1));
    // The lookups above, by index, name, floor id and through the project, share a single request
    // to the host.
    EXPECT_EQ(StoreyReads(), 1u);

    // The same name twice: the lower storey is found.
    ASSERT_EQ(host_.Storeys().Set(2, "First Floor", 6.5, 2.5), acapi::kNoError);
    // Without this the plan would go on answering from the list it read before the roof was
    // renamed.
    plan.ClearCache();
    EXPECT_EQ(plan.GetStoreyByName("First Floor"), plan.GetStorey(1));
    EXPECT_EQ(StoreyReads(), 2u) << "a cleared cache reads the storeys again";
    TheProject().Reset();
    EXPECT_EQ(plan.GetStoreyCount(), 3);
    EXPECT_EQ(StoreyReads(), 3u);
}

TEST_F(Storeys, ReadingTheStoreysLeavesTheCurrentDatabaseAsItWas)
{
    const morvaine::Guid section = MakeView(acapi::kDatabaseSection, "A-A");
    morvaine::Drawing* view = TheProject().FindSection(section);
    // The section is made current first, so that the storey read happens while the floor plan is
    // not the current database and a switch left behind would show.
    ASSERT_TRUE(TheProject().SetCurrentDatabase(view));
    EXPECT_EQ(ThePlan().GetStoreyCount(), 1);
    EXPECT_EQ(TheProject().GetCurrentDatabase(), view);
}

TEST_F(Storeys, ThePlanIsNamedAfterItsCurrentStorey)
{
    // The name is the floor id, a hyphen and the storey's name. An empty name drops the hyphen as
    // well, and a negative id keeps its sign, hence "-1-Basement".
    const struct {
        const char* name;
        int16_t floorId;
        const char* expected;
    } cases[] = {{"First Floor", 2, "2-First Floor"}, {"", 2, "2"}, {"Basement", -1, "-1-Basement"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ASSERT_EQ(host_.Storeys().Set(0, c.name, 0.0, 3.0, c.floorId), acapi::kNoError);
        ThePlan().ClearCache();
        EXPECT_EQ(ThePlan().GetName(), String(c.expected));
        // The key carries the storey's index, which stays 0 whatever floor id the case sets.
        EXPECT_EQ(ThePlan().GetDatabaseKey().GetStoreyIndex().GetIndex(), 0);
    }
    AddStoreys();
    ASSERT_EQ(host_.Storeys().GoTo(2), acapi::kNoError);
    ThePlan().ClearCache();
    // The roof was set without a floor id, and the plan's name then starts with 2, the same as its
    // index.
    EXPECT_EQ(ThePlan().GetName(), String("2-Roof"));
    EXPECT_EQ(ThePlan().GetDatabaseKey().GetStoreyIndex().GetIndex(), 2);

    // While the host refuses the storeys there is no current one and no name.
    host_.FailCall(sim::Family::Environment, acapi::kGetStoryInfo, acapi::kErrGeneral, 5);
    // The list kept from the read above has to go, or the refusals set up here would never be met.
    ThePlan().ClearCache();
    EXPECT_EQ(ThePlan().GetName(), String());
    EXPECT_EQ(ThePlan().GetCurrentStorey(), nullptr);
    EXPECT_EQ(ThePlan().GetStoreyCount(), 0);
    EXPECT_EQ(ThePlan().GetFirstStoreyIndex(), 0);
    EXPECT_EQ(ThePlan().GetStorey(0), nullptr);
    // Three reads in the loop, one after GoTo and the five refused ones make 9. A refusal is not
    // kept as an empty list, so each of the five lookups asks anew.
    EXPECT_EQ(host_.CountCalls(sim::Family::Environment, acapi::kGetStoryInfo), 9u) << "each use asks again";
}

TEST_F(Storeys, AStoreyReadTheHostRefusedIsAskedForAgain)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    host_.FailCall(sim::Family::Environment, acapi::kGetStoryInfo, acapi::kErrGeneral);
    EXPECT_EQ(ThePlan().GetStoreyCount(), 0) << "refused";
    EXPECT_EQ(ThePlan().GetStoreyCount(), 2);
    ASSERT_NE(ThePlan().GetStorey(1), nullptr);
    EXPECT_DOUBLE_EQ(ThePlan().GetStorey(1)->GetLevel(), 3.0);
    // One refused and one successful read; the two GetStorey calls after them add none.
    EXPECT_EQ(StoreyReads(), 2u) << "the list read is kept";
}

TEST_F(Storeys, GoingToAStoreyTellsTheHostWhetherToRebuild)
{
    AddStoreys();
    Plan& plan = ThePlan();
    host_.ClearLog();
    ASSERT_TRUE(plan.SetCurrentStorey(*plan.GetStorey(1), false));
    ASSERT_TRUE(plan.SetCurrentStorey(*plan.GetStorey(2), true));
    std::vector<std::string> commands;
    // The log holds other calls too, so the storey changes are picked out by selector. Their
    // detail text shows what the flag became: false adds "without rebuilding", true adds nothing.
    for (const sim::Call& call : host_.GetLog())
        if (call.selector == acapi::kChangeStory)
            commands.push_back(call.detail);
    EXPECT_EQ(commands, std::vector<std::string>({"action 0 storey 1 without rebuilding", "action 0 storey 2"}));
    EXPECT_EQ(host_.Storeys().GetCurrent(), 2);
    // No ClearCache is needed here: going to a storey through the plan also updates what the plan
    // gives as current.
    EXPECT_EQ(plan.GetCurrentStorey(), plan.GetStorey(2));
    EXPECT_EQ(plan.GetName(), String("2-Roof"));

    // The host has no storey of index 9. The call fails, leaves an error code on the plan and does
    // not move the current storey.
    const Storey nowhere(&plan, "Nowhere", AttributeIndex(9), 0.0, 1.0);
    EXPECT_FALSE(plan.SetCurrentStorey(nowhere, true));
    EXPECT_NE(plan.GetLastError(), acapi::kNoError);
    EXPECT_EQ(plan.GetCurrentStorey(), plan.GetStorey(2));
}

TEST_F(Storeys, AnElementsLookupGivesItsLayerAndOnThePlanItsStorey)
{
    AddStoreys();
    PutAttribute(acapi::kAttrLayer, 3, "Walls");
    const morvaine::Guid onPlan = AddElement(5);
    HostElement(onPlan).floor = 1;
    HostElement(onPlan).layer = 3;
    const morvaine::Guid section = MakeView(acapi::kDatabaseSection, "A-A");
    const morvaine::Guid inSection = AddElement(5, section);
    // The element in the section gets a floor as well, so that the null storey expected for it
    // comes from the drawing it is in and not from a missing floor.
    HostElement(inSection).floor = 1;

    struct Case {
        const char* name;
        morvaine::Drawing* drawing;
        morvaine::Guid guid;
        // Both the expected return value and whether the link comes back with the element's Guid.
        bool read;
        int16_t layer;
        Storey* storey;
    };
    const Case cases[] = {
        {"floor plan", &ThePlan(), onPlan, true, 3, ThePlan().GetStorey(1)},
        {"3D window", TheProject().GetModel(), onPlan, true, 3, ThePlan().GetStorey(1)},
        {"section", TheProject().FindSection(section), inSection, true, 1, nullptr},
        {"unknown", &ThePlan(), projecttest::Nth(99), false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        morvaine::ElementVuve link;
        morvaine::Layer layer;
        // Starts at a real storey, so a null afterwards proves that the lookup cleared it, even
        // for the unknown element.
        Storey* storey = ThePlan().GetStorey(0);
        EXPECT_EQ(c.drawing->GetElementInfo(c.guid, &link, &layer, &storey), c.read);
        EXPECT_EQ(layer.GetIndex().GetIndex(), c.layer);
        EXPECT_EQ(storey, c.storey);
        EXPECT_EQ(link.GetGuid() == c.guid, c.read);
    }
    morvaine::Layer walls;
    // The link may be null and the storey left out; the layer is still filled in.
    ASSERT_TRUE(ThePlan().GetElementInfo(onPlan, nullptr, &walls));
    EXPECT_EQ(walls.GetName(), String("Walls"));

    // The project's lookup for the layers below hands the storey on too.
    morvaine::ElementVuve link;
    Storey* storey = nullptr;
    EXPECT_TRUE(TheProject().GetElementInfo(&ThePlan(), onPlan, link, &storey));
    EXPECT_EQ(storey, ThePlan().GetStorey(1));
}

TEST_F(Storeys, AStoreyVisibilityGoesBackToTheHostAsItCame)
{
    API_StoryVisibility visibility{};
    visibility.showOnHome = true;
    visibility.showAllBelow = true;
    visibility.showRelAbove = 2;
    API_StoryOffset offset{-1, 7, 0};
    const morvaine::StoreyVisibility read(visibility, offset);
    // Both start uninitialised, so the values compared below have to come from the two write
    // calls.
    API_StoryVisibility writtenVisibility;
    API_StoryOffset writtenOffset;
    read.WriteTo(writtenVisibility);
    read.WriteSecondTo(writtenOffset);
    EXPECT_EQ(morvaine::StoreyVisibility(writtenVisibility, writtenOffset), read);
    EXPECT_EQ(writtenOffset.offset, -1);
    // The flag goes back as 7, not reduced to 1, so the host gets the value it gave.
    EXPECT_EQ(writtenOffset.flag, 7);

    const morvaine::StoreyVisibility made(1, 2, true);
    EXPECT_TRUE(made.IsShownOnHome());
    EXPECT_TRUE(made.IsShownAllAbove());
    EXPECT_TRUE(made.IsShownAllBelow());
    EXPECT_EQ(made.GetRelativeBelow(), 2);
    EXPECT_EQ(made.GetOffset(), 0);
    EXPECT_FALSE(made.GetOffsetFlag());
}

}  // namespace
