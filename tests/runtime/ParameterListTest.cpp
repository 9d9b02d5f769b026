// The parameter list: finding, owning, copying values, and both host handles.
#include "framework/runtime/ParameterList.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/LongParameter.h"
#include "framework/runtime/RealParameter.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/Int32Setting.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Commands.h"
#include "host/acapi/Api.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using morvaine::LongParameter;
using morvaine::Parameter;
using morvaine::ParameterList;
using morvaine::String;
using sim::Family;

class ParameterLists : public testsupport::RuntimeFixture {};

// Builds a list of single-value whole-number parameters in the order given, so that a test can
// rely on positions.
ParameterList Numbers(std::initializer_list<std::pair<const char*, int32_t>> values)
{
    ParameterList list;
    for (const auto& [name, value] : values)
        list.Add(std::make_unique<LongParameter>(name, value));
    return list;
}

// Gives the first value of the named parameter. A name that is missing and a parameter that is not
// a LongParameter both give -999, a value none of these tests store.
int32_t ValueOf(const ParameterList& list, const char* name)
{
    auto* parameter = dynamic_cast<const LongParameter*>(list.Find(name));
    return parameter != nullptr ? parameter->GetValues().front() : -999;
}

TEST_F(ParameterLists, NamesAreFoundWithoutRegardToCase)
{
    ParameterList list = Numbers({{"width", 1}, {"Depth", 2}});
    EXPECT_EQ(list.FindIndex("Width"), 0u);
    EXPECT_EQ(list.FindIndex("DEPTH"), 1u);
    EXPECT_EQ(list.FindIndex("height"), morvaine::kNone);
    EXPECT_EQ(ParameterList().FindIndex("width"), morvaine::kNone);
    EXPECT_EQ(list.Find("depth")->GetName(), "Depth");
    EXPECT_EQ(list.GetAt(2), nullptr);
    // With an empty name the number decides: 1 gives the parameter at position 1, while 0 gives
    // none, although position 0 is filled.
    EXPECT_EQ(list.FindParameter("", 1), list.GetAt(1));
    EXPECT_EQ(list.FindParameter("", 0), nullptr);
    try {
        // GetAt answers a position past the end with null, but ParameterAt throws, and the
        // exception's text is checked word for word.
        list.ParameterAt(2);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
}

TEST_F(ParameterLists, PositionsPastTheEndAppend)
{
    ParameterList list = Numbers({{"a", 1}});
    // Traced step by step: b set at 5 gives a, b; c inserted at 9 gives a, b, c; d inserted at 0
    // gives d, a, b, c; e set at 1 replaces a and gives d, e, b, c. Removing position 7 changes
    // nothing.
    list.SetAt(std::make_unique<LongParameter>("b", 2), 5);
    list.InsertAt(std::make_unique<LongParameter>("c", 3), 9);
    list.InsertAt(std::make_unique<LongParameter>("d", 4), 0);
    list.SetAt(std::make_unique<LongParameter>("e", 5), 1);
    list.RemoveAt(7);
    ASSERT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetAt(0)->GetName(), "d");
    EXPECT_EQ(list.GetAt(1)->GetName(), "e");
    EXPECT_EQ(list.GetAt(2)->GetName(), "b");
    EXPECT_EQ(list.GetAt(3)->GetName(), "c");
}

TEST_F(ParameterLists, CopiesAreDeep)
{
    ParameterList list = Numbers({{"a", 1}});
    ParameterList copy(list);
    // Changing the copy must leave the source at 1, which fails if the two lists share a
    // parameter.
    copy.SetValue(morvaine::Int32Setting(5), "a", 0, 0);
    EXPECT_EQ(ValueOf(list, "a"), 1);
    EXPECT_EQ(ValueOf(copy, "a"), 5);
    list = copy;
    // Self-assignment must keep the parameters; the value 5 is read back after it.
    list = list;
    EXPECT_EQ(ValueOf(list, "a"), 5);
    EXPECT_NE(list.GetAt(0), copy.GetAt(0));
    // An unknown name is reported and not added: setting gives false, and getting gives null.
    EXPECT_FALSE(list.SetValue(morvaine::Int32Setting(1), "none", 0, 0));
    EXPECT_EQ(list.GetValue("none", 0, 0), nullptr);
}

