// Columns and beams read from their records: the column's section outline and axis, the attributes of
// both kinds by part, their elevations and storeys, their quantities as the host gives them, and new ones
// stored with their gables and read back as their kinds.
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/Beam.h"
#include "framework/elements/Column.h"
#include "framework/elements/Wall.h"
#include "framework/element/Gable.h"
#include "framework/element/GableMemo.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/Plan.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "standin/sim/Host.h"
#include "host/acapi/Element.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace columnbeamtest {
namespace {

using morvaine::Beam;
using morvaine::Column;
using morvaine::MorPoint;
using shapetest::Index;
using shapetest::PenOf;

// The turned cases use quarter turns built from this, so cosines come out near zero rather than
// exactly zero. Coordinates after a turn are therefore compared with a tolerance.
constexpr double kPi = std::numbers::pi;

// Gives a column standing on the given origin, with a height of 3.0 unless the test changes it.
// The default origin has different x and y, so swapped coordinates or a turn about the plan's zero
// point would show in the expected vertices. Angles, the circular flag and materials keep what
// RecordOfType gives them.
API_Element ColumnRecord(double width, double depth, double veneer, API_Coord origin = {10.0, 20.0})
{
    API_Element record = draftingtest::RecordOfType(acapi::kColumnType);
    record.column.width = width;
    record.column.depth = depth;
    record.column.veneerThickness = veneer;
    record.column.height = 3.0;
    record.column.origin = origin;
    return record;
}

// Both ends are plan points without a height. The elevation comes from the record's storey and
// level, which the elevation test sets and checks apart from the ends.
API_Element BeamRecord(API_Coord begin, API_Coord end)
{
    API_Element record = draftingtest::RecordOfType(acapi::kBeamType);
    record.beam.begC = begin;
    record.beam.endC = end;
    record.beam.height = 0.4;
    return record;
}

// Builds a line style from its index alone, with a null pointer for the third argument of
// AttributeVuve. The setters under test need no more than the index, which is what the tests read
// back.
morvaine::LineStyle LineStyleOf(int16_t index)
{
    return morvaine::LineStyle(morvaine::AttributeVuve(index, morvaine::LineStyle::kTypeCode, nullptr));
}

// The tests pass flag 1, and a surface set this way then reads back as an override instead of the
// material's surface.
morvaine::Finish FinishOf(int16_t index, uint8_t flag) { return morvaine::Finish(morvaine::AttributeIndex(index, flag)); }

// Adds nothing to the base, and mainly gives the tests their suite name. GoogleTest builds a new
// fixture object for each test, so storeys, materials and elements put in by one test must be put
// in again by the next.
class ColumnsAndBeams : public shapetest::ShapeFixture {};

TEST_F(ColumnsAndBeams, HostColumnsAndBeamsComeBackAsTheirKinds)
{
    const morvaine::Guid column = AddHost(ColumnRecord(0.4, 0.3, 0.0));
    // Both kinds are put in the host before either is read, so each read has to find its element
    // by guid and build the right class for it.
    const morvaine::Guid beam = AddHost(BeamRecord({0.0, 0.0}, {5.0, 0.0}));
    EXPECT_NE(Read<Column>(column), nullptr);
    EXPECT_NE(Read<Beam>(beam), nullptr);
    // Each creator takes its own type only.
    EXPECT_EQ(Column::Create(BeamRecord({0.0, 0.0}, {1.0, 0.0}), morvaine::ElementVuve()), nullptr);
    EXPECT_EQ(Beam::Create(ColumnRecord(0.4, 0.3, 0.0), morvaine::ElementVuve()), nullptr);
}

// ---- The column's section outline ---------------------------------------------------------------------

struct Vertex {
    double x;
    double y;
};

// Compares vertices in order, so a test pins the starting corner and the direction as well as the
// shape. The size is asserted first because the loop indexes the outline by the expected count. A
// failed ASSERT leaves this helper but not the calling test, which goes on to its next check.
void ExpectVertices(const morvaine::MorPolygon& outline, const std::vector<Vertex>& expected)
{
    ASSERT_EQ(outline.GetSize(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const morvaine::PolyPoint& vertex = *outline.GetVertex(static_cast<int32_t>(i));
        EXPECT_NEAR(vertex.GetX(), expected[i].x, 1e-12) << i;
        EXPECT_NEAR(vertex.GetY(), expected[i].y, 1e-12) << i;
        // A zero arc angle means a straight edge, which tells these sections from the circular
        // one, whose vertices carry arcs.
        EXPECT_EQ(vertex.GetArcAngle(), 0.0) << i;
    }
}

TEST_F(ColumnsAndBeams, ARectangularColumnsOutlineIsItsSectionTurnedAboutItsReferencePoint)
{
    // The two angles are separate record fields whose sum turns the section. The vertices are
    // given in plan coordinates, already moved to the column's origin.
    struct Case {
        const char* name;
        double axisAngle;
        double columnValue2;
        double veneer;
        std::vector<Vertex> vertices;
    };
    // With width 0.4 and depth 0.3 about (10, 20), the first corner is (10 - 0.2, 20 - 0.15) =
    // (9.8, 19.85). Turned by two times pi/4, its offset (-0.2, -0.15) becomes (0.15, -0.2),
    // giving (10.15, 19.8). A veneer of 0.05 is added on each side, so the half sizes grow to 0.25
    // and 0.2 and the corner moves to (9.75, 19.8).
    const Case cases[] = {
        {"unturned", 0.0, 0.0, 0.0, {{9.8, 19.85}, {10.2, 19.85}, {10.2, 20.15}, {9.8, 20.15}}},
        {"turned by the sum of both angles", kPi / 4.0, kPi / 4.0, 0.0,
         {{10.15, 19.8}, {10.15, 20.2}, {9.85, 20.2}, {9.85, 19.8}}},
        {"with its veneer", 0.0, 0.0, 0.05, {{9.75, 19.8}, {10.25, 19.8}, {10.25, 20.2}, {9.75, 20.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = ColumnRecord(0.4, 0.3, c.veneer);
        record.column.axisAngle = c.axisAngle;
        record.column.columnValue2 = c.columnValue2;
        // Built straight from the record with an empty ElementVuve, so the outline is worked out
        // from the record and the element is never stored in the host.
        Column column(record, morvaine::ElementVuve());
        const std::unique_ptr<morvaine::MorPolygon> outline = column.GetPolygon();
        ASSERT_NE(outline, nullptr);
        EXPECT_TRUE(outline->IsClosed());
        ExpectVertices(*outline, c.vertices);
        EXPECT_EQ(column.GetHoleCount(), 0);
        EXPECT_EQ(column.GetQuantity23(), 0.0);
        EXPECT_EQ(column.GetQuantity25(), 0.0);
    }
}

TEST_F(ColumnsAndBeams, ACircularColumnsOutlineIsTheCircleOfItsWidthAndVeneer)
{
    API_Element record = ColumnRecord(0.6, 0.6, 0.02);
    record.column.circular = 1;
    record.column.axisAngle = 0.3;  // a circle stays a circle, turned or not
    Column column(record, morvaine::ElementVuve());
    const std::unique_ptr<morvaine::MorPolygon> outline = column.GetPolygon();
    ASSERT_NE(outline, nullptr);
    // The circle is held as four quarter arcs, so the vertices must lie on the radius and each
    // must carry an arc angle of pi/2.
    ASSERT_EQ(outline->GetSize(), 4);
    for (int32_t i = 0; i < outline->GetSize(); ++i) {
        const morvaine::PolyPoint& vertex = *outline->GetVertex(i);
        // The radius is half the width plus one veneer thickness: 0.6 / 2 + 0.02 = 0.32. The
        // distance is measured from the origin, so the check holds wherever on the circle the
        // first vertex falls.
        EXPECT_NEAR(std::hypot(vertex.GetX() - 10.0, vertex.GetY() - 20.0), 0.32, 1e-9) << i;
        EXPECT_EQ(vertex.GetArcAngle(), 1.5707963267948966) << i;
    }
    EXPECT_EQ(column.GetDiameter(), 0.6);
    // The veneer counts on both sides, 0.6 + 2 * 0.02 = 0.64, while the diameter above is that of
    // the core without it.
    EXPECT_DOUBLE_EQ(column.GetOverallWidth(), 0.64);

    // Only an exact circle has a diameter, and only a circular column.
    column.SetDepth(0.6000001);
    // The width is still 0.6, so a difference of 0.0000001 from the depth is enough to lose the
    // diameter. The comparison has no tolerance of that size.
    EXPECT_EQ(column.GetDiameter(), 0.0);
    // The depth is made equal again first, so the cleared circular flag is the one remaining
    // reason for the zero below.
    column.SetDepth(0.6);
    column.SetCircular(false);
    EXPECT_EQ(column.GetDiameter(), 0.0);
}

TEST_F(ColumnsAndBeams, TheOutlineFollowsChangesAndACopyMakesItsOwn)
{
    Column column(ColumnRecord(0.4, 0.3, 0.0), morvaine::ElementVuve());
    // The outline is asked for once before the clone and the changes. If the column keeps it after
    // this call, a setter that failed to drop it would return the old 9.8 below.
    ASSERT_EQ(column.GetPolygon()->GetVertex(0)->GetX(), 9.8);
    std::unique_ptr<morvaine::Element> copy(column.Clone());
    // Clone returns the base type. A cast to a reference throws if the copy is not a Column, which
    // fails the test at this point.
    auto& copied = dynamic_cast<Column&>(*copy);

    // The left edge is the origin's x less half the width: 10 - 0.5 = 9.5. After the move to zero
    // it is 0 - 0.5 = -0.5, while the copy stays at 10 - 0.2 = 9.8.
    column.SetWidth(1.0);
    EXPECT_NEAR(column.GetPolygon()->GetVertex(0)->GetX(), 9.5, 1e-12) << "a new width gives a new outline";
    column.SetReferencePoint(MorPoint(0.0, 0.0, 0.0));
    EXPECT_NEAR(column.GetPolygon()->GetVertex(0)->GetX(), -0.5, 1e-12) << "and a new place";
    EXPECT_NEAR(copied.GetPolygon()->GetVertex(0)->GetX(), 9.8, 1e-12) << "the copy keeps its own";
}

TEST_F(ColumnsAndBeams, TheAxisEdgeRunsAlongTheWidthOrAcrossAlongTheDepth)
{
    API_Element record = ColumnRecord(0.4, 0.3, 0.05);
    // With a quarter turn the width runs along y and the depth along x, so an edge that ignored
    // the angle would give other numbers in both directions.
    record.column.axisAngle = kPi / 2.0;
    Column column(record, morvaine::ElementVuve());
    // Runs from 20 - 0.2 to 20 + 0.2 in y. The veneer of 0.05 is left out; with it the start would
    // be 19.75.
    const morvaine::PolyEdge along = column.GetAxisEdge(false);
    EXPECT_NEAR(along.GetStart().GetX(), 10.0, 1e-12);
    EXPECT_NEAR(along.GetStart().GetY(), 19.8, 1e-12);
    EXPECT_NEAR(along.GetEnd().GetY(), 20.2, 1e-12);
    // The depth's start offset (0, -0.15) turns to (0.15, 0), so this edge runs from x = 10.15
    // down to 9.85 with y staying at 20.
    const morvaine::PolyEdge across = column.GetAxisEdge(true);
    EXPECT_NEAR(across.GetStart().GetX(), 10.15, 1e-12);
    EXPECT_NEAR(across.GetEnd().GetX(), 9.85, 1e-12);
    EXPECT_NEAR(across.GetEnd().GetY(), 20.0, 1e-12);
    EXPECT_EQ(across.GetEnd().GetArcAngle(), 0.0);
}

// ---- Elevations and storeys ---------------------------------------------------------------------------

TEST_F(ColumnsAndBeams, AColumnOnRelevantStoreysIsOnEveryStoreyItsHeightReaches)
{
    // Storeys lie at 0, 3 and 6. The column starts at 1 and is 4 high, so it spans 1 to 5 and
    // passes the first floor but not the roof.
    ASSERT_EQ(host_.Storeys().Set(0, "Ground Floor", 0.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().Set(2, "Roof", 6.0, 3.0), acapi::kNoError);
    API_Element record = ColumnRecord(0.4, 0.3, 0.0);
    record.column.height = 4.0;
    record.column.bottom = 1.0;
    std::unique_ptr<Column> column = Read<Column>(AddHost(record));
    ASSERT_NE(column, nullptr);
    morvaine::Storey* first = Plan().GetStorey(1);
    morvaine::Storey* roof = Plan().GetStorey(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(roof, nullptr);
    // The height already reaches past the first floor here, yet the column does not count as on
    // it. Reach matters once relevantStoreys is set.
    EXPECT_TRUE(column->IsOnHomeStoreyOnly());
    EXPECT_FALSE(column->IsOnStorey(*first, 1e-5));

    // Set through the mutable record, without storing the column again, so the next answers must
    // come from the record as it is now.
    column->GetColumnRecord().relevantStoreys = 1;
    EXPECT_FALSE(column->IsOnHomeStoreyOnly());
    EXPECT_TRUE(column->IsOnStorey(*first, 1e-5));
    EXPECT_FALSE(column->IsOnStorey(*roof, 1e-5)) << "its top, at 5, is below the roof";
    // The top is now 1 + 5.5 = 6.5, which is 0.5 above the roof's level. That counts with a
    // tolerance of 1e-5 but not with one of 0.6.
    column->SetHeight(5.5);
    EXPECT_TRUE(column->IsOnStorey(*roof, 1e-5));
    EXPECT_FALSE(column->IsOnStorey(*roof, 0.6)) << "not by more than the tolerance";
    EXPECT_EQ(column->GetLength(), 5.5);
}

TEST_F(ColumnsAndBeams, ElevationsAreMeasuredFromTheHomeStorey)
{
    // The new storey has index 1 and lies at 3.0, as the elevations below show. A home storey at
    // zero would make relative and absolute elevations equal and hide a mix-up.
    AddStorey(3.0);
    API_Element columnRecord = ColumnRecord(0.4, 0.3, 0.0);
    columnRecord.header.floorInd = 1;
    columnRecord.column.bottom = 0.5;
    std::unique_ptr<Column> column = Read<Column>(AddHost(columnRecord));
    ASSERT_NE(column, nullptr);
    // False gives the elevation above the home storey, as the record keeps it. True adds the
    // storey's level: 3.0 + 0.5 = 3.5.
    EXPECT_EQ(column->GetElevation(false), 0.5);
    EXPECT_EQ(column->GetElevation(true), 3.5);
    EXPECT_EQ(column->GetPolygon()->GetVertex(0)->GetZ(), 3.5) << "the outline stands at the bottom";
    column->SetReferencePoint(MorPoint(1.0, 2.0, 4.0));
    // Points carry absolute heights, and the setter takes the storey's level off before it stores
    // the bottom: 4.0 - 3.0 = 1.0.
    EXPECT_EQ(column->GetColumnRecordConst().bottom, 1.0);
    EXPECT_EQ(column->GetColumnRecordConst().origin.x, 1.0);

    API_Element beamRecord = BeamRecord({0.0, 0.0}, {3.0, 4.0});
    beamRecord.header.floorInd = 1;
    std::unique_ptr<Beam> beam = Read<Beam>(AddHost(beamRecord));
    ASSERT_NE(beam, nullptr);
    // The beam has one elevation for both ends, so setting the end's z moves the whole beam: 5.5 -
    // 3.0 = 2.5 above its storey. The length from (0, 0) to (6, 8) is 10.
    beam->SetEndPoint(MorPoint(6.0, 8.0, 5.5));
    EXPECT_EQ(beam->GetBeamRecordConst().endC.x, 6.0);
    EXPECT_EQ(beam->GetElevation(false), 2.5) << "the end point's z sets the elevation";
    EXPECT_EQ(beam->GetEndPoint().GetZ(), 5.5);
    EXPECT_EQ(beam->GetLength(), 10.0) << "in plan, whatever the elevation";
    // Moving the start leaves the end at (6, 8), so the length becomes 5. The z of 3.0 replaces
    // the elevation that the end point set just before.
    beam->SetReferencePoint(MorPoint(3.0, 4.0, 3.0));
    EXPECT_EQ(beam->GetElevation(true), 3.0);
    EXPECT_EQ(beam->GetLength(), 5.0);
    const morvaine::PolyEdge edge = beam->GetReferenceEdge();
    EXPECT_EQ(edge.GetStart().GetX(), 3.0);
    EXPECT_EQ(edge.GetEnd().GetY(), 8.0);
}

TEST_F(ColumnsAndBeams, ABeamHasNoPolygonAndNoHoles)
{
    Beam beam(BeamRecord({0.0, 0.0}, {5.0, 0.0}), morvaine::ElementVuve());
    // A null outline is a normal answer for a beam, so code that handles elements of either kind
    // must check it before use.
    EXPECT_EQ(beam.GetPolygon(), nullptr);
    EXPECT_EQ(beam.GetHoleCount(), 0);
    EXPECT_EQ(beam.GetQuantity25(), 0.0);
}

// ---- Attributes by part -------------------------------------------------------------------------------

TEST_F(ColumnsAndBeams, AColumnsPensBelongToTheirPartsAndItsMaterials)
{
    // The arguments as used here are the material's index, its fill, its two cut fill pens and its
    // surface. The pens differ between the two materials, so the value read tells which material
    // and which pen it came from.
    PutMaterial(2, 5, 31, 32, 0);
    PutMaterial(3, 6, 33, 34, 0);
    API_Element record = ColumnRecord(0.4, 0.3, 0.0);
    record.column.coreMaterial = 2;
    record.column.veneerMaterial = 3;
    // Given a value other than the 7 set below, so that a write to it by part 0 would show.
    record.column.fifthPen = 9;
    std::unique_ptr<Column> column = Read<Column>(AddHost(record));
    ASSERT_NE(column, nullptr);

    column->SetPen(PenOf(7), 0);
    const API_ColumnType& stored = column->GetColumnRecordConst();
    for (const int16_t pen : {stored.secondPen, stored.contPen, stored.cutFillPen, stored.cutFillBackgroundPen,
                              stored.fourthPen, stored.thirdPen})
        EXPECT_EQ(pen, 7);
    EXPECT_EQ(stored.fifthPen, 9) << "the whole column leaves the fifth pen";

    // Until the column has its own, the cut fill's pens are the core material's; part 13 is the veneer's.
    EXPECT_EQ(Index(column->GetPen(11)), 31);
    EXPECT_EQ(Index(column->GetPen(12)), 32);
    EXPECT_EQ(Index(column->GetPen(13)), 34);

    column->GetColumnRecord().ownCutFillPens = 1;
    struct Case {
        int32_t setPart;
        int32_t readPart;
    };
    // Setting and reading number some parts differently. Parts 4 and 10 are crossed, so a pen set
    // on 4 is read from 10 and the other way round, and the cut fill pens set through 6 and 8 are
    // read as 11 and 12.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {10, 4}, {5, 5}, {6, 11}, {8, 12}, {11, 11}, {12, 12}};
    int16_t pen = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setPart);
        // The pen number rises before each use, from 21 on, so a value left by an earlier case
        // cannot pass for the new one.
        column->SetPen(PenOf(++pen), c.setPart);
        EXPECT_EQ(Index(column->GetPen(c.readPart)), pen);
    }
    // Parts 6 and 8 are accepted when setting, as above, but give no pen when read. A caller
    // cannot read back by the same part there.
    for (const int32_t part : {6, 7, 8, 9, 14}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Index(column->GetPen(part)), 0);
    }
    // A copy by value is needed, since a reference would follow the record and compare it with
    // itself. Part 13 belongs to the list because it reads the veneer material's pen but cannot
    // set it.
    const API_ColumnType before = column->GetColumnRecordConst();
    for (const int32_t part : {7, 9, 13})
        column->SetPen(PenOf(40), part);
    EXPECT_EQ(std::memcmp(&before, &column->GetColumnRecordConst(), sizeof before), 0) << "parts that set nothing";
}

TEST_F(ColumnsAndBeams, AColumnsFillsAndSurfaceComeFromItsCoreAndVeneer)
{
    PutMaterial(2, 5, 1, 1, 11);
    PutMaterial(3, 6, 1, 1, 12);
    // Material 4 has fill 0, which stands for no fill.
    PutMaterial(4, 0, 1, 1, 13);
    API_Element record = ColumnRecord(0.4, 0.3, 0.0);
    record.column.coreMaterial = 2;
    record.column.veneerMaterial = 3;
    std::unique_ptr<Column> column = Read<Column>(AddHost(record));
    ASSERT_NE(column, nullptr);
    struct Case {
        int32_t part;
        int16_t fill;  // 0: none
    };
    // Parts 0, 1 and 3 lead to the core material's fill 5 and part 2 to the veneer's fill 6. Part
    // 4 has none, and its null pointer is turned into 0 so it fits the same table.
    for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{3, 5}, Case{2, 6}, Case{4, 0}}) {
        SCOPED_TRACE(c.part);
        const std::unique_ptr<morvaine::Pattern> fill = column->GetFill(c.part);
        EXPECT_EQ(fill != nullptr ? Index(*fill) : 0, c.fill);
    }
    column->GetColumnRecord().veneerMaterial = 4;
    EXPECT_EQ(column->GetFill(2), nullptr) << "a material without a fill";

    EXPECT_EQ(Index(column->GetFinish(1)), 11) << "not overridden: the core material's";
    column->SetFinish(FinishOf(17, 1), 0);
    // Part 2 must leave the column's one stored surface alone, so the record still holds 17 and
    // not 18.
    column->SetFinish(FinishOf(18, 1), 2);
    EXPECT_EQ(column->GetColumnRecordConst().surface.index, 17);
    EXPECT_EQ(Index(column->GetFinish(1)), 17);
    EXPECT_EQ(Index(column->GetFinish(2)), 11) << "another part reads the core material's";
}

TEST_F(ColumnsAndBeams, ABeamsPensBelongToTheirParts)
{
    Beam beam(BeamRecord({0.0, 0.0}, {5.0, 0.0}), morvaine::ElementVuve());
    // For a beam the pen that the whole element leaves alone is the fourth, where for a column it
    // is the fifth.
    beam.GetBeamRecord().fourthPen = 9;
    beam.SetPen(PenOf(7), 0);
    const API_BeamType& stored = beam.GetBeamRecordConst();
    for (const int16_t pen : {stored.thirdPen, stored.contPen, stored.cutFillPen, stored.cutFillBackgroundPen,
                              stored.secondPen})
        EXPECT_EQ(pen, 7);
    EXPECT_EQ(stored.fourthPen, 9) << "the whole beam leaves the fourth pen";

    beam.GetBeamRecord().ownCutFillPens = 1;
    struct Case {
        int32_t setPart;
        int32_t readPart;
    };
    // Unlike a column, a beam reads parts 4 and 10 back under the numbers they were set with.
    // Parts 6 and 8 again go to the pens read as 11 and 12.
    const Case cases[] = {{1, 1}, {2, 2}, {4, 4}, {10, 10}, {6, 11}, {8, 12}, {11, 11}, {12, 12}};
    int16_t pen = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setPart);
        beam.SetPen(PenOf(++pen), c.setPart);
        EXPECT_EQ(Index(beam.GetPen(c.readPart)), pen);
    }
    for (const int32_t part : {3, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Index(beam.GetPen(part)), 0);
    }
}

