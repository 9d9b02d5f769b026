/*
 * These tests pin down how element links and database keys are built from host records, compared
 * for equality and put in order. Head and Neig make the smallest host records that a link can be
 * read from, and the three Guid constants supply known identities in a known order. Equality and
 * ordering follow different rules here, so they are tested apart: small tests state the equality
 * rules, while two tables of mixed values go through ExpectStrictWeakOrder, which looks at
 * operator< alone. The NeigLinks tests use a fixture with a simulated host, because they count the
 * calls a link makes to find out its type.
 */
#include "tests/support/RuntimeTesting.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/Element3DVuve.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using morvaine::AttributeIndex;
using morvaine::DatabaseKey;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;

// The three differ in their first group only, which gives kFirst < kSecond < kThird. The ordering
// tests below rely on that sequence, so a changed digit here can turn their expectations round.
const Guid kFirst(morvaine::String("11111111-2222-3333-4444-555555555555"));
const Guid kSecond(morvaine::String("66666666-2222-3333-4444-555555555555"));
const Guid kThird(morvaine::String("AAAAAAAA-2222-3333-4444-555555555555"));

API_Elem_Head Head(int32_t type, const Guid& guid, int16_t floor = 0, uint32_t variation = 0)
{
    // The braces zero every field of the record, so a test sees only the values it passed.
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
    // Zero is the answer for "no neig", so a caller can't tell an unused type from an out-of-range
    // one such as 255. The types on either side of a gap show why a plain offset won't do: 28, 30
    // and 32 give 0, while 29 gives 55 and 31 gives 57.
    for (uint8_t type : {0, 20, 27, 28, 30, 32, 255}) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(type), 0u);
    }
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(1), 1u);
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(29), 55u);
    EXPECT_EQ(ElementVuve::ConvertTypeToNeigID(31), 57u);
}

TEST(ElementIdentity, AVariationOfZeroMatchesEveryVariation)
{
    // Zero acts as a wildcard on either side, which makes this equality non-transitive: (5,3)
    // equals (5,0) and (5,0) equals (5,4), yet (5,3) differs from (5,4). Sorted containers
    // therefore need an order that tells the variations apart.
    EXPECT_EQ(element_id(5, 0), element_id(5, 3));
    EXPECT_EQ(element_id(5, 3), element_id(5, 0));
    EXPECT_NE(element_id(5, 3), element_id(5, 4));
    EXPECT_NE(element_id(5, 0), element_id(6, 0));
    // A type of 0 makes the id null even with a variation set.
    EXPECT_TRUE(element_id(0, 7).IsNull());
}

TEST(ElementIdentity, FloorPlanKeysAreEqualWhateverTheStoreyButOrderedByIt)
{
    // Equality and order disagree on purpose for floor plans: storeys -1 and 0 are equal by == but
    // ordered by <. A search with == finds the plan on whichever storey, while a map or set keeps
    // one entry for each storey. The second AttributeIndex argument counts in neither.
    DatabaseKey below(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(-1));
    DatabaseKey ground(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0));
    DatabaseKey flagged(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0, 1));
    EXPECT_TRUE(below == ground);
    EXPECT_TRUE(below < ground);
    EXPECT_FALSE(ground < below);
    EXPECT_TRUE(ground == flagged);
    EXPECT_FALSE(ground < flagged || flagged < ground);

    // For sections the Guid decides, both in equality and in order. The floor plan sorts ahead of
    // them by its kind.
    DatabaseKey sectionA(DatabaseKey::kSection, kFirst);
    DatabaseKey sectionB(DatabaseKey::kSection, kSecond);
    EXPECT_FALSE(sectionA == sectionB);
    EXPECT_TRUE(sectionA < sectionB);
    EXPECT_TRUE(ground < sectionA);
    EXPECT_TRUE(sectionA.IsValid());
    // Without a Guid a section key names no particular section: it is not valid, and IsModel
    // answers true for it although its kind is still kSection.
    EXPECT_FALSE(DatabaseKey(DatabaseKey::kSection, Guid()).IsValid());
    EXPECT_TRUE(DatabaseKey(DatabaseKey::kSection, Guid()).IsModel());
    EXPECT_TRUE(DatabaseKey().IsEmpty());
}

