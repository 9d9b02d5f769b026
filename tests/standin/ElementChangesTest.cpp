// The simulated host's element memos, the elements the module makes and changes, the element list and
// filter, trimming, the element of a notification, what the project file keeps of memos and trim types,
// and the call log switched off.
#include "tests/support/HostFixture.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Text.h"
#include "host/gs/Array.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace elementchanges {
namespace {

// Offsets from here on line up with the bytes the host keeps apart from the header: what a test
// writes to record.bytes[kKindPart + 1] it reads back as element->record.at(1).
constexpr size_t kKindPart = sizeof(API_Elem_Head);  // the first byte of a record's kind's part
// The elements of these tests are mostly of type 27, a kind that gives no fields of its own: each byte
// of its part is a field.

GSHandle HandleOf(const std::string& bytes)
{
    // The block is exactly as long as the text, with no terminator, so a reader must ask for its
    // size. The caller owns the handle; the tests put it in a HeldMemo field, and the memo's
    // disposal then covers it.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    // An empty text still gives a handle, one of zero bytes, which is a different thing from a
    // null field. There is only nothing to copy into it.
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// The twin of HandleOf for memo fields that hold a plain pointer block: the bytes lie directly
// behind the returned pointer, one dereference nearer than behind a handle.
GSPtr PtrOf(const std::string& bytes)
{
    GSPtr block = BMAllocatePtr(static_cast<GSSize>(bytes.size()), 0, 0);
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

std::string PtrBytesOf(GSConstPtr block)
{
    // The text "-" stands for a missing block and "" for one without bytes, so comparisons can
    // tell the two apart. A test should therefore not use "-" as the content of a part.
    return block == nullptr ? std::string("-") : std::string(block, static_cast<size_t>(BMGetPtrSize(block)));
}

std::string BytesOf(GSConstHandle handle)
{
    // The length comes from the handle and not from a terminator, so zero bytes inside the block
    // survive. Field 20 needs this, as it holds a raw paragraph record.
    return handle == nullptr ? std::string("-") : std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle)));
}

// A memo the test holds, disposed of by the host at the end of the scope.
struct HeldMemo {
    // Value-initialised, so the fields start out null. Parts takes a null field as a part that is
    // not there.
    API_ElementMemo memo{};
    HeldMemo() = default;
    // A copy would hold the same handles, and both destructors would then dispose of them.
    HeldMemo(const HeldMemo&) = delete;
    HeldMemo& operator=(const HeldMemo&) = delete;
    // Ownership of whatever the fields hold ends here, whether the test or ACAPI_Element_GetMemo
    // put it there. The check is an EXPECT because the ASSERT macros return from the function,
    // which GoogleTest does not support in a destructor.
    ~HeldMemo() { EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError); }

    // Treats the memo as an array of pointer-sized slots counted from 1, so Field(7) is the slot
    // at index 6. This holds only while the memo's fields are one pointer wide and follow each
    // other without gaps. The number must lie between 1 and sim::kMemoFields, as nothing checks
    // it. Assigning to a field that already holds a handle loses the old one.
    GSHandle& Field(int number) { return reinterpret_cast<GSHandle*>(&memo)[number - 1]; }
    // Field 33: a new contour record with the counts and handles of the texts given ("-" for none).
    void SetContour(API_Polygon counts, const std::vector<std::string>& handles)
    {
        // Cleared memory matters here: the handle slots that get no text below must be null, or
        // Parts and the disposal would follow stray addresses.
        auto* record = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(sizeof(API_ContourRecord), kBMClear, 0));
        record->poly = counts;
        // The slots fix the meaning of the list's positions: coords, pends, parcs, vertexIDs.
        // There are four, so the list may have four texts at most.
        GSHandle* slots[] = {reinterpret_cast<GSHandle*>(&record->coords), reinterpret_cast<GSHandle*>(&record->pends),
                             reinterpret_cast<GSHandle*>(&record->parcs),
                             reinterpret_cast<GSHandle*>(&record->vertexIDs)};
        // A short list leaves the later slots null. With {"c"} only coords is filled, and Parts
        // then shows "c - - -"; with {"xy", "e", "-", "v"} the third slot is passed over.
        for (size_t i = 0; i < handles.size(); ++i)
            if (handles[i] != "-")
                *slots[i] = HandleOf(handles[i]);
        // The memo owns the record from here on. Whatever the field held before is not released,
        // so set the contour once for each memo.
        memo.field33 = record;
    }
    // Each field that holds something, by number, as text; the contour record as "counts c s a: h1 h2 h3 h4".
    std::map<int, std::string> Parts()
    {
        // The result holds copies of the bytes, so it stays valid after the memo is changed or
        // disposed of. The tests use it as a snapshot for that reason.
        std::map<int, std::string> parts;
        for (int field = 1; field <= sim::kMemoFields; ++field) {
            if (field == sim::kContourField) {
                if (const API_ContourRecord* record = memo.field33; record != nullptr)
                    parts[field] = "counts " + std::to_string(record->poly.nCoords) + " " +
                                   std::to_string(record->poly.nSubPolys) + " " + std::to_string(record->poly.nArcs) +
                                   ": " + BytesOf(reinterpret_cast<GSConstHandle>(record->coords)) + " " +
                                   BytesOf(reinterpret_cast<GSConstHandle>(record->pends)) + " " +
                                   BytesOf(reinterpret_cast<GSConstHandle>(record->parcs)) + " " +
                                   BytesOf(reinterpret_cast<GSConstHandle>(record->vertexIDs));
            } else if (Field(field) != nullptr) {
                // The slots share one type but not one layout. Reading a pointer block as a handle
                // would take its first bytes for an address, so the field number decides which
                // reader is used.
                parts[field] = sim::IsPointerBlockField(field) ? PtrBytesOf(reinterpret_cast<GSConstPtr>(Field(field)))
                                                               : BytesOf(Field(field));
            }
        }
        return parts;
    }
};

