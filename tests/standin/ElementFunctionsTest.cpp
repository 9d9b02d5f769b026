// The simulated host's element functions: records and headers, section elements, deleting, editing,
// the tool commands, user data, observers, links, trim relations and bounds, the selection of each
// database, and what the project file keeps of an element.
#include "tests/support/HostFixture.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Model3D.h"
#include "standin/sim/Project.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Api.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/IFC.h"
#include "host/acapi/Library.h"
#include "host/acapi/Model3D.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Projection.h"
#include "host/acapi/Quantities.h"
#include "host/acapi/Selection.h"
#include "host/acapi/ShapePrims.h"
#include "host/acapi/WallRelations.h"
#include "host/gs/Array.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The number shows in the last digits of the text: Nth(1) is 00000000-0000-4000-8000-000000000001,
// which is also the Guid of the first element made in the last test. A Guid that must name nothing
// therefore needs a number well above what a test makes, which is why the tests use 99 and not 2.
GS::Guid Nth(uint64_t n) { return sim::Guids::Nth(n); }

// The text carries no braces, and this is the form in which the host's notices and log name an
// element. The expected strings below are built from it, so a change of form here breaks the
// comparisons with notices.
std::string Text(const GS::Guid& guid)
{
    // One char more than the text, for the terminator that the conversion to std::string relies
    // on.
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

// A host handle of records, freed at the end of the scope.
template <typename Record>
class Handle {
public:
    // Copies the records into a handle of exactly their size. An empty vector still gives a
    // handle, one of size 0, so a test can pass "a handle with no records" and a null handle as
    // two different inputs.
    explicit Handle(const std::vector<Record>& records)
    {
        handle_ = BMAllocateHandle(static_cast<GSSize>(records.size() * sizeof(Record)), kBMClear, 0);
        // The data pointer of an empty vector may be null, which memcpy must not be given even for
        // 0 bytes.
        if (!records.empty())
            std::memcpy(*handle_, records.data(), records.size() * sizeof(Record));
    }
    // Takes a handle the host made (null for none).
    explicit Handle(Record** handle) : handle_(reinterpret_cast<GSHandle>(handle)) {}
    // Null is an ordinary state here, since the host answers no handle when there is nothing to
    // hand over, for example for an element without links.
    ~Handle()
    {
        if (handle_ != nullptr)
            BMKillHandle(&handle_);
    }
    // The handle has one owner. A copy would kill the same handle a second time at the end of its
    // scope.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Ownership stays with this object. The host may write into the records through the pointer,
    // as a copying drag does when it puts the copy's Guid into the neig, and Records or Get then
    // show the new contents.
    Record** Get() const { return reinterpret_cast<Record**>(handle_); }
    // Copies the records out, so the result outlives the handle. Callers use it to take the
    // contents before the handle is freed at the end of their scope.
    std::vector<Record> Records() const
    {
        if (handle_ == nullptr)
            return {};
        // The count comes from the size of the handle and not from the count a call answers, which
        // lets the tests hold the two against each other.
        const auto count = static_cast<size_t>(BMGetHandleSize(handle_)) / sizeof(Record);
        return std::vector<Record>(*Get(), *Get() + count);
    }

private:
    GSHandle handle_ = nullptr;
};

// Everything but the Guid stays zero, the type included. ACAPI_Element_GetHeader accepts such a
// header and fills in the type, so the tests need not know it beforehand.
API_Elem_Head Head(const GS::Guid& guid)
{
    API_Elem_Head head{};
    head.guid = guid;
    return head;
}

// Apart from inIndex the Guid is the one field set, so edits and selections here find their
// element by Guid alone.
API_Neig Neig(const GS::Guid& guid)
{
    API_Neig neig{};
    neig.guid = guid;
    neig.inIndex = 1;
    return neig;
}

// What the element observer heard, one entry a notification ("begin", "delete <guid>", "end").
std::vector<std::string> gHeard;
// While set, the observer deletes this element when it hears of the first deletion.
GS::Guid gDeleteOnNotice;

// The host takes a plain function pointer with no context, which is why what it heard and what it
// should delete are kept in globals. Everything that is neither begin nor end lands in the default
// branch, and what is not a deletion there is written down as "edit".
GSErrCode Observer(const API_NotifyElementType* notification)
{
    switch (notification->notifID) {
    case acapi::kNotifyElementBegin:
        gHeard.push_back("begin");
        break;
    case acapi::kNotifyElementEnd:
        gHeard.push_back("end");
        break;
    default: {
        gHeard.push_back((notification->notifID == acapi::kNotifyElementDelete ? "delete " : "edit ") +
                         Text(notification->elemHead.guid));
        if (!gDeleteOnNotice.IsNull()) {
            const GS::Guid other = gDeleteOnNotice;
            // Cleared before the nested deletion, because that deletion brings a notification of
            // its own. Were the Guid still set then, the observer would ask for the same element
            // again, find it gone and fail the expectation below.
            gDeleteOnNotice.Clear();
            Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(other)});
            EXPECT_EQ(ACAPI_Element_Delete(heads.Get(), 1), acapi::kNoError);
            // Written once the nested call has returned. If the host told of the nested deletion
            // inside the call, its "begin" and "delete" would stand before this entry, so the
            // place of the entry in gHeard shows when the host notified.
            gHeard.push_back("deleted " + Text(other));
        }
        break;
    }
    }
    return acapi::kNoError;
}

// Wraps the module's calls and the host's own side in short helpers. A test usually acts through
// one of the two and checks through the other: it calls an ACAPI function and looks at the element
// with Of, or changes the element and reads it back through the call.
class ElementFunctions : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The globals outlive a test, so what an earlier test in the same process heard, or a Guid
        // it never used up, would otherwise leak into this one.
        gHeard.clear();
        gDeleteOnNotice.Clear();
    }
    // An element of the type in the database (the floor plan for the null Guid), made by the host.
    GS::Guid Add(int32_t type, const GS::Guid& database = {})
    {
        // Only type and database are set; the host gives the Guid, which is then read back from
        // the stored element's text. Tests can thus refer to an element by Guid without holding a
        // pointer to it.
        sim::Element element;
        element.type = type;
        element.database = database;
        sim::Element* added = host_.Elements().Add(element);
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a
        // value and do not compile in a function that returns one.
        EXPECT_NE(added, nullptr);
        GS::Guid guid;
        guid.ConvertFromString(added->guid.c_str());
        return guid;
    }
    // The element must exist, since the result of Find is dereferenced at once. Where absence is
    // what a test checks, it calls Find itself and compares with nullptr.
    sim::Element& Of(const GS::Guid& guid) { return *host_.Elements().Find(guid); }
    // With add false the elements are taken out of the selection; they do not replace it. An empty
    // list passes a handle of size 0 and a count of 0.
    GSErrCode Select(const std::vector<GS::Guid>& guids, bool add)
    {
        std::vector<API_Neig> neigs;
        for (const GS::Guid& guid : guids)
            neigs.push_back(Neig(guid));
        Handle<API_Neig> handle(neigs);
        return ACAPI_Element_Select(handle.Get(), static_cast<int32_t>(neigs.size()), add);
    }
    // The current database's selection: the Guids in order, and the kind.
    std::vector<GS::Guid> Selected(int32_t* kind = nullptr, bool onlyEditable = false)
    {
        // Reads through the module's call, so it sees the selection of whichever database is
        // current. Its checks on the marquee and on the count run in every test that asks for a
        // selection.
        API_SelectionInfo info{};
        API_Neig** neigs = nullptr;
        EXPECT_EQ(ACAPI_Selection_Get(&info, &neigs, onlyEditable), acapi::kNoError);
        // Both handles are the caller's to free once the call returns, so they get owners before
        // anything else is looked at. Either may be null.
        Handle<API_Neig> taken(neigs);
        Handle<API_Coord> marquee(info.marquee);
        if (kind != nullptr)
            *kind = info.typeID;
        // The host hands out the marquee's corner handle exactly when the selection's kind is a
        // marquee rectangle; for any other kind, and for no selection, it stays null.
        EXPECT_EQ(marquee.Get() != nullptr, info.typeID == acapi::kSelectionMarqueeRectangle);
        std::vector<GS::Guid> guids;
        for (const API_Neig& neig : taken.Records())
            guids.push_back(neig.guid);
        EXPECT_EQ(static_cast<size_t>(info.count), guids.size());
        return guids;
    }
};

