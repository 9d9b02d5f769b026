// The simulated host's attribute tables: the functions that reach them, their indexes, gaps and names,
// the definitions they keep, the notices of the module's changes, and the project file.
#include "host/acapi/Attributes.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using sim::Attributes;
using sim::Family;
using SimulatedHost = testsupport::HostFixture;

// The record leaves here without an index of its own choosing: creating it through the module's
// call is what gives it one.
API_Attribute Layer(const std::string& name, uint16_t flags = 0)
{
    return Attributes::MakeRecord(acapi::kAttrLayer, name, flags);
}

// A new handle holding the text's bytes.
GSHandle BytesHandle(const std::string& bytes)
{
    // An empty text still gets a handle, of size 0, so a test can tell a part of no bytes from a
    // part that was not given. The caller owns the handle and frees it, here through
    // ACAPI_DisposeAttrDefsHdls.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

std::string HandleText(GSConstHandle handle)
{
    return handle != nullptr ? std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle))) : "<none>";
}

class HostAttributes : public testsupport::HostFixture {
protected:
    // Layer 1 alone, so that each table starts empty.
    void SetUp() override
    {
        // The base sets the host up first; clearing before that would be undone or have no host to
        // act on. A new project brings more than layer 1 (a pen 1, for example), and the tests
        // below count on their first attribute of a type getting index 1.
        HostFixture::SetUp();
        host_.Attributes().ClearToFirstLayer();
    }
    // Creates the attribute through the module's call and answers its index (0 when refused).
    int16_t Create(API_Attribute record, API_AttributeDef* defs = nullptr)
    {
        // The record is taken by value, so the host writes the new index into this copy and the
        // caller's record keeps its old one. Indexes start at 1, which leaves 0 free to mean a
        // refusal. The handles in defs stay the caller's to dispose.
        return ACAPI_Attribute_Create(&record, defs) == acapi::kNoError ? record.header.index : int16_t{0};
    }
    // Reads by type and index. The record is handed out even when the call is refused, so check
    // the code before using it; pass no record where only the code matters.
    GSErrCode Get(int32_t type, int16_t index, API_Attribute* record = nullptr)
    {
        API_Attribute read{};
        read.header.typeID = type;
        read.header.index = index;
        const GSErrCode result = ACAPI_Attribute_Get(&read);
        if (record != nullptr)
            *record = read;
        return result;
    }
    int16_t Count(int32_t type)
    {
        // Starting at -1 keeps a count that was not written from passing as the 0 of an empty
        // table.
        int16_t count = -1;
        EXPECT_EQ(ACAPI_Attribute_GetNum(type, &count), acapi::kNoError);
        return count;
    }
    // Looks a name up in one type's table and answers its index, or 0 when the call finds none.
    // The name is copied without a length check, so it must fit the header's name field.
    int16_t Search(int32_t type, const char* name)
    {
        API_Attr_Head head{};
        head.typeID = type;
        std::strcpy(head.name, name);
        return ACAPI_Attribute_Search(&head) == acapi::kNoError ? head.index : int16_t{0};
    }
};