// A memo of every kind of part: the polygon (1 to 4), parameters (7), gables (8), heights (10), text
// (15, 16), paragraphs (20), the contour record (33), a curtain wall's segments (34, a pointer block)
// and field 50, which no bit names. The host reads the paragraph records of field 20
// (standin/sim/Texts.h): it holds one without blocks.
void FillEveryKind(HeldMemo& held)
{
    // The content names its field, as "f7" in field 7, so a part that turns up under the wrong
    // number shows in a comparison.
    for (int field : {1, 2, 3, 4, 7, 8, 10, 15, 16, 50})
        held.Field(field) = HandleOf("f" + std::to_string(field));
    // The cast only makes the pointer block fit the slot's type. Parts undoes it for the fields
    // that sim::IsPointerBlockField names.
    held.Field(34) = reinterpret_cast<GSHandle>(PtrOf("f34"));
    // Zeroed, so the pointers inside the paragraph are null and the host finds no further blocks
    // to follow.
    API_ParagraphType paragraph{};
    paragraph.range = 20;
    // The string is built from an address and a length, because the record contains zero bytes at
    // which a plain C string would stop.
    held.Field(20) = HandleOf(std::string(reinterpret_cast<const char*>(&paragraph), sizeof paragraph));
    // The counts are nCoords 3, nSubPolys 1 and nArcs 0. The "-" in the third place agrees with
    // the last of them: no arcs, so no arc handle.
    held.SetContour(API_Polygon{3, 1, 0}, {"xy", "e", "-", "v"});
}

// The host's element keeps its guid as text, while the ACAPI calls take the binary form. The
// result is a copy, so a test can go on using it after the element is deleted.
GS::Guid GuidOf(const sim::Element& element)
{
    GS::Guid guid;
    guid.ConvertFromString(element.guid.c_str());
    return guid;
}

// Only the type and the layer are set; the rest stays as a new API_Element has it. The default
// layer 1 exists in the fixture's project and takes new elements.
API_Element RecordOf(int32_t type, int16_t layer = 1)
{
    API_Element record;
    record.header.typeID = type;
    record.header.layer = layer;
    return record;
}

// With every byte set, a field counts as marked wherever its mark is looked for. The header's
// fields are marked as well, so the values passed along must be ones the element may really take.
API_Element FullMask()
{
    API_Element mask;
    std::memset(mask.bytes, 0xFF, sizeof mask.bytes);
    return mask;
}

// What the element observer asked of the notified element, one entry a notification.
std::vector<std::string> gParents;

GSErrCode AskForParent(const API_NotifyElementType* notification)
{
    API_Element record;
    HeldMemo held;
    // Only the polygon parts are asked for. An element that also has parameters must therefore
    // still give a single part.
    const GSErrCode result = ACAPI_Notify_GetParentElement(&record, &held.memo, acapi::kMemoPolygon);
    // A refusal is an expected answer for some notifications, so it becomes an entry for the test
    // to compare and is not returned to the host as the observer's own error.
    if (result != acapi::kNoError) {
        gParents.push_back(std::to_string(notification->notifID) + ": refused");
        return acapi::kNoError;
    }
    // One character more than the guid's text, for the terminator.
    char text[GS::Guid::kTextLength + 1];
    record.header.guid.ConvertToString(text);
    const std::map<int, std::string> parts = held.Parts();
    // The lookup of part 1 is guarded because at() throws when the key is missing, and an
    // exception would leave through the host's call of this observer.
    gParents.push_back(std::to_string(notification->notifID) + ": " + text + " type " +
                       std::to_string(record.header.typeID) + " byte " + std::to_string(record.bytes[kKindPart]) +
                       " parts " + std::to_string(parts.size()) + (parts.count(1) ? " " + parts.at(1) : ""));
    return acapi::kNoError;
}

// What the element observer heard, one entry a notification: "begin", "end", or "edit <guid> layer <n>:
// <what ACAPI_Notify_GetTranParams answered>".
std::vector<std::string> gHeard;
// While set, the observer puts this element on the layer gChangeToLayer when it hears of the first edit.
GS::Guid gChangeOnNotice;
// Read only while gChangeOnNotice is set, so clearing that guid between tests is enough to make
// this value harmless.
int16_t gChangeToLayer = 1;

std::string TextOf(const API_Guid& guid)
{
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

GSErrCode Listen(const API_NotifyElementType* notification)
{
    // Begin and end are noted by name and return at once. Asking for a transformation, and the
    // change a test may have ordered, are left to the notifications between them.
    switch (notification->notifID) {
    case acapi::kNotifyElementBegin:
        gHeard.push_back("begin");
        return acapi::kNoError;
    case acapi::kNotifyElementEnd:
        gHeard.push_back("end");
        return acapi::kNoError;
    default:
        break;
    }
    API_ActTranPars transformation{};
    // The answer itself is what the test is after: success is noted as "moved", and any error as
    // "no transformation".
    const GSErrCode report = ACAPI_Notify_GetTranParams(&transformation);
    gHeard.push_back((notification->notifID == acapi::kNotifyElementEdit ? "edit " : "other ") +
                     TextOf(notification->elemHead.guid) + " layer " + std::to_string(notification->elemHead.layer) +
                     ": " + (report == acapi::kNoError ? "moved" : "no transformation"));
    if (!gChangeOnNotice.IsNull()) {
        API_Element values;
        values.header.guid = gChangeOnNotice;
        values.header.layer = gChangeToLayer;
        // Cleared before the call below, not after it. Any notification that the change brings
        // about then finds the guid null; otherwise each one would order a further change and the
        // runs would not end. The guid has already been copied into values.
        gChangeOnNotice.Clear();
        API_Element mask;
        // A single marked byte, at the field's offset, is enough to take the layer; the other
        // fields of values are ignored.
        mask.bytes[offsetof(API_Elem_Head, layer)] = acapi::kMaskTakeField;
        EXPECT_EQ(ACAPI_Element_Change(&values, &mask, nullptr, 0, false), acapi::kNoError);
        // Written as soon as the change returns. Its place among the entries shows whether the new
        // notification came inside the call or after the current run.
        gHeard.push_back("changed " + TextOf(values.header.guid));
    }
    return acapi::kNoError;
}

// Wraps the ACAPI calls that the tests repeat, so that a test states only its arguments and the
// answer it expects. The wrappers work on the fixture's host_, in whichever database is current at
// the time.
class ElementChanges : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The observers are plain functions and can reach only globals, which outlive a test. They
        // are emptied before each test so that an earlier one leaves no entries or pending change
        // behind.
        gParents.clear();
        gHeard.clear();
        gChangeOnNotice.Clear();
    }
    // Creates an element of the record (and memo) in the current database; null when refused.
    sim::Element* Create(API_Element record, API_ElementMemo* memo = nullptr, GSErrCode* result = nullptr)
    {
        // The record is taken by value, so what the host writes back, the new guid included, lands
        // in this copy. The caller's record can be used again unchanged.
        const GSErrCode code = ACAPI_Element_Create(&record, memo);
        if (result != nullptr)
            *result = code;
        // The element returned belongs to the host and is the live one. Tests write its lockId,
        // layer or observed directly to reach states they need, and see later changes through the
        // same pointer.
        return code == acapi::kNoError ? host_.Elements().Find(record.header.guid) : nullptr;
    }
    int16_t Layer(const std::string& name, uint16_t flags)
    {
        // Headers refer to a layer by index, not by name, so the index the project assigns is what
        // the tests need.
        int16_t index = 0;
        EXPECT_EQ(host_.Attributes().SetLayer(name, flags, &index), acapi::kNoError);
        return index;
    }
    std::map<int, std::string> MemoOf(const GS::Guid& guid, uint32_t mask = acapi::kMemoEveryPart)
    {
        HeldMemo held;
        // Reads through the ACAPI call as the module would, not from host_. The check is an EXPECT
        // because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(ACAPI_Element_GetMemo(guid, &held.memo, mask), acapi::kNoError);
        return held.Parts();
    }
    std::vector<GS::Guid> List(int32_t type, uint32_t filter = 0, GSErrCode expected = acapi::kNoError)
    {
        GS::Array<API_Guid> list;
        // The stray guid shows whether the answer replaces or appends. It must be gone after a
        // refusal too, which the unknown filter bit checks by expecting an empty list.
        list.Push(sim::Guids::Nth(99));  // the host clears the array first
        EXPECT_EQ(ACAPI_Element_GetElemList(type, &list, filter), expected);
        return std::vector<GS::Guid>(list.begin(), list.end());
    }
};