TEST(ElementIdentity, LinksWithAGuidAreEqualByItAlone)
{
    // Type, storey and variation all differ between these two headers, so only the shared Guid can
    // make the links equal.
    ElementVuve wall(Head(1, kFirst, 2));
    ElementVuve sameWallSeenElsewhere(Head(5, kFirst, 0, 9));
    EXPECT_TRUE(wall == sameWallSeenElsewhere);
    EXPECT_FALSE(wall == ElementVuve(Head(1, kSecond, 2)));
    // A link with a Guid never equals one without.
    ElementVuve unmade(element_id(1, 0), 0);
    // Both directions are tested, since each operand in turn is the one that lacks the Guid.
    EXPECT_FALSE(wall == unmade);
    EXPECT_FALSE(unmade == wall);
    // With no Guid on either side the element ids are compared, wildcard included: (1,0) matches
    // (1,2) but not (2,0).
    EXPECT_TRUE(unmade == ElementVuve(element_id(1, 2), 0));
    EXPECT_FALSE(unmade == ElementVuve(element_id(2, 0), 0));
}

TEST(ElementIdentity, AHeaderGivesKindVariationGuidAndHomeStorey)
{
    // Only the low byte of the header's type becomes the element id, so 0x0205 gives 5. The
    // separate variationID, 77, is carried over whole, and type 5 maps to neig id 12.
    ElementVuve link(Head(0x0205, kFirst, -2, 77));
    EXPECT_EQ(link.GetElementID().GetValue(), 5);
    EXPECT_EQ(link.GetVariation(), 77u);
    EXPECT_EQ(link.GetGuid(), kFirst);
    EXPECT_EQ(link.GetHomeKey().GetStoreyIndex().GetIndex(), -2);
    EXPECT_EQ(link.GetNeigID(), 12u);
    EXPECT_TRUE(link.IsValid());
    // A known type is not enough for a valid link when there is neither a Guid nor a neig.
    EXPECT_FALSE(ElementVuve(element_id(5, 0), 0).IsValid());
}

// Checks that `less` is a strict weak order over every pair and triple of the values, as the standard
// maps and sorts need: irreflexive, asymmetric, transitive, and with incomparability transitive too.
template <typename T>
void ExpectStrictWeakOrder(const std::vector<T>& values, const std::function<std::string(size_t)>& name)
{
    // Equivalence is derived from operator< and not taken from operator==, because the two differ
    // for these types: plans on storeys -1 and 0 are equal but not equivalent.
    const auto less = [](const T& a, const T& b) { return a < b; };
    const auto equivalent = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_FALSE(less(values[i], values[i])) << name(i) << " is less than itself";
        for (size_t j = 0; j < values.size(); ++j) {
            if (less(values[i], values[j])) {
                EXPECT_FALSE(less(values[j], values[i])) << name(i) << " and " << name(j) << " are each less";
            }
            for (size_t k = 0; k < values.size(); ++k) {
                if (less(values[i], values[j]) && less(values[j], values[k])) {
                    EXPECT_TRUE(less(values[i], values[k]))
                        << name(i) << " < " << name(j) << " < " << name(k) << " but not " << name(i) << " < " << name(k);
                }
                // This is the rule that a wildcard would break. If variation 0 were unordered
                // against both 3 and 4 while 3 < 4, the first two pairs would be equivalent and
                // the outer pair would not.
                if (equivalent(values[i], values[j]) && equivalent(values[j], values[k])) {
                    EXPECT_TRUE(equivalent(values[i], values[k]))
                        << name(i) << " ~ " << name(j) << " ~ " << name(k) << " but " << name(i) << " and " << name(k)
                        << " are ordered";
                }
            }
        }
    }
    // Sorting keeps the order's rules, and a set keyed by the order finds every value.
    std::vector<T> sorted = values;
    std::sort(sorted.begin(), sorted.end(), less);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), less));
    // Equivalent values share one slot, so the set can be smaller than the vector, yet each value
    // must still be found exactly once. The lambda is passed as an argument too, since before
    // C++20 a closure type can't be default-constructed.
    const std::set<T, decltype(less)> set(values.begin(), values.end(), less);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(set.count(values[i]), 1u) << name(i) << " is lost in a set";
}

// The name labels failures and also serves as the lookup key in the test below, so it has to be
// unique in its table.
struct NamedKey {
    const char* name;
    DatabaseKey key;
};