// Each function reaches its family's slot under its own code: a fault set on that code is what the
// call answers, and the host logged exactly one call of it.
TEST_F(SimulatedHost, AttributeAndToolDefaultFunctionsReachTheirFamilies)
{
    // The lambdas below capture these by reference, so they must live as long as the cases. Zeroed
    // values are enough, because the call is expected to answer the fault and not to use them.
    API_Attribute attribute{};
    API_AttributeDef defs{};
    API_ElementMemo memo{};
    int16_t count = 0;
    struct Case {
        const char* name;
        Family family;
        uint32_t code;
        std::function<GSErrCode()> call;
    };
    const std::vector<Case> cases = {
        {"Get", Family::Attribute, acapi::kAttributeGet, [&] { return ACAPI_Attribute_Get(&attribute); }},
        {"GetNum", Family::Attribute, acapi::kAttributeGetNum, [&] { return ACAPI_Attribute_GetNum(2, &count); }},
        {"Search", Family::Attribute, acapi::kAttributeSearch,
         [&] { return ACAPI_Attribute_Search(&attribute.header); }},
        {"Create", Family::Attribute, acapi::kAttributeCreate,
         [&] { return ACAPI_Attribute_Create(&attribute, &defs); }},
        {"Modify", Family::Attribute, acapi::kAttributeModify,
         [&] { return ACAPI_Attribute_Modify(&attribute, nullptr); }},
        {"Delete", Family::Attribute, acapi::kAttributeDelete,
         [&] { return ACAPI_Attribute_Delete(&attribute.header); }},
        {"DeleteMore", Family::Attribute, acapi::kAttributeDeleteMore,
         [&] { return ACAPI_Attribute_DeleteMore(&attribute.header, nullptr); }},
        {"GetDef", Family::Attribute, acapi::kAttributeGetDef,
         [&] { return ACAPI_Attribute_GetDef(2, 1, &defs); }},
        {"DisposeAttrDefsHdls", Family::Attribute, acapi::kAttributeDisposeDefs,
         [&] { return ACAPI_DisposeAttrDefsHdls(&defs); }},
        {"Element_GetDefaults", Family::Element, acapi::kElementGetDefaults,
         [&] { return ACAPI_Element_GetDefaults(nullptr, &memo); }},
        {"DisposeElemMemoHdls", Family::Element, acapi::kElementDisposeMemo,
         [&] { return ACAPI_DisposeElemMemoHdls(&memo); }},
    };
    // A wrapper that reached another slot would not answer this code, and its own slot's call
    // count would stay 0.
    const GSErrCode kMarker = acapi::Code(0x81069999);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case so that the counts below belong to this call alone. The
        // first count shows that the right slot was reached, the second that no other call was
        // logged beside it.
        host_.ClearLog();
        host_.FailCall(c.family, c.code, kMarker);
        EXPECT_EQ(c.call(), kMarker);
        EXPECT_EQ(host_.CountCalls(c.family, c.code), 1u);
        EXPECT_EQ(host_.GetLog().size(), 1u);
    }

    // Without the host's slot, nothing is called.
    acapi::FunctionTable partial;
    // From here the wrappers look in a table without slots, so they must answer
    // kErrMissingFunction themselves. The checks up to the restoring line are EXPECT and not
    // ASSERT, so a failed one does not skip the restoring.
    SetImportedFuncAddrs(&partial);
    host_.ClearLog();
    EXPECT_EQ(ACAPI_Attribute_GetNum(2, &count), acapi::kErrMissingFunction);
    EXPECT_EQ(ACAPI_Element_GetDefaults(nullptr, nullptr), acapi::kErrMissingFunction);
    EXPECT_TRUE(host_.GetLog().empty());
    // The host's table goes back before the test ends; otherwise later calls through the wrappers
    // would still find no slots.
    SetImportedFuncAddrs(&host_.GetTable());
}

// Indexes start at 1, are never given twice, and a deleted attribute leaves a gap that reading refuses;
// the count is the highest index in use.
TEST_F(HostAttributes, IndexesAreNeverGivenTwiceAndGapsAreRefused)
{
    EXPECT_EQ(Count(acapi::kAttrLayer), 1) << "a new project has layer 1";
    EXPECT_EQ(Count(acapi::kAttrPen), 0);
    API_Attribute first{};
    ASSERT_EQ(Get(acapi::kAttrLayer, 1, &first), acapi::kNoError);
    EXPECT_STREQ(first.header.name, Attributes::kFirstLayerName);

    EXPECT_EQ(Create(Layer("Walls")), 2);
    EXPECT_EQ(Create(Layer("Notes", acapi::kLayerHidden)), 3);
    EXPECT_EQ(Create(Layer("Grid")), 4);
    // Type and index are all a deletion needs. The same record serves three deletions below, with
    // only its index changed.
    API_Attribute head{};
    head.header.typeID = acapi::kAttrLayer;
    head.header.index = 3;
    ASSERT_EQ(ACAPI_Attribute_Delete(&head.header), acapi::kNoError);
    EXPECT_EQ(Get(acapi::kAttrLayer, 3), acapi::kErrBadParameter) << "a gap";
    EXPECT_EQ(Get(acapi::kAttrLayer, 5), acapi::kErrBadParameter) << "beyond the highest";
    // Layers 1, 2 and 4 are left, so the count is 4 and not 3: it cannot be used as the number of
    // attributes, and a loop up to it must expect gaps.
    EXPECT_EQ(Count(acapi::kAttrLayer), 4);
    head.header.index = 4;
    ASSERT_EQ(ACAPI_Attribute_Delete(&head.header), acapi::kNoError);
    // With 4 gone as well, the count falls past the gap at 3 to layer 2.
    EXPECT_EQ(Count(acapi::kAttrLayer), 2) << "the highest index in use";
    // The next index does not follow from the count: the count is 2, yet the new layer gets 5,
    // because 3 and 4 were given before.
    EXPECT_EQ(Create(Layer("Notes")), 5) << "a deleted index is not given again, nor its name kept";
    EXPECT_EQ(Create(Attributes::MakeRecord(acapi::kAttrPen, "Pen")), 1) << "each type counts on its own";

    head.header.index = 1;
    EXPECT_EQ(ACAPI_Attribute_Delete(&head.header), acapi::kErrBadParameter) << "layer 1 stays";
    EXPECT_EQ(Get(acapi::kAttrLayer, 1), acapi::kNoError);
}

