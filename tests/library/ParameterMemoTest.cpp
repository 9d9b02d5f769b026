// The parameter memos of library parts: the default sizes read once from the part, the size parameters,
// reloading the list from the part's definition, pushing parameter links through the host's parameter
// editing, and writing the list into a memo store; every parameter handle fetched goes back.
#include "tests/library/LibraryTesting.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/ParameterMemoStore.h"
#include "framework/library/ParameterVuve.h"
#include "framework/library/ParametricSource.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/Parameter.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Parameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace parametermemotest {

using morvaine::ComponentVuve;
using morvaine::ParameterVuve;
using morvaine::ParametricSource;
using sim::Family;

class ParameterMemos : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        sim::LibraryPart chair = librarytest::MakePart(4, "Chair");
        chair.a = 0.6;
        chair.b = 0.5;
        chair.parameters = {sim::RealParameter("A", 0.6, 2), sim::RealParameter("B", 0.5, 2),
                            sim::TextParameter("mat", "Wood"),
                            sim::RealArrayParameter("legs", 3, 2, {1, 2, 3, 4, 5, 6})};
        chair.dependents = {{"A", "B"}};
        host_.Library().AddPart(chair);  // 1
        sim::LibraryPart plain = librarytest::MakePart(4, "Plain");
        plain.a = 0.6;
        plain.b = 0.5;
        host_.Library().AddPart(plain);  // 2: no parameters
        sim::LibraryPart odd = librarytest::MakePart(4, "Odd");
        odd.parameters = {sim::RealParameter("A", 0.4, 4)};  // a real, not a length
        host_.Library().AddPart(odd);  // 3
        // The project, made on first use, holds blocks of its own until the fixture goes.
        TheLibrary();
        blocks_ = standin::LiveMemoryBlocks();
    }

    void TearDown() override
    {
        // Every handle a test fetched has gone back (the parts' memos with their sources).
        EXPECT_EQ(standin::LiveMemoryBlocks(), blocks_);
        LibraryFixture::TearDown();
    }

    std::unique_ptr<ParametricSource> Source(int32_t index)
    {
        std::unique_ptr<morvaine::ComponentSource> source = TheLibrary().GetSource(ComponentVuve(index, 4, nullptr));
        return std::unique_ptr<ParametricSource>(dynamic_cast<ParametricSource*>(source.release()));
    }

    size_t Calls(Family family, uint32_t selector) const { return host_.CountCalls(family, selector); }

    int64_t blocks_ = 0;
};

TEST_F(ParameterMemos, TheDefaultSizesAreOneUntilReadAndZeroWithoutALibrary)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    EXPECT_FALSE(chair->AreDefaultsLoaded());
    EXPECT_EQ(chair->GetHeldDefaultA(), 1.0);
    EXPECT_EQ(chair->GetHeldDefaultB(), 1.0);
    EXPECT_EQ(Calls(Family::LibPart, acapi::kGetLibPartParams), 0u);
    EXPECT_EQ(chair->GetDefaultA(), 0.6);
    EXPECT_EQ(chair->GetDefaultB(), 0.5);
    EXPECT_TRUE(chair->AreDefaultsLoaded());
    EXPECT_EQ(Calls(Family::LibPart, acapi::kGetLibPartParams), 1u) << "read once";

    morvaine::ObjectSource unsaved;
    EXPECT_EQ(unsaved.GetDefaultA(), 0.0);
    EXPECT_EQ(unsaved.GetDefaultB(), 0.0);
    EXPECT_EQ(unsaved.GetHeldDefaultA(), 1.0);
    EXPECT_EQ(unsaved.GetParameterCount(), 0u) << "a part without library has no parameters";

    // A part without parameters answers its sizes like any other, once; its list is empty and loaded.
    std::unique_ptr<ParametricSource> plain = Source(2);
    const size_t asked = Calls(Family::LibPart, acapi::kGetLibPartParams);
    EXPECT_EQ(plain->GetDefaultA(), 0.6);
    EXPECT_EQ(plain->GetDefaultB(), 0.5);
    EXPECT_TRUE(plain->AreDefaultsLoaded());
    EXPECT_EQ(Calls(Family::LibPart, acapi::kGetLibPartParams), asked + 1);
    EXPECT_EQ(plain->GetParameterCount(), 0u);
    EXPECT_TRUE(plain->GetLoadedFlag());

    // A refused read is no answer: nothing is taken from it, and the next call asks again.
    std::unique_ptr<ParametricSource> refused = Source(1);
    host_.FailCall(Family::LibPart, acapi::kGetLibPartParams, acapi::kErrGeneral);
    EXPECT_EQ(refused->GetDefaultA(), 0.0);
    EXPECT_FALSE(refused->AreDefaultsLoaded());
    EXPECT_EQ(refused->GetDefaultA(), 0.6);
}