TEST_F(ColumnsAndBeams, ABeamsFiveSurfacesOverrideItsMaterialsByPart)
{
    PutMaterial(2, 5, 31, 32, 11);
    API_Element record = BeamRecord({0.0, 0.0}, {5.0, 0.0});
    record.beam.material = 2;
    std::unique_ptr<Beam> beam = Read<Beam>(AddHost(record));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(Index(beam->GetPen(11)), 31) << "the material's until the beam has its own";
    EXPECT_EQ(Index(beam->GetPen(12)), 32);

    // The whole beam sets all five; the record keeps those of parts 2, 0 and 1, 3, 7 and 5 in that order.
    beam->SetFinish(FinishOf(20, 1), 0);
    for (const API_OverriddenSurface& surface : beam->GetBeamRecordConst().surfaces)
        EXPECT_EQ(surface.index, 20);
    struct Case {
        int32_t part;
        int surface;
    };
    int16_t finish = 20;
    // Finishes run from 21 to 26 in this order. Part 6 comes last because it shares surface 1 with
    // part 1 and replaces its 22 with 26; placed earlier, the later write would hide nothing but
    // the order of values would change.
    for (const Case& c : {Case{2, 0}, Case{1, 1}, Case{3, 2}, Case{7, 3}, Case{5, 4}, Case{6, 1}}) {
        SCOPED_TRACE(c.part);
        beam->SetFinish(FinishOf(++finish, 1), c.part);
        EXPECT_EQ(beam->GetBeamRecordConst().surfaces[c.surface].index, finish);
        if (c.part != 6) {
            EXPECT_EQ(Index(beam->GetFinish(c.part)), finish);
        }
    }
    EXPECT_EQ(Index(beam->GetFinish(6)), 11) << "part 6 sets the main surface but reads the material's";
    // Surface 4 is the one part 5 uses, and its index is still 25. Clearing the flag alone sends
    // the read back to the material's 11.
    beam->GetBeamRecord().surfaces[4].overridden = 0;
    EXPECT_EQ(Index(beam->GetFinish(5)), 11) << "a surface that does not override";
    const API_BeamType before = beam->GetBeamRecordConst();
    // Part 4 has no surface of its own, so the call must leave the whole record as it was, byte
    // for byte.
    beam->SetFinish(FinishOf(40, 1), 4);
    EXPECT_EQ(std::memcmp(&before, &beam->GetBeamRecordConst(), sizeof before), 0);

    // Line types: the contour's and the second part's.
    beam->SetLineStyle(LineStyleOf(3), 0);
    beam->SetLineStyle(LineStyleOf(4), 2);
    // Part 0 sets the contour's line type, which is read as part 1. Part 3 has none and gives 0.
    EXPECT_EQ(Index(beam->GetLineStyle(1)), 3);
    EXPECT_EQ(Index(beam->GetLineStyle(2)), 4);
    EXPECT_EQ(Index(beam->GetLineStyle(3)), 0);

    for (const int32_t part : {0, 1, 3})
        EXPECT_NE(beam->GetFill(part), nullptr) << part;
    EXPECT_EQ(beam->GetFill(2), nullptr);
}