// A refused creation or change leaves the table as it was. Names are unique within a type and not
// across types, and a closed project is refused with a code of its own.
TEST_F(HostAttributes, CreatingAndChangingRefuseWhatNoTableCanHold)
{
    ASSERT_EQ(Create(Layer("Walls")), 2);
    struct Case {
        const char* name;
        API_Attribute record;
        GSErrCode expected;
    };
    API_Attribute unterminated = Layer("x");
    // Every byte of the name field is filled, so there is no terminating zero left for the host to
    // find.
    std::memset(unterminated.header.name, 'x', sizeof unterminated.header.name);
    const std::vector<Case> cases = {
        {"type 0", Attributes::MakeRecord(0, "Zero"), acapi::kErrBadParameter},
        {"type 19", Attributes::MakeRecord(19, "Nineteen"), acapi::kErrBadParameter},
        {"an empty name", Layer(""), acapi::kErrBadParameter},
        {"a name without terminator", unterminated, acapi::kErrBadParameter},
        {"a name the type holds", Layer("Walls"), acapi::kErrNameInUse},
    };
    // Each case is copied because the call takes a record it may write to, while the list is
    // const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ACAPI_Attribute_Create(&c.record, nullptr), c.expected);
    }
    EXPECT_EQ(Count(acapi::kAttrLayer), 2);
    EXPECT_EQ(Create(Attributes::MakeRecord(acapi::kAttrFill, "Walls")), 1) << "another type may hold the name";

    API_Attribute walls{};
    ASSERT_EQ(Get(acapi::kAttrLayer, 2, &walls), acapi::kNoError);
    // The copy keeps index 2 and asks for the name layer 1 holds, so the clash is with another
    // attribute.
    API_Attribute renamed = walls;
    std::strcpy(renamed.header.name, Attributes::kFirstLayerName);
    EXPECT_EQ(ACAPI_Attribute_Modify(&renamed, nullptr), acapi::kErrNameInUse);
    // The name is still the taken one, yet the answer is now kErrBadParameter: a missing index is
    // reported ahead of a name clash.
    renamed.header.index = 9;
    EXPECT_EQ(ACAPI_Attribute_Modify(&renamed, nullptr), acapi::kErrBadParameter) << "no attribute 9";
    // This record still carries the name "Walls", which layer 2 itself holds; an attribute's own
    // name is no clash when it is changed.
    walls.header.flags = acapi::kLayerLocked;
    walls.layer.value = 77;
    ASSERT_EQ(ACAPI_Attribute_Modify(&walls, nullptr), acapi::kNoError);
    API_Attribute read{};
    ASSERT_EQ(Get(acapi::kAttrLayer, 2, &read), acapi::kNoError);
    EXPECT_EQ(read.header.flags, acapi::kLayerLocked);
    EXPECT_EQ(read.layer.value, 77);

    // Closing comes last, since nothing after it could reach a table. Layer 1 existed until now,
    // so the answer comes from the missing project and not from a bad index.
    host_.Project().Close();
    EXPECT_EQ(Get(acapi::kAttrLayer, 1), acapi::kErrNoProject);
    int16_t count = 0;
    EXPECT_EQ(ACAPI_Attribute_GetNum(acapi::kAttrLayer, &count), acapi::kErrNoProject);
}

