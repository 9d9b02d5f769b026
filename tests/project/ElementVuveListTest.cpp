// Lists of element links: sorted once, searched, copied, filled from Guids, and turned into the host's
// handles of headers and neigs.
#include "framework/project/ElementVuveList.h"

#include "tests/project/ProjectTesting.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::ElementVuveList;
using morvaine::Guid;
using projecttest::Nth;

// The header starts zeroed, so fields other than type and Guid, such as the layer, read 0 unless a
// test sets them.
API_Elem_Head Head(int32_t type, const Guid& guid)
{
    API_Elem_Head head{};
    head.typeID = type;
    head.guid = guid.GetHostGuid();
    return head;
}

// Each link is dereferenced, so this is only for lists without null entries.
std::vector<Guid> GuidsOf(const ElementVuveList& links)
{
    std::vector<Guid> guids;
    for (const ElementVuve* link : links)
        guids.push_back(link->GetGuid());
    return guids;
}

class ElementVuveLists : public projecttest::ProjectFixture {};

TEST_F(ElementVuveLists, AListIsSortedOnceAndKeepsWhatComesAfter)
{
    ElementVuveList links(4);
    links.push_back(new ElementVuve(Head(5, Nth(2))));
    links.push_back(new ElementVuve(Head(1, Nth(9))));
    links.push_back(new ElementVuve(Head(5, Nth(1))));
    // Sorting goes by type first, then by Guid: (5, 2), (1, 9), (5, 1) becomes (1, 9), (5, 1), (5,
    // 2), hence the Guids 9, 1, 2.
    links.Sort();
    EXPECT_EQ(GuidsOf(links), (std::vector<Guid>{Nth(9), Nth(1), Nth(2)}));
    links.push_back(new ElementVuve(Head(1, Nth(3))));
    // A real second sort would put type 1, Guid 3 at the front. It stays last, so a list already
    // marked as sorted is left alone, even after a push_back.
    links.Sort();
    EXPECT_EQ(GuidsOf(links), (std::vector<Guid>{Nth(9), Nth(1), Nth(2), Nth(3)}));

    std::unique_ptr<ElementVuveList> copy(links.Clone());
    EXPECT_TRUE(copy->IsSorted());
    EXPECT_EQ(GuidsOf(*copy), GuidsOf(links));
    EXPECT_NE(copy->front(), links.front()) << "a copy holds copies";
    // No link of type 7 is in the list, yet the one of type 5 with the same Guid is found.
    EXPECT_TRUE(copy->Contains(ElementVuve(Head(7, Nth(2)))) ) << "links with a Guid are equal by Guid";
    EXPECT_FALSE(copy->Contains(ElementVuve(Head(5, Nth(4)))));

    ElementVuveList more;
    more.push_back(nullptr);
    more.push_back(new ElementVuve(Head(5, Nth(5))));
    // The null entry is neither copied nor counted: one copy joins the four links, which makes
    // five.
    EXPECT_EQ(links.AppendCopies(more), 1u);
    EXPECT_EQ(links.size(), 5u);
    EXPECT_FALSE(ElementVuveList().IsSorted());
}

// A list appended to itself takes copies of the links it held, in order, however far it must grow.
TEST_F(ElementVuveLists, AListAppendedToItselfCopiesTheLinksItHeld)
{
    // The larger count ends at 79999 entries, more than a 16-bit index could number.
    for (const uint32_t count : {3u, 40000u}) {
        SCOPED_TRACE(count);
        ElementVuveList links(count);
        std::vector<Guid> held;
        for (uint32_t i = 0; i < count; ++i) {
            // Slot 1 is null and is left out of the held Guids, so count slots give count - 1
            // expected copies.
            if (i == 1) {
                links.push_back(nullptr);
                continue;
            }
            links.push_back(new ElementVuve(Head(5, Nth(i + 1))));
            held.push_back(Nth(i + 1));
        }
        ASSERT_EQ(links.size(), links.capacity()) << "the list is full, so that the first copy moves it";
        // Source and target are the same object here, so the walk has to stop at the old end and
        // must not read through storage that growing has replaced. With 3 slots, one of them null,
        // 2 copies are added and the size becomes 5.
        EXPECT_EQ(links.AppendCopies(links), count - 1);
        ASSERT_EQ(links.size(), 2 * count - 1);
        EXPECT_EQ(links[1], nullptr);
        std::vector<Guid> copies;
        // The copies start at the old size. The null stays in the old part at index 1 and has no
        // counterpart here, so dereferencing each entry is fine.
        for (uint32_t i = count; i < links.size(); ++i)
            copies.push_back(links[i]->GetGuid());
        EXPECT_EQ(copies, held);
        EXPECT_NE(links[count], links[0]) << "copies, not the links themselves";
    }
}