// ---- Quantities ---------------------------------------------------------------------------------------

TEST_F(ColumnsAndBeams, EachColumnQuantityReadsItsOwnField)
{
    const morvaine::Guid guid = AddHost(ColumnRecord(0.4, 0.3, 0.0));
    std::unique_ptr<Column> column = Read<Column>(guid);
    ASSERT_NE(column, nullptr);
    API_ElementQuantity values;
    API_ColumnQuantity& q = values.column;
    double next = 1.0;
    // Each field gets its own number in the order listed, coreSurface 1 up to value2 15, so the
    // number a getter returns names the field it read.
    for (double* field : {&q.coreSurface, &q.surface, &q.coreVolume, &q.veneerVolume, &q.minHeight, &q.maxHeight,
                          &q.coreBottomSurface, &q.coreTopSurface, &q.veneerSurface, &q.veneerBottomSurface,
                          &q.averageHeight, &q.veneerTopSurface, &q.coreCrossSection, &q.value1, &q.value2})
        *field = next++;
    HostElement(guid).SetQuantities(values);

    const double read[] = {column->GetColumnQuantity3(), column->GetQuantity14(),       column->GetColumnQuantity1(),
                           column->GetColumnQuantity2(), column->GetQuantity20(),       column->GetQuantity21(),
                           column->GetColumnQuantity4(), column->GetColumnQuantity6(),  column->GetQuantity19(),
                           column->GetColumnQuantity7(), column->GetColumnQuantity8(),  column->GetQuantity15(),
                           column->GetQuantity16(),      column->GetColumnQuantity5()};
    // The repeated 2 is intended: GetQuantity14, GetQuantity15, GetQuantity16 and
    // GetColumnQuantity5 all read surface. No getter in this list returns 7, 8, 12 or 13, the
    // core's end surfaces, the veneer's top surface and the core's cross section.
    const double expected[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 15, 2, 2, 2};
    for (size_t i = 0; i < std::size(read); ++i)
        EXPECT_EQ(read[i], expected[i]) << i;

    // The volume is the core's and the veneer's, asked for together.
    host_.ClearLog();
    // The core volume was filled with 3 and the veneer volume with 4. The log was cleared just
    // before, so the count below covers this one call.
    EXPECT_EQ(column->GetQuantity18(), 7.0);
    size_t requests = 0;
    for (const sim::Call& call : host_.GetLog())
        requests += call.selector == acapi::kElementGetQuantities ? 1 : 0;
    EXPECT_EQ(requests, 1u);

    Column unplaced(ColumnRecord(0.4, 0.3, 0.0), morvaine::ElementVuve());
    EXPECT_EQ(unplaced.GetQuantity18(), 0.0) << "an element the host does not have";
}

