// Element links in a project: what a link made in a drawing takes from the host's element, the host's
// header and neig a link gives (naming the section element it was seen through only where it should),
// and how the home and view keys follow the drawings they are set from.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Drawing.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

namespace {

using morvaine::DatabaseKey;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;

class ElementLinks : public projecttest::AttributeFixture {
protected:
    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // The ground floor (0) and a first floor (1).
    void AddStorey() { ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError); }
};

TEST_F(ElementLinks, ALinkMadeInADrawingCarriesTheHostsKindVariationAndStorey)
{
    AddStorey();
    const Guid object = AddElement(5);
    HostElement(object).variation = 0x4D4F;
    HostElement(object).floor = 1;

    API_Neig neig{};
    neig.neigID = ElementVuve::ConvertTypeToNeigID(5);
    neig.guid = object.GetHostGuid();
    neig.inIndex = 2;
    neig.elemPartId = 7;
    struct Case {
        const char* name;
        ElementVuve link;
        bool fromNeig;
    };
    const Case cases[] = {
        {"from the Guid", ElementVuve(object, &Plan()), false},
        {"from the neig", ElementVuve(neig, &Plan()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.link.GetElementID().GetType(), 5);
        EXPECT_EQ(c.link.GetVariation(), 0x4D4Fu);
        EXPECT_EQ(c.link.GetGuid(), object);
        EXPECT_EQ(c.link.GetHomeKey().GetKind(), DatabaseKey::kFloorPlan);
        EXPECT_EQ(c.link.GetHomeKey().GetStorey(), Plan().GetStorey(1));
        EXPECT_EQ(c.link.IsFromNeig(), c.fromNeig);
        EXPECT_EQ(c.link.GetInIndex(), c.fromNeig ? 2u : 1u);
        EXPECT_EQ(c.link.GetPart(), c.fromNeig ? 7u : 0u);

        // The header takes type, variation, Guid and home storey; its other fields stay.
        API_Elem_Head head{};
        head.layer = 6;
        c.link.FillHead(head);
        EXPECT_EQ(head.typeID, 5);
        EXPECT_EQ(head.variationID, 0x4D4Fu);
        EXPECT_EQ(Guid(head.guid), object);
        EXPECT_EQ(head.floorInd, 1);
        EXPECT_EQ(head.layer, 6);
        // GetHead clears it first and leaves the variation 0.
        c.link.GetHead(head);
        EXPECT_EQ(head.typeID, 5);
        EXPECT_EQ(head.variationID, 0u);
        EXPECT_EQ(head.floorInd, 1);
        EXPECT_EQ(head.layer, 0);
    }

    // A neig the drawing cannot find keeps what the neig gave, with the kind its neig id names.
    neig.guid = projecttest::Nth(0x77).GetHostGuid();
    const ElementVuve lost(neig, &Plan());
    EXPECT_EQ(lost.GetElementID().GetType(), 5);
    EXPECT_EQ(lost.GetVariation(), 0u);
    EXPECT_EQ(lost.GetGuid(), projecttest::Nth(0x77));
    EXPECT_EQ(lost.GetInIndex(), 2u);
}

TEST_F(ElementLinks, AHeaderOrNeigNamesTheSectionElementOnlyWhereTheLinkWasSeenThroughIt)
{
    const Guid sectionGuid = MakeView(acapi::kDatabaseSection, "A");
    morvaine::Drawing* section = TheProject().FindSection(sectionGuid);
    const Guid wall = AddElement(1);
    const Guid stand = projecttest::Nth(0x55);

    struct Case {
        const char* name;
        uint8_t ownerType;
        morvaine::Drawing* view;
        bool named;  // the section element is named where resolving is asked for
    };
    const Case cases[] = {
        {"seen in a section through its section element", 29, section, true},
        {"a section element as owner, seen in no view", 29, nullptr, false},
        {"seen in a section with another owner", 5, section, false},
        {"no owner", 0, section, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementVuve link(wall, &Plan());
        link.SetOwnerID(element_id(c.ownerType, 0));
        link.SetOwnerGuid(stand);
        link.SetViewDrawing(c.view);

        const int32_t namedType = c.named ? 29 : 1;
        const Guid namedGuid = c.named ? stand : wall;
        API_Elem_Head head{};
        link.GetHead(head, true);
        EXPECT_EQ(head.typeID, namedType);
        EXPECT_EQ(Guid(head.guid), namedGuid);
        link.GetHead(head);
        EXPECT_EQ(head.typeID, 1) << "the header resolves only when asked to";
        EXPECT_EQ(Guid(head.guid), wall);

        API_Neig neig{};
        neig.inIndex = 99;
        link.GetNeig(neig, true);
        EXPECT_EQ(neig.neigID, ElementVuve::ConvertTypeToNeigID(static_cast<uint8_t>(namedType)));
        EXPECT_EQ(Guid(neig.guid), namedGuid);
        EXPECT_EQ(neig.inIndex, 1u) << "the link's in-index, whichever element is named";
        link.GetNeig(neig);
        EXPECT_EQ(Guid(neig.guid), namedGuid) << "the neig resolves unless told not to";
        link.GetNeig(neig, false);
        EXPECT_EQ(neig.neigID, ElementVuve::ConvertTypeToNeigID(1));
        EXPECT_EQ(Guid(neig.guid), wall);
    }
}

TEST_F(ElementLinks, TheHomeKeepsItsStoreyAndTheViewTakesTheDrawingsKeyWhole)
{
    AddStorey();
    const Guid object = AddElement(5);
    HostElement(object).floor = 1;
    morvaine::Drawing* section = TheProject().FindSection(MakeView(acapi::kDatabaseSection, "A"));

    ElementVuve link(object, &Plan());
    link.SetHomeDrawing(section);
    EXPECT_EQ(link.GetHomeKey().GetKind(), DatabaseKey::kSection);
    EXPECT_EQ(link.GetHomeKey().GetStoreyIndex().GetIndex(), 1) << "the home storey stays";
    link.SetHomeDrawing(nullptr);
    EXPECT_TRUE(link.GetHomeKey().IsEmpty());
    EXPECT_EQ(link.GetHomeKey().GetStoreyIndex().GetIndex(), 1);

    link.SetViewDrawing(section);
    EXPECT_EQ(link.GetViewDrawing(), section);
    EXPECT_EQ(link.GetViewKey().GetStoreyIndex().GetIndex(), 0) << "the view's key, storey and all";
    link.SetViewDrawing(nullptr);
    EXPECT_TRUE(link.GetViewKey().IsEmpty());

    // The variant marks a link not yet seen in a view as seen through a section element, and only such
    // a link.
    ElementVuve unseen(object, &Plan());
    unseen.SetViewDrawing(section, true);
    EXPECT_EQ(unseen.GetOwnerID().GetType(), 29);
    EXPECT_EQ(unseen.GetViewDrawing(), section);
    ElementVuve seen(object, &Plan());
    seen.SetViewDrawing(section);
    seen.SetViewDrawing(&Plan(), true);
    EXPECT_TRUE(seen.GetOwnerID().IsNull());
    EXPECT_EQ(seen.GetViewDrawing(), &Plan());

    // A link reaches the project's attribute database and library.
    EXPECT_EQ(link.GetSpecification(), TheProject().GetSpecification());
    EXPECT_NE(link.GetSpecification(), nullptr);
    EXPECT_EQ(link.GetLibrary(), TheProject().GetLibrary());
}

}  // namespace