// One name is the beginning of the other, so a comparison that stopped at the shorter length would
// find the wrong layer. Letter case, a missing last letter and a trailing space each make a
// different name.
TEST_F(HostAttributes, SearchMatchesWholeNamesExactly)
{
    ASSERT_EQ(Create(Layer("Notes")), 2);
    ASSERT_EQ(Create(Layer("Notes 2")), 3);
    EXPECT_EQ(Search(acapi::kAttrLayer, "Notes"), 2);
    EXPECT_EQ(Search(acapi::kAttrLayer, "Notes 2"), 3);
    EXPECT_EQ(Search(acapi::kAttrLayer, "notes"), 0) << "letter case counts";
    EXPECT_EQ(Search(acapi::kAttrLayer, "Note"), 0) << "no prefix";
    EXPECT_EQ(Search(acapi::kAttrLayer, "Notes "), 0);
    EXPECT_EQ(Search(acapi::kAttrPen, "Notes"), 0) << "the type's table only";
    EXPECT_EQ(Search(acapi::kAttrLayer, Attributes::kFirstLayerName), 1);
}

// Deleting several is all or none, and each attribute deleted is told once.
TEST_F(HostAttributes, DeletingSeveralIsAllOrNone)
{
    // The names follow the indexes, "a" at 1 to "g" at 7, so the notices below can be checked by
    // letter: 7 is "g" and 5 is "e".
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        Create(Attributes::MakeRecord(acapi::kAttrLineType, name));
    // The call gets no count, so the list has to be a block of the memory manager, whose size
    // tells its length: {7, 5, 7} takes 6 bytes for three indexes. The caller keeps the block and
    // frees it.
    auto block = [](std::vector<int16_t> indexes) {
        GSPtr pointer = BMAllocatePtr(static_cast<GSSize>(indexes.size() * sizeof(int16_t)), kBMClear, 0);
        std::memcpy(pointer, indexes.data(), indexes.size() * sizeof(int16_t));
        return pointer;
    };
    API_Attr_Head head{};
    head.typeID = acapi::kAttrLineType;
    // Index 7 exists and 9 does not. The good one stands first, so a host that deleted while it
    // was still checking would have removed it before meeting 9.
    GSPtr missing = block({7, 9});
    EXPECT_EQ(ACAPI_Attribute_DeleteMore(&head, missing), acapi::kErrBadParameter);
    EXPECT_EQ(Get(acapi::kAttrLineType, 7), acapi::kNoError) << "nothing deleted";
    // The creations above have left notices too; counting from here leaves only those of the
    // deletion.
    const size_t before = host_.GetNotices().size();
    // Index 7 is listed twice. The repeat is neither an error nor a second deletion, and the
    // notices come in the order of the list, 7 before 5.
    GSPtr two = block({7, 5, 7});
    EXPECT_EQ(ACAPI_Attribute_DeleteMore(&head, two), acapi::kNoError);
    EXPECT_EQ(Get(acapi::kAttrLineType, 7), acapi::kErrBadParameter);
    EXPECT_EQ(Get(acapi::kAttrLineType, 5), acapi::kErrBadParameter);
    EXPECT_EQ(Notices(before),
              (std::vector<std::string>{"attribute deleted: line type 7 \"g\"", "attribute deleted: line type 5 \"e\""}));
    // An array on the stack was not allocated by the memory manager, so it is refused as a list
    // although its four zero bytes could be read as two indexes.
    char notABlock[4] = {};
    EXPECT_EQ(ACAPI_Attribute_DeleteMore(&head, notABlock), acapi::kErrBadParameter);
    // The protection of layer 1 holds for a list as it does for a single deletion.
    GSPtr firstLayer = block({1});
    head.typeID = acapi::kAttrLayer;
    EXPECT_EQ(ACAPI_Attribute_DeleteMore(&head, firstLayer), acapi::kErrBadParameter);
    // The lists are still the test's to free, whether the call took or refused them.
    BMKillPtr(&missing);
    BMKillPtr(&two);
    BMKillPtr(&firstLayer);
}