// Guids are unique across the databases, so no lookup here needs to switch the current one. The
// test also separates what is stored as record bytes from what is taken from the element's own
// fields when a record is read.
TEST_F(ElementFunctions, ARecordAndAHeaderAreFoundByGuidInAnyDatabase)
{
    const GS::Guid section = host_.Databases().Make(acapi::kDatabaseSection, "A")->guid;
    const GS::Guid wall = Add(1);
    const GS::Guid inSection = Add(5, section);
    sim::Element& kept = Of(wall);
    API_Element written{};
    written.header.typeID = 1;
    // A single byte, at offset 3 behind the header. The stored record begins behind the header and
    // loses its trailing zeros, so bytes 0 to 3 remain, which is the size of 4 expected below.
    written.bytes[sizeof(API_Elem_Head) + 3] = 0x5A;
    kept.SetRecord(written);
    EXPECT_EQ(kept.record.size(), 4u) << "a record keeps no zero bytes at its end";
    EXPECT_EQ(kept.layer, 0) << "the record's header is the element's";
    // These are set after SetRecord and differ from the header in written. When the read below
    // answers them, the header must have been built from the element's fields and not from the
    // record that was stored.
    kept.layer = 7;
    kept.floor = -1;
    kept.group = Nth(40);
    kept.lockId = 1;

    API_Element record{};
    // The type is left at 0 here, and the call accepts that and fills it in. Further down, a type
    // that is set must match the element's: 5 passes and 1 is refused.
    record.header.guid = wall;
    ASSERT_EQ(ACAPI_Element_Get(&record), acapi::kNoError);
    EXPECT_EQ(record.header.typeID, 1);
    EXPECT_EQ(record.header.layer, 7);
    EXPECT_EQ(record.header.floorInd, -1);
    EXPECT_EQ(record.header.groupGuid, Nth(40));
    EXPECT_EQ(record.header.lockId, 1);
    EXPECT_EQ(record.bytes[sizeof(API_Elem_Head) + 3], 0x5A);

    // Starts from an empty record, so nothing of the wall's answer can satisfy the checks that
    // follow.
    record = API_Element();
    record.header.guid = inSection;
    record.header.typeID = 5;
    EXPECT_EQ(ACAPI_Element_Get(&record), acapi::kNoError) << "whatever database is current";
    record.header.typeID = 1;
    EXPECT_EQ(ACAPI_Element_Get(&record), acapi::kErrBadParameter) << "a type that is not the element's";
    API_Elem_Head head = Head(inSection);
    ASSERT_EQ(ACAPI_Element_GetHeader(&head), acapi::kNoError);
    EXPECT_EQ(head.typeID, 5);
    head = Head(Nth(99));
    EXPECT_EQ(ACAPI_Element_GetHeader(&head), acapi::kErrBadParameter);
    // Only the element made in the section is listed; the wall on the floor plan is not, although
    // Find reaches both.
    EXPECT_EQ(host_.Elements().GetIn(section), std::vector<sim::Element*>{&Of(inSection)});
    EXPECT_EQ(host_.Elements().Find("{" + Text(wall) + "}"), &kept) << "a Guid's text in braces finds it too";
}

// A section element in a section view stands for a model element: its record names that element's type
// and Guid as they are now.
TEST_F(ElementFunctions, ASectionElementStandsForAModelElement)
{
    const GS::Guid section = host_.Databases().Make(acapi::kDatabaseSection, "A")->guid;
    const GS::Guid wall = Add(1);
    sim::Element shown = sim::Element::SectionElementFor(1, wall);
    shown.database = section;
    ASSERT_EQ(host_.Elements().Place(shown), acapi::kNoError);
    // Changed after the section element was placed. The record must answer 4 all the same, so the
    // parent's variation has to be looked up at each read and not copied at placing.
    Of(wall).variation = 4;

    // Both calls must fill the same record. ACAPI_Element_Get takes the Guid from the header,
    // whereas GEFA is handed it as a parameter of its own; setting both lets one record serve
    // either call.
    for (bool anywhere : {false, true}) {
        SCOPED_TRACE(anywhere ? "GEFA" : "ACAPI_Element_Get");
        API_Element record{};
        GS::Guid guid;
        guid.ConvertFromString(shown.guid.c_str());
        record.header.guid = guid;
        record.header.typeID = acapi::kSectionElementType;
        ASSERT_EQ(anywhere ? ACAPI_Database(acapi::kGetElementFromAnywhere, &guid, &record) : ACAPI_Element_Get(&record),
                  acapi::kNoError);
        EXPECT_EQ(record.header.typeID, acapi::kSectionElementType);
        EXPECT_EQ(record.sectElem.parentType, 1);
        EXPECT_EQ(record.sectElem.parentVariation, 4u);
        EXPECT_EQ(record.sectElem.parentGuid, wall);
    }

    // The floor plan holds no section elements, and one stands for an element the project has.
    sim::Element onPlan = sim::Element::SectionElementFor(1, wall);
    // The database was left null, which means the floor plan, so it is the place that is refused:
    // the same wall was accepted as parent in the section above.
    EXPECT_EQ(host_.Elements().Place(onPlan), acapi::kErrBadParameter);
    sim::Element ofNothing = sim::Element::SectionElementFor(1, Nth(77));
    // The database is valid this time, which leaves the unknown parent Guid as the reason for the
    // refusal.
    ofNothing.database = section;
    EXPECT_EQ(host_.Elements().Place(ofNothing), acapi::kErrBadParameter);
}

// The module's deletions reach the element observer at the end of the call; what the module deletes
// while the observer runs is told in a run of its own after it.
TEST_F(ElementFunctions, DeletingTellsTheObserverAfterTheCallAndNeverInsideAHandler)
{
    const GS::Guid first = Add(1);
    const GS::Guid second = Add(1);
    const GS::Guid quiet = Add(5);
    const GS::Guid linking = Add(5);
    // Only these two are observed. The element called quiet is deleted in the same call as first,
    // and shows up among the host's notices but never in gHeard.
    Of(first).observed = Of(second).observed = true;
    // Sets up the two things that a deletion has to clean up elsewhere: a link from another
    // element to first, and a selection that names both elements about to go.
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(linking, first), acapi::kNoError);
    ASSERT_EQ(host_.Selection().Select({first, quiet}, false), acapi::kNoError);
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&Observer), acapi::kNoError);

    Handle<API_Elem_Head> none(std::vector<API_Elem_Head>{});
    EXPECT_EQ(ACAPI_Element_Delete(none.Get(), 0), acapi::kNoError) << "no elements is a valid call";
    EXPECT_EQ(ACAPI_Element_Delete(nullptr, 0), acapi::kNoError);
    // The element that exists comes first and the missing one second, so a host that deleted while
    // it walked the list would already have removed quiet before it met the error.
    Handle<API_Elem_Head> missing(std::vector<API_Elem_Head>{Head(quiet), Head(Nth(99))});
    EXPECT_EQ(ACAPI_Element_Delete(missing.Get(), 2), acapi::kErrBadParameter);
    EXPECT_NE(host_.Elements().Find(quiet), nullptr) << "nothing is deleted when one is missing";
    // The count says 2 while the handle has room for one header. The host must compare the count
    // with the size of the handle before it reads a second one.
    Handle<API_Elem_Head> shorter(std::vector<API_Elem_Head>{Head(quiet)});
    EXPECT_EQ(ACAPI_Element_Delete(shorter.Get(), 2), acapi::kErrBadParameter) << "a handle shorter than its count";

    gDeleteOnNotice = second;
    // Remembers how many notices there were, so that the later comparison covers just those from
    // the deletion on.
    const size_t notices = host_.GetNotices().size();
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(first), Head(quiet)});
    ASSERT_EQ(ACAPI_Element_Delete(heads.Get(), 2), acapi::kNoError);
    // The first run opens, tells of first, and the observer deletes second from inside it. That
    // call returns at once, hence "deleted" before "end", and a second run then tells of second.
    // The two runs never nest.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "delete " + Text(first), "deleted " + Text(second), "end",
                                                "begin", "delete " + Text(second), "end"}));
    // Both elements of the call are gone before the observer is first told. The deletion of second
    // takes effect inside the handler, so its notice follows the notification about first, while
    // the notification about second waits until the end.
    EXPECT_EQ(Notices(notices), (std::vector<std::string>{
                                    "deleted element " + Text(first) + " (type 1)",
                                    "deleted element " + Text(quiet) + " (type 5)",
                                    "element notification delete of type 1 " + Text(first),
                                    "deleted element " + Text(second) + " (type 1)",
                                    "element notification delete of type 1 " + Text(second),
                                }));
    // Of the four elements made, only linking is left: first and quiet went with the call and
    // second went from the observer.
    EXPECT_EQ(host_.Elements().GetCount(), 1u);
    EXPECT_TRUE(host_.Databases().GetPlan().selection.empty()) << "a deleted element leaves the selection";
    EXPECT_TRUE(Of(linking).links.empty()) << "and the links to it go";
    // A null observer removes the installed one, so later work of the host no longer calls into
    // this test's globals.
    ACAPI_Notify_InstallElementObserver(nullptr);
}

