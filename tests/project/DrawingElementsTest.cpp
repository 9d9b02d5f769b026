// A drawing's operations on elements: reading records and headers, links made from Guids, section
// elements resolved to what they stand for, edits, deletion, the tool commands, drawing, links between
// elements, user data and observers; and its window's zoom and scale.
#include "tests/project/ProjectTesting.h"
#include "framework/project/CutPlane.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostRead.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/Vector.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using morvaine::DatabaseKey;
using morvaine::ElementVuve;
using morvaine::ElementVuveList;
using morvaine::Guid;
using sim::Family;

// A set of elements as a tool command takes them: its links, and the headers the host left.
class LinkSet : public morvaine::ElementSet {
public:
    explicit LinkSet(ElementVuveList links) : links_(std::move(links)) {}
    // Each call clones the list and hands the copy to the caller, so a command may use up or
    // change what it gets while links_ stays whole. That is why one set can serve Group, Ungroup
    // and Lock in turn.
    std::unique_ptr<ElementVuveList> CopyLinks() const override
    {
        return std::unique_ptr<ElementVuveList>(links_.Clone());
    }
    // The headers come as a handle, so *heads is the first header and *heads + count the end. They
    // are copied into taken, replacing those of an earlier command, and the handle stays the
    // caller's to free.
    void TakeHeads(API_Elem_Head** heads, int32_t count) override { taken.assign(*heads, *heads + count); }

    std::vector<API_Elem_Head> taken;

private:
    ElementVuveList links_;
};

class DrawingElements : public projecttest::ProjectFixture {
protected:
    // GetPlan's pointer is dereferenced unchecked, so the fixture's project must already have its
    // plan.
    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // The links are allocated here and handed to the list as pointers. A Guid the host does not
    // know still adds an entry, an empty link, so the list is as long as the Guids given.
    ElementVuveList Links(const std::vector<Guid>& guids)
    {
        ElementVuveList links;
        for (const Guid& guid : guids)
            links.push_back(new ElementVuve(guid, &Plan()));
        return links;
    }
    // Asks the simulated host itself, so a check on a deletion does not rest on the drawing's own
    // answer.
    bool Exists(const Guid& guid) { return host_.Elements().Find(guid.GetHostGuid()) != nullptr; }
};

TEST_F(DrawingElements, LinksFromAGuidCarryTheKindTheHostHas)
{
    const Guid object = AddElement(5);
    // The host's record is changed before the link is made, because the link takes its kind,
    // variation and storey when it is constructed. Floor 2 here comes back as storey index 2.
    HostElement(object).variation = 0x4D4F;
    HostElement(object).floor = 2;
    const ElementVuve link(object, &Plan());
    EXPECT_EQ(link.GetElementID().GetType(), 5);
    EXPECT_EQ(link.GetVariation(), 0x4D4Fu);
    EXPECT_EQ(link.GetGuid(), object);
    EXPECT_EQ(link.GetHomeKey().GetKind(), DatabaseKey::kFloorPlan);
    EXPECT_EQ(link.GetHomeKey().GetStoreyIndex().GetIndex(), 2);
    EXPECT_FALSE(link.IsFromNeig());

    // An element the host does not have gives the empty link.
    const ElementVuve lost(projecttest::Nth(0x99), &Plan());
    EXPECT_FALSE(lost.GetGuid().IsValid());
    // The constructor has no result to return, so the reason for an empty link is found in the
    // drawing's last error.
    EXPECT_EQ(Plan().GetLastError(), acapi::kErrBadParameter);
    // Without a drawing nothing is asked.
    const ElementVuve bare(object, nullptr);
    EXPECT_TRUE(bare.GetElementID().IsNull());

    // A link made from a neig knows its kind at once, and with a drawing its variation too.
    API_Neig neig{};
    // A neig names its element by a neig kind, not by the type number, so type 5 is converted here
    // and must come back as 5 from the link.
    neig.neigID = ElementVuve::ConvertTypeToNeigID(5);
    neig.guid = object.GetHostGuid();
    neig.inIndex = 3;
    const ElementVuve clicked(neig, &Plan());
    EXPECT_EQ(clicked.GetElementID().GetType(), 5);
    EXPECT_EQ(clicked.GetVariation(), 0x4D4Fu);
    EXPECT_EQ(clicked.GetInIndex(), 3u);
    EXPECT_TRUE(clicked.IsFromNeig());
    EXPECT_EQ(clicked.GetHomeKey().GetStoreyIndex().GetIndex(), 0) << "no storeys are read yet";

    // A new element's link gets its Guid and, with no drawing, the plan as its home.
    ElementVuve made(morvaine::element_id(5, 0), 0);
    // The three SetGuid calls build on each other: null on a fresh link gives the plan, a section
    // replaces the plan, and null after that keeps the section. Null therefore means "no change"
    // once there is a home.
    made.SetGuid(object, nullptr);
    EXPECT_EQ(made.GetDrawing(), &Plan());
    const Guid section = MakeView(acapi::kDatabaseSection, "A");
    made.SetGuid(object, TheProject().FindSection(section));
    EXPECT_EQ(made.GetHomeKey().GetKind(), DatabaseKey::kSection);
    made.SetGuid(object, nullptr);
    EXPECT_EQ(made.GetHomeKey().GetKind(), DatabaseKey::kSection) << "a home already set stays";
}