// The host keeps a copy of the definition's bytes; reading hands out new handles, which disposal frees.
TEST_F(HostAttributes, DefinitionsAreCopiedInAndHandedOutAnew)
{
    API_AttributeDef given{};
    given.layerStats = BytesHandle("states!!");  // one whole layer-state record
    given.items1 = BytesHandle("");
    const int16_t index = Create(Attributes::MakeRecord(acapi::kAttrLayerCombination, "All"), &given);
    ASSERT_EQ(index, 1);
    // The given handles are freed before anything is read back, so the reads below can succeed
    // only from bytes the host holds itself. Disposal also sets the fields to null.
    ACAPI_DisposeAttrDefsHdls(&given);
    EXPECT_EQ(given.layerStats, nullptr);

    API_AttributeDef read{};
    ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrLayerCombination, index, &read), acapi::kNoError);
    EXPECT_EQ(HandleText(read.layerStats), "states!!");
    EXPECT_EQ(HandleText(read.items1), "") << "a part of no bytes is a handle still";
    // No cores were given, so the field stays null, unlike items1, which was given empty and comes
    // back as a handle.
    EXPECT_EQ(read.cores, nullptr);
    ACAPI_DisposeAttrDefsHdls(&read);

    // A change replaces the parts it gives and keeps the others.
    API_Attribute record{};
    // The change starts from the record as the host has it, so it names the right index and alters
    // nothing but the definition.
    ASSERT_EQ(Get(acapi::kAttrLayerCombination, index, &record), acapi::kNoError);
    API_AttributeDef change{};
    // Only items2 is set. The fields left null mean "keep what is there", which is why layerStats
    // must still read "states!!" afterwards.
    change.items2 = BytesHandle("items");
    ASSERT_EQ(ACAPI_Attribute_Modify(&record, &change), acapi::kNoError);
    ACAPI_DisposeAttrDefsHdls(&change);
    ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrLayerCombination, index, &read), acapi::kNoError);
    EXPECT_EQ(HandleText(read.layerStats), "states!!");
    EXPECT_EQ(HandleText(read.items2), "items");
    ACAPI_DisposeAttrDefsHdls(&read);

    EXPECT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrLayerCombination, 2, &read), acapi::kErrBadParameter);
    API_AttributeDef broken{};
    // A handle is a pointer to a pointer, so the address of master has the right shape, but the
    // memory manager did not allocate it. It points at the stack, and the test does not dispose of
    // it.
    char notAHandle = 0;
    char* master = &notAHandle;
    broken.edges = &master;
    API_Attribute other = Attributes::MakeRecord(acapi::kAttrComposite, "Brick");
    EXPECT_EQ(ACAPI_Attribute_Create(&other, &broken), acapi::kErrBadParameter);
}

// A composite's cores and edges (fields 12 and 13) go in and come out record for record; a field that
// holds a part of a record is refused, by a creation and a change alike, and changes nothing.
TEST_F(HostAttributes, CompositeStructuresAreWholeRecords)
{
    // The array is bound by reference, so sizeof gives the size of all its records and not that of
    // a pointer.
    auto records = [](const auto& values) {
        GSHandle handle = BMAllocateHandle(static_cast<GSSize>(sizeof values), kBMClear, 0);
        std::memcpy(*handle, &values, sizeof values);
        return handle;
    };
    // The two cores differ in thickness and flags, and only the middle edge below is filled, so
    // records that were swapped, shifted or dropped would fail the byte comparison.
    API_CompositeCore cores[2]{};
    cores[0].buildingMaterial = 1;
    cores[0].thickness = 0.2;
    cores[1].buildingMaterial = 1;
    cores[1].thickness = 0.05;
    cores[1].flags = 0x3;
    API_CompositeEdge edges[3]{};
    edges[1].lineType = 1;
    edges[1].linePen = 4;
    API_AttributeDef given{};
    given.cores = records(cores);
    given.edges = records(edges);
    const int16_t index = Create(Attributes::MakeRecord(acapi::kAttrComposite, "Brick wall"), &given);
    ACAPI_DisposeAttrDefsHdls(&given);
    ASSERT_EQ(index, 1);

    API_AttributeDef read{};
    ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrComposite, index, &read), acapi::kNoError);
    // The sizes are asserted before the bytes are compared: memcmp reads the full size of the
    // local arrays and would run past the end of a shorter handle.
    ASSERT_EQ(BMGetHandleSize(read.cores), static_cast<GSSize>(sizeof cores));
    ASSERT_EQ(BMGetHandleSize(read.edges), static_cast<GSSize>(sizeof edges));
    EXPECT_EQ(std::memcmp(*read.cores, cores, sizeof cores), 0);
    EXPECT_EQ(std::memcmp(*read.edges, edges, sizeof edges), 0);
    ACAPI_DisposeAttrDefsHdls(&read);

    API_Attribute record{};
    ASSERT_EQ(Get(acapi::kAttrComposite, index, &record), acapi::kNoError);
    API_AttributeDef partial{};
    // One whole edge and two bytes more: enough for a record, but not a whole number of them.
    partial.edges = BMAllocateHandle(static_cast<GSSize>(sizeof(API_CompositeEdge) + 2), kBMClear, 0);
    EXPECT_EQ(ACAPI_Attribute_Modify(&record, &partial), acapi::kErrBadParameter);
    API_Attribute other = Attributes::MakeRecord(acapi::kAttrComposite, "Partial");
    EXPECT_EQ(ACAPI_Attribute_Create(&other, &partial), acapi::kErrBadParameter);
    // Both refusals left the handle with the test, which used it for the change and the creation
    // and frees it once here.
    ACAPI_DisposeAttrDefsHdls(&partial);
    ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrComposite, index, &read), acapi::kNoError);
    EXPECT_EQ(BMGetHandleSize(read.edges), static_cast<GSSize>(sizeof edges)) << "the refused change changed nothing";
    ACAPI_DisposeAttrDefsHdls(&read);
}