TEST_F(ElementVuveLists, GuidsTheHostKnowsBecomeLinksOfTheDrawing)
{
    const Guid object = AddElement(5);
    const Guid wall = AddElement(1);
    // Two of the four Guids belong to added elements; one was never added and one is empty. Both
    // of those are passed over without ending the run, so the wall after the unknown Guid still
    // gets its link.
    const std::vector<API_Guid> guids = {object.GetHostGuid(), Nth(0x99).GetHostGuid(), wall.GetHostGuid(),
                                         Guid().GetHostGuid()};
    ElementVuveList links;
    EXPECT_EQ(links.AppendGuids(guids, TheProject().GetPlan()), 2u);
    EXPECT_EQ(GuidsOf(links), (std::vector<Guid>{object, wall}));
    // The call was given Guids only, so the type has to be looked up from the element.
    EXPECT_EQ(links[1]->GetElementID().GetType(), 1);
    EXPECT_EQ(links[1]->GetDrawing(), TheProject().GetPlan());
}

TEST_F(ElementVuveLists, HandlesHoldAHeaderOrANeigPerLink)
{
    ElementVuveList links;
    links.push_back(new ElementVuve(Head(5, Nth(2))));
    links.push_back(new ElementVuve(Head(1, Nth(3))));
    API_Elem_Head** heads = links.MakeHeadHandle(false);
    // The size is in bytes and exactly two headers long, with no extra entry at the end.
    ASSERT_EQ(morvaine::GetHandleSize(reinterpret_cast<GSHandle>(heads)), static_cast<GSSize>(2 * sizeof(API_Elem_Head)));
    EXPECT_EQ((*heads)[1].typeID, 1);
    EXPECT_EQ(Guid((*heads)[1].guid), Nth(3));
    // KillHandle takes the address of a plain GSHandle, so the typed handle is copied into one
    // first. The typed variable keeps its old value and must not be used afterwards.
    GSHandle doomed = reinterpret_cast<GSHandle>(heads);
    morvaine::KillHandle(&doomed);

    API_Neig** neigs = links.MakeNeigHandle(true);
    EXPECT_EQ((*neigs)[0].neigID, ElementVuve::ConvertTypeToNeigID(5));
    EXPECT_EQ((*neigs)[0].inIndex, 1u);
    doomed = reinterpret_cast<GSHandle>(neigs);
    morvaine::KillHandle(&doomed);

    // The list is a temporary that is gone after this statement, while the handle lives on until
    // it is killed below.
    API_Elem_Head** none = ElementVuveList().MakeHeadHandle(false);
    ASSERT_NE(none, nullptr) << "an empty list still gives a handle";
    EXPECT_EQ(morvaine::GetHandleSize(reinterpret_cast<GSHandle>(none)), 0);
    doomed = reinterpret_cast<GSHandle>(none);
    morvaine::KillHandle(&doomed);
}

TEST_F(ElementVuveLists, AHeaderIsFilledFromItsLink)
{
    ElementVuve link(Head(5, Nth(2)));
    API_Elem_Head head = Head(0, Guid());
    head.layer = 9;
    // FillHead writes into the header as it stands, so the layer 9 set above survives; GetHead
    // below discards it.
    link.FillHead(head);
    EXPECT_EQ(head.typeID, 5);
    EXPECT_EQ(Guid(head.guid), Nth(2));
    EXPECT_EQ(head.layer, 9) << "other fields stay";
    link.GetHead(head);
    EXPECT_EQ(head.layer, 0) << "the header is cleared first";
    EXPECT_TRUE(link.GetHomeKey().IsEmpty());
    // An empty key names the model, whose storey 0 is the new project's one storey.
    EXPECT_EQ(link.GetHomeKey().GetStorey(), TheProject().GetPlan()->GetStorey(0));
    // Without this, the comparison above would also hold if both storeys were null.
    EXPECT_NE(link.GetHomeKey().GetStorey(), nullptr);

    std::unique_ptr<ElementVuve> copy(link.Clone());
    EXPECT_TRUE(*copy == link);
    // Equality of links with a Guid says nothing about their type, so the type is checked on its
    // own.
    EXPECT_EQ(copy->GetElementID(), element_id(5, 0));
}

}  // namespace