TEST_F(ParameterMemos, TheSizesAreTheLengthParametersOfTheirNames)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    EXPECT_EQ(chair->GetA(), 0.6);
    EXPECT_EQ(chair->GetB(), 0.5);
    EXPECT_EQ(chair->GetZzyzx(), 0.0) << "no such parameter";
    chair->SetB(0.7);
    EXPECT_EQ(chair->GetB(), 0.7);
    EXPECT_EQ(chair->GetHeldDefaultB(), 0.7) << "a source's size is its default as well";
    chair->SetZzyzx(2.0);
    EXPECT_EQ(chair->GetParameterCount(), 4u);

    std::unique_ptr<ParametricSource> odd = Source(3);
    EXPECT_EQ(odd->GetA(), 0.0) << "a real named A is no size";
    odd->SetA(0.9);
    EXPECT_EQ(odd->GetParameters().Find("A")->GetValueText(0, 0), "0.4");

    // Copying the values of another memo takes the sizes through the setters.
    std::unique_ptr<ParametricSource> other = Source(1);
    other->CopyValuesFrom(static_cast<const morvaine::ParameterMemo&>(*chair), false, true, true);
    EXPECT_EQ(other->GetB(), 0.7);
    EXPECT_EQ(other->GetHeldDefaultB(), 0.7);
}

TEST_F(ParameterMemos, AReloadKeepsTheValuesOfParametersThePartStillHas)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    ASSERT_EQ(chair->GetParameterCount(), 4u);
    chair->GetParameters().Find("mat")->SetValueText("Steel", 0, 0);
    chair->GetParameters().Find("A")->SetValueText("0.8", 0, 0);

    const size_t asked = Calls(Family::LibPart, acapi::kGetLibPartParams);
    chair->Reload(false, false, false);
    EXPECT_EQ(Calls(Family::LibPart, acapi::kGetLibPartParams), asked) << "nothing to do";

    sim::LibraryPart& part = *host_.Library().GetPart(1);
    part.parameters.erase(part.parameters.begin() + 3);  // legs
    part.parameters.push_back(sim::RealParameter("height", 2.1, 2));
    chair->Reload(false, true, false);
    EXPECT_EQ(chair->GetParameterCount(), 4u);
    EXPECT_EQ(chair->GetParameters().Find("legs"), nullptr);
    ASSERT_NE(chair->GetParameters().Find("height"), nullptr);
    EXPECT_EQ(chair->GetParameters().Find("height")->GetValueText(0, 0), "2.1") << "a new parameter's default";
    EXPECT_EQ(chair->GetParameters().Find("mat")->GetValueText(0, 0), "Steel");
    EXPECT_EQ(chair->GetA(), 0.6) << "the sizes are the part's unless the defaults are read anew";

    chair->GetParameters().Find("A")->SetValueText("0.8", 0, 0);
    chair->Reload(true, true, false);
    EXPECT_EQ(chair->GetA(), 0.8);

    // From the defaults: every parameter takes its default, the sizes only when the defaults are read
    // anew.
    chair->Reload(false, true, true);
    EXPECT_EQ(chair->GetParameters().Find("mat")->GetValueText(0, 0), "Wood");
    EXPECT_EQ(chair->GetA(), 0.8);
    chair->Reload(true, true, true);
    EXPECT_EQ(chair->GetA(), 0.6);
}

