#include <gtest/gtest.h>

#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"
#include "tests/support/RuntimeTesting.h"

namespace {

using morvaine::AttributeIndex;
using morvaine::DatabaseKey;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;

const Guid kFirst(morvaine::String("11111111-2222-3333-4444-555555555555"));
const Guid kSecond(morvaine::String("66666666-2222-3333-4444-555555555555"));

API_Elem_Head Head(int32_t type, const Guid& guid, int16_t floor = 0, uint32_t variation = 0)
{
    API_Elem_Head head{};
    head.typeID = type;
    head.guid = guid.GetHostGuid();
    head.floorInd = floor;
    head.variationID = variation;
    return head;
}

API_Neig Neig(uint32_t neigId, const Guid& guid, uint32_t inIndex)
{
    API_Neig neig{};
    neig.neigID = neigId;
    neig.guid = guid.GetHostGuid();
    neig.inIndex = inIndex;
    return neig;
}

TEST(ElementIdentity, TypesWithoutANeigGiveZero)
{
    for (uint8_t type : {0, 20, 27, 28, 30, 32, 255}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(type), 0u);
    }
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(1), 1u);
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(29), 55u);
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(31), 57u);
}

TEST(ElementIdentity, AVariationOfZeroMatchesEveryVariation)
{
    EXPECT_EQ(element_id(5, 0), element_id(5, 3));
    EXPECT_EQ(element_id(5, 3), element_id(5, 0));
    EXPECT_NE(element_id(5, 3), element_id(5, 4));
    EXPECT_NE(element_id(5, 0), element_id(6, 0));
    EXPECT_TRUE(element_id(0, 7).IsNull());
}

TEST(ElementIdentity, FloorPlanKeysAreEqualWhateverTheStoreyButOrderedByIt)
{
    DatabaseKey below(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(-1));
    DatabaseKey ground(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0));
    DatabaseKey flagged(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0, 1));
    EXPECT_TRUE(below == ground);
    EXPECT_TRUE(below < ground);
    EXPECT_FALSE(ground < below);
    EXPECT_TRUE(ground == flagged);
    EXPECT_FALSE(ground < flagged || flagged < ground);

    DatabaseKey sectionA(DatabaseKey::kSection, kFirst);
    DatabaseKey sectionB(DatabaseKey::kSection, kSecond);
    EXPECT_FALSE(sectionA == sectionB);
    EXPECT_TRUE(sectionA < sectionB);
    EXPECT_TRUE(ground < sectionA);
    EXPECT_TRUE(sectionA.IsValid());
    EXPECT_FALSE(DatabaseKey(DatabaseKey::kSection, Guid()).IsValid());
    EXPECT_TRUE(DatabaseKey(DatabaseKey::kSection, Guid()).IsModel());
    EXPECT_TRUE(DatabaseKey().IsEmpty());
}

TEST(ElementIdentity, LinksWithAGuidAreEqualByItAlone)
{
    ElementVuve wall(Head(1, kFirst, 2));
    ElementVuve sameWallSeenElsewhere(Head(5, kFirst, 0, 9));
    EXPECT_TRUE(wall == sameWallSeenElsewhere);
    EXPECT_FALSE(wall == ElementVuve(Head(1, kSecond, 2)));
    // A link with a Guid never equals one without.
    ElementVuve unmade(element_id(1, 0), 0);
    EXPECT_FALSE(wall == unmade);
    EXPECT_FALSE(unmade == wall);
    EXPECT_TRUE(unmade == ElementVuve(element_id(1, 2), 0));
    EXPECT_FALSE(unmade == ElementVuve(element_id(2, 0), 0));
}

TEST(ElementIdentity, AHeaderGivesKindVariationGuidAndHomeStorey)
{
    ElementVuve link(Head(0x0205, kFirst, -2, 77));
    EXPECT_EQ(link.GetElementID().GetValue(), 5);
    EXPECT_EQ(link.GetVariation(), 77u);
    EXPECT_EQ(link.GetGuid(), kFirst);
    EXPECT_EQ(link.GetHomeKey().GetStoreyIndex().GetIndex(), -2);
    EXPECT_EQ(link.GetNeigID(), 12u);
    EXPECT_TRUE(link.IsValid());
    EXPECT_FALSE(ElementVuve(element_id(5, 0), 0).IsValid());
}

class NeigLinks : public testsupport::RuntimeFixture {};

TEST_F(NeigLinks, TheTypeOfANeigLinkIsAskedOfTheHostWhenFirstNeeded)
{
    ElementVuve clicked(Neig(12, Guid(), 3));
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 0u);
    EXPECT_EQ(clicked.GetElementID().GetValue(), 5);
    EXPECT_EQ(clicked.GetElementID().GetValue(), 5);
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 1u);

    // A neig id the host does not know leaves the type unknown, and the link invalid.
    ElementVuve unknown(Neig(999, kFirst, 0));
    EXPECT_TRUE(unknown.GetElementID().IsNull());
    EXPECT_FALSE(unknown.IsValid());
}

TEST_F(NeigLinks, GuidlessNeigLinksCompareNeigAndIndexNotType)
{
    ElementVuve a(Neig(12, Guid(), 3));
    ElementVuve b(Neig(12, Guid(), 3));
    ElementVuve c(Neig(12, Guid(), 4));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 0u);
}

}  // namespace