TEST_F(ColumnsAndBeams, EachBeamQuantityReadsItsOwnField)
{
    const morvaine::Guid guid = AddHost(BeamRecord({0.0, 0.0}, {5.0, 0.0}));
    std::unique_ptr<Beam> beam = Read<Beam>(guid);
    ASSERT_NE(beam, nullptr);
    API_ElementQuantity values;
    API_BeamQuantity& q = values.beam;
    double next = 1.0;
    for (double* field : {&q.rightLength, &q.leftLength, &q.bottomSurface, &q.topSurface, &q.rightSurface,
                          &q.leftSurface, &q.endSurface, &q.holesSurface, &q.holesEdgeSurface})
        *field = next++;
    // Set apart from the loops, which write through pointers to double. The numbering then goes on
    // at 11 with the volume.
    q.holesCount = 10;
    next = 11.0;
    for (double* field : {&q.volume, &q.value1, &q.crossSection})
        *field = next++;
    HostElement(guid).SetQuantities(values);

    const double read[] = {beam->GetBeamQuantity1(), beam->GetBeamQuantity2(), beam->GetBeamQuantity6(),
                           beam->GetBeamQuantity5(), beam->GetQuantity14(),    beam->GetQuantity15(),
                           beam->GetQuantity16(),    beam->GetQuantity23(),    beam->GetQuantity18(),
                           beam->GetQuantity24(),    beam->GetBeamQuantity4(), beam->GetBeamQuantity3(),
                           beam->GetQuantity19()};
    // Three fields are read by two getters each: rightSurface (5), leftSurface (6) and volume
    // (11). The values 9, 10 and 12 do not appear, as no getter listed here reads those fields.
    const double expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 5, 6, 11};
    for (size_t i = 0; i < std::size(read); ++i)
        EXPECT_EQ(read[i], expected[i]) << i;
}

