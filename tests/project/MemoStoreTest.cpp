// The memo stores: which field of the host record each part is and which record it is read from, the
// parts a record kind lacks, the contour record of field 33, and what a store leaves of its record and
// handles when it goes.
#include "framework/project/MemoStore.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/HostMemory.h"
#include "standin/libs/MemoryControl.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/ElementMemo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string>

namespace memostoretest {

using morvaine::AttributeMemoStore;
using morvaine::ElementMemoStore;
using morvaine::MemoPart;

// The field of a record made of handle-wide fields, counted from 1.
template <typename Record>
GSHandle& Field(Record& record, int field)
{
    // The cast views the record as an array of handles, so field 1 is element 0. Nothing checks
    // the range: the field must lie between 1 and the number of handle-wide fields in the record.
    return reinterpret_cast<GSHandle*>(&record)[field - 1];
}

// A value no two fields share; never dereferenced.
GSHandle Marker(int record, int field)
{
    // Record 2, field 33 gives 0x20000 + 0x210 = 0x20210. Field numbers here stay at 62 or below,
    // at most 0x3E0, so one record's markers never reach the next record's.
    return reinterpret_cast<GSHandle>(static_cast<uintptr_t>(record * 0x10000 + field * 0x10));
}

// Fills fields 1 to the given count, both included. The count must not exceed the record's fields,
// or the writes run past its end.
template <typename Record>
void Mark(Record& record, int number, int fields)
{
    for (int field = 1; field <= fields; ++field)
        Field(record, field) = Marker(number, field);
}

// Turns the outcome of a call into text, so one comparison checks both that std::bad_alloc was
// thrown and what it says. An exception of another type is not caught and fails the test.
std::string MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::bad_alloc& error) {
        return error.what();
    }
    return "no exception";
}

// One expected mapping from part to field. The last member tells which record GetHandle reads when
// a store has both; the address handed out is the destination's either way.
struct PartRow {
    const char* name;
    MemoPart part;
    int field;
    bool readFromDestination;
};

// Fields 41, 44, 61 and 62 are the ones read from the destination even when a source is given.
// Fields 19, 33 to 38 and 48 are not rows because they do not follow the plain handle pattern and
// are tested by themselves.
const PartRow kElementParts[] = {
    {"coordinates", MemoPart::kCoordinates, 1, false},
    {"sub-polygon ends", MemoPart::kSubPolygonEnds, 2, false},
    {"arcs", MemoPart::kArcs, 3, false},
    {"vertex ids", MemoPart::kVertexIds, 4, false},
    {"parameters", MemoPart::kParameters, 7, false},
    {"gables", MemoPart::kGables, 8, false},
    {"edge trims", MemoPart::kEdgeTrims, 9, false},
    {"heights", MemoPart::kHeights, 10, false},
    {"roof edge types", MemoPart::kRoofEdgeTypes, 11, false},
    {"side surfaces", MemoPart::kSideSurfaces, 12, false},
    {"picture", MemoPart::kPicture, 14, false},
    {"text content", MemoPart::kTextContent, 15, false},
    {"text line starts", MemoPart::kTextLineStarts, 16, false},
    {"spline directions", MemoPart::kSplineDirections, 17, false},
    {"dimension elements", MemoPart::kDimensionElements, 18, false},
    {"paragraphs", MemoPart::kParagraphs, 20, false},
    {"section line", MemoPart::kSectionLine, 21, false},
    {"mesh level coordinates", MemoPart::kMeshLevelCoordinates, 24, false},
    {"mesh level ends", MemoPart::kMeshLevelEnds, 25, false},
    {"pivot coordinates", MemoPart::kPivotCoordinates, 26, false},
    {"pivot ends", MemoPart::kPivotEnds, 27, false},
    {"pivot arcs", MemoPart::kPivotArcs, 28, false},
    {"pivot vertex ids", MemoPart::kPivotVertexIds, 29, false},
    {"pivot edges", MemoPart::kPivotEdges, 30, false},
    {"field 32", MemoPart::kField32, 32, false},
    {"field 39", MemoPart::kField39, 39, false},
    {"field 40", MemoPart::kField40, 40, false},
    {"field 41", MemoPart::kField41, 41, true},
    {"field 44", MemoPart::kField44, 44, true},
    {"field 47", MemoPart::kField47, 47, false},
    {"field 60", MemoPart::kField60, 60, false},
    {"field 61", MemoPart::kField61, 61, true},
    {"field 62", MemoPart::kField62, 62, true},
};