TEST_F(ElementChanges, AMemoIsReadByMaskAndKeptApartFromTheCallersHandles)
{
    HeldMemo given;
    FillEveryKind(given);
    API_Element record = RecordOf(27);
    // The flag and the memo go together: a record that sets it and comes without a memo is
    // refused.
    record.header.hasMemo = true;
    sim::Element* made = Create(record, &given.memo);
    ASSERT_NE(made, nullptr);
    // Taken before the caller's handle is overwritten with "ZZ", so it still says "f1" for field
    // 1, which is what the host has to answer.
    const std::map<int, std::string> all = given.Parts();
    // The caller's memo is the caller's: changing it changes nothing in the host.
    std::memcpy(*given.Field(1), "ZZ", 2);

    struct Case {
        const char* name;
        uint32_t mask;
        std::vector<int> fields;
    };
    // Field 50 shows how the full mask differs from the sum of its bits. It comes with
    // kMemoEveryPart, but once a single bit is dropped, here the gables, it goes missing together
    // with field 8.
    const Case cases[] = {
        {"polygon", acapi::kMemoPolygon, {1, 2, 3, 4}},
        {"parameters and gables", acapi::kMemoParameters | acapi::kMemoGables, {7, 8}},
        {"heights", acapi::kMemoHeights, {10}},
        {"text", acapi::kMemoTextContent | acapi::kMemoParagraphs, {15, 16, 20}},
        {"contour record", acapi::kMemoContour, {33}},
        {"curtain-wall segments", acapi::kMemoCWSegments, {34}},
        {"every part", acapi::kMemoEveryPart, {1, 2, 3, 4, 7, 8, 10, 15, 16, 20, 33, 34, 50}},
        {"no bit", 0, {}},
        {"bit 28 alone", 0x10000000, {}},
        {"every bit but one of every part", acapi::kMemoEveryPart & ~acapi::kMemoGables,
         {1, 2, 3, 4, 7, 10, 15, 16, 20, 33, 34}},
    };
    const GS::Guid guid = GuidOf(*made);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, std::string> expected;
        // The lookup throws for a field that was never filled, so a case cannot quietly expect a
        // part the memo did not have.
        for (int field : c.fields)
            expected[field] = all.at(field);
        EXPECT_EQ(MemoOf(guid, c.mask), expected);
    }
    // Written out by hand, as the loop above compares only against Parts itself: counts 3, 1 and
    // 0, then the texts, with "-" for the missing arcs.
    EXPECT_EQ(MemoOf(guid).at(33), "counts 3 1 0: xy e - v");

    HeldMemo held;
    EXPECT_EQ(ACAPI_Element_GetMemo(sim::Guids::Nth(77), &held.memo), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetMemo(guid, nullptr), acapi::kErrBadParameter);
    // The ordered failure applies to the next matching call and is then used up. The arguments
    // below are valid, so the error can come only from here.
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Element_GetMemo(guid, &held.memo), acapi::kErrGeneral);
    // Ten cases, the single read of part 33, and the three refused calls: 10 + 1 + 3 = 14. Adding
    // a case to the table changes this number.
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementGetMemo), 14u) << "every call is logged";
}

TEST_F(ElementChanges, CreatingMakesAnElementInTheCurrentDatabaseWithANewGuid)
{
    sim::Database* section = host_.Databases().Make(acapi::kDatabaseSection, "A");
    // Making a database does not choose it. Elements go into the current one, so it has to be
    // switched before the creation.
    host_.Databases().MakeCurrent(*section);
    API_Element record = RecordOf(27);
    record.header.guid = sim::Guids::Nth(50);  // the host gives its own
    record.header.lockId = 1;
    record.header.floorInd = 3;  // a section's element stands on no storey
    record.bytes[kKindPart] = 0x42;
    // Called directly and not through Create, because the test looks at the header the host writes
    // back and Create would keep that to its own copy.
    ASSERT_EQ(ACAPI_Element_Create(&record, nullptr), acapi::kNoError);
    EXPECT_NE(record.header.guid, sim::Guids::Nth(50));
    const sim::Element* made = host_.Elements().Find(record.header.guid);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->database, section->guid);
    EXPECT_EQ(made->record.at(0), 0x42);
    EXPECT_EQ(record.header.lockId, 0) << "an element is made unlocked";
    // A new element starts at stamp 1; a later accepted change raises it to 2.
    EXPECT_EQ(record.header.modiStamp, 1u);
    EXPECT_TRUE(made->memo.IsEmpty());
    EXPECT_EQ(host_.GetNotices().back().text, "created element " + made->guid + " (type 27) in the " +
                                                  sim::Databases::Describe(*section));

    // The 3D window's elements are the floor plan's.
    host_.Databases().MakeCurrent(host_.Databases().Get3D());
    const sim::Element* inPlan = Create(RecordOf(27));
    ASSERT_NE(inPlan, nullptr);
    // A null database guid stands for the floor plan, so an element made while the 3D window is
    // current must carry none.
    EXPECT_TRUE(inPlan->database.IsNull());
}