// A database lists its elements in the order they were made whichever of them went in between, for the
// host's element lists as for the stand-in's own walks, and one made afterwards comes last.
TEST_F(ElementFunctions, ADatabaseListsItsElementsInTheOrderMadeWhicheverWent)
{
    // The types alternate, beginning with 1, so there are four elements of type 1 and three of
    // type 5. Listing by type therefore has to skip elements between those it returns.
    std::vector<GS::Guid> made;
    for (int i = 0; i < 7; ++i)
        made.push_back(Add(i % 2 == 0 ? 1 : 5));
    const GS::Guid elsewhere = Add(5, host_.Databases().Make(acapi::kDatabaseSection, "Section")->guid);
    const auto listed = [this](int32_t type) {
        GS::Array<API_Guid> list;
        // Type 0 lists the elements of every type. The list covers the current database only, so
        // the element made in the section must not turn up in it.
        EXPECT_EQ(ACAPI_Element_GetElemList(type, &list, 0), acapi::kNoError);
        return std::vector<GS::Guid>(list.begin(), list.end());
    };
    const auto held = [this] {
        std::vector<GS::Guid> guids;
        // The null Guid stands for the floor plan. This walks the host's own list, to be compared
        // with what the module's call answers for the same elements.
        for (const sim::Element* element : host_.Elements().GetIn(GS::Guid())) {
            guids.emplace_back();
            guids.back().ConvertFromString(element->guid.c_str());
        }
        return guids;
    };
    // One at a time from the middle, from the front and from the end, past half of them; then one that
    // moved up as the others went.
    std::vector<GS::Guid> left = made;
    // Each position counts in what is left at that step. Numbering the seven from 0 to 6, the
    // steps remove 3, 0, 6, 2 and 1 in that order, so 4 and 5 are left.
    for (const size_t position : {3u, 0u, 4u, 1u, 0u}) {
        const GS::Guid going = left[position];
        SCOPED_TRACE(Text(going));
        Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(going)});
        ASSERT_EQ(ACAPI_Element_Delete(heads.Get(), 1), acapi::kNoError);
        // The expected list is kept by a plain erase, which preserves the order of the rest. A
        // host that filled the gap with its last element would differ from it at the first step.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(position));
        EXPECT_EQ(held(), left);
        EXPECT_EQ(listed(0), left);
        std::vector<GS::Guid> walls;
        for (const GS::Guid& guid : left)
            if (Of(guid).type == 1)
                walls.push_back(guid);
        EXPECT_EQ(listed(1), walls);
        // A lookup by Guid is checked for each survivor too, because an element's place in the
        // list shifts as others go and both ways of reaching it must stay in step.
        for (const GS::Guid& guid : left)
            EXPECT_NE(host_.Elements().Find(guid), nullptr);
    }
    // An element made after the removals must not take a freed place: it has to follow the two
    // that are left.
    left.push_back(Add(5));
    EXPECT_EQ(listed(0), left);
    // The section still has its one element, so none of the floor plan's removals touched another
    // database's list.
    EXPECT_EQ(host_.Elements().GetIn(host_.Elements().Find(elsewhere)->database).size(), 1u);
}

// What the user may not delete, the module may not either: nothing goes when one element is locked or on
// a locked layer.
TEST_F(ElementFunctions, LockedElementsAndThoseOnLockedLayersAreNotDeleted)
{
    // SetLayer answers the layer's index through its last argument, and the elements below are put
    // on the layers by that index.
    int16_t locked = 0;
    ASSERT_EQ(host_.Attributes().SetLayer("Locked", acapi::kLayerLocked, &locked), acapi::kNoError);
    int16_t hidden = 0;
    ASSERT_EQ(host_.Attributes().SetLayer("Hidden", acapi::kLayerHidden, &hidden), acapi::kNoError);
    const GS::Guid free = Add(1);
    const GS::Guid onLocked = Add(1);
    const GS::Guid lockedItself = Add(1);
    const GS::Guid onHidden = Add(1);
    Of(onLocked).layer = locked;
    Of(lockedItself).lockId = 1;
    Of(onHidden).layer = hidden;
    for (const GS::Guid& refused : {onLocked, lockedItself}) {
        // The deletable element stands first, so a host that checked each element just before
        // removing it would have deleted it by the time it met the refused one.
        Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(free), Head(refused)});
        EXPECT_EQ(ACAPI_Element_Delete(heads.Get(), 2), acapi::kErrNotEditable);
        EXPECT_NE(host_.Elements().Find(free), nullptr) << "all or none";
    }
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(free), Head(onHidden)});
    EXPECT_EQ(ACAPI_Element_Delete(heads.Get(), 2), acapi::kNoError) << "a hidden layer's elements may go";
    // The two that were refused, onLocked and lockedItself, are what remains of the four.
    EXPECT_EQ(host_.Elements().GetCount(), 2u);
}

// withDelete decides between the two outcomes: true changes the element itself, false leaves it in
// place and makes a copy. The copy's Guid comes back through the caller's own handle.
TEST_F(ElementFunctions, ADragMovesTheElementsAndACopyIsNamedInItsNeig)
{
    const GS::Guid wall = Add(1);
    const GS::Guid other = Add(1);
    Of(wall).observed = true;
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&Observer), acapi::kNoError);

    API_EditPars drag{};
    drag.typeID = acapi::kEditDrag;
    drag.withDelete = true;
    // The offset is endC minus begC, here (3 - 1, 0 - 1, 0.5 - 0) = (2, -1, 0.5). The wall starts
    // at the origin, so its new position equals the offset.
    drag.begC = API_Coord3D{1.0, 1.0, 0.0};
    drag.endC = API_Coord3D{3.0, 0.0, 0.5};
    Handle<API_Neig> neigs(std::vector<API_Neig>{Neig(wall)});
    ASSERT_EQ(ACAPI_Element_Edit(neigs.Get(), 1, &drag), acapi::kNoError);
    EXPECT_EQ(Of(wall).position.x, 2.0);
    EXPECT_EQ(Of(wall).position.y, -1.0);
    EXPECT_EQ(Of(wall).position.z, 0.5);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "edit " + Text(wall), "end"}));
    EXPECT_EQ(host_.GetNotices().back().text, "element notification edit of type 1 " + Text(wall));

    drag.withDelete = false;
    Handle<API_Neig> copied(std::vector<API_Neig>{Neig(other)});
    ASSERT_EQ(ACAPI_Element_Edit(copied.Get(), 1, &drag), acapi::kNoError);
    // Read from the handle after the call, because the host overwrites the neig's Guid in place.
    // The variable other still names the original, which has not moved.
    const GS::Guid copy = (*copied.Get())[0].guid;
    EXPECT_NE(copy, other) << "the neig names the copy";
    EXPECT_EQ(Of(other).position.x, 0.0);
    EXPECT_EQ(Of(copy).position.x, 2.0);
    // This notice is the last one because no notification follows it: only wall is observed in
    // this test, and it takes no part in the copy.
    EXPECT_EQ(host_.GetNotices().back().text,
              "copied element " + Text(other) + " (type 1) to " + Text(copy) + " by (2, -1)");

    API_EditPars turn{};
    turn.typeID = acapi::kEditRotate;
    turn.withDelete = true;
    // The neigs still name wall, since an edit that moves the element itself leaves the neig's
    // Guid as it was.
    ASSERT_EQ(ACAPI_Element_Edit(neigs.Get(), 1, &turn), acapi::kNoError);
    EXPECT_EQ(Of(wall).position.x, 2.0) << "a turn about no point is told, not made";
    // The last but one, because wall is observed and the notification of the edit follows the
    // notice of the edit itself.
    EXPECT_EQ(host_.GetNotices()[host_.GetNotices().size() - 2].text, "edited element " + Text(wall) + " (type 1) (ROTZ)");

    drag.withDelete = true;
    // The element stands at x = 0, as it was copied and not moved above. One drag brings it to 2,
    // where a host that applied the offset once per neig would bring it to 4.
    Handle<API_Neig> twice(std::vector<API_Neig>{Neig(other), Neig(other)});
    ASSERT_EQ(ACAPI_Element_Edit(twice.Get(), 2, &drag), acapi::kNoError);
    EXPECT_EQ(Of(other).position.x, 2.0) << "an element named twice moves once";

    Handle<API_Neig> missing(std::vector<API_Neig>{Neig(Nth(99))});
    EXPECT_EQ(ACAPI_Element_Edit(missing.Get(), 1, &drag), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_Edit(neigs.Get(), 1, nullptr), acapi::kErrBadParameter);
    ACAPI_Notify_InstallElementObserver(nullptr);
}