TEST_F(DrawingElements, AnElementsRecordAndHeaderAreRead)
{
    const Guid guid = AddElement(5);
    HostElement(guid).layer = 4;
    // With no drawing the link starts out knowing only its Guid. ReadElement fills the header and
    // also completes the link, giving it its type and the drawing that read it.
    ElementVuve link(guid, nullptr);
    API_Elem_Head head{};
    ASSERT_TRUE(Plan().ReadElement(link, &head));
    EXPECT_EQ(head.typeID, 5);
    EXPECT_EQ(head.layer, 4);
    EXPECT_EQ(link.GetElementID().GetType(), 5);
    EXPECT_EQ(link.GetDrawing(), &Plan());

    ElementVuve viaInfo;
    ASSERT_TRUE(Plan().GetElementInfo(guid, &viaInfo));
    EXPECT_EQ(viaInfo.GetGuid(), guid);

    // Made without a drawing so that the unknown Guid survives: given the plan, the constructor
    // would have emptied the link, and there would be no Guid left to look for.
    ElementVuve lost(projecttest::Nth(0x99), nullptr);
    EXPECT_FALSE(Plan().ReadElement(lost));
    EXPECT_EQ(Plan().GetLastError(), acapi::kErrBadParameter);
    EXPECT_EQ(lost.GetGuid(), projecttest::Nth(0x99)) << "a failed read leaves the link";
}

TEST_F(DrawingElements, AMemoReadTellsANewElementFromARefusal)
{
    const Guid guid = AddElement(5);
    const ElementVuve stored(guid, &Plan());
    morvaine::ElementMemoPtr memo;
    EXPECT_EQ(Plan().ReadMemo(stored, 0, memo), morvaine::HostRead::kRead);
    EXPECT_NE(memo, nullptr);

    // A refusal is not an empty memo: the next read asks the host again.
    host_.FailCall(Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_EQ(Plan().ReadMemo(stored, 0, memo), morvaine::HostRead::kRefused);
    // The variable still held the first read's memo, so null here means that a refused read clears
    // the result and does not leave old data in it.
    EXPECT_EQ(memo, nullptr);
    std::unique_ptr<morvaine::MemoStore> store;
    EXPECT_EQ(morvaine::FetchElementMemo(stored, 0, store), morvaine::HostRead::kRead);
    EXPECT_NE(store, nullptr);
    // So is an element the host no longer has.
    const ElementVuve lost(guid, nullptr);
    ASSERT_TRUE(Plan().DeleteElement(lost));
    EXPECT_EQ(morvaine::FetchElementMemo(ElementVuve(stored), 0, store), morvaine::HostRead::kRefused);
    EXPECT_EQ(store, nullptr);

    // An element not stored yet has nothing in the host to read, and the host is not asked.
    const size_t reads = host_.CountCalls(Family::Element, acapi::kElementGetMemo);
    // Has a type and a drawing but no Guid, which is what marks an element as not stored yet.
    const ElementVuve made(morvaine::element_id(5, 0), &Plan(), 0);
    EXPECT_EQ(Plan().ReadMemo(made, 0, memo), morvaine::HostRead::kNone);
    EXPECT_EQ(morvaine::FetchElementMemo(made, 0, store), morvaine::HostRead::kNone);
    EXPECT_EQ(morvaine::FetchElementMemo(ElementVuve(), 0, store), morvaine::HostRead::kNone) << "no drawing";
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementGetMemo), reads);
}