TEST_F(ElementChanges, CreatingRefusesWhatTheHostCannotMake)
{
    const int16_t locked = Layer("Locked", acapi::kLayerLocked);
    const int16_t hidden = Layer("Hidden", acapi::kLayerHidden);
    HeldMemo small;
    // Eight bytes are fewer than an API_ContourRecord takes. The host has to compare the block's
    // size before it reads the record.
    small.memo.field33 = reinterpret_cast<API_ContourRecord*>(BMAllocatePtr(8, kBMClear, 0));
    // A wall that really exists, so the section element below has a valid parent and is refused
    // for the floor plan it would be made on.
    const GS::Guid wall = GuidOf(*Create(RecordOf(1)));
    struct Case {
        const char* name;
        API_Element record;
        API_ElementMemo* memo;
        GSErrCode expected;
    };
    API_Element promisesMemo = RecordOf(27);
    promisesMemo.header.hasMemo = true;
    API_Element noStorey = RecordOf(27);
    noStorey.header.floorInd = 4;
    API_Element sectionElement = RecordOf(acapi::kSectionElementType);
    sectionElement.sectElem.parentGuid = wall;
    // The two codes differ in kind: kErrBadParameter for values that cannot be right,
    // kErrNotEditable for a layer that exists but is locked.
    const Case cases[] = {
        {"type 0", RecordOf(0), nullptr, acapi::kErrBadParameter},
        {"type 256", RecordOf(256), nullptr, acapi::kErrBadParameter},
        {"a memo promised and not given", promisesMemo, nullptr, acapi::kErrBadParameter},
        {"a layer the project lacks", RecordOf(27, 40), nullptr, acapi::kErrBadParameter},
        {"a locked layer", RecordOf(27, locked), nullptr, acapi::kErrNotEditable},
        {"a storey the project lacks", noStorey, nullptr, acapi::kErrBadParameter},
        {"a contour record too small", RecordOf(27), &small.memo, acapi::kErrBadParameter},
        {"a section element on the floor plan", sectionElement, nullptr, acapi::kErrBadParameter},
    };
    // Counted after the wall was made. A refused creation must leave this number as it is, with no
    // half-made element behind.
    const size_t before = host_.Elements().GetCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GSErrCode result = acapi::kNoError;
        EXPECT_EQ(Create(c.record, c.memo, &result), nullptr);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(host_.Elements().GetCount(), before);
    }
    // Taking new elements and being editable are separate questions: the editable filter leaves
    // out elements on a hidden layer.
    EXPECT_NE(Create(RecordOf(27, hidden)), nullptr) << "a hidden layer takes new elements";
    EXPECT_EQ(ACAPI_Element_Create(nullptr, nullptr), acapi::kErrBadParameter);
}