TEST_F(ParameterLists, CopyingValuesCanLeaveTheSizesAlone)
{
    ParameterList target = Numbers({{"A", 1}, {"B", 2}, {"ZZYZX", 3}, {"w", 4}});
    const ParameterList source = Numbers({{"a", 10}, {"b", 20}, {"zzyzx", 30}, {"W", 40}});
    // With the first flag on, A, B and ZZYZX keep their values and only w is taken, from 40 under
    // the name "W". With the flag off, below, the same source overwrites A and ZZYZX too, so the
    // names are matched without regard to case in both runs.
    target.CopyValuesFrom(source, true, false, false);
    EXPECT_EQ(ValueOf(target, "A"), 1);
    EXPECT_EQ(ValueOf(target, "B"), 2);
    EXPECT_EQ(ValueOf(target, "ZZYZX"), 3);
    EXPECT_EQ(ValueOf(target, "w"), 40);
    target.CopyValuesFrom(source, false, false, false);
    EXPECT_EQ(ValueOf(target, "A"), 10);
    EXPECT_EQ(ValueOf(target, "ZZYZX"), 30);
}

TEST_F(ParameterLists, CopyingOneParameterTakesItsShape)
{
    ParameterList source;
    // Two rows by two columns, filled row by row, so GetValues gives 1, 2, 3, 4.
    auto table = std::make_unique<LongParameter>("t", "", 0, 0, 2, 2, true);
    table->SetValue(1, 0, 0);
    table->SetValue(2, 0, 1);
    table->SetValue(3, 1, 0);
    table->SetValue(4, 1, 1);
    source.Add(std::move(table));
    // The receiving list starts with one cell holding 9 under the name "T", so every test case
    // below also has to match "t" without regard to case.
    auto own = [] {
        ParameterList list;
        list.Add(std::make_unique<LongParameter>("T", "", 9, 0, 1, 1, true));
        return list;
    };
    auto values = [](const ParameterList& list) {
        return dynamic_cast<const LongParameter*>(list.Find("t"))->GetValues();
    };

    ParameterList all = own();
    // With kNone for both numbers the target takes the source's two by two shape and all four
    // values; the old 9 is gone.
    all.CopyParameterFrom(source, "t", morvaine::kNone, morvaine::kNone, true, true);
    EXPECT_EQ(values(all), (std::vector<int32_t>{1, 2, 3, 4}));

    // Three rows of a two-row parameter: the third is empty.
    ParameterList three = own();
    three.CopyParameterFrom(source, "t", 3, morvaine::kNone, true, true);
    EXPECT_EQ(values(three), (std::vector<int32_t>{1, 2, 3, 4, 0, 0}));

    ParameterList shapeOnly = own();
    // A 0 in this place copies the shape but not the values: the single cell grows to two by two,
    // the 9 stays in the first cell, and the three new cells are 0.
    shapeOnly.CopyParameterFrom(source, "t", morvaine::kNone, 0, true, true);
    EXPECT_EQ(values(shapeOnly), (std::vector<int32_t>{9, 0, 0, 0}));

    ParameterList untouched = own();
    // With the first flag off nothing is taken, neither shape nor values.
    untouched.CopyParameterFrom(source, "t", morvaine::kNone, morvaine::kNone, false, true);
    EXPECT_EQ(values(untouched), (std::vector<int32_t>{9}));
}