TEST_F(DrawingElements, ASectionElementResolvesToWhatItStandsFor)
{
    const Guid sectionGuid = MakeView(acapi::kDatabaseSection, "A");
    morvaine::Section* section = TheProject().FindSection(sectionGuid);
    const Guid wall = AddElement(1);
    sim::Element stand = sim::Element::SectionElementFor(1, wall.GetHostGuid());
    // The section element lives in the section's database while its wall is in the plan, so
    // resolving it has to cross from one database to the other. The database is set before Add,
    // which takes the element as it then is.
    stand.database = sectionGuid.GetHostGuid();
    sim::Element* added = host_.Elements().Add(stand);
    ASSERT_NE(added, nullptr);
    // Add gives the element its Guid, so it is read from the element returned and not from the
    // local one it was made from.
    const Guid standGuid(morvaine::String(added->guid.c_str()));

    const ElementVuve seen(standGuid, section);
    ASSERT_EQ(seen.GetElementID().GetType(), 29);

    // ResolveVuve changes the link it is given, so each case works on its own copy of the link as
    // first seen.
    ElementVuve kept(seen);
    // With false the link goes on naming the section element (type 29) and only gains the wall
    // (type 1) as its owner. No view is recorded, because the link is still in its own drawing.
    ASSERT_TRUE(section->ResolveVuve(false, section, kept));
    EXPECT_EQ(kept.GetGuid(), standGuid);
    EXPECT_EQ(kept.GetElementID().GetType(), 29);
    EXPECT_EQ(kept.GetOwnerID().GetType(), 1);
    EXPECT_EQ(kept.GetOwnerGuid(), wall);
    EXPECT_TRUE(kept.GetViewKey().IsEmpty());

    ElementVuve followed(seen);
    // With true the two change places: the wall becomes the element with the plan as its drawing,
    // and the section element becomes the owner. The section is kept as the view, so the way back
    // is not lost.
    ASSERT_TRUE(section->ResolveVuve(true, section, followed));
    EXPECT_EQ(followed.GetGuid(), wall);
    EXPECT_EQ(followed.GetElementID().GetType(), 1);
    EXPECT_EQ(followed.GetOwnerID().GetType(), 29);
    EXPECT_EQ(followed.GetOwnerGuid(), standGuid);
    EXPECT_EQ(followed.GetDrawing(), &Plan());
    EXPECT_EQ(followed.GetViewDrawing(), section);
    // Resolving through a section must not leave another database current, or later calls would
    // work in the wrong one.
    EXPECT_EQ(host_.Databases().GetCurrent().type, acapi::kDatabaseFloorPlan);

    // With sections resolved, the host's header and neig name the section element that shows it.
    API_Elem_Head head{};
    followed.GetHead(head, true);
    EXPECT_EQ(head.typeID, 29);
    EXPECT_EQ(Guid(head.guid), standGuid);
    // GetHead and GetNeig have opposite defaults. Without the flag GetHead names the wall (type
    // 1), while GetNeig names the section element (type 29) and has to be passed false to give the
    // wall.
    followed.GetHead(head);
    EXPECT_EQ(head.typeID, 1);
    EXPECT_EQ(Guid(head.guid), wall);
    API_Neig neig{};
    followed.GetNeig(neig);
    EXPECT_EQ(neig.neigID, ElementVuve::ConvertTypeToNeigID(29));
    EXPECT_EQ(Guid(neig.guid), standGuid);
    followed.GetNeig(neig, false);
    EXPECT_EQ(neig.neigID, ElementVuve::ConvertTypeToNeigID(1));

    // The view's own rules: a link seen in it becomes the model element's kind with the view as home,
    // and a model element's link can be turned to name a section element.
    const ElementVuve copy = section->CopyVuveWithType(followed, morvaine::Drawing::Filter(false, false));
    EXPECT_EQ(copy.GetElementID().GetType(), 29);
    EXPECT_EQ(copy.GetDrawing(), section);
    EXPECT_EQ(section->CopyVuveWithType(seen, morvaine::Drawing::Filter(false, false)).GetElementID().GetType(), 29);
    ElementVuve wallLink(wall, &Plan());
    // The result tells whether the link was changed: true as type 1 turns into 29, then false
    // because it is 29 already. The plan leaves the same link alone and also answers false.
    EXPECT_TRUE(section->RetargetVuve(wallLink));
    EXPECT_EQ(wallLink.GetElementID().GetType(), 29);
    EXPECT_EQ(wallLink.GetNeigID(), ElementVuve::ConvertTypeToNeigID(29));
    EXPECT_FALSE(section->RetargetVuve(wallLink));
    EXPECT_FALSE(Plan().RetargetVuve(wallLink));
    // The plan's copy takes the filter's kind.
    EXPECT_EQ(Plan().CopyVuveWithType(seen, morvaine::Drawing::Filter(morvaine::element_id(7, 0), false, true, false))
                  .GetElementID()
                  .GetType(),
              7);

    // Any other element resolves to itself in its own database.
    ElementVuve plain(wall, &Plan());
    // Following is asked for, as with the section element, but a wall has nothing behind it. The
    // owner and the view key must stay empty, since they are what tells a resolved link from a
    // plain one.
    ASSERT_TRUE(section->ResolveVuve(true, section, plain));
    EXPECT_EQ(plain.GetGuid(), wall);
    EXPECT_TRUE(plain.GetOwnerID().IsNull());
    EXPECT_TRUE(plain.GetViewKey().IsEmpty());
}