// The heads handle holds two headers throughout and the count alone chooses how many are acted on.
// A count of 1 reaches just the first, so second serves as the element that must stay as it is.
TEST_F(ElementFunctions, ToolCommandsGroupAndLockTheElements)
{
    const GS::Guid first = Add(1);
    const GS::Guid second = Add(5);
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(first), Head(second)});
    const size_t notices = host_.GetNotices().size();
    ASSERT_EQ(ACAPI_Element_Tool(heads.Get(), 2, acapi::kToolGroup), acapi::kNoError);
    EXPECT_FALSE(Of(first).group.IsNull());
    // One call makes one group for all its elements, so the two notices below name the same group
    // Guid.
    EXPECT_EQ(Of(first).group, Of(second).group);
    EXPECT_EQ(Notices(notices), (std::vector<std::string>{
                                    "grouped element " + Text(first) + " (type 1) as group " + Text(Of(first).group),
                                    "grouped element " + Text(second) + " (type 5) as group " + Text(Of(first).group),
                                }));
    // A handle longer than its count is accepted, unlike one that is shorter. Only first leaves
    // the group, and second keeps its group although it is now alone in it.
    ASSERT_EQ(ACAPI_Element_Tool(heads.Get(), 1, acapi::kToolUngroup), acapi::kNoError);
    EXPECT_TRUE(Of(first).group.IsNull());
    EXPECT_FALSE(Of(second).group.IsNull());

    ASSERT_EQ(ACAPI_Element_Tool(heads.Get(), 2, acapi::kToolLock), acapi::kNoError);
    EXPECT_NE(Of(second).lockId, 0);
    ASSERT_EQ(ACAPI_Element_Tool(heads.Get(), 1, acapi::kToolUnlock), acapi::kNoError);
    EXPECT_EQ(Of(first).lockId, 0);
    EXPECT_NE(Of(second).lockId, 0);
    EXPECT_EQ(host_.GetNotices().back().text, "unlocked element " + Text(first) + " (type 1)");

    // Runs the edge cases for each command in turn: a count of 0 does nothing and succeeds, and
    // one unknown Guid refuses the call although the header before it is valid.
    for (uint32_t command : {acapi::kToolGroup, acapi::kToolUngroup, acapi::kToolLock, acapi::kToolUnlock}) {
        SCOPED_TRACE(sim::SelectorText(command));
        Handle<API_Elem_Head> none(std::vector<API_Elem_Head>{});
        EXPECT_EQ(ACAPI_Element_Tool(none.Get(), 0, command), acapi::kNoError) << "a count of 0 is valid";
        Handle<API_Elem_Head> missing(std::vector<API_Elem_Head>{Head(first), Head(Nth(99))});
        EXPECT_EQ(ACAPI_Element_Tool(missing.Get(), 2, command), acapi::kErrBadParameter);
    }
    EXPECT_EQ(Of(first).lockId, 0) << "a refused command changes nothing";
}

// The tool commands work in the current database, as the user's tools do; the user's own lock reaches an
// element in any view.
TEST_F(ElementFunctions, ToolCommandsReachTheElementsOfTheCurrentDatabase)
{
    sim::Database* sheet = host_.Databases().Make(acapi::kDatabaseWorksheet, "Sheet");
    ASSERT_NE(sheet, nullptr);
    const GS::Guid onSheet = Add(1, sheet->guid);
    const GS::Guid onPlan = Add(5);
    Handle<API_Elem_Head> both(std::vector<API_Elem_Head>{Head(onPlan), Head(onSheet)});
    // The floor plan is current, so onPlan could be locked and onSheet cannot. The one that could
    // be locked stands first, which makes a half-carried-out command visible in its lockId.
    EXPECT_EQ(ACAPI_Element_Tool(both.Get(), 2, acapi::kToolLock), acapi::kErrBadParameter);
    EXPECT_EQ(Of(onPlan).lockId, 0) << "a refused command changes nothing";

    host_.Databases().MakeCurrent(*sheet);
    Handle<API_Elem_Head> one(std::vector<API_Elem_Head>{Head(onSheet)});
    ASSERT_EQ(ACAPI_Element_Tool(one.Get(), 1, acapi::kToolLock), acapi::kNoError);
    EXPECT_NE(Of(onSheet).lockId, 0);
    // Makes the host answer the given error for this call instead of carrying it out, so the lock
    // must still be there afterwards.
    host_.FailCall(sim::Family::Tool, acapi::kToolUnlock, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Element_Tool(one.Get(), 1, acapi::kToolUnlock), acapi::kErrGeneral);
    EXPECT_NE(Of(onSheet).lockId, 0) << "a test makes an unlock fail";

    host_.Databases().MakeCurrent(host_.Databases().GetPlan());
    // The user's side takes the Guid as text and does not depend on the current database: the
    // floor plan is current again, and the element on the worksheet is unlocked all the same.
    ASSERT_EQ(host_.Elements().SetLocked(Text(onSheet), false), acapi::kNoError);
    EXPECT_EQ(Of(onSheet).lockId, 0);
    EXPECT_EQ(host_.Elements().SetLocked(Text(Nth(0x99)), true), acapi::kErrBadParameter);
}

// Walks the calls that hang something on an element or read it back. Handles the host answers here
// belong to the caller, so the test kills or wraps each one it gets.
TEST_F(ElementFunctions, UserDataObserversAndLinks)
{
    const GS::Guid wall = Add(1);
    const GS::Guid label = Add(5);
    API_Elem_Head head = Head(wall);
    API_ElementUserData data{};
    // An element without data is told apart from an element that does not exist: this error is for
    // the former, and the missing header further down gets kErrBadParameter.
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &data), acapi::kErrNoUserData);
    EXPECT_EQ(data.dataHdl, nullptr);
    Of(wall).userData = sim::ModuleDataRecord{1, 0x5757, {'<', 'a', '/', '>'}};
    ASSERT_EQ(ACAPI_Element_GetUserData(&head, &data), acapi::kNoError);
    EXPECT_EQ(data.dataVersion, 1);
    EXPECT_EQ(data.platformSign, 0x5757);
    ASSERT_NE(data.dataHdl, nullptr);
    // The length is taken from the handle because the bytes carry no terminator; reading them as a
    // C string would run past their end.
    EXPECT_EQ(std::string(*data.dataHdl, static_cast<size_t>(BMGetHandleSize(data.dataHdl))), "<a/>");
    BMKillHandle(&data.dataHdl);
    API_Elem_Head missing = Head(Nth(99));
    EXPECT_EQ(ACAPI_Element_GetUserData(&missing, &data), acapi::kErrBadParameter);

    ASSERT_EQ(ACAPI_Element_AttachObserver(&head), acapi::kNoError);
    EXPECT_TRUE(Of(wall).observed);
    ASSERT_EQ(ACAPI_Element_DetachObserver(&head), acapi::kNoError);
    EXPECT_FALSE(Of(wall).observed);
    EXPECT_EQ(ACAPI_Element_AttachObserver(&missing), acapi::kErrBadParameter);

    // Starts at a value no answer here has, so the 0 below proves that the call wrote the count.
    // Having no links is a success with a null handle and not an error.
    uint32_t count = 9;
    API_Guid** links = nullptr;
    ASSERT_EQ(ACAPI_ElementVuve_GetLinks(label, &links, &count), acapi::kNoError);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(links, nullptr);
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(label, wall, 3), acapi::kNoError);
    // An element has at most one link to a given other element. Linking again leaves a single
    // entry whose flags are now 5 and not 3.
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(label, wall, 5), acapi::kNoError) << "a second link replaces the first";
    ASSERT_EQ(ACAPI_ElementVuve_GetLinks(label, &links, &count), acapi::kNoError);
    Handle<API_Guid> taken(links);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(taken.Records(), std::vector<GS::Guid>{wall});
    EXPECT_EQ(Of(label).links, (std::vector<sim::ElementLink>{{wall, 5}}));
    // An element cannot be linked to itself, and neither end of a link may be missing from the
    // project.
    EXPECT_EQ(ACAPI_ElementVuve_Vuve(label, label), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_ElementVuve_Vuve(label, Nth(99)), acapi::kErrBadParameter);

    // Any of them answers a fault a test sets.
    host_.FailCall(sim::Family::ElementVuve, acapi::kElementVuveGetLinks, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_ElementVuve_GetLinks(label, &links, &count), acapi::kErrGeneral);
}