TEST(ElementIdentity, KeysOfEveryMixAreStrictlyOrdered)
{
    // The rows pair each awkward feature with a near twin: the same Guid on two storeys, the same
    // storey with and without the flag, views with and without a Guid, negative storeys, and a
    // kind with its top bit set.
    const std::vector<NamedKey> table = {
        {"empty", DatabaseKey()},
        {"none with storey 2", DatabaseKey(DatabaseKey::kNone, Guid(), AttributeIndex(2))},
        {"none with a Guid", DatabaseKey(DatabaseKey::kNone, kFirst, AttributeIndex(-1))},
        {"plan -1", DatabaseKey(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(-1))},
        {"plan 0", DatabaseKey(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0))},
        {"plan 0 flagged", DatabaseKey(DatabaseKey::kFloorPlan, Guid(), AttributeIndex(0, 1))},
        {"plan 3 with a Guid", DatabaseKey(DatabaseKey::kFloorPlan, kSecond, AttributeIndex(3))},
        {"3D 1", DatabaseKey(DatabaseKey::kModel3D, Guid(), AttributeIndex(1))},
        {"section without Guid 1", DatabaseKey(DatabaseKey::kSection, Guid(), AttributeIndex(1))},
        {"section without Guid 5", DatabaseKey(DatabaseKey::kSection, Guid(), AttributeIndex(5))},
        {"section first 0", DatabaseKey(DatabaseKey::kSection, kFirst, AttributeIndex(0))},
        {"section first 7", DatabaseKey(DatabaseKey::kSection, kFirst, AttributeIndex(7))},
        {"section second -3", DatabaseKey(DatabaseKey::kSection, kSecond, AttributeIndex(-3))},
        {"section third 2", DatabaseKey(DatabaseKey::kSection, kThird, AttributeIndex(2))},
        {"layout second", DatabaseKey(DatabaseKey::kLayout, kSecond)},
        {"layout without Guid -2", DatabaseKey(DatabaseKey::kLayout, Guid(), AttributeIndex(-2))},
        {"kind above 2^31", DatabaseKey(0x80000002u, kFirst)},
    };
    std::vector<DatabaseKey> keys;
    for (const NamedKey& row : table)
        keys.push_back(row.key);
    // The keys were copied in table order, so index i names the same row in both vectors.
    ExpectStrictWeakOrder<DatabaseKey>(keys, [&](size_t i) { return std::string(table[i].name); });

    // What the order says of these keys: a kind read as signed comes first; in the model by storey
    // alone; in a view the keys without a Guid first, then by Guid whatever the storey.
    const auto key = [&](const char* name) {
        // The name must match a row exactly, because the iterator found is dereferenced directly.
        return std::find_if(table.begin(), table.end(), [&](const NamedKey& row) { return std::string(row.name) == name; })
            ->key;
    };
    // Read as a signed 32-bit number, 0x80000002 is -2147483646, which sorts below the empty key's
    // kind.
    EXPECT_TRUE(key("kind above 2^31") < key("empty"));
    EXPECT_TRUE(key("plan -1") < key("plan 3 with a Guid"));
    EXPECT_FALSE(key("plan 0") < key("plan 0 flagged") || key("plan 0 flagged") < key("plan 0"));
    // The missing Guid outweighs the storey: 5 without a Guid still comes before 0 with one.
    // Storeys order only the keys that lack a Guid, as the next line shows with 1 and 5.
    EXPECT_TRUE(key("section without Guid 5") < key("section first 0"));
    EXPECT_TRUE(key("section without Guid 1") < key("section without Guid 5"));
    // Here storey 7 precedes storey -3 because the Guids are compared first.
    EXPECT_TRUE(key("section first 7") < key("section second -3"));
    EXPECT_FALSE(key("section first 0") < key("section first 7") || key("section first 7") < key("section first 0"));
    EXPECT_TRUE(key("section second -3") < key("section third 2"));
}

struct NamedLink {
    const char* name;
    ElementVuve link;
};

// A link of the type and variation byte with the Guid, as a header makes it.
ElementVuve Link(uint8_t type, uint8_t variation, const Guid& guid)
{
    ElementVuve link(Head(type, guid));
    // The header constructor keeps only the low type byte, so the variation byte has to be set
    // afterwards through the id.
    link.SetElementID(element_id(type, variation));
    return link;
}

TEST(ElementIdentity, LinksOfEveryMixAreStrictlyOrdered)
{
    // Several rows share kSecond and are equal by ==, but their variation bytes 0, 3 and 4 must
    // still give them separate places in the order.
    const std::vector<NamedLink> table = {
        {"empty", ElementVuve()},
        {"wall without Guid", Link(1, 0, Guid())},
        {"wall first", Link(1, 0, kFirst)},
        {"object second", Link(5, 0, kSecond)},
        {"object second var 3", Link(5, 3, kSecond)},
        {"object second var 4", Link(5, 4, kSecond)},
        {"object first var 4", Link(5, 4, kFirst)},
        {"object third var 3", Link(5, 3, kThird)},
        {"object first", Link(5, 0, kFirst)},
        {"object without Guid var 2", Link(5, 2, Guid())},
        {"text third", Link(15, 0, kThird)},
    };
    std::vector<ElementVuve> links;
    for (const NamedLink& row : table)
        links.push_back(row.link);
    ExpectStrictWeakOrder<ElementVuve>(links, [&](size_t i) { return std::string(table[i].name); });

    // By type, then Guid, then variation byte: links of one element stay side by side.
    EXPECT_TRUE(Link(1, 0, kThird) < Link(5, 0, kFirst));
    // The Guid outranks the variation: 4 on kFirst comes before 3 on kSecond.
    EXPECT_TRUE(Link(5, 4, kFirst) < Link(5, 3, kSecond));
    // In the order, 0 is an ordinary lowest value and not a wildcard.
    EXPECT_TRUE(Link(5, 0, kSecond) < Link(5, 3, kSecond));
    EXPECT_TRUE(Link(5, 3, kSecond) < Link(5, 4, kSecond));
    EXPECT_TRUE(Link(5, 3, kThird) > Link(5, 4, kSecond));
}