TEST_F(DrawingElements, ToolCommandsGroupLockAndTheirEmptyForms)
{
    const Guid a = AddElement(5);
    const Guid b = AddElement(5);
    LinkSet set(Links({a, b}));
    ASSERT_TRUE(Plan().Group(set));
    // Taken as a copy, because the host's record changes when the elements are ungrouped below.
    const GS::Guid group = HostElement(a).group;
    EXPECT_FALSE(group.IsNull());
    EXPECT_EQ(HostElement(b).group, group);
    ASSERT_EQ(set.taken.size(), 2u) << "the set takes the headers after the command";
    EXPECT_EQ(Guid(set.taken[1].guid), b);
    ASSERT_TRUE(Plan().Ungroup(set));
    EXPECT_TRUE(HostElement(a).group.IsNull());

    ASSERT_TRUE(Plan().Lock(Links({a})));
    EXPECT_NE(HostElement(a).lockId, 0);
    EXPECT_EQ(HostElement(b).lockId, 0);
    ASSERT_TRUE(Plan().Unlock(Links({a})));
    EXPECT_EQ(HostElement(a).lockId, 0);
    // Locks through the set and not a plain list. Checking b matters, since it had stayed unlocked
    // when the list held only a.
    ASSERT_TRUE(Plan().Lock(set));
    EXPECT_NE(HostElement(b).lockId, 0);

    // An empty list still goes to the host, and its answer is the result.
    EXPECT_TRUE(Plan().Lock(ElementVuveList()));
    // Three calls: the list with a, the set with both, and the empty list.
    EXPECT_EQ(host_.CountCalls(Family::Tool, acapi::kToolLock), 3u);
    host_.FailCall(Family::Tool, acapi::kToolUnlock, acapi::kErrGeneral);
    EXPECT_FALSE(Plan().Unlock(ElementVuveList()));
    EXPECT_EQ(Plan().GetLastError(), acapi::kErrGeneral);
    // A link the host does not know fails the command.
    EXPECT_FALSE(Plan().Lock(Links({a, projecttest::Nth(0x99)})));
}