// The module stores a copy of its bytes with version, sign and flags, and deletes them; what the host
// cannot take leaves the element's data as they were.
TEST_F(ElementFunctions, UserDataAreStoredAsACopyAndDeleted)
{
    const GS::Guid wall = Add(1);
    API_Elem_Head head = Head(wall);
    // The 13 bytes are the text without a terminator, which matches the "13 bytes" expected in the
    // log below.
    GSHandle bytes = BMAllocateHandle(13, 0, 0);
    std::memcpy(*bytes, "<annotation/>", 13);
    API_ElementUserData data{};
    data.dataVersion = 1;
    data.platformSign = acapi::kPlatformWindows;
    data.flags = 0x0100000C;
    data.dataHdl = bytes;
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &data), acapi::kNoError);
    (*bytes)[0] = 'X';
    EXPECT_EQ(data.dataHdl, bytes) << "the handle stays the caller's";
    BMKillHandle(&bytes);
    // Begins with '<' although the caller's first byte was changed to 'X' after the store and the
    // handle was then killed. Only data copied during the call can still equal this.
    const sim::ElementUserData stored(sim::ModuleDataRecord{1, acapi::kPlatformWindows,
                                                            {'<', 'a', 'n', 'n', 'o', 't', 'a', 't', 'i', 'o', 'n', '/', '>'}},
                                      0x0100000C);
    EXPECT_EQ(Of(wall).userData, stored) << "a copy of the bytes";
    EXPECT_EQ(host_.GetLog().back().detail, "element " + Text(wall) + " (type 1): 13 bytes");

    API_ElementUserData read{};
    ASSERT_EQ(ACAPI_Element_GetUserData(&head, &read), acapi::kNoError);
    EXPECT_EQ(read.dataVersion, 1);
    EXPECT_EQ(read.platformSign, acapi::kPlatformWindows);
    EXPECT_EQ(read.flags, 0x0100000Cu);
    ASSERT_NE(read.dataHdl, nullptr);
    EXPECT_EQ(std::string(*read.dataHdl, static_cast<size_t>(BMGetHandleSize(read.dataHdl))), "<annotation/>");
    BMKillHandle(&read.dataHdl);

    // Refused: nothing changes. A fault a test sets is refused before the host looks.
    API_Elem_Head missing = Head(Nth(99));
    GSHandle other = BMAllocateHandle(2, kBMClear, 0);
    // The copy takes over version, sign and flags, but also the handle that was killed above. It
    // needs a handle of its own before it is passed to the host.
    API_ElementUserData replacement = data;
    replacement.dataHdl = other;
    EXPECT_EQ(ACAPI_Element_SetUserData(&missing, &replacement), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_SetUserData(&head, nullptr), acapi::kErrBadParameter);
    replacement.dataHdl = nullptr;
    EXPECT_EQ(ACAPI_Element_SetUserData(&head, &replacement), acapi::kErrBadParameter) << "no handle";
    replacement.dataHdl = other;
    // The fault lasts for one call: the store further down, with no more setup, goes through.
    // Setting it anew is necessary for each call that should fail.
    host_.FailCall(sim::Family::Element, acapi::kElementSetUserData, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Element_SetUserData(&head, &replacement), acapi::kErrGeneral);
    EXPECT_EQ(Of(wall).userData, stored);

    // A handle of size 0 keeps no bytes, and the next store replaces what was there.
    BMReallocHandle(other, 0, 0, 0);
    replacement.flags = 7;
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &replacement), acapi::kNoError);
    BMKillHandle(&other);
    // The earlier 13 bytes are gone and not kept as a remainder, and the flags are the new 7. Data
    // without bytes still count as data, which is why userData has a value until the deletion
    // below.
    EXPECT_EQ(Of(wall).userData, sim::ElementUserData(sim::ModuleDataRecord{1, acapi::kPlatformWindows, {}}, 7));

    ASSERT_EQ(ACAPI_Element_DeleteUserData(&head), acapi::kNoError);
    EXPECT_FALSE(Of(wall).userData.has_value());
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &read), acapi::kErrNoUserData);
    // Deleting twice is no error, whereas reading data that are gone is one. A caller can
    // therefore delete without asking first whether there are any.
    EXPECT_EQ(ACAPI_Element_DeleteUserData(&head), acapi::kNoError) << "an element without data keeps none";
    EXPECT_EQ(host_.GetLog().back().detail, "element " + Text(wall) + " (type 1): none");
    EXPECT_EQ(ACAPI_Element_DeleteUserData(&missing), acapi::kErrBadParameter);
}

// A link is removed one way and read with its flags; deleting an element drops its links both ways.
TEST_F(ElementFunctions, LinksAreRemovedAndTheirFlagsRead)
{
    const GS::Guid wall = Add(1);
    const GS::Guid label = Add(5);
    const GS::Guid other = Add(5);
    // Three links that each run one way: label to wall, wall to label, and other to wall. Their
    // flags all differ, so an answer taken from the wrong link would show.
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(label, wall, 0x21), acapi::kNoError);
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(wall, label, 4), acapi::kNoError);
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(other, wall, 1), acapi::kNoError);

    uint32_t flags = 99;
    ASSERT_EQ(ACAPI_ElementVuve_GetVuveFlags(label, wall, &flags), acapi::kNoError);
    EXPECT_EQ(flags, 0x21u);
    ASSERT_EQ(ACAPI_ElementVuve_GetVuveFlags(wall, label, &flags), acapi::kNoError);
    EXPECT_EQ(flags, 4u) << "each way has its own link";
    // Reset so that the check after the two refused calls can tell that neither wrote any flags.
    flags = 99;
    EXPECT_EQ(ACAPI_ElementVuve_GetVuveFlags(label, other, &flags), acapi::kErrBadParameter) << "not linked";
    EXPECT_EQ(ACAPI_ElementVuve_GetVuveFlags(label, wall, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(flags, 99u);

    ASSERT_EQ(ACAPI_ElementVuve_Unlink(label, wall), acapi::kNoError);
    EXPECT_TRUE(Of(label).links.empty());
    // Removing label's link must not touch the link back from wall, which is a separate entry kept
    // with wall.
    EXPECT_EQ(Of(wall).links, (std::vector<sim::ElementLink>{{label, 4}})) << "the other way stays";
    EXPECT_EQ(ACAPI_ElementVuve_Unlink(label, wall), acapi::kErrBadParameter) << "no longer linked";
    EXPECT_EQ(ACAPI_ElementVuve_Unlink(label, Nth(99)), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_ElementVuve_GetVuveFlags(label, wall, &flags), acapi::kErrBadParameter);
    host_.FailCall(sim::Family::ElementVuve, acapi::kElementVuveUnlink, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_ElementVuve_Unlink(wall, label), acapi::kErrGeneral);
    // The fault is answered before anything is unlinked, so wall still has its link to label.
    EXPECT_EQ(Of(wall).links.size(), 1u);

    // Linked again after the removal, then the wall goes: every link to it and from it goes with it.
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(label, wall, 2), acapi::kNoError);
    // At this point wall is linked with label both ways and is the target of other's link.
    // Deleting it must therefore clear entries kept with two different elements.
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(wall)});
    ASSERT_EQ(ACAPI_Element_Delete(heads.Get(), 1), acapi::kNoError);
    EXPECT_TRUE(Of(label).links.empty());
    EXPECT_TRUE(Of(other).links.empty());
    // A link made after that deletion has to be dropped like the earlier ones when its target
    // goes, so what the host keeps about links must still be right after a first clean-up.
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(other, label, 3), acapi::kNoError);
    Handle<API_Elem_Head> labels(std::vector<API_Elem_Head>{Head(label)});
    ASSERT_EQ(ACAPI_Element_Delete(labels.Get(), 1), acapi::kNoError);
    EXPECT_TRUE(Of(other).links.empty());
}

// The trim query lists the partners of an element's trim relations in the order made, each relation
// seen from both sides; a relation ends with either element.
TEST_F(ElementFunctions, TheTrimQueryListsBothSidesOfARelation)
{
    const GS::Guid wall = Add(1);
    const GS::Guid slab = Add(6);
    const GS::Guid roof = Add(7);
    // Asks through the module's call and checks on the way that the answered count fits the
    // handle. With no partners, the handle may be null and the count must still have been changed
    // from 99 to 0.
    const auto trims = [](const GS::Guid& guid) {
        API_Guid** handle = nullptr;
        uint32_t count = 99;
        EXPECT_EQ(ACAPI_Element_GetTrimElements(guid, &handle, &count), acapi::kNoError);
        Handle<API_Guid> taken(handle);
        EXPECT_EQ(count, taken.Records().size());
        return taken.Records();
    };
    EXPECT_TRUE(trims(wall).empty());
    sim::Elements& elements = host_.Elements();
    ASSERT_TRUE(elements.AddTrimRelation(wall, roof));
    ASSERT_TRUE(elements.AddTrimRelation(slab, wall));
    // The same pair in the other order. The call succeeds but adds no second relation, so roof
    // appears once in wall's list and keeps its place before slab.
    ASSERT_TRUE(elements.AddTrimRelation(roof, wall)) << "the relation is there already";
    EXPECT_FALSE(elements.AddTrimRelation(wall, wall));
    EXPECT_FALSE(elements.AddTrimRelation(wall, Nth(99)));
    EXPECT_EQ(trims(wall), (std::vector<GS::Guid>{roof, slab}));
    EXPECT_EQ(trims(roof), std::vector<GS::Guid>{wall});
    EXPECT_EQ(trims(slab), std::vector<GS::Guid>{wall});

    API_Guid** handle = nullptr;
    uint32_t count = 0;
    EXPECT_EQ(ACAPI_Element_GetTrimElements(Nth(99), &handle, &count), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetTrimElements(wall, &handle, nullptr), acapi::kErrBadParameter);
    host_.FailCall(sim::Family::Element, acapi::kElementGetTrimElements, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Element_GetTrimElements(wall, &handle, &count), acapi::kErrGeneral);

    // The relation was added as wall with roof and is removed as roof with wall, since a relation
    // has no direction. Removing it a second time answers false.
    ASSERT_TRUE(elements.RemoveTrimRelation(roof, wall));
    EXPECT_FALSE(elements.RemoveTrimRelation(roof, wall));
    EXPECT_EQ(trims(wall), std::vector<GS::Guid>{slab});
    EXPECT_TRUE(trims(roof).empty());
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{Head(slab)});
    ASSERT_EQ(ACAPI_Element_Delete(heads.Get(), 1), acapi::kNoError);
    EXPECT_TRUE(trims(wall).empty()) << "a deleted element's relations end";
}