// The same part can sit in different fields of the two records: kParameters is field 7 of an
// element memo but field 15 here.
const PartRow kAttributeParts[] = {
    {"items 1", MemoPart::kAttributeItems1, 1, false},
    {"items 2", MemoPart::kAttributeItems2, 2, false},
    {"items 3", MemoPart::kAttributeItems3, 3, false},
    {"items 4", MemoPart::kAttributeItems4, 4, false},
    {"composite cores", MemoPart::kCompositeCores, 12, false},
    {"composite edges", MemoPart::kCompositeEdges, 13, false},
    {"layer states", MemoPart::kLayerStates, 14, false},
    {"stamp parameters", MemoPart::kParameters, 15, false},
};

using MemoStores = testsupport::HostFixture;

TEST_F(MemoStores, AnElementStoreReadsEachPartFromItsFieldAndHandsOutTheDestinationsAddress)
{
    API_ElementMemo destination{};
    API_ElementMemo source{};
    Mark(destination, 1, 62);
    Mark(source, 2, 62);
    // Field 33 points to a contour record and is not a handle, so its marker is taken out of both
    // records before a store is built on them.
    destination.field33 = nullptr;
    source.field33 = nullptr;
    {
        ElementMemoStore store(&destination, &source);
        // The markers are no handles: nothing is to be disposed of.
        store.SetKeep(true);
        for (const PartRow& row : kElementParts) {
            SCOPED_TRACE(row.name);
            // For coordinates this expects the source's marker, 0x20010. For field 41 it expects
            // the destination's, 0x10000 + 0x290 = 0x10290.
            EXPECT_EQ(store.GetHandle(row.part), Field(row.readFromDestination ? destination : source, row.field));
            EXPECT_EQ(store.GetHandleAddress(row.part), &Field(destination, row.field));
        }
        // Field 19 is a pointer block, served apart from the handles.
        EXPECT_EQ(reinterpret_cast<GSHandle>(store.GetDrawingData()), Field(source, 19));
        EXPECT_EQ(reinterpret_cast<GSHandle*>(store.GetDrawingDataAddress()), &Field(destination, 19));
        // Fields 34 to 38 are pointer blocks of a curtain wall's parts, served apart too.
        EXPECT_EQ(reinterpret_cast<GSHandle>(store.GetPartBlock(MemoPart::kCWSegments)), Field(source, 34));
        EXPECT_EQ(reinterpret_cast<GSHandle*>(store.GetPartBlockAddress(MemoPart::kCWAccessories)),
                  &Field(destination, 38));
        // The two getters do not overlap: a handle part asked for as a block throws, and so does a
        // block part asked for as a handle.
        EXPECT_EQ(MessageOf([&] { store.GetPartBlock(MemoPart::kGables); }), "bad allocation");
        EXPECT_EQ(MessageOf([&] { store.GetHandle(MemoPart::kCWFrames); }), "bad allocation");
        // Field 48 is written only.
        EXPECT_EQ(store.GetHandleAddress(MemoPart::kField48), &Field(destination, 48));
        EXPECT_EQ(MessageOf([&] { store.GetHandle(MemoPart::kField48); }), "bad allocation");
        // An element memo has no attribute definition's fields.
        for (MemoPart part : {MemoPart::kAttributeItems1, MemoPart::kCompositeCores, MemoPart::kLayerStates}) {
            EXPECT_EQ(MessageOf([&] { store.GetHandle(part); }), "bad allocation");
            EXPECT_EQ(MessageOf([&] { store.GetHandleAddress(part); }), "bad allocation");
        }
    }
    // Without a source the store reads its destination.
    ElementMemoStore own(&destination, nullptr);
    // The destination still holds markers, and this store lives to the end of the test, so it too
    // must be told to keep them before it is destroyed.
    own.SetKeep(true);
    EXPECT_EQ(own.GetHandle(MemoPart::kCoordinates), Marker(1, 1));
}