// The host's parameter indexes run from 1; the list holds them the other way round.
TEST_F(ParameterLists, ACommandListIsReadLastToFirst)
{
    GSHandle handle = sim::NewParameterList();
    sim::AppendTextParameter(handle, "x", "first");
    sim::AppendIntParameter(handle, "y", 2);
    sim::AppendRealParameter(handle, "z", 3.5);
    ParameterList list;
    // The text parameter was appended first and comes out at position 2; the real one, appended
    // last, comes out at position 0.
    ASSERT_TRUE(list.ReadFromCommandParameters(handle));
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetAt(0)->GetName(), "z");
    EXPECT_EQ(list.GetAt(1)->GetName(), "y");
    EXPECT_EQ(list.GetAt(2)->GetName(), "x");
    EXPECT_EQ(list.GetAt(0)->GetValueText(0, 0), "3.5");
    EXPECT_EQ(list.GetAt(2)->GetValueText(0, 0), "first");

    // A parameter the host refuses is left out.
    host_.FailCall(Family::Goodies, acapi::kGetParameter, acapi::kErrGeneral);
    ASSERT_TRUE(list.ReadFromCommandParameters(handle));
    EXPECT_EQ(list.GetCount(), 2u);
    // The refusal falls on the first parameter asked for, which is z, the last in the host's list.
    // Two are left, not five, because each read replaces what the list held.
    EXPECT_EQ(list.GetAt(0)->GetName(), "y");

    // If even the count cannot be had, the read fails and the list is left empty, without the two
    // parameters of the read before.
    host_.FailCall(Family::Goodies, acapi::kGetParameterCount, acapi::kErrGeneral);
    EXPECT_FALSE(list.ReadFromCommandParameters(handle));
    EXPECT_EQ(list.GetCount(), 0u);
    // A null handle counts as a list with no parameters, not as a failure.
    EXPECT_TRUE(list.ReadFromCommandParameters(nullptr));
    sim::FreeParameterList(&handle);
}

TEST_F(ParameterLists, AParameterOfAnUnknownKindSpoilsTheWholeRead)
{
    GSHandle handle = sim::NewParameterList();
    sim::AppendIntParameter(handle, "good", 1);
    API_MDCLParameter odd{};
    odd.type = 9;
    // Four bytes hold the three letters and the closing zero.
    odd.name = static_cast<char*>(morvaine::AllocatePtr(4));
    std::strcpy(odd.name, "odd");
    ASSERT_EQ(sim::AppendParameter(handle, odd), acapi::kNoError);
    // Starts with one parameter, to show that a failed read clears the old contents and also keeps
    // nothing of "good".
    ParameterList list = Numbers({{"before", 0}});
    EXPECT_FALSE(list.ReadFromCommandParameters(handle));
    EXPECT_EQ(list.GetCount(), 0u);
    sim::FreeParameterList(&handle);
}

TEST_F(ParameterLists, WritingACommandListNamesTheCommand)
{
    ParameterList list = Numbers({{"a", 1}});
    list.Add(std::make_unique<morvaine::StringParameter>("b", "", "text", 0, 1, 1, false));
    GSHandle handle = nullptr;
    ASSERT_TRUE(list.WriteToCommandParameters(&handle, true, acapi::FourCC("GSUP"), 1));
    // Two parameters of the list's own, and command_id and command_version added by the write.
    ASSERT_EQ(sim::CountParameters(handle), 4);
    ParameterList back;
    ASSERT_TRUE(back.ReadFromCommandParameters(handle));
    EXPECT_EQ(ValueOf(back, "command_id"), static_cast<int32_t>(acapi::FourCC("GSUP")));
    EXPECT_EQ(ValueOf(back, "command_version"), 1);
    EXPECT_EQ(back.Find("b")->GetValueText(0, 0), "text");
    sim::FreeParameterList(&handle);
}

// A refusal frees the list and leaves nothing behind: not the list, not the texts of the parameter
// the host did not take.
TEST_F(ParameterLists, AFailedWriteFreesTheList)
{
    ParameterList list = Numbers({{"a", 1}, {"b", 2}});
    // Counted after the list is built, so its own memory is part of the base and only what the
    // write leaves behind would show.
    const int64_t blocks = standin::LiveMemoryBlocks();
    host_.FailCall(Family::Goodies, acapi::kAddParameter, acapi::kErrGeneral);
    GSHandle handle = nullptr;
    EXPECT_FALSE(list.WriteToCommandParameters(&handle, true, 0, 0));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
    // The list that had been started is freed once, and the caller's handle stays null, so there
    // is nothing for the caller to free.
    EXPECT_EQ(host_.CountCalls(Family::Goodies, acapi::kFreeParameterList), 1u);

    host_.FailCall(Family::Goodies, acapi::kInitParameterList, acapi::kErrGeneral);
    EXPECT_FALSE(list.WriteToCommandParameters(&handle, true, 0, 0));
    // The 1 comes from the first write. When the list cannot even be started, the second write
    // does not try to add anything.
    EXPECT_EQ(host_.CountCalls(Family::Goodies, acapi::kAddParameter), 1u);
}