// 'CABO' answers the box the host knows of an element; moving the element, or a copy of it, moves its
// box.
TEST_F(ElementFunctions, TheBoundsOfAnElementAreItsBoxWhereverItMoves)
{
    const GS::Guid wall = Add(1);
    const GS::Guid line = Add(2);
    // The corners are given unsorted and the box sorts each axis by itself: x from 4 and 1, y from
    // 3 and 2, z from 0 and 3, which gives the minimum (1, 2, 0) and the maximum (4, 3, 3).
    Of(wall).SetBox(API_Coord3D{4.0, 3.0, 0.0}, API_Coord3D{1.0, 2.0, 3.0});
    const auto bounds = [](const GS::Guid& guid, API_Box3D& box) {
        API_Elem_Head head = Head(guid);
        // Filled with -1 before each call, so a refused call can be shown to have left the
        // caller's box alone.
        box = API_Box3D{-1, -1, -1, -1, -1, -1};
        return ACAPI_Database(acapi::kCalcBounds, &head, &box);
    };
    const auto corners = [](const API_Box3D& box) {
        return std::vector<double>{box.xMin, box.yMin, box.zMin, box.xMax, box.yMax, box.zMax};
    };
    API_Box3D box;
    ASSERT_EQ(bounds(wall, box), acapi::kNoError);
    EXPECT_EQ(corners(box), (std::vector<double>{1.0, 2.0, 0.0, 4.0, 3.0, 3.0})) << "minimum corner first";
    EXPECT_EQ(bounds(line, box), acapi::kErrBadParameter) << "no box";
    EXPECT_EQ(corners(box), std::vector<double>(6, -1.0)) << "the box is untouched";
    EXPECT_EQ(bounds(Nth(99), box), acapi::kErrBadParameter);
    API_Elem_Head head = Head(wall);
    EXPECT_EQ(ACAPI_Database(acapi::kCalcBounds, &head, nullptr), acapi::kErrBadParameter);

    standin::ElementEdit move;
    move.guid = Text(wall);
    // Added to both corners: the minimum (1, 2, 0) becomes (2, 1, 2) and the maximum (4, 3, 3)
    // becomes (5, 2, 5), so the size stays the same.
    move.offset = standin::Coord{1.0, -1.0, 2.0};
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    ASSERT_EQ(bounds(wall, box), acapi::kNoError);
    EXPECT_EQ(corners(box), (std::vector<double>{2.0, 1.0, 2.0, 5.0, 2.0, 5.0})) << "the user's move";

    // The module drags a copy: the copy has the moved box, the wall keeps its own.
    Handle<API_Neig> neigs(std::vector<API_Neig>{Neig(wall)});
    API_EditPars drag{};
    drag.typeID = acapi::kEditDrag;
    // begC stays zero from the initialiser, so the offset is (10, 0, 0). The copy's box then runs
    // from 2 + 10 = 12 to 5 + 10 = 15 in x, with y and z as the wall has them.
    drag.endC = API_Coord3D{10.0, 0.0, 0.0};
    drag.withDelete = false;
    ASSERT_EQ(ACAPI_Element_Edit(neigs.Get(), 1, &drag), acapi::kNoError);
    const GS::Guid copy = (*neigs.Get())[0].guid;
    ASSERT_NE(copy, wall);
    ASSERT_EQ(bounds(copy, box), acapi::kNoError);
    EXPECT_EQ(corners(box), (std::vector<double>{12.0, 1.0, 2.0, 15.0, 2.0, 5.0}));
    ASSERT_EQ(bounds(wall, box), acapi::kNoError);
    EXPECT_EQ(box.xMin, 2.0);
}

// Each database keeps its selection in the order selected; the module changes the current database's.
TEST_F(ElementFunctions, EachDatabaseKeepsItsSelection)
{
    sim::Database& section = *host_.Databases().Make(acapi::kDatabaseSection, "A");
    const GS::Guid first = Add(1);
    const GS::Guid second = Add(1);
    const GS::Guid third = Add(5);
    const GS::Guid inSection = Add(5, section.guid);

    int32_t kind = -1;
    EXPECT_TRUE(Selected(&kind).empty());
    EXPECT_EQ(kind, acapi::kSelectionNone);
    // This goes through the host's side and not through the module, and yields the marquee kind.
    // The order is third before first, against the order in which they were made, so the answer
    // must follow the selecting.
    ASSERT_EQ(host_.Selection().Select({third, first}, true), acapi::kNoError);
    EXPECT_EQ(Selected(&kind), (std::vector<GS::Guid>{third, first}));
    EXPECT_EQ(kind, acapi::kSelectionMarqueeRectangle);
    Of(first).lockId = 1;
    // The locked element is left out of this answer only. It stays selected, as the next full
    // reading shows.
    EXPECT_EQ(Selected(nullptr, true), std::vector<GS::Guid>{third}) << "locked elements are not editable";
    EXPECT_EQ(host_.Selection().Select({inSection}, false), acapi::kErrBadParameter)
        << "the front window does not show it";

    const size_t notices = host_.GetNotices().size();
    // Here first is selected already: it keeps its place and is not listed twice, and only second
    // goes to the end. The module's call also turns the kind from a marquee into plain elements.
    ASSERT_EQ(Select({second, first}, true), acapi::kNoError);
    EXPECT_EQ(Selected(&kind), (std::vector<GS::Guid>{third, first, second}));
    EXPECT_EQ(kind, acapi::kSelectionElements);
    ASSERT_EQ(Select({third}, false), acapi::kNoError);
    EXPECT_EQ(Selected(), (std::vector<GS::Guid>{first, second}));
    EXPECT_EQ(Notices(notices).back(), "selection of floor plan: 2 elements (" + Text(first) + ", " + Text(second) + ")");
    EXPECT_EQ(Select({inSection}, true), acapi::kErrBadParameter) << "the current database does not hold it";

    // The section has a selection of its own, and no neigs with add clear deselects everything.
    host_.Databases().MakeCurrent(section);
    EXPECT_TRUE(Selected().empty());
    ASSERT_EQ(Select({inSection}, true), acapi::kNoError);
    // The 3D window has no selection of its own. Reading it gives the floor plan's, and the
    // deselection made while it is current empties the floor plan's, as the notice below says.
    host_.Databases().MakeCurrent(host_.Databases().Get3D());
    EXPECT_EQ(Selected(), (std::vector<GS::Guid>{first, second})) << "the 3D window shows the floor plan's";
    ASSERT_EQ(ACAPI_Element_Select(nullptr, 0, false), acapi::kNoError);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(host_.GetNotices().back().text, "selection of floor plan: none");
    // Deselecting everything reaches one database only, so the section keeps the element selected
    // in it.
    EXPECT_EQ(section.selection.size(), 1u);
}

