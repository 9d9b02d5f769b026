// Radial, level and angular dimensions: their pens by part, the angular dimension's base points moving
// with its reference point, and a new dimension of each kind stored in the host.
#include "tests/elements/DraftingTesting.h"
#include "framework/elements/AngularDimension.h"
#include "framework/elements/LevelDimension.h"
#include "framework/elements/RadialDimension.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace dimensionkindstest {
namespace {

using morvaine::AngularDimension;
using morvaine::LevelDimension;
using morvaine::MorPoint;
using morvaine::RadialDimension;

// These tests check how the radial, level and angular wrappers turn calls on them into fields of
// their host record. The first stores a new dimension of each kind through the floor plan and
// reads it back by Guid. The others work on a wrapper held in the test, change it through its
// setters, and look at the result through a reference into its host record, so later changes show
// there without fetching the record again. The function below makes the pens they pass in from a
// bare index.
morvaine::Pen PenOf(int16_t index)
{
    return morvaine::Pen(morvaine::AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr));
}

using DimensionKinds = draftingtest::DraftingFixture;

// The host refuses a new element whose record promises a memo it is not given: these kinds have none,
// so a new one must say so.
TEST_F(DimensionKinds, ANewRadialLevelOrAngularDimensionCanBeStored)
{
    const std::pair<const char*, std::function<std::unique_ptr<morvaine::Element>()>> kinds[] = {
        {"radial", [] { return std::make_unique<RadialDimension>(); }},
        {"level", [] { return std::make_unique<LevelDimension>(); }},
        {"angular", [] { return std::make_unique<AngularDimension>(); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        const std::unique_ptr<morvaine::Element> dimension = make();
        // Checked before storing, because a wrapper that starts with the memo flag set would be
        // refused by the host and fail only as a null Guid below.
        EXPECT_FALSE(dimension->GetHostRecord().header.hasMemo);
        dimension->SetReferencePoint(MorPoint(1.0, 2.0, 0.0));
        const morvaine::Guid guid = StoreNew(*dimension);
        // An ASSERT leaves the whole test, so the kinds after a failing one are not tried.
        ASSERT_TRUE(guid.IsValid());
        // The floor plan makes a new wrapper here, so the point checked next comes from what the
        // host stored.
        const std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->GetReferencePoint().IsEqual2D(MorPoint(1.0, 2.0, 0.0), 1e-9));
    }
}

TEST_F(DimensionKinds, ALevelDimensionsWholePartIsItsMarkerAndText)
{
    LevelDimension level;
    // Part 0 sets the marker pen and the text pen together, so both become 6.
    level.SetPen(PenOf(6), 0);
    const API_LevelDimensionType& record = level.GetHostRecord().levelDimension;
    EXPECT_EQ(std::tie(record.pen, record.textStyle.pen), std::make_tuple(6, 6));
    // Part 16 is the text alone: its pen goes to 7 and the marker stays 6. Part 17 is none of this
    // kind's parts, so pen 8 lands in neither field and reading part 17 gives index 0.
    level.SetPen(PenOf(7), 16);
    level.SetPen(PenOf(8), 17);
    EXPECT_EQ(std::tie(record.pen, record.textStyle.pen), std::make_tuple(6, 7));
    EXPECT_EQ(level.GetPen(17).GetIndex().GetIndex(), 0);
    EXPECT_EQ(level.GetArrowStyle(1), nullptr);
}

TEST_F(DimensionKinds, ARadialDimensionsArrowIsItsRecordsShapePenAndSize)
{
    RadialDimension radial;
    radial.SetArrowRecord(API_ArrowData{5, 3, 0, 2.5});
    // The whole part also overwrites the arrow's own pen: the arrow record came with 3 and ends
    // with 4, while its shape 5 and size 2.5 stay.
    radial.SetPen(PenOf(4), 0);
    const API_RadialDimensionType& record = radial.GetHostRecord().radialDimension;
    EXPECT_EQ(std::tie(record.linPen, record.textStyle.pen, record.arrow.arrowPen), std::make_tuple(4, 4, 4));
    const std::unique_ptr<morvaine::ArrowStyle> arrow = radial.GetArrowStyle(1);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetArrowType(), 5);
    EXPECT_EQ(arrow->GetPen().GetIndex().GetIndex(), 4);
    EXPECT_EQ(arrow->GetSize(), 2.5);
    EXPECT_EQ(arrow->GetValue(), morvaine::ArrowStyle::kDefaultValue);
    EXPECT_EQ(radial.GetArrowStyle(16), nullptr);
    // Moving it moves its reference point, nothing else.
    const API_RadialDimensionType before = record;
    // The height 9 is dropped, as the record's reference point is flat; reading it back gives 0.
    radial.SetReferencePoint(MorPoint(3.0, 4.0, 9.0));
    EXPECT_EQ(radial.GetReferencePoint().GetZ(), 0.0);
    EXPECT_EQ(record.refC.x, 3.0);
    EXPECT_EQ(record.arrow.arrowSize, before.arrow.arrowSize);
}

TEST_F(DimensionKinds, AnAngularDimensionMovesItsFourBasesWithItsReferencePoint)
{
    AngularDimension angular;
    API_AngleDimensionType& record = angular.GetHostRecord().angleDimension;
    record.base[0] = API_Coord{0.0, 0.0};
    record.base[1] = API_Coord{1.0, 0.0};
    record.base[2] = API_Coord{0.0, 1.0};
    record.base[3] = API_Coord{2.0, 2.0};
    // The first base lies at (0, 0), so the move is (5, 5) and is added to all four: (1, 0)
    // becomes (6, 5) and (2, 2) becomes (7, 7). Small whole numbers add exactly, which is why the
    // checks below use plain equality.
    angular.SetReferencePoint(MorPoint(5.0, 5.0, 0.0));
    const std::pair<double, double> expected[] = {{5.0, 5.0}, {6.0, 5.0}, {5.0, 6.0}, {7.0, 7.0}};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(record.base[index].x, expected[index].first);
        EXPECT_EQ(record.base[index].y, expected[index].second);
    }
    const MorPoint reference = angular.GetReferencePoint();
    EXPECT_EQ(reference.GetX(), 5.0);
    EXPECT_EQ(reference.GetY(), 5.0);
    EXPECT_EQ(reference.GetZ(), 0.0);
}

}  // namespace
}  // namespace dimensionkindstest