TEST_F(ParameterLists, LibraryHandlesGoThroughTheInstalledFactory)
{
    ParameterList list = Numbers({{"a", 1}});
    list.Add(std::make_unique<LongParameter>("t", "", 7, 0, 2, 2, true));
    GSHandle handle = nullptr;
    ASSERT_TRUE(list.WriteToHostHandle(&handle));
    // One fixed-size record per parameter. The four values of "t" are not among them; they lie in
    // a handle of their own, which the record refers to.
    ASSERT_EQ(morvaine::GetHandleSize(handle), static_cast<GSSize>(2 * sizeof(API_AddParType)));

    ParameterList back;
    EXPECT_FALSE(back.ReadFromHostHandle(handle));  // no factory yet: no record makes a parameter
    const testsupport::ScopedInstall<&morvaine::InstallLibraryParameterFactory> factory(
        [](const API_AddParType& record) -> std::unique_ptr<Parameter> { return std::make_unique<LongParameter>(record); });
    ASSERT_TRUE(back.ReadFromHostHandle(handle));
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_TRUE(back.GetAt(1)->IsEqual(*list.GetAt(1)));

    // The array's value handle is reached through its record, so it is freed before the handle
    // that holds the records. The record is copied out as bytes from the second position.
    API_AddParType array;
    morvaine::CopyBytes(&array, *handle + sizeof(API_AddParType), sizeof array);
    morvaine::KillHandle(&array.value.array);
    morvaine::KillHandle(&handle);

    // Ten bytes are less than one record, so the handle holds none: the read succeeds and empties
    // the list, which held two parameters until now.
    GSHandle tooShort = morvaine::AllocateHandle(10);
    EXPECT_TRUE(back.ReadFromHostHandle(tooShort));
    EXPECT_EQ(back.GetCount(), 0u);
    morvaine::KillHandle(&tooShort);
}

// A handle whose record claims 60000 x 60000 cells over a value handle of three reals (a damaged
// project's) is a handle the list cannot read: false, an empty list, and no exception.
TEST_F(ParameterLists, ARecordClaimingMoreCellsThanItsValuesSpoilsTheRead)
{
    const testsupport::ScopedInstall<&morvaine::InstallLibraryParameterFactory> factory(
        [](const API_AddParType& record) -> std::unique_ptr<Parameter> {
            return std::make_unique<morvaine::RealParameter>(record);
        });
    ParameterList list = Numbers({{"a", 1}});
    list.Add(std::make_unique<morvaine::RealParameter>("t", "", 7.0, 0, 3, 1, true));
    GSHandle handle = nullptr;
    ASSERT_TRUE(list.WriteToHostHandle(&handle));
    // Points straight into the handle's block, so the changes below alter the records themselves;
    // it is good only while the handle is neither resized nor freed.
    auto* records = reinterpret_cast<API_AddParType*>(*handle);
    records[1].dim1 = 60000;
    records[1].dim2 = 60000;
    ParameterList back = Numbers({{"kept", 2}});
    EXPECT_NO_THROW(EXPECT_FALSE(back.ReadFromHostHandle(handle)));
    EXPECT_EQ(back.GetCount(), 0u);

    records[1].dim1 = 3;
    // Three by two asks for six cells where the handle has three values. The missing ones are
    // filled with 0: row 2, column 1 is cell 2 * 2 + 1 = 5, past the last stored value at 2.
    records[1].dim2 = 2;
    ASSERT_TRUE(back.ReadFromHostHandle(handle)) << "a short handle within the bound still reads";
    EXPECT_EQ(back.GetAt(1)->GetRows(), 3u);
    EXPECT_EQ(back.GetAt(1)->GetValueText(2, 1), "0");
    // The value handle goes first, since its address is read from a record inside the handle freed
    // next.
    morvaine::KillHandle(&records[1].value.array);
    morvaine::KillHandle(&handle);
}

}  // namespace