// An attribute store works on a single record, so the handle read and the address handed out
// belong to the same field of it.
TEST_F(MemoStores, AnAttributeStoreServesTheDefinitionsFieldsAndThrowsForAnElementsParts)
{
    API_AttributeDef record{};
    Mark(record, 3, 16);
    AttributeMemoStore store(&record);
    store.SetKeep(true);
    for (const PartRow& row : kAttributeParts) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(store.GetHandle(row.part), Field(record, row.field));
        EXPECT_EQ(store.GetHandleAddress(row.part), &Field(record, row.field));
    }
    // kField48 throws for its address as well here, whereas an element store hands that address
    // out and refuses only the read.
    for (MemoPart part : {MemoPart::kCoordinates, MemoPart::kGables, MemoPart::kField62, MemoPart::kField48}) {
        EXPECT_EQ(MessageOf([&] { store.GetHandle(part); }), "bad allocation");
        EXPECT_EQ(MessageOf([&] { store.GetHandleAddress(part); }), "bad allocation");
    }
    EXPECT_EQ(MessageOf([&] { store.GetContourRecordAddress(); }), "bad allocation");
    EXPECT_EQ(MessageOf([&] { store.GetDrawingData(); }), "bad allocation");
}

TEST_F(MemoStores, TheContourRecordIsMadeZeroedWhenItsAddressIsAskedFor)
{
    // The count is taken before the store exists and compared after the inner scope has destroyed
    // it, so a block left behind shows as a difference.
    const int64_t before = standin::LiveMemoryBlocks();
    {
        ElementMemoStore store;
        // Reading alone creates nothing: the record stays null until its address is asked for.
        EXPECT_EQ(store.GetContourRecord(), nullptr);
        API_ContourRecord** address = store.GetContourRecordAddress();
        ASSERT_NE(*address, nullptr);
        // The block may be larger than the record, so only a lower bound is checked.
        EXPECT_GE(morvaine::GetPtrSize(reinterpret_cast<GSConstPtr>(*address)),
                  static_cast<GSSize>(sizeof(API_ContourRecord)));
        EXPECT_EQ((*address)->poly.nCoords, 0);
        EXPECT_EQ((*address)->coords, nullptr);
        EXPECT_EQ(store.GetContourRecordAddress(), address) << "made once";
        EXPECT_EQ(store.GetContourRecord(), *address);
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), before) << "the store's own record goes with the record";
}

// Each case puts its store in an inner scope, because the disposal under test happens in the
// destructor.
TEST_F(MemoStores, AStoreDisposesOfItsRecordsHandlesUnlessItKeepsThem)
{
    const int64_t before = standin::LiveMemoryBlocks();
    API_ElementMemo lent{};
    lent.coords = morvaine::AllocateHandle(32);
    {
        ElementMemoStore store(&lent, nullptr);
        store.SetKeep(true);
    }
    ASSERT_NE(lent.coords, nullptr);
    EXPECT_EQ(morvaine::GetHandleSize(lent.coords), 32) << "kept";
    {
        // The same handle is lent again, this time without SetKeep. The destructor frees it and
        // also nulls the field in the caller's record, so no dangling handle stays there.
        ElementMemoStore store(&lent, nullptr);
    }
    EXPECT_EQ(lent.coords, nullptr) << "a lent record's handles are the store's";
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);

    // The store's own record is handed over whole.
    morvaine::ElementMemoPtr taken;
    {
        ElementMemoStore store;
        *store.GetHandleAddress(MemoPart::kGables) = morvaine::AllocateHandle(8);
        // Release also switches the store to keep, so its destructor leaves alone the handles that
        // now belong to the taken record.
        taken = store.Release();
        EXPECT_TRUE(store.GetKeep());
    }
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(morvaine::GetHandleSize(taken->gables), 8);
    // Freeing the taken record must free its gables handle with it, otherwise the block count
    // below would not return to its start.
    taken.reset();
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);
    // The lent record has no handles left by now, so this store has nothing to dispose of when the
    // test ends.
    ElementMemoStore lender(&lent, nullptr);
    EXPECT_EQ(lender.Release(), nullptr) << "a lent record is not the store's to hand over";

    // An attribute store follows the same rule for a lent definition: without SetKeep the handle
    // is freed and its field nulled.
    API_AttributeDef definition{};
    definition.cores = morvaine::AllocateHandle(16);
    {
        AttributeMemoStore store(&definition);
    }
    EXPECT_EQ(definition.cores, nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);
}

}  // namespace memostoretest