// A composite's record tells the count of its cores, whatever the module's record says.
TEST_F(HostAttributes, ACompositesRecordCountsItsCores)
{
    // The records are left zeroed because only their number matters: the size of the cores' handle
    // divided by the size of a core gives 2.
    API_AttributeDef given{};
    given.cores = BMAllocateHandle(static_cast<GSSize>(2 * sizeof(API_CompositeCore)), kBMClear, 0);
    given.edges = BMAllocateHandle(static_cast<GSSize>(3 * sizeof(API_CompositeEdge)), kBMClear, 0);
    API_Attribute brick = Attributes::MakeRecord(acapi::kAttrComposite, "Brick");
    // The 7 is a false count, which the host must replace with the 2 it works out from the cores.
    brick.composite.coreCount = 7;
    const int16_t index = Create(brick, &given);
    ACAPI_DisposeAttrDefsHdls(&given);
    API_Attribute record{};
    ASSERT_EQ(Get(acapi::kAttrComposite, index, &record), acapi::kNoError);
    EXPECT_EQ(record.composite.coreCount, 2);
    // A false count is stored again, this time without a definition. The kept cores still decide,
    // so 0 becomes 2 again.
    record.composite.coreCount = 0;
    ASSERT_EQ(ACAPI_Attribute_Modify(&record, nullptr), acapi::kNoError);
    ASSERT_EQ(Get(acapi::kAttrComposite, index, &record), acapi::kNoError);
    EXPECT_EQ(record.composite.coreCount, 2) << "the structure kept";
    // Without a definition there are no cores, so the count is 0.
    EXPECT_EQ(Create(Attributes::MakeRecord(acapi::kAttrComposite, "Empty")), 2);
    ASSERT_EQ(Get(acapi::kAttrComposite, 2, &record), acapi::kNoError);
    EXPECT_EQ(record.composite.coreCount, 0);
}