// A reload reads the part's parameters whole before it touches the list: a part the framework cannot
// read (a parameter of a kind it does not know), or whose read the host refuses, leaves the list with
// every value the user edited.
TEST_F(ParameterMemos, AReloadThatCannotReadThePartKeepsTheList)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    ASSERT_EQ(chair->GetParameterCount(), 4u);
    chair->GetParameters().Find("mat")->SetValueText("Steel", 0, 0);
    sim::PartParameter unknown = sim::RealParameter("odd", 1.0);
    unknown.record.typeID = 99;

    struct Case {
        const char* name;
        bool refuse;
    };
    for (const Case& c : {Case{"a parameter of an unknown kind", false}, Case{"a refused read", true}}) {
        SCOPED_TRACE(c.name);
        sim::LibraryPart& part = *host_.Library().GetPart(1);
        if (!c.refuse)
            part.parameters.push_back(unknown);
        for (const bool fromDefaults : {false, true}) {
            if (c.refuse)
                host_.FailCall(Family::LibPart, acapi::kGetLibPartParams, acapi::kErrGeneral);
            EXPECT_FALSE(chair->Reload(false, true, fromDefaults));
        }
        EXPECT_EQ(chair->GetParameterCount(), 4u);
        EXPECT_EQ(chair->GetParameters().Find("mat")->GetValueText(0, 0), "Steel");
        if (!c.refuse)
            part.parameters.pop_back();
    }
    EXPECT_TRUE(chair->Reload(false, true, false));
    EXPECT_EQ(chair->GetParameters().Find("mat")->GetValueText(0, 0), "Steel") << "the part readable again";
}