// The project file keeps an element's header, record, database and links; a file whose elements the
// host cannot take leaves the project as it was.
TEST_F(ElementFunctions, TheProjectFileKeepsWhatAnElementCarries)
{
    const GS::Guid worksheet = host_.Databases().Make(acapi::kDatabaseWorksheet, "W")->guid;
    const GS::Guid wall = Add(1);
    const GS::Guid note = Add(5, worksheet);
    // Nearly every field gets a value of its own that differs from the default, so a field that
    // the file forgot, or mixed up with another, would show after reading.
    sim::Element& kept = Of(note);
    kept.floor = 2;
    kept.layer = 3;
    kept.renovation = 2;
    kept.hasMemo = true;
    kept.drawIndex = 9;
    kept.lockId = 1;
    kept.lockValue = 4;
    kept.modiStamp = 12;
    kept.group = Nth(50);
    kept.hotlink = Nth(51);
    // Has a zero byte at the front, where it must be kept, and ends in a byte that is not zero, so
    // trimming zeros at the end takes nothing away.
    kept.record = {0, 1, 2, 0xFF};
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(note, wall, 6), acapi::kNoError);
    kept.userData = sim::ElementUserData(sim::ModuleDataRecord{1, acapi::kPlatformWindows, {'<', 'a', '/', '>'}},
                                         0x0100000C);
    kept.SetBox(API_Coord3D{0.0, 0.0, -1.0}, API_Coord3D{2.0, 0.5, 3.0});
    ASSERT_TRUE(host_.Elements().AddTrimRelation(note, wall));
    // A copy and not another reference, because the element that kept refers to belongs to the
    // project that New replaces below.
    const sim::Element before = kept;

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Elements.pln"), acapi::kNoError);
    // Empties the project between saving and opening, so that what is read afterwards can only
    // have come from the file.
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Elements.pln"), acapi::kNoError);
    // Looked up again by Guid, because this is the element made from the file and not the one
    // filled in above.
    const sim::Element& read = Of(note);
    EXPECT_EQ(read.database, worksheet);
    EXPECT_EQ(read.GetHead().guid, before.GetHead().guid);
    EXPECT_EQ(read.floor, 2);
    EXPECT_EQ(read.layer, 3);
    EXPECT_EQ(read.renovation, 2);
    EXPECT_TRUE(read.hasMemo);
    EXPECT_EQ(read.drawIndex, 9);
    EXPECT_EQ(read.lockId, 1);
    EXPECT_EQ(read.lockValue, 4);
    EXPECT_EQ(read.modiStamp, 12u);
    EXPECT_EQ(read.group, Nth(50));
    EXPECT_EQ(read.hotlink, Nth(51));
    EXPECT_EQ(read.record, before.record);
    EXPECT_EQ(read.links, before.links);
    EXPECT_EQ(read.userData, before.userData) << "with the flags";
    ASSERT_TRUE(read.box.has_value());
    EXPECT_EQ(read.box->zMin, -1.0);
    EXPECT_EQ(read.box->yMax, 0.5);
    EXPECT_EQ(read.trims, std::vector<GS::Guid>{wall});
    // The relation was added once, from note, yet it must be present on both elements after
    // opening.
    EXPECT_EQ(Of(wall).trims, std::vector<GS::Guid>{note});
    EXPECT_EQ(host_.Elements().GetIn(worksheet).size(), 1u);
    EXPECT_EQ(host_.Elements().GetIn(GS::Guid()).size(), 1u);

    // User data without flags have flags 0; a relation one side of a file tells binds both sides.
    host_.Elements().Load(nlohmann::json::parse(R"([
        {"type": 1, "guid": "00000000-0000-4000-8000-000000000001",
         "userData": {"version": 1, "platform": "WW", "text": "<a/>"}},
        {"type": 1, "guid": "00000000-0000-4000-8000-000000000002",
         "trims": ["00000000-0000-4000-8000-000000000001"]}])"))();
    // The platform text "WW" reads as the Windows sign, and the Guid that ends in 1 is Nth(1).
    EXPECT_EQ(Of(Nth(1)).userData,
              sim::ElementUserData(sim::ModuleDataRecord{1, acapi::kPlatformWindows, {'<', 'a', '/', '>'}}, 0));
    // In the file only the second element names the first; the first has no "trims" entry of its
    // own and still ends up with the second as its partner.
    EXPECT_EQ(Of(Nth(1)).trims, std::vector<GS::Guid>{Nth(2)});
    EXPECT_FALSE(Of(Nth(1)).box.has_value());

    // One reason for refusal each, in this order: a Guid that cannot be read, a Guid used twice,
    // record text that cannot be decoded, a box of five numbers where six are needed, a trim
    // partner that is not in the file, and an element trimmed with itself.
    for (const char* elements :
         {R"([{"type": 1, "guid": "not a Guid"}])",
          R"([{"type": 1, "guid": "00000000-0000-4000-8000-000000000001"},
              {"type": 1, "guid": "00000000-0000-4000-8000-000000000001"}])",
          R"([{"type": 1, "guid": "00000000-0000-4000-8000-000000000001", "record": "%%"}])",
          R"([{"type": 1, "guid": "00000000-0000-4000-8000-000000000001", "box": [0, 0, 0, 1, 1]}])",
          R"([{"type": 1, "guid": "00000000-0000-4000-8000-000000000001",
               "trims": ["00000000-0000-4000-8000-000000000002"]}])",
          R"([{"type": 1, "guid": "00000000-0000-4000-8000-000000000001",
               "trims": ["00000000-0000-4000-8000-000000000001"]}])"}) {
        SCOPED_TRACE(elements);
        // Load itself throws, before it returns the function whose call puts the elements in
        // place, as the trailing () does in the load above. Checking is thus finished before the
        // project is touched, and a refused file cannot leave it half replaced.
        EXPECT_ANY_THROW(host_.Elements().Load(nlohmann::json::parse(elements)));
    }
}