// A zone category's stamp parameters (field 15) are parameter records whose arrays keep their values in
// handles of their own: the host copies the values, so the module may free its handles at once; it hands
// out new value handles, and disposing of a definition frees them. Records cut short, and arrays whose
// value handle is none of the memory manager's, are refused.
TEST_F(HostAttributes, ZoneParametersAreCopiedWithTheirArraysValues)
{
    // The number of live blocks before the test allocates anything. Each later comparison with it
    // would show a value handle that was left behind or freed once too often.
    const int64_t before = standin::LiveMemoryBlocks();
    const sim::PartParameters parameters = {sim::RealParameter("A", 1.5, 2),
                                            sim::TextArrayParameter("Names", 1, 2, {"Hall", "Bath"}),
                                            sim::TextParameter("Code", "R1")};
    API_AttributeDef given{};
    // The handle made here holds three records; the array's texts, "Hall" and "Bath", lie in a
    // handle of their own that its record points to. Freeing only the outer handle would leave
    // that one behind.
    given.zoneParams = sim::MakeParameterHandle(parameters);
    const int16_t index = Create(Attributes::MakeRecord(acapi::kAttrZoneCategory, "Living"), &given);
    ACAPI_DisposeAttrDefsHdls(&given);
    ASSERT_EQ(index, 1);
    EXPECT_EQ(standin::LiveMemoryBlocks(), before) << "disposing frees the arrays' value handles";

    // The second pass matters: had the first been given the host's own value handles, disposing of
    // them would have destroyed what the second one reads.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        API_AttributeDef read{};
        ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrZoneCategory, index, &read), acapi::kNoError);
        std::optional<sim::PartParameters> back = sim::ReadParameterHandle(read.zoneParams);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->size(), 3u);
        EXPECT_EQ((*back)[0].GetReal(), 1.5);
        // The array has one row of two columns, counted from 0, so (0, 1) is the second text.
        EXPECT_EQ((*back)[1].GetText(0, 1), "Bath");
        EXPECT_EQ((*back)[2].GetText(), "R1");
        ACAPI_DisposeAttrDefsHdls(&read);
        EXPECT_EQ(standin::LiveMemoryBlocks(), before);
    }

    API_Attribute record{};
    ASSERT_EQ(Get(acapi::kAttrZoneCategory, index, &record), acapi::kNoError);
    GSHandle cut = sim::MakeParameterHandle({sim::RealParameter("A", 1.0)});
    // The single record loses its last 8 bytes, so the handle no longer holds a whole number of
    // records.
    BMReallocHandle(cut, static_cast<GSSize>(sizeof(API_AddParType) - 8), 0, 0);
    API_AttributeDef broken{};
    broken.zoneParams = cut;
    EXPECT_EQ(ACAPI_Attribute_Modify(&record, &broken), acapi::kErrBadParameter);
    ACAPI_DisposeAttrDefsHdls(&broken);
    // The record is copied out of the parameter and its array pointer is then turned to the stack.
    // The outer handle is genuine and its size is right, so only a check of the inner handle can
    // refuse it.
    API_AddParType dangling = sim::TextArrayParameter("Names", 1, 1, {"x"}).record;
    char notAHandle = 0;
    char* master = &notAHandle;
    dangling.value.array = &master;
    broken.zoneParams = BMAllocateHandle(static_cast<GSSize>(sizeof dangling), kBMClear, 0);
    std::memcpy(*broken.zoneParams, &dangling, sizeof dangling);
    API_Attribute other = Attributes::MakeRecord(acapi::kAttrZoneCategory, "Other");
    EXPECT_EQ(ACAPI_Attribute_Create(&other, &broken), acapi::kErrBadParameter);
    ACAPI_DisposeAttrDefsHdls(&broken);
    // The count is back at its start after two refusals, so the host kept nothing of the
    // definitions it turned down.
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);
}

// The module's creations, changes and deletions are told; a store that changes nothing is not.
TEST_F(HostAttributes, TheModulesChangesAreTold)
{
    const int16_t index = Create(Layer("Notes", acapi::kLayerHidden | acapi::kLayerLocked));
    API_Attribute record{};
    ASSERT_EQ(Get(acapi::kAttrLayer, index, &record), acapi::kNoError);
    // This stores the record just as it was read. The list below has three notices for four calls,
    // because this one is left out.
    ASSERT_EQ(ACAPI_Attribute_Modify(&record, nullptr), acapi::kNoError);
    // Both flags are cleared in one change, which is told as one notice naming both effects.
    record.header.flags = 0;
    ASSERT_EQ(ACAPI_Attribute_Modify(&record, nullptr), acapi::kNoError);
    ASSERT_EQ(ACAPI_Attribute_Delete(&record.header), acapi::kNoError);
    EXPECT_EQ(Notices(), (std::vector<std::string>{
                             "attribute created: layer 2 \"Notes\" hidden locked",
                             "attribute changed: layer 2 \"Notes\" (was \"Notes\" hidden locked): unlocked, shown",
                             "attribute deleted: layer 2 \"Notes\"",
                         }));
}