// ---- New elements and their gables --------------------------------------------------------------------

TEST_F(ColumnsAndBeams, NewColumnsAndBeamsAreStoredWithTheirGablesAndReadBack)
{
    Column column;
    EXPECT_TRUE(column.GetHostRecord().header.hasMemo);
    EXPECT_EQ(column.GetWidth(), 0.3) << "the tool's defaults";
    column.SetReferencePoint(MorPoint(1.0, 2.0, 0.0));
    column.SetWidth(0.5);
    column.SetRecordText("C-01");
    column.AddGable(std::make_unique<morvaine::Gable>());
    // Starts with bits set so that CreateHostMemo is seen to replace the mask rather than add to
    // it. The beam's call below reuses the variable, which by then holds the gable bits, and must
    // bring it to 0.
    uint32_t mask = 0xFF;
    ASSERT_NE(column.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, morvaine::GableMemo::kMemoMask);
    const morvaine::Guid columnGuid = StoreNew(column);
    ASSERT_TRUE(columnGuid.IsValid());

    Beam beam;
    EXPECT_TRUE(beam.GetHostRecord().header.hasMemo);
    ASSERT_NE(beam.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u) << "no gables, no part";
    // The start is left at its default. The length of 4.0 read back later shows that it lies at
    // the plan's zero point.
    beam.SetEndPoint(MorPoint(4.0, 0.0, 0.0));
    const morvaine::Guid beamGuid = StoreNew(beam);
    ASSERT_TRUE(beamGuid.IsValid());

    std::unique_ptr<Column> readColumn = Read<Column>(columnGuid);
    ASSERT_NE(readColumn, nullptr);
    EXPECT_EQ(readColumn->GetWidth(), 0.5);
    EXPECT_EQ(std::string(readColumn->GetRecordText().GetCString()), "C-01");
    EXPECT_EQ(readColumn->GetGableCount(), 1u);
    // The copy must have the gables as well as the record, or storing or showing a clone would
    // lose them.
    std::unique_ptr<morvaine::Element> copy(readColumn->Clone());
    EXPECT_EQ(dynamic_cast<Column&>(*copy).GetGableCount(), 1u);

    // Changed and stored again, the host keeps the change and the gables.
    readColumn->SetHeight(2.5);
    ASSERT_TRUE(Plan().StoreElement(*readColumn, false, false));
    // Looks at the host's own record rather than the element in memory, so it shows that the store
    // reached the host.
    EXPECT_EQ(HostRecord(columnGuid).column.height, 2.5);
    EXPECT_EQ(Read<Column>(columnGuid)->GetGableCount(), 1u);

    std::unique_ptr<Beam> readBeam = Read<Beam>(beamGuid);
    ASSERT_NE(readBeam, nullptr);
    EXPECT_EQ(readBeam->GetLength(), 4.0);
    EXPECT_EQ(readBeam->GetGableCount(), 0u);
}