// The memo mask names the parts a change replaces: a named part the memo has replaces the element's, a
// named part it lacks goes with with-delete and stays without, and every part not named stays.
TEST_F(ElementChanges, AChangeReplacesExactlyTheMemoPartsTheMaskNames)
{
    HeldMemo first;
    FillEveryKind(first);
    API_Element record = RecordOf(27);
    record.header.hasMemo = true;
    const GS::Guid guid = GuidOf(*Create(record, &first.memo));
    // Read from the caller's memo, which the host must have copied part for part. The check in the
    // loop confirms that both agree.
    const std::map<int, std::string> before = first.Parts();

    struct Case {
        const char* name;
        bool withDelete;
        std::map<int, std::string> changed;  // the parts that differ from before; "" removed
    };
    // The mask names fields 1 to 4, 8 and 33, and the change brings 1, 2, 7 and 33. Fields 3, 4
    // and 8 are thus named but lacking: they stay in the first case and go in the second. Field 7
    // is brought but not named, so "f7" stays in both. The contour record is replaced whole, so
    // its old second and fourth handles are gone too.
    const Case cases[] = {
        {"without delete", false, {{1, "new1"}, {2, "new2"}, {33, "counts 1 1 0: c - - -"}}},
        {"with delete", true, {{1, "new1"}, {2, "new2"}, {3, ""}, {4, ""}, {8, ""}, {33, "counts 1 1 0: c - - -"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element current;
        current.header.guid = guid;
        // Fills the record with the element's present values, so the full mask below writes back
        // what is already there and only the memo parts matter.
        ASSERT_EQ(ACAPI_Element_Get(&current), acapi::kNoError);
        HeldMemo restore;
        FillEveryKind(restore);
        const API_Element all = FullMask();
        // The cases share one element, so each begins by putting the parts back. Deleting is on,
        // so that a part outside the standard set could not linger.
        ASSERT_EQ(ACAPI_Element_Change(&current, &all, &restore.memo, acapi::kMemoEveryPart, true), acapi::kNoError);
        ASSERT_EQ(MemoOf(guid), before);

        HeldMemo change;
        change.Field(1) = HandleOf("new1");
        change.Field(2) = HandleOf("new2");
        change.Field(7) = HandleOf("not named");
        change.SetContour(API_Polygon{1, 1, 0}, {"c"});
        // Without a field mask the record's fields stay as they are; the call then concerns the
        // memo alone.
        ASSERT_EQ(ACAPI_Element_Change(&current, nullptr, &change.memo,
                                       acapi::kMemoPolygon | acapi::kMemoGables | acapi::kMemoContour, c.withDelete),
                  acapi::kNoError);
        std::map<int, std::string> expected = before;
        for (const auto& [field, text] : c.changed) {
            if (text.empty())
                expected.erase(field);
            else
                expected[field] = text;
        }
        EXPECT_EQ(MemoOf(guid), expected);
    }
    // Without a memo no part changes, whatever the mask.
    const std::map<int, std::string> now = MemoOf(guid);
    API_Element current;
    current.header.guid = guid;
    ASSERT_EQ(ACAPI_Element_Get(&current), acapi::kNoError);
    // Even with deletion on and all parts named, nothing goes. A null memo differs from one
    // without parts, which would take the named parts away.
    ASSERT_EQ(ACAPI_Element_Change(&current, nullptr, nullptr, acapi::kMemoEveryPart, true), acapi::kNoError);
    EXPECT_EQ(MemoOf(guid), now);
}

// The per-edge arrays of a contour and a polygonal roof's pivot polygon each answer to their own bit:
// a change that names some of them leaves the others and the polygon as they were.
TEST_F(ElementChanges, EdgeArraysAndThePivotPolygonAreReplacedByTheirOwnBits)
{
    HeldMemo first;
    for (int field : {1, 2, 9, 11, 12, 26, 27, 29, 30})
        first.Field(field) = HandleOf("f" + std::to_string(field));
    API_Element record = RecordOf(acapi::kRoofType);
    record.header.hasMemo = true;
    const GS::Guid guid = GuidOf(*Create(record, &first.memo));
    std::map<int, std::string> expected = first.Parts();

    HeldMemo change;
    // Fields 9 and 26 are given and named, so they are replaced. Field 11 is given but its bit is
    // not in the mask, so "f11" must stay.
    change.Field(9) = HandleOf("trims");
    change.Field(11) = HandleOf("not named");
    change.Field(26) = HandleOf("pivot");
    API_Element current;
    current.header.guid = guid;
    ASSERT_EQ(ACAPI_Element_Get(&current), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_Change(&current, nullptr, &change.memo,
                                   acapi::kMemoEdgeTrims | acapi::kMemoSideSurfaces | acapi::kMemoPivotPolygon, true),
              acapi::kNoError);
    expected[9] = "trims";
    expected[26] = "pivot";
    // These parts fall under the three named bits but are missing from the change, and deletion is
    // on. Fields 1, 2 and 11 are under none of the bits and remain.
    for (int removed : {12, 27, 29, 30})
        expected.erase(removed);
    EXPECT_EQ(MemoOf(guid), expected);
}

TEST_F(ElementChanges, AChangeTakesTheMarkedFieldsAndRefusesLockedElementsAndLayers)
{
    const int16_t other = Layer("Other", 0);
    const int16_t locked = Layer("Locked", acapi::kLayerLocked);
    API_Element record = RecordOf(27);
    record.bytes[kKindPart] = 1;
    record.bytes[kKindPart + 1] = 2;
    // The pointer leads to the host's own element, so the checks after the change read its new
    // state without fetching it again.
    sim::Element* element = Create(record);
    ASSERT_NE(element, nullptr);
    const GS::Guid guid = GuidOf(*element);

    // Both marked and unmarked fields get new values. Of the two kind bytes, 7 is not marked and
    // the old 1 stays, while 8 is marked and replaces 2.
    API_Element values = RecordOf(27, other);
    values.header.guid = guid;
    values.header.renovationStatus = 2;
    values.header.lockId = 1;  // the lock is the host's
    values.bytes[kKindPart] = 7;
    values.bytes[kKindPart + 1] = 8;
    API_Element mask;
    mask.bytes[offsetof(API_Elem_Head, layer)] = acapi::kMaskTakeField;
    // Marked on purpose: the lock must stay 0 even when a change asks for it outright.
    mask.bytes[offsetof(API_Elem_Head, lockId)] = acapi::kMaskTakeField;
    mask.bytes[kKindPart + 1] = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_Change(&values, &mask, nullptr, 0, false), acapi::kNoError);
    EXPECT_EQ(element->layer, other);
    EXPECT_EQ(element->renovation, 0) << "not marked";
    EXPECT_EQ(element->lockId, 0);
    EXPECT_EQ(element->record.at(0), 1) << "not marked";
    EXPECT_EQ(element->record.at(1), 8);
    EXPECT_EQ(values.header.modiStamp, 2u) << "the host writes the header it keeps back";
    // The caller had put 2 here. It comes back as 0 because the field was not marked and the
    // header returned is the element's, not the caller's.
    EXPECT_EQ(values.header.renovationStatus, 0);

    struct Case {
        const char* name;
        int16_t layer;  // the element's layer before the change
        int16_t lockId;
        int16_t toLayer;  // the layer the change gives
        int32_t type;
        GSErrCode expected;
    };
    // Each row puts one obstacle in the way and leaves the other conditions good, so the code
    // returned can be traced to that obstacle.
    const Case cases[] = {
        {"a locked element", other, 1, other, 27, acapi::kErrNotEditable},
        {"an element on a locked layer", locked, 0, other, 27, acapi::kErrNotEditable},
        {"to a locked layer", other, 0, locked, 27, acapi::kErrNotEditable},
        {"to a layer the project lacks", other, 0, 90, 27, acapi::kErrBadParameter},
        {"another type", other, 0, other, 16, acapi::kErrBadParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on the host's element directly, because the ACAPI calls neither lock an element nor
        // move one onto a locked layer.
        element->layer = c.layer;
        element->lockId = c.lockId;
        const uint64_t stamp = element->modiStamp;
        API_Element change = RecordOf(c.type, c.toLayer);
        change.header.guid = guid;
        // Differs from the 8 the element holds, so a refused change that had already copied some
        // bytes would be noticed.
        change.bytes[kKindPart + 1] = 9;
        const API_Element all = FullMask();
        EXPECT_EQ(ACAPI_Element_Change(&change, &all, nullptr, 0, false), c.expected);
        EXPECT_EQ(element->layer, c.layer);
        EXPECT_EQ(element->record.at(1), 8);
        EXPECT_EQ(element->modiStamp, stamp);
    }
    API_Element missing = RecordOf(27);
    missing.header.guid = sim::Guids::Nth(80);
    EXPECT_EQ(ACAPI_Element_Change(&missing, nullptr, nullptr, 0, false), acapi::kErrBadParameter);
}

TEST_F(ElementChanges, ChangingParametersTakesTheMarkedFieldsOfEveryElementOrOfNone)
{
    const int16_t other = Layer("Other", 0);
    sim::Element* first = Create(RecordOf(27));
    // A different type from the first element and from the values given. One call may cover
    // several kinds, as only header fields are marked here.
    sim::Element* second = Create(RecordOf(16));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    HeldMemo memo;
    memo.Field(7) = HandleOf("params");
    API_Element values = RecordOf(27, other);
    values.header.groupGuid = sim::Guids::Nth(60);
    values.header.renovationStatus = 3;
    values.bytes[kKindPart] = 5;
    // The fields marked by their first byte alone: layer, floor and group.
    API_Element mask;
    // One mark at a field's first byte takes the whole field, the many bytes of the group guid
    // included.
    mask.bytes[offsetof(API_Elem_Head, layer)] = acapi::kMaskTakeField;
    mask.bytes[offsetof(API_Elem_Head, floorInd)] = acapi::kMaskTakeField;
    mask.bytes[offsetof(API_Elem_Head, groupGuid)] = acapi::kMaskTakeField;
    GS::Array<API_Elem_Head> heads;
    heads.Push(first->GetHead());
    heads.Push(second->GetHead());
    ASSERT_EQ(ACAPI_Element_ChangeParameters(heads, &values, &memo.memo, &mask), acapi::kNoError);
    for (const sim::Element* element : {first, second}) {
        EXPECT_EQ(element->layer, other);
        EXPECT_EQ(element->group, sim::Guids::Nth(60));
        EXPECT_EQ(element->floor, 0);
        EXPECT_EQ(element->renovation, 0);
        EXPECT_TRUE(element->record.empty()) << "the kind's part is not marked";
        // Neither element was created with a memo, so both must have received this part from the
        // one memo passed in.
        ASSERT_NE(element->memo.Get(7), nullptr);
    }

    // A header that names no element, or a storey the project lacks, changes none.
    values.header.layer = 1;
    values.header.floorInd = 9;
    // The unknown storey 9 is unmarked for the moment, so the refusal below is due to the empty
    // header alone. The mark returns for the second call, whose only fault is the storey.
    mask.bytes[offsetof(API_Elem_Head, floorInd)] = 0;
    // Placed after two good headers. A host that changed elements as it went would already have
    // moved those two to layer 1, which the later layer checks would show.
    heads.Push(API_Elem_Head{});
    EXPECT_EQ(ACAPI_Element_ChangeParameters(heads, &values, nullptr, &mask), acapi::kErrBadParameter);
    GS::Array<API_Elem_Head> one;
    one.Push(first->GetHead());
    mask.bytes[offsetof(API_Elem_Head, floorInd)] = acapi::kMaskTakeField;
    EXPECT_EQ(ACAPI_Element_ChangeParameters(one, &values, nullptr, &mask), acapi::kErrBadParameter);
    EXPECT_EQ(first->layer, other);
    EXPECT_EQ(second->layer, other);
    EXPECT_EQ(ACAPI_Element_ChangeParameters(GS::Array<API_Elem_Head>(), &values, nullptr, &mask),
              acapi::kErrBadParameter);
}

// The list names the current database's elements in the order made; the filter bit 2 keeps those the
// user may edit, and the filter answers the same of one element.
TEST_F(ElementChanges, TheListAndTheFilterKeepTheElementsTheUserMayEdit)
{
    const int16_t locked = Layer("Locked", acapi::kLayerLocked);
    const int16_t hidden = Layer("Hidden", acapi::kLayerHidden);
    const int16_t outside = Layer("Outside", acapi::kLayerOutsideWorkspace);
    sim::Element* plain = Create(RecordOf(27));
    sim::Element* wall = Create(RecordOf(1));
    sim::Element* lockedElement = Create(RecordOf(27));
    // Locked after the creation, since the host makes elements unlocked whatever the header says.
    lockedElement->lockId = 1;
    sim::Element* onLocked = Create(RecordOf(27));
    // Moved there directly: creating on a locked layer is refused, so such an element can come
    // about only by another way.
    onLocked->layer = locked;
    sim::Element* onHidden = Create(RecordOf(27, hidden));
    sim::Element* onOutside = Create(RecordOf(27, outside));
    sim::Database* section = host_.Databases().Make(acapi::kDatabaseSection, "A");
    host_.Databases().MakeCurrent(*section);
    sim::Element* inSection = Create(RecordOf(27));
    // The section's element now lies outside the current database and must not appear in the floor
    // plan's lists.
    host_.Databases().MakeCurrent(host_.Databases().GetPlan());
    const auto guids = [](std::initializer_list<const sim::Element*> elements) {
        std::vector<GS::Guid> list;
        for (const sim::Element* element : elements)
            list.push_back(GuidOf(*element));
        return list;
    };

    EXPECT_EQ(List(0), guids({plain, wall, lockedElement, onLocked, onHidden, onOutside}));
    EXPECT_EQ(List(27), guids({plain, lockedElement, onLocked, onHidden, onOutside}));
    // Of the six elements, three drop out: the locked one, the one on the locked layer and the one
    // on the hidden layer. An element on a layer outside the workspace stays.
    EXPECT_EQ(List(0, acapi::kFilterEditable), guids({plain, wall, onOutside}));
    EXPECT_TRUE(List(27, 0x1, acapi::kErrBadParameter).empty()) << "a bit the host does not know";
    List(300, 0, acapi::kErrBadParameter);
    GS::Array<API_Guid> list;
    EXPECT_EQ(ACAPI_Element_GetElemList(0, &list, 0, 0, sim::Guids::Nth(5)), acapi::kErrBadParameter)
        << "the host keeps no renovation filters";
    // The section stays current for the cases below. The listing follows the current database, but
    // the filter judges the element it is given, so the plan's elements still pass.
    host_.Databases().MakeCurrent(*section);
    EXPECT_EQ(List(0), guids({inSection}));

    struct Case {
        const char* name;
        const sim::Element* element;
        uint32_t bits;
        uint32_t variation;
        bool passes;
    };
    const Case cases[] = {
        {"no bits", lockedElement, 0, 0, true},
        {"editable", plain, acapi::kFilterEditable, 0, true},
        {"locked", lockedElement, acapi::kFilterEditable, 0, false},
        {"on a locked layer", onLocked, acapi::kFilterEditable, 0, false},
        {"on a hidden layer", onHidden, acapi::kFilterEditable, 0, false},
        {"another variation", plain, 0, 4, false},
        {"an unknown bit", plain, 0x8, 0, false},
        {"in another database than the current one", plain, acapi::kFilterEditable, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ACAPI_Element_Filter(GuidOf(*c.element), c.bits, c.variation), c.passes);
    }
    EXPECT_FALSE(ACAPI_Element_Filter(sim::Guids::Nth(90), 0));
    host_.FailCall(sim::Family::Element, acapi::kElementFilter, acapi::kErrGeneral);
    EXPECT_FALSE(ACAPI_Element_Filter(GuidOf(*plain), 0)) << "a host that cannot answer passes nothing";
    // The same question as before, now answered: the ordered failure was for one call only.
    EXPECT_TRUE(ACAPI_Element_Filter(GuidOf(*plain), 0));
}

TEST_F(ElementChanges, TrimmingKeepsTheRelationAndItsType)
{
    // All three elements are of type 1. The names tell only the parts they play in the trims.
    const GS::Guid roof = GuidOf(*Create(RecordOf(1)));
    const GS::Guid wall = GuidOf(*Create(RecordOf(1)));
    const GS::Guid slab = GuidOf(*Create(RecordOf(1)));
    uint32_t type = 0;
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(wall, roof, &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimNone);

    // Sets the relation in the host directly, so reading a trim type is tested before the call
    // that makes trims.
    ASSERT_TRUE(host_.Elements().SetTrimType(wall, roof, acapi::kTrimKeepInside));
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(wall, roof, &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimKeepInside);
    // The arguments are swapped: the first is the element being trimmed, the second the one that
    // trims it.
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(roof, wall, &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimNone) << "a trim type goes one way";

    GS::Array<API_Guid> targets;
    targets.Push(slab);
    ASSERT_EQ(ACAPI_Element_Trim_ElementsWith(targets, roof, acapi::kTrimKeepOutside), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(slab, roof, &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimKeepOutside);
    API_Guid** trims = nullptr;
    uint32_t count = 0;
    ASSERT_EQ(ACAPI_Element_GetTrimElements(roof, &trims, &count), acapi::kNoError);
    // The wall was trimmed through SetTrimType and the slab through the ACAPI call. Both ways
    // count, in the order in which they were made.
    ASSERT_EQ(count, 2u);
    EXPECT_EQ((*trims)[1], slab) << "the trim query answers the trim";
    // The query hands its handle over to the caller, who has to release it.
    BMKillHandle(reinterpret_cast<GSHandle*>(&trims));

    struct Case {
        const char* name;
        std::vector<GS::Guid> targets;
        GS::Guid with;
        uint32_t type;
    };
    // Where the list mixes good and bad elements, the good wall stands first. A call that trimmed
    // while still checking would leave a type between wall and slab, which the loop looks for
    // after each refusal.
    const Case refused[] = {
        {"no trim type", {wall}, slab, acapi::kTrimNone},
        {"an element with itself", {wall, slab}, slab, acapi::kTrimKeepInside},
        {"an element the project lacks", {wall, sim::Guids::Nth(70)}, slab, acapi::kTrimKeepInside},
        {"no elements", {}, slab, acapi::kTrimKeepInside},
        {"with an element the project lacks", {wall}, sim::Guids::Nth(70), acapi::kTrimKeepInside},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        GS::Array<API_Guid> array;
        for (const GS::Guid& guid : c.targets)
            array.Push(guid);
        EXPECT_EQ(ACAPI_Element_Trim_ElementsWith(array, c.with, c.type), acapi::kErrBadParameter);
        EXPECT_EQ(host_.Elements().GetTrimType(wall, slab), acapi::kTrimNone);
    }
    host_.Elements().Find(wall)->lockId = 1;
    GS::Array<API_Guid> lockedWall;
    lockedWall.Push(wall);
    EXPECT_EQ(ACAPI_Element_Trim_ElementsWith(lockedWall, slab, acapi::kTrimKeepInside), acapi::kErrNotEditable);

    // Deleting the trimming element ends its relations and their types.
    const std::string roofText = host_.Elements().Find(roof)->guid;
    // Deleted as an edit in the host, not by a call of the module. The wall and the slab each keep
    // their own record of the trim, and both must be cleared.
    host_.Elements().Edit(standin::ElementEdit{standin::ElementEdit::Kind::Delete, roofText, {}});
    EXPECT_TRUE(host_.Elements().Find(wall)->trimTypes.empty());
    EXPECT_TRUE(host_.Elements().Find(slab)->trims.empty());
}

TEST_F(ElementChanges, TheProjectFileKeepsMemosByFieldAndTrimTypes)
{
    HeldMemo given;
    FillEveryKind(given);
    given.Field(62) = HandleOf("");  // a handle with no bytes is a part too
    API_Element record = RecordOf(27);
    record.header.hasMemo = true;
    const GS::Guid text = GuidOf(*Create(record, &given.memo));
    const GS::Guid wall = GuidOf(*Create(RecordOf(1)));
    ASSERT_TRUE(host_.Elements().SetTrimType(text, wall, acapi::kTrimKeepInside));
    const std::map<int, std::string> before = MemoOf(text, sim::kWholeMemo);
    // Shows that the empty part is present: a missing one would make at() throw. The comparison
    // after reopening then covers it as well.
    ASSERT_EQ(before.at(62), "");

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Memos.pln"), acapi::kNoError);
    // Empties the project in memory, so that what is found after opening can have come only from
    // the saved file.
    host_.Project().New();
    ASSERT_EQ(host_.Elements().GetCount(), 0u);
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Memos.pln"), acapi::kNoError);
    EXPECT_EQ(MemoOf(text, sim::kWholeMemo), before);
    EXPECT_EQ(host_.Elements().GetTrimType(text, wall), acapi::kTrimKeepInside);
    // An element saved without a memo comes back without one; loading must not give it empty
    // parts.
    EXPECT_TRUE(host_.Elements().Find(wall)->memo.IsEmpty());
}

TEST_F(ElementChanges, TheNotifiedElementIsAnsweredWhileItsNotificationRuns)
{
    HeldMemo given;
    given.Field(1) = HandleOf("poly");
    given.Field(7) = HandleOf("params");
    API_Element record = RecordOf(27);
    record.header.hasMemo = true;
    record.bytes[kKindPart] = 6;
    sim::Element* element = Create(record, &given.memo);
    ASSERT_NE(element, nullptr);
    // The host tells the observer only about elements marked this way. Without it the edits below
    // would leave gParents empty.
    element->observed = true;
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&AskForParent), acapi::kNoError);

    API_Element outside;
    // No notification is running yet, so there is no element to answer with. The arguments
    // themselves are valid, hence the general error.
    EXPECT_EQ(ACAPI_Notify_GetParentElement(&outside, nullptr, acapi::kMemoEveryPart), acapi::kErrGeneral);
    // Copied because the second edit deletes the element, after which the pointer must not be
    // used.
    const std::string guid = element->guid;
    ASSERT_EQ(host_.Elements().Edit(standin::ElementEdit{standin::ElementEdit::Kind::Move, guid, {1.0, 0.0, 0.0}}),
              acapi::kNoError);
    ASSERT_EQ(host_.Elements().Edit(standin::ElementEdit{standin::ElementEdit::Kind::Delete, guid, {}}),
              acapi::kNoError);
    // Two edits give two runs of three entries: -1, the element, -2. The move comes as 4 and the
    // deletion as 5. Only between the framing entries is there an element to ask for, and "parts
    // 1" shows that the parameters were left out.
    const std::vector<std::string> expected = {
        "-1: refused",
        "4: " + guid + " type 27 byte 6 parts 1 poly",
        "-2: refused",
        "-1: refused",
        "5: " + guid + " type 27 byte 6 parts 1 poly",  // gone, as it was
        "-2: refused",
    };
    EXPECT_EQ(gParents, expected);
    EXPECT_EQ(ACAPI_Notify_GetParentElement(nullptr, nullptr, 0), acapi::kErrBadParameter);
}

TEST_F(ElementChanges, WithTheLogOffCallsAreAnsweredAsEverAndNotLogged)
{
    const GS::Guid guid = GuidOf(*Create(RecordOf(27)));
    // Drops the entry of the creation above, so that the log checks concern only the calls that
    // follow.
    host_.ClearLog();
    host_.SetLogging(false);
    EXPECT_EQ(List(0), std::vector<GS::Guid>{guid});
    // Ordered failures must still work while nothing is logged: answering a call and recording it
    // do not depend on each other.
    host_.FailCall(sim::Family::Element, acapi::kElementGetElemList, acapi::kErrGeneral);
    List(0, 0, acapi::kErrGeneral);
    EXPECT_TRUE(ACAPI_Element_Filter(guid, acapi::kFilterEditable));
    EXPECT_TRUE(host_.GetLog().empty());
    host_.SetLogging(true);
    EXPECT_EQ(List(0), std::vector<GS::Guid>{guid});
    // Only the call made after switching back on is there; those made in between are not added
    // afterwards.
    ASSERT_EQ(host_.GetLog().size(), 1u);
    EXPECT_EQ(host_.GetLog().back().detail, "floor plan, type 0, filter 0x0: 1");
}

// The module's changes and trims of the elements the observer watches reach it as edits without a
// transformation, one run for each call; what it creates or changes of other elements, and what the
// host refuses, reach nobody.
TEST_F(ElementChanges, ChangesAndTrimsOfObservedElementsAreToldToTheObserverAsEdits)
{
    const int16_t other = Layer("Other", 0);
    const int16_t locked = Layer("Locked", acapi::kLayerLocked);
    sim::Element* first = Create(RecordOf(1));
    sim::Element* second = Create(RecordOf(1));
    sim::Element* quiet = Create(RecordOf(1));
    ASSERT_TRUE(first != nullptr && second != nullptr && quiet != nullptr);
    // The third element stays unwatched, and its guid goes into the same calls to show that it is
    // left out of the runs.
    first->observed = second->observed = true;
    const GS::Guid one = GuidOf(*first);
    const GS::Guid two = GuidOf(*second);
    const GS::Guid three = GuidOf(*quiet);
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&Listen), acapi::kNoError);

    // With layer 1 an element is put where it already stands. That still counts as a change and is
    // told.
    const auto change = [](const GS::Guid& guid, int16_t layer) {
        API_Element values = RecordOf(1, layer);
        values.header.guid = guid;
        const API_Element all = FullMask();
        return ACAPI_Element_Change(&values, &all, nullptr, 0, false);
    };
    const auto changeParameters = [](const std::vector<GS::Guid>& guids) {
        GS::Array<API_Elem_Head> heads;
        for (const GS::Guid& guid : guids) {
            // Only the guid is filled in, as the host finds the element by it. The new values come
            // from the shared record below.
            API_Elem_Head head{};
            head.guid = guid;
            heads.Push(head);
        }
        API_Element values = RecordOf(1, 1);
        API_Element mask;
        mask.bytes[offsetof(API_Elem_Head, layer)] = acapi::kMaskTakeField;
        return ACAPI_Element_ChangeParameters(heads, &values, nullptr, &mask);
    };
    // The observer hears of the elements being trimmed and not of the one they are trimmed with:
    // the case that trims with the watched first element expects an entry for the second alone.
    const auto trim = [](const std::vector<GS::Guid>& guids, const GS::Guid& with) {
        GS::Array<API_Guid> targets;
        for (const GS::Guid& guid : guids)
            targets.Push(guid);
        return ACAPI_Element_Trim_ElementsWith(targets, with, acapi::kTrimKeepInside);
    };
    const std::string edit = "edit ";
    const std::string untransformed = " layer 1: no transformation";
    struct Case {
        const char* name;
        // Held as a function so that the call happens in the loop, after gHeard is emptied, and
        // not while the table is being built.
        std::function<GSErrCode()> call;
        GSErrCode expected;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a change", [&] { return change(one, 1); }, acapi::kNoError,
         {"begin", edit + TextOf(one) + untransformed, "end"}},
        {"a change of an element nobody watches", [&] { return change(three, 1); }, acapi::kNoError, {}},
        {"a change the host refuses", [&] { return change(one, locked); }, acapi::kErrNotEditable, {}},
        {"parameters of three elements, in one run in their order",
         [&] { return changeParameters({two, three, one}); }, acapi::kNoError,
         {"begin", edit + TextOf(two) + untransformed, edit + TextOf(one) + untransformed, "end"}},
        {"parameters the host refuses", [&] { return changeParameters({one, sim::Guids::Nth(90)}); },
         acapi::kErrBadParameter, {}},
        {"a trim", [&] { return trim({three, two}, one); }, acapi::kNoError,
         {"begin", edit + TextOf(two) + untransformed, "end"}},
        {"a creation", [&] { return Create(RecordOf(1)) != nullptr ? acapi::kNoError : acapi::kErrGeneral; },
         acapi::kNoError, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gHeard.clear();
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_EQ(gHeard, c.heard);
    }

    // What the observer changes while it handles a notification is told in a run of its own after it,
    // with the header the element has then.
    gHeard.clear();
    gChangeOnNotice = two;
    gChangeToLayer = other;
    // Remembers how many notices there are, so that the check at the end looks only at those added
    // from here on.
    const size_t notices = host_.GetNotices().size();
    // The observer hears of the first element and changes the second before it returns. That gives
    // "changed" ahead of the first "end", and then a second run whose entry already shows the new
    // layer.
    ASSERT_EQ(change(one, 1), acapi::kNoError);
    const std::string secondRun = edit + TextOf(two) + " layer " + std::to_string(other) + ": no transformation";
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", edit + TextOf(one) + untransformed, "changed " + TextOf(two),
                                                "end", "begin", secondRun, "end"}));
    const std::string wall = ": wall from (0, 0) to (0, 0), 0 thick, 0 high";
    // The second element's change is noted at once, during the first run, though its notification
    // comes later: only the telling waits, not the change. The description shows zeros because
    // RecordOf gives the wall no geometry.
    EXPECT_EQ(Notices(notices), (std::vector<std::string>{
                        "changed element " + TextOf(one) + " (type 1)" + wall,
                        "element notification edit of type 1 " + TextOf(one),
                        "changed element " + TextOf(two) + " (type 1)" + wall,
                        "element notification edit of type 1 " + TextOf(two),
                    }));
    ACAPI_Notify_InstallElementObserver(nullptr);
}

}  // namespace
}  // namespace elementchanges