TEST_F(DrawingElements, ElementsAreDeletedAndDrawn)
{
    const Guid a = AddElement(5);
    const Guid b = AddElement(5);
    const Guid c = AddElement(1);
    EXPECT_TRUE(Plan().DrawElements(ElementVuveList()));
    // Drawing makes one host call for each element, so an empty list makes none and the two links
    // below make two. Deletion differs and calls the host even for an empty list.
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kDrawElement), 0u);
    EXPECT_TRUE(Plan().DrawElements(Links({a, b})));
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kDrawElement), 2u);

    EXPECT_TRUE(Plan().DeleteElement(ElementVuve(a, &Plan())));
    EXPECT_FALSE(Exists(a));
    EXPECT_TRUE(Plan().DeleteElements(ElementVuveList()));
    // One call deleted a and the other was for the empty list.
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementDelete), 2u) << "no elements: still one call";
    EXPECT_TRUE(Plan().DeleteElements(Links({b, c})));
    EXPECT_FALSE(Exists(b));
    EXPECT_FALSE(Exists(c));

    const Guid d = AddElement(5);
    LinkSet set(Links({d}));
    EXPECT_TRUE(Plan().DeleteElementSet(set));
    EXPECT_FALSE(Exists(d));
    // A fresh element is needed, as d is already gone and could not show that a refused deletion
    // leaves its element in place.
    const Guid e = AddElement(5);
    LinkSet refused(Links({e}));
    host_.FailCall(Family::Element, acapi::kElementDelete, acapi::kErrGeneral);
    EXPECT_FALSE(Plan().DeleteElementSet(refused)) << "the host refused the deletion";
    EXPECT_TRUE(Exists(e));
    // Meant for the section's deletion, which first has to make its own database current. The
    // making of the section in between must not use the refusal up.
    host_.FailCall(Family::Database, acapi::kChangeCurrentDatabase, acapi::kErrGeneral);
    const Guid section = MakeView(acapi::kDatabaseSection, "A");
    EXPECT_FALSE(TheProject().FindSection(section)->DeleteElementSet(set)) << "its database could not be made current";
}

TEST_F(DrawingElements, ADragMovesTheElement)
{
    const Guid guid = AddElement(5);
    HostElement(guid).position = {1.0, 1.0, 0.0};
    ElementVuve link(guid, &Plan());
    morvaine::Transformation drag(acapi::kEditDrag, false, morvaine::MorPoint());
    // The line gives the drag as a way from one point to another. Here it is (2, 3), so an element
    // at (1, 1) ends at (3, 4).
    drag.SetLine(morvaine::Line(morvaine::MorPoint(0.0, 0.0, 0.0), morvaine::MorPoint(2.0, 3.0, 0.0)));
    // The link is passed to be changed: after the edit it is set from the neig the host hands
    // back, which for a drag names the same Guid.
    ASSERT_TRUE(Plan().EditElement(link, drag));
    EXPECT_DOUBLE_EQ(HostElement(guid).position.x, 3.0);
    EXPECT_DOUBLE_EQ(HostElement(guid).position.y, 4.0);
    EXPECT_EQ(link.GetGuid(), guid);
    EXPECT_TRUE(link.IsFromNeig()) << "the link follows the host's neig";

    ElementVuve lost(projecttest::Nth(0x99), nullptr);
    EXPECT_FALSE(Plan().EditElement(lost, drag));
}

TEST_F(DrawingElements, ElementsAreLinkedAndTheirLinksListed)
{
    const Guid from = AddElement(5);
    const Guid to1 = AddElement(1);
    const Guid to2 = AddElement(5);
    EXPECT_TRUE(Plan().VuveElements(ElementVuve(from, &Plan()), Links({to1, to2})));
    morvaine::Vector<ElementVuve> linked;
    ASSERT_EQ(Plan().GetLinkedElements(ElementVuve(from, &Plan()), linked), 2u);
    EXPECT_EQ(linked[0]->GetGuid(), to1);
    EXPECT_EQ(linked[0]->GetElementID().GetType(), 1);
    EXPECT_EQ(linked[1]->GetGuid(), to2);
    // Links run one way only, so the target of a link lists none of its own.
    EXPECT_EQ(Plan().GetLinkedElements(ElementVuve(to1, &Plan()), linked), 0u);
    // A count of zero leaves the earlier two entries in the vector. Callers must go by the
    // returned count and not by the vector's size.
    EXPECT_EQ(linked.size(), 2u);

    // Every link is tried; one that fails fails the whole.
    ElementVuveList some = Links({to1});
    // Added by hand with no drawing, so that it keeps its unknown Guid. Links would have made it
    // an empty link.
    some.push_back(new ElementVuve(projecttest::Nth(0x99), nullptr));
    EXPECT_FALSE(Plan().VuveElements(ElementVuve(to2, &Plan()), some));
    // The good link that came first was made and stays, so a false result does not mean that
    // nothing changed.
    EXPECT_EQ(Plan().GetLinkedElements(ElementVuve(to2, &Plan()), linked), 1u);
}

