// Element quantity requests against the stand-in host: the fields the mask marks come back and no other,
// an element the host does not know leaves every value at nought, and a copied request asks through
// values of its own.
#include "framework/element/QuantityQuery.h"

#include "tests/project/ProjectTesting.h"
#include "framework/project/Plan.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace quantityquerytest {
namespace {

using morvaine::ElementVuve;
using morvaine::QuantityQuery;

constexpr int32_t kObjectType = 6;

bool AllZero(const API_ElementQuantity& values)
{
    return std::all_of(std::begin(values.bytes), std::end(values.bytes), [](uint8_t byte) { return byte == 0; });
}

class Quantities : public projecttest::ProjectFixture {
protected:
    // An object whose quantities the host answers.
    ElementVuve AddObject(double surface, double volume)
    {
        sim::Element element;
        element.type = kObjectType;
        API_ElementQuantity values;
        values.object.surface = surface;
        values.object.volume = volume;
        element.SetQuantities(values);
        const sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return ElementVuve(morvaine::Guid(added->GetHead().guid), TheProject().GetPlan());
    }
};

TEST_F(Quantities, OnlyTheMarkedFieldComesBack)
{
    const ElementVuve object = AddObject(2.5, 7.0);
    QuantityQuery query;
    query.SetQuantityMask(&query.GetMask().object.volume);
    ASSERT_TRUE(query.QueryQuantities(object));
    EXPECT_EQ(query.GetValues().object.volume, 7.0);
    EXPECT_EQ(query.GetValues().object.surface, 0.0);

    // An address outside the mask marks nothing.
    QuantityQuery unmarked;
    unmarked.SetQuantityMask(const_cast<double*>(&unmarked.GetValues().object.surface));
    EXPECT_TRUE(AllZero(unmarked.GetMask()));
    EXPECT_TRUE(AllZero(unmarked.GetValues()));
}

// The values of an earlier answer do not pass for the answer about an element the host does not know.
TEST_F(Quantities, AnUnknownElementAnswersFalseWithEveryValueNought)
{
    const ElementVuve object = AddObject(2.5, 7.0);
    QuantityQuery query;
    query.SetQuantityMask(&query.GetMask().object.surface);
    query.SetQuantityMask(&query.GetMask().object.volume);
    ASSERT_TRUE(query.QueryQuantities(object));
    ASSERT_EQ(query.GetValues().object.surface, 2.5);

    EXPECT_FALSE(query.QueryQuantities(ElementVuve(projecttest::Nth(900), TheProject().GetPlan())));
    EXPECT_TRUE(AllZero(query.GetValues()));
}

TEST_F(Quantities, ACopyAsksThroughItsOwnValues)
{
    const ElementVuve object = AddObject(2.5, 7.0);
    QuantityQuery first;
    first.SetQuantityMask(&first.GetMask().object.volume);
    QuantityQuery copy(first);
    ASSERT_TRUE(copy.QueryQuantities(object));
    EXPECT_EQ(copy.GetValues().object.volume, 7.0) << "the copy has the mask";
    EXPECT_TRUE(AllZero(first.GetValues()));

    QuantityQuery assigned;
    assigned = first;
    ASSERT_TRUE(assigned.QueryQuantities(object));
    EXPECT_EQ(assigned.GetValues().object.volume, 7.0);
    EXPECT_TRUE(AllZero(first.GetValues()));
}

}  // namespace
}  // namespace quantityquerytest