// The project file keeps every table with its gaps and the highest index it gave, each record's
// fields, the rest of its bytes and its definition; a file of an older host opens with layer 1.
TEST_F(HostAttributes, TheProjectFileKeepsTheTables)
{
    ASSERT_EQ(Create(Layer("Walls")), 2);
    API_Attribute notes = Layer("Notes", acapi::kLayerHidden | acapi::kLayerFlag10);
    notes.layer.value = -5;
    ASSERT_EQ(Create(notes), 3);
    // Layer 4 is created only to be deleted, so that the highest index given (4) differs from the
    // highest in use (3) when the project is saved.
    ASSERT_EQ(Create(Layer("Grid")), 4);
    API_Attribute grid{};
    Get(acapi::kAttrLayer, 4, &grid);
    ASSERT_EQ(ACAPI_Attribute_Delete(&grid.header), acapi::kNoError);
    API_Attribute pen = Attributes::MakeRecord(acapi::kAttrPen, "Fine \xC3\xA9");  // UTF-8 e-acute
    pen.bytes[400] = 0xAB;  // a byte of the pen's part, which no field names yet
    API_AttributeDef defs{};
    // The length is given because the first byte is zero: without it the text would end there and
    // be empty.
    defs.reserved16 = BytesHandle(std::string("\0\x01\x02", 3));
    ASSERT_EQ(Create(pen, &defs), 1);
    ACAPI_DisposeAttrDefsHdls(&defs);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Layers.pln"), acapi::kNoError);
    // A new project replaces the tables first, so what is found after opening must come from the
    // file and not from memory.
    host_.Project().New();
    EXPECT_EQ(Count(acapi::kAttrLayer), 1);
    EXPECT_EQ(Count(acapi::kAttrPen), 1) << "a new project's pen 1";
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Layers.pln"), acapi::kNoError);

    EXPECT_EQ(host_.Attributes().GetIndexes(acapi::kAttrLayer), (std::vector<int16_t>{1, 2, 3}));
    API_Attribute read{};
    ASSERT_EQ(Get(acapi::kAttrLayer, 3, &read), acapi::kNoError);
    EXPECT_EQ(read.header.flags, acapi::kLayerHidden | acapi::kLayerFlag10);
    EXPECT_EQ(read.layer.value, -5);
    ASSERT_EQ(Get(acapi::kAttrPen, 1, &read), acapi::kNoError);
    // Create worked on a copy, so this record still lacks the index the host gave. Without it the
    // comparison of all the bytes would fail on the header.
    pen.header.index = 1;
    EXPECT_EQ(std::memcmp(read.bytes, pen.bytes, API_Attribute::kSize), 0) << "the whole record comes back";
    API_AttributeDef back{};
    ASSERT_EQ(ACAPI_Attribute_GetDef(acapi::kAttrPen, 1, &back), acapi::kNoError);
    EXPECT_EQ(HandleText(back.reserved16), std::string("\0\x01\x02", 3));
    ACAPI_DisposeAttrDefsHdls(&back);
    // The last index given is stored in the file and not worked out on opening: layers 1 to 3 are
    // in use, which would give 4 a second time.
    EXPECT_EQ(Create(Layer("New")), 5) << "index 4 was given before the project was saved";

    // A file without attributes (an older host's) opens with the layer 1 of a new project.
    nlohmann::json file = {{"zexhostProject", 1}};
    // The file holds nothing but its marker, so opening it must also clear the layers of the
    // project that was open before.
    std::string error;
    ASSERT_TRUE(sim::WriteProjectFile("C:\\Projects\\Old.pln", file, error)) << error;
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Old.pln"), acapi::kNoError);
    EXPECT_EQ(host_.Attributes().GetIndexes(acapi::kAttrLayer), (std::vector<int16_t>{1}));
}

// A test may put attributes at any index, as a project would have them; the type's next index comes
// after them.
TEST_F(HostAttributes, ATestPutsAttributesWhereAProjectHasThem)
{
    API_Attribute far = Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "Concrete");
    far.header.index = 30000;
    host_.Attributes().Put(far);
    // One attribute at 30000 makes the count 30000, while 29999 and the rest below it are gaps.
    EXPECT_EQ(Count(acapi::kAttrBuildingMaterial), 30000);
    EXPECT_EQ(Get(acapi::kAttrBuildingMaterial, 29999), acapi::kErrBadParameter);
    EXPECT_EQ(Create(Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "Steel")), 30001);
    far.header.index = 2;
    // The record still carries the name "Concrete", which the attribute at 30000 holds. Put
    // answers a test's mistake with an exception and not with an error code.
    EXPECT_THROW(host_.Attributes().Put(far), std::invalid_argument) << "the name is taken";
    API_Attribute last = Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "Last");
    // 32767 is the largest value an int16_t index can hold. Once it is given there is no next one,
    // so a creation fails although almost all the indexes below are free.
    last.header.index = 32767;
    host_.Attributes().Put(last);
    API_Attribute none = Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "None");
    EXPECT_EQ(ACAPI_Attribute_Create(&none, nullptr), acapi::kErrGeneral) << "the table gave its last index";
}

}  // namespace