TEST_F(DrawingElements, UserDataAreSeenAndElementsObserved)
{
    const Guid with = AddElement(5);
    const Guid without = AddElement(5);
    // Written straight into the host's record, so HasUserData is tested without relying on the
    // framework to store the data.
    HostElement(with).userData = sim::ModuleDataRecord{1, 0x5757, {'a', 'b'}};
    EXPECT_TRUE(Plan().HasUserData(ElementVuve(with, &Plan())));
    EXPECT_FALSE(Plan().HasUserData(ElementVuve(without, &Plan())));

    EXPECT_TRUE(Plan().SetObserved(ElementVuve(without, &Plan()), true));
    EXPECT_TRUE(HostElement(without).observed);
    EXPECT_TRUE(Plan().SetObserved(ElementVuve(without, &Plan()), false));
    EXPECT_FALSE(HostElement(without).observed);
    EXPECT_FALSE(Plan().SetObserved(ElementVuve(projecttest::Nth(0x99), nullptr), true));
}

TEST_F(DrawingElements, TheWindowZoomsAndScales)
{
    morvaine::Drawing& plan = Plan();
    // A reference to the host's own database, so the checks below see each change as it is made.
    sim::Database& host = host_.Databases().GetPlan();
    EXPECT_DOUBLE_EQ(plan.GetScale(), 100.0);
    EXPECT_EQ(plan.SetScale(50.0, false), acapi::kNoError);
    EXPECT_DOUBLE_EQ(plan.GetScale(), 50.0);
    EXPECT_EQ(plan.SetScale(-1.0, false), acapi::kErrBadParameter);

    // The corners are given the wrong way round, (5, 6) before (1, 2), and must be put in order:
    // xMin becomes 1 and yMax 6.
    EXPECT_EQ(plan.ZoomTo(morvaine::Cube(morvaine::MorPoint(5.0, 6.0, 0.0), morvaine::MorPoint(1.0, 2.0, 0.0))),
              acapi::kNoError);
    EXPECT_DOUBLE_EQ(host.zoomBox.xMin, 1.0);
    EXPECT_DOUBLE_EQ(host.zoomBox.yMax, 6.0);
    std::unique_ptr<morvaine::Cube> box = plan.GetZoomBox(false);
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->GetMax().GetX(), 5.0);
    EXPECT_EQ(plan.HostCommandDOOM(), acapi::kNoError);
    EXPECT_DOUBLE_EQ(host.zoomBox.xMin, -10.0);
    host.extent = API_Box{-1.0, -2.0, 3.0, 4.0};
    // With true the box is the extent of what is drawn, set just above, and not the window's
    // current zoom, which false gives.
    box = plan.GetZoomBox(true);
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->GetMin().GetY(), -2.0);
    EXPECT_EQ(plan.Zoom(), acapi::kNoError);
    EXPECT_EQ(plan.HostCommandDRDB(), acapi::kNoError);
    EXPECT_EQ(plan.Rebuild(true), acapi::kNoError);
    EXPECT_EQ(plan.RebuildDatabase(), acapi::kNoError);
    EXPECT_FALSE(plan.Query33());

    host_.FailCall(Family::Database, acapi::kGetZoomBox, acapi::kErrGeneral);
    // A refused read gives null and not an empty box, so callers must test the pointer first.
    EXPECT_EQ(plan.GetZoomBox(false), nullptr);
    host_.FailCall(Family::Database, acapi::kGetDrawingScale, acapi::kErrGeneral);
    // A refused scale comes back as 0.0, which a caller must rule out before dividing by it.
    EXPECT_EQ(plan.GetScale(), 0.0);
    // A view the host does not have cannot be made current: nothing is sent.
    morvaine::Drawing* lost = TheProject().FindSection(projecttest::Nth(0x99));
    // The plan was already drawn above, so the log is emptied to let the count show only what the
    // lost section sends.
    host_.ClearLog();
    // The result is kNoError although nothing was drawn, so it cannot be taken as proof that the
    // host did the work.
    EXPECT_EQ(lost->HostCommandDRDB(), acapi::kNoError);
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kDrawDatabase), 0u);
    EXPECT_EQ(lost->GetScale(), 0.0);
    EXPECT_TRUE(lost->GetName().IsEmpty());
}

}  // namespace