// What each element request answers, and adds to its call's log, when the module leaves out its records:
// all of them, or all but the first, which names a wall of the project. The module reads the answer; a
// test of a kind reads the log.
TEST_F(ElementFunctions, ARequestWithoutItsRecordsAnswersAndLogsWhyBeforeItActs)
{
    const GS::Guid wall = Add(1);
    // The guid, head, neig and handle records below are shared by many rows, so the table depends
    // on no call changing the Guid in them. They must also outlive the rows, which hold bare
    // pointers to them.
    API_Guid guid = wall;
    API_Elem_Head head = Head(wall);
    API_Neig neig = Neig(wall);
    Handle<API_Elem_Head> heads(std::vector<API_Elem_Head>{head});
    Handle<API_Neig> neigs(std::vector<API_Neig>{neig});
    GS::Array<API_Elem_Head> headArray;
    headArray.Push(head);
    GS::Array<API_Guid> guidArray;
    guidArray.Push(guid);
    API_Element read{};
    read.header = head;
    // Copied before any call runs, so the type in its header is still 0. That is why the creation
    // row expects "type 0", although the reading row has filled in read by then.
    API_Element made = read;
    API_Element changed = read;
    API_Element parent = read;
    const uint32_t neigId = 1;
    acapi::ToolBoxItem tool{};
    API_ActTranPars transformation{};
    acapi::ElementListQuery query{};
    API_3DProjectionInfo projection = sim::Model3D::NewProjectProjection();
    // A record of its own for the changing call, so that it does not share the one which the
    // reading call before it writes to.
    API_3DProjectionInfo newProjection = projection;
    Modeler::SightPtr sight;
    API_Component3D component{};
    API_SelectionInfo selection{};
    struct Row {
        sim::Family family;
        uint32_t selector;
        void* first;
    };
    // The rows run in order against one host, so what one of them does is there for the next.
    // Attaching the observer comes before detaching it, and no row may remove the wall. A new row
    // belongs where it leaves the later answers as they are.
    const Row rows[] = {
        {sim::Family::Notify, acapi::kInstallElementObserver, reinterpret_cast<void*>(&Observer)},
        {sim::Family::Notify, acapi::kCatchNewElement, &tool},
        {sim::Family::Function, sim::kGetTranParams, &transformation},
        {sim::Family::Goodies, acapi::kNeigToElementType, const_cast<uint32_t*>(&neigId)},
        {sim::Family::Element, acapi::kElementGet, &read},
        {sim::Family::Database, acapi::kGetElementFromAnywhere, &guid},
        {sim::Family::Element, acapi::kElementGetHeader, &head},
        {sim::Family::Element, acapi::kElementDelete, heads.Get()},
        {sim::Family::Element, acapi::kElementEdit, neigs.Get()},
        {sim::Family::Element, acapi::kElementGetUserData, &head},
        {sim::Family::Element, acapi::kElementSetUserData, &head},
        {sim::Family::Element, acapi::kElementDeleteUserData, &head},
        {sim::Family::Element, acapi::kElementGetTrimElements, &guid},
        {sim::Family::Element, acapi::kElementAttachObserver, &head},
        {sim::Family::Element, acapi::kElementDetachObserver, &head},
        {sim::Family::ElementVuve, acapi::kElementVuveVuve, &guid},
        {sim::Family::ElementVuve, acapi::kElementVuveGetLinks, &guid},
        {sim::Family::ElementVuve, acapi::kElementVuveUnlink, &guid},
        {sim::Family::ElementVuve, acapi::kElementVuveGetVuveFlags, &guid},
        {sim::Family::Database, acapi::kCalcBounds, &head},
        {sim::Family::Tool, acapi::kToolGroup, heads.Get()},
        {sim::Family::Tool, acapi::kToolUngroup, heads.Get()},
        {sim::Family::Tool, acapi::kToolLock, heads.Get()},
        {sim::Family::Tool, acapi::kToolUnlock, heads.Get()},
        {sim::Family::Element, acapi::kElementCreate, &made},
        {sim::Family::Element, acapi::kElementChange, &changed},
        {sim::Family::Element, acapi::kElementChangeParameters, &headArray},
        {sim::Family::Element, acapi::kElementGetMemo, &guid},
        {sim::Family::Notify, acapi::kGetParentElement, &parent},
        {sim::Family::Element, acapi::kElementGetElemList, &query},
        {sim::Family::Element, acapi::kElementFilter, &guid},
        {sim::Family::Element, acapi::kElementGetTrimType, &guid},
        {sim::Family::Element, acapi::kElementTrimElementsWith, &guidArray},
        {sim::Family::Goodies, acapi::kGetElementLibPartName, &guid},
        {sim::Family::Database, acapi::kRedrawElement, &head},
        {sim::Family::Element, acapi::kElementGetQuantities, &guid},
        {sim::Family::Element, acapi::kElementGetConnectedElements, &guid},
        {sim::Family::Element, acapi::kElementDecompose, &guid},
        {sim::Family::Goodies, acapi::kNeigToCoord, &neig},
        {sim::Family::Database, acapi::kGetDrawingLink, &guid},
        {sim::Family::Element, acapi::kGet3DInfo, &head},
        {sim::Family::Environment, acapi::kGet3DProjection, &projection},
        {sim::Family::Environment, acapi::kChange3DProjection, &newProjection},
        {sim::Family::Element, acapi::kGetCurrentWindowSight, &sight},
        {sim::Family::Element, acapi::kGet3DComponent, &component},
        {sim::Family::Element, acapi::kElementGetIFCProperties, &guid},
        {sim::Family::Element, acapi::kElementGetIFCAttributes, &guid},
        {sim::Family::Element, acapi::kElementGetIFCClassificationReferences, &guid},
        {sim::Family::Element, acapi::kElementSetIFCProperty, &guid},
        {sim::Family::Element, acapi::kElementSetIFCAttribute, &guid},
        {sim::Family::Element, acapi::kElementRemoveIFCProperty, &guid},
        {sim::Family::Selection, acapi::kSelectionGet, &selection},
        {sim::Family::Element, acapi::kElementSelect, neigs.Get()},
        {sim::Family::Element, acapi::kElementShapePrims, &head},
        {sim::Family::Element, acapi::kElementGetRelations, &guid},
    };
    std::vector<std::string> answers;
    for (const Row& row : rows) {
        // Each row gives two answers, first with no record at all and then with the first one
        // only. For the element observer this order matters: null removes it, and the second call
        // leaves it installed.
        for (void* first : {static_cast<void*>(nullptr), row.first}) {
            // Emptied before each call, so that entry 0 of the log is the one this call made.
            host_.ClearLog();
            // Goes to the host's dispatcher directly, below the ACAPI functions, because those
            // take typed arguments and so offer no way to leave out a record such as the count
            // that belongs to a handle.
            const GSErrCode answer = host_.Dispatch(row.family, row.selector, first, nullptr, nullptr, nullptr);
            const std::string& detail = host_.GetLog().at(0).detail;
            // Builds a line such as "ELGT with its first: done, element ... (type 1)". The detail
            // is added after a comma only when the call logged one, so a bare "bad parameter" also
            // states that nothing was logged.
            answers.push_back(sim::SelectorText(row.selector) + (first != nullptr ? " with its first: " : ": ") +
                              (answer == acapi::kNoError           ? "done"
                               : answer == acapi::kErrBadParameter ? "bad parameter"
                               : answer == acapi::kErrGeneral      ? "failed"
                                                                   : "other") +
                              (detail.empty() ? "" : ", " + detail));
        }
    }
    // Two lines for each row, in the order of the table, so a row that is added or moved needs its
    // pair here in the same place. The long last answer is one string, written as two adjacent
    // literals.
    const std::vector<std::string> expected = {
        "IELO: done, removed",
        "IELO with its first: done, installed",
        "CNEL: done, every type",
        "CNEL with its first: done, every type",
        "TRNP: bad parameter",
        "TRNP with its first: failed, outside an edit",
        "NTOE: bad parameter",
        "NTOE with its first: bad parameter",
        "ELGT: bad parameter",
        "ELGT with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1)",
        "GEFA: bad parameter",
        "GEFA with its first: bad parameter",
        "ELHD: bad parameter",
        "ELHD with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1)",
        "ELDL: bad parameter",
        "ELDL with its first: bad parameter",
        "ELED: bad parameter",
        "ELED with its first: bad parameter",
        "EUDG: bad parameter",
        "EUDG with its first: bad parameter",
        "EUDS: bad parameter",
        "EUDS with its first: bad parameter",
        "EUDD: bad parameter",
        "EUDD with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1): none",
        "TRMG: bad parameter",
        "TRMG with its first: bad parameter",
        "EOBA: bad parameter",
        "EOBA with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1)",
        "EOBD: bad parameter",
        "EOBD with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1)",
        "VUVE: bad parameter",
        "VUVE with its first: bad parameter",
        "LNKS: bad parameter",
        "LNKS with its first: bad parameter",
        "ULNK: bad parameter",
        "ULNK with its first: bad parameter",
        "LNKF: bad parameter",
        "LNKF with its first: bad parameter",
        "CABO: bad parameter",
        "CABO with its first: bad parameter",
        "GRUP: bad parameter",
        "GRUP with its first: bad parameter",
        "UGRP: bad parameter",
        "UGRP with its first: bad parameter",
        "LOCK: bad parameter",
        "LOCK with its first: bad parameter",
        "ULCK: bad parameter",
        "ULCK with its first: bad parameter",
        "ELCR: bad parameter",
        "ELCR with its first: bad parameter, type 0",
        "ELCH: bad parameter",
        "ELCH with its first: bad parameter",
        "ELCP: bad parameter",
        "ELCP with its first: bad parameter",
        "ELMG: bad parameter",
        "ELMG with its first: bad parameter",
        "NPAR: bad parameter",
        "NPAR with its first: failed, outside an element notification",
        "ELLS: bad parameter",
        "ELLS with its first: bad parameter",
        "ELFI: bad parameter",
        "ELFI with its first: bad parameter",
        "TRMT: bad parameter",
        "TRMT with its first: bad parameter",
        "TRMW: bad parameter",
        "TRMW with its first: bad parameter",
        "GULN: bad parameter, no element",
        "GULN with its first: bad parameter, no element 00000000-0000-4000-8000-000000000001",
        "RFSH: bad parameter, no element",
        "RFSH with its first: done, element 00000000-0000-4000-8000-000000000001 (type 1)",
        "ELQT: bad parameter, no element",
        "ELQT with its first: bad parameter, element 00000000-0000-4000-8000-000000000001 (type 1): a record missing",
        "ELCN: bad parameter, no element",
        "ELCN with its first: bad parameter, no element 00000000-0000-4000-8000-000000000001",
        "ELDC: bad parameter, no element",
        "ELDC with its first: bad parameter, no element 00000000-0000-4000-8000-000000000001",
        "NTOC: bad parameter, no neig",
        "NTOC with its first: bad parameter, no element 00000000-0000-4000-8000-000000000001",
        "GDLN: bad parameter, no element",
        "GDLN with its first: bad parameter, no element 00000000-0000-4000-8000-000000000001",
        "3DIN: bad parameter",
        "3DIN with its first: bad parameter",
        "GP3D: bad parameter",
        "GP3D with its first: done, parallel",
        "CP3D: bad parameter",
        "CP3D with its first: done, parallel",
        "3DSI: bad parameter",
        "3DSI with its first: failed, the 3D window is not in front",
        "3DCP: bad parameter",
        "3DCP with its first: bad parameter, type 0 0",
        "IFPG: bad parameter, a null Guid",
        "IFPG with its first: bad parameter",
        "IFAG: bad parameter, a null Guid",
        "IFAG with its first: bad parameter",
        "IFCG: bad parameter, a null Guid",
        "IFCG with its first: bad parameter",
        "IFPS: bad parameter, a null Guid",
        "IFPS with its first: bad parameter",
        "IFAS: bad parameter, a null Guid",
        "IFAS with its first: bad parameter",
        "IFPR: bad parameter, a null Guid",
        "IFPR with its first: bad parameter",
        "SELG: bad parameter",
        "SELG with its first: bad parameter",
        "ELSL: bad parameter",
        "ELSL with its first: bad parameter",
        "ELSP: bad parameter, a header or the callback missing",
        "ELSP with its first: bad parameter, a header or the callback missing",
        "ELRL: bad parameter, no element",
        "ELRL with its first: bad parameter, element 00000000-0000-4000-8000-000000000001 (type 1) to type 0, "
        "no record",
    };
    // Compared as a whole at the end and not row by row, so one failing run shows the differences
    // of every row together.
    EXPECT_EQ(answers, expected);
}

}  // namespace