TEST(ElementIdentity, AKeyIsMadeFromTheHostsDatabaseInformation)
{
    API_DatabaseInfo info{};
    info.typeID = acapi::kDatabaseSection;
    info.databaseUnId = kFirst.GetHostGuid();
    const DatabaseKey section(info, AttributeIndex(-2, 1));
    EXPECT_EQ(section.GetKind(), DatabaseKey::kSection);
    EXPECT_EQ(section.GetGuid(), kFirst);
    EXPECT_EQ(section.GetStoreyIndex(), AttributeIndex(-2, 1));
    // The right-hand key has no storey given, and the two are still equal: for a section, kind and
    // Guid settle it.
    EXPECT_TRUE(section == DatabaseKey(DatabaseKey::kSection, kFirst));

    // The same record is reused, so the section's Guid has to be cleared before it describes a
    // floor plan.
    info.typeID = acapi::kDatabaseFloorPlan;
    info.databaseUnId = GS::Guid();
    const DatabaseKey plan(info);
    EXPECT_EQ(plan.GetKind(), DatabaseKey::kFloorPlan);
    EXPECT_EQ(plan.GetStoreyIndex(), AttributeIndex(0, 0)) << "no storey given";
    EXPECT_TRUE(plan.IsModel());
}

TEST(ElementIdentity, A3DLinkKeepsItsModelWhenAssigned)
{
    // These addresses are mere markers that the test compares; no model stands behind them.
    const auto* modelA = reinterpret_cast<const morvaine::ModelProxy*>(0x10);
    const auto* modelB = reinterpret_cast<const morvaine::ModelProxy*>(0x20);
    const morvaine::Element3DVuve unplaced;
    EXPECT_EQ(unplaced.GetBody(), morvaine::Element3DVuve::kNoBody);
    EXPECT_EQ(unplaced.GetModel(), nullptr);

    const ElementVuve wall(Head(1, kFirst));
    const morvaine::Element3DVuve fromA(wall, modelA, 4);
    morvaine::Element3DVuve target(ElementVuve(Head(5, kSecond)), modelB, 9);
    // Assignment takes over the element and the body, here kFirst and 4, but leaves the target
    // attached to modelB. Copy construction, tested below, takes the model as well.
    target = fromA;
    EXPECT_EQ(target.GetGuid(), kFirst);
    EXPECT_EQ(target.GetBody(), 4u);
    EXPECT_EQ(target.GetModel(), modelB) << "assignment keeps the model";
    EXPECT_EQ(morvaine::Element3DVuve(fromA).GetModel(), modelA) << "a copy takes it";

    // The models differ at this point, so equality rests on element and body.
    EXPECT_TRUE(target == fromA);
    EXPECT_FALSE(target == morvaine::Element3DVuve(wall, modelA, 5)) << "another body";
    EXPECT_FALSE(target == morvaine::Element3DVuve(ElementVuve(Head(1, kSecond)), modelA, 4)) << "another element";
}

class NeigLinks : public testsupport::RuntimeFixture {};

TEST_F(NeigLinks, TheTypeOfANeigLinkIsAskedOfTheHostWhenFirstNeeded)
{
    ElementVuve clicked(Neig(12, Guid(), 3));
    // Building the link makes no call to the host. The first GetElementID asks for the type and
    // the second reuses the answer, which is why the count below stays at 1.
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 0u);
    EXPECT_EQ(clicked.GetElementID().GetValue(), 5);
    EXPECT_EQ(clicked.GetElementID().GetValue(), 5);
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 1u);

    // A neig id the host does not know leaves the type unknown, and the link invalid.
    ElementVuve unknown(Neig(999, kFirst, 0));
    // This link has a Guid, so the failure to find its type is what makes it invalid.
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
    // A count of zero shows that comparing these links doesn't trigger the type lookup, so it
    // costs no host call.
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToElementType), 0u);
}

}  // namespace