// Gables read while the host refuses the memo once are asked for again, never taken as none: an addition
// over them fails until they are read, and a store keeps the host's gables with the new one.
TEST_F(ColumnsAndBeams, GablesTheHostRefusedOnceAreReadAgainAndStoredWhole)
{
    // The factories return the base type, so one loop can run the same steps on the three kinds
    // and reach their gables through a cast to GableMemo.
    struct Kind {
        const char* name;
        std::function<std::unique_ptr<morvaine::Element>()> make;
    };
    const Kind kinds[] = {
        {"a wall", [] { return std::make_unique<morvaine::Wall>(); }},
        {"a column", [] { return std::make_unique<Column>(); }},
        {"a beam", [] { return std::make_unique<Beam>(); }},
    };
    // The value in d serves as a label, so the lists compared below show which gables are there,
    // in what order, and whether one is there twice.
    const auto gable = [](double d) {
        API_Gable record{};
        record.d = d;
        return std::make_unique<morvaine::Gable>(record);
    };
    // Goes through the element's own count and getter, so on an element just read it also makes
    // the element fetch its gables from the host.
    const auto gablesOf = [](morvaine::Element& element) {
        auto& gables = dynamic_cast<morvaine::GableMemo&>(element);
        std::vector<double> ds;
        for (uint32_t index = 0; index < gables.GetGableCount(); ++index)
            ds.push_back(gables.GetGable(index)->GetRecord().d);
        return ds;
    };
    // Arms a failure for a memo request to the host. It has to be called right before the step
    // under test, since another memo request in between would use it up.
    const auto refuseOnce = [this] {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<morvaine::Element> made = kind.make();
        for (double d : {1.0, 2.0})
            ASSERT_TRUE(dynamic_cast<morvaine::GableMemo&>(*made).AddGable(gable(d)));
        const morvaine::Guid guid = StoreNew(*made);
        ASSERT_TRUE(guid.IsValid());

        // The first count may find none; the next asks the host again.
        std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        auto* gables = dynamic_cast<morvaine::GableMemo*>(read.get());
        ASSERT_NE(gables, nullptr);
        refuseOnce();
        // Leaves open whether the refused count gives none or already asks again. What must hold
        // is the next line, where both gables are there.
        EXPECT_LE(gables->GetGableCount(), 2u);
        EXPECT_EQ(gablesOf(*read), (std::vector<double>{1.0, 2.0}));

        // An addition while the gables cannot be read changes nothing; once read, it joins them.
        read = ReadElement(guid);
        // The old pointer died with the element that the line above replaced, so the cast is made
        // again. The new element has not read its gables yet, which the refusal needs to have an
        // effect.
        gables = dynamic_cast<morvaine::GableMemo*>(read.get());
        refuseOnce();
        EXPECT_FALSE(gables->AddGable(gable(3.0)));
        // The same label is added again after the refused try. The stored list of 1, 2, 3 shows
        // that the first try left nothing behind, as otherwise 3 would appear twice.
        EXPECT_TRUE(gables->AddGable(gable(3.0)));
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(gablesOf(*ReadElement(guid)), (std::vector<double>{1.0, 2.0, 3.0}));

        // A store while the gables cannot be read keeps the host's.
        read = ReadElement(guid);
        // The text gives the store a visible change. Finding both the text and the three gables
        // afterwards shows that the record was written and that the unread gables were not stored
        // as an empty list.
        read->SetRecordText(morvaine::String("changed"));
        refuseOnce();
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        // Read anew by guid, so the checks see what the host holds and not what the element in
        // memory remembers.
        const std::unique_ptr<morvaine::Element> stored = ReadElement(guid);
        EXPECT_EQ(std::string(stored->GetRecordText().GetCString()), "changed");
        EXPECT_EQ(gablesOf(*stored), (std::vector<double>{1.0, 2.0, 3.0}));
    }
}

}  // namespace
}  // namespace columnbeamtest