// A parameter the part now declares as the other kind takes the values the memo held and keeps the
// part's kind, which is the kind the memo writes back.
TEST_F(ParameterMemos, AReloadKeepsTheKindThePartNowDeclares)
{
    sim::LibraryPart& part = *host_.Library().GetPart(1);
    part.parameters.push_back(sim::RealParameter("single", 1.5));
    part.parameters.push_back(sim::RealArrayParameter("cell", 1, 1, {2.5}));
    std::unique_ptr<ParametricSource> chair = Source(1);
    ASSERT_NE(chair->GetParameters().Find("single"), nullptr);
    ASSERT_FALSE(chair->GetParameters().Find("single")->IsArray());
    ASSERT_TRUE(chair->GetParameters().Find("cell")->IsArray());
    chair->GetParameters().Find("single")->SetValueText("3", 0, 0);
    chair->GetParameters().Find("cell")->SetValueText("4", 0, 0);

    part.parameters[4] = sim::RealArrayParameter("single", 1, 1, {0});
    part.parameters[5] = sim::RealParameter("cell", 0);
    chair->Reload(false, true, false);
    morvaine::Parameter* single = chair->GetParameters().Find("single");
    morvaine::Parameter* cell = chair->GetParameters().Find("cell");
    ASSERT_NE(single, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(single->IsArray());
    EXPECT_EQ(single->GetValueText(0, 0), "3");
    EXPECT_FALSE(cell->IsArray());
    EXPECT_EQ(cell->GetValueText(0, 0), "4");
}

TEST_F(ParameterMemos, ParameterLinksSendEveryCellTheyNameAndTakeTheAnswerBack)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    ASSERT_EQ(chair->GetParameterCount(), 4u);
    struct Case {
        const char* name;
        morvaine::ParameterVuveList links;
        size_t changes;
    };
    const Case cases[] = {
        {"every cell of an array", {ParameterVuve("legs")}, 6},
        {"every column of row 2", {ParameterVuve("legs", 2, -1)}, 2},
        {"one cell", {ParameterVuve("legs", 1, 1)}, 1},
        {"a row past the end", {ParameterVuve("legs", 3, -1)}, 0},
        {"a single value and a missing parameter", {ParameterVuve("mat"), ParameterVuve("none")}, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const size_t before = Calls(Family::Goodies, acapi::kChangeParameter);
        EXPECT_TRUE(chair->ApplyParameterLinks(row.links, false, true));
        EXPECT_EQ(Calls(Family::Goodies, acapi::kChangeParameter) - before, row.changes);
    }
    EXPECT_EQ(Calls(Family::Goodies, acapi::kOpenParameters), 5u);
    EXPECT_EQ(Calls(Family::Goodies, acapi::kCloseParameters), 5u);

    EXPECT_TRUE(chair->ApplyParameterLinks({}, false, false));
    EXPECT_EQ(Calls(Family::Goodies, acapi::kOpenParameters), 5u) << "no links, no owner opened";

    // The part's script answers B whenever A changes: the answer comes back into the memo.
    chair->SetA(0.9);
    ASSERT_TRUE(chair->ApplyParameterVuve(ParameterVuve("A"), false, false));
    EXPECT_EQ(chair->GetB(), 0.9);
    EXPECT_EQ(host_.Library().GetPart(1)->FindParameter("B")->GetReal(), 0.9);
}

TEST_F(ParameterMemos, ARefusedCellDoesNotStopTheOthers)
{
    std::unique_ptr<ParametricSource> chair = Source(1);
    ASSERT_EQ(chair->GetParameterCount(), 4u);
    chair->GetParameters().Find("legs")->SetValueText("9", 2, 1);
    host_.FailCall(Family::Goodies, acapi::kChangeParameter, acapi::kErrBadParameter);
    EXPECT_FALSE(chair->ApplyParameterLinks({ParameterVuve("legs")}, false, false));
    EXPECT_EQ(Calls(Family::Goodies, acapi::kChangeParameter), 6u);
    EXPECT_EQ(Calls(Family::Goodies, acapi::kGetParameters), 1u);
    EXPECT_EQ(Calls(Family::Goodies, acapi::kCloseParameters), 1u);
    EXPECT_EQ(host_.Library().GetPart(1)->FindParameter("legs")->GetReal(2, 1), 9.0);

    struct Failure {
        const char* name;
        uint32_t selector;
        size_t closes;
    };
    // A failed read closes the owner, so that the next push opens it again; a refused close is a failure.
    for (const Failure& failure : {Failure{"open", acapi::kOpenParameters, 0}, Failure{"read", acapi::kGetParameters, 1},
                                   Failure{"close", acapi::kCloseParameters, 1}}) {
        SCOPED_TRACE(failure.name);
        const size_t closes = Calls(Family::Goodies, acapi::kCloseParameters);
        host_.FailCall(Family::Goodies, failure.selector, acapi::kErrGeneral);
        EXPECT_FALSE(chair->ApplyParameterLinks({ParameterVuve("mat")}, false, false));
        EXPECT_EQ(Calls(Family::Goodies, acapi::kCloseParameters) - closes, failure.closes);
    }
}

TEST_F(ParameterMemos, AListIsWrittenIntoAStoreOnlyWhenItHoldsParameters)
{
    std::unique_ptr<ParametricSource> plain = Source(2);
    morvaine::ParameterMemoStore empty;
    EXPECT_TRUE(plain->WriteTo(empty));
    EXPECT_EQ(empty.GetHandle(morvaine::MemoPart::kParameters), nullptr);

    std::unique_ptr<ParametricSource> chair = Source(1);
    morvaine::ParameterMemoStore written;
    ASSERT_TRUE(chair->WriteTo(written));
    std::optional<sim::PartParameters> parameters = sim::ReadParameterHandle(written.GetHandle(morvaine::MemoPart::kParameters));
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->size(), 4u);
    // Written again, the store's handle is replaced, not lost.
    ASSERT_TRUE(chair->WriteTo(written));

    // A store read from gives the memo its list; a failed read leaves it empty and not loaded.
    std::unique_ptr<ParametricSource> other = Source(2);
    ASSERT_TRUE(other->ReadFrom(written));
    EXPECT_EQ(other->GetParameterCount(), 4u);
    EXPECT_TRUE(other->GetLoadedFlag());
}

}  // namespace parametermemotest
