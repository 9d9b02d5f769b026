/*
 * Checks the path of a polygon out to the host and back: ToPolygon2DData fills a host record,
 * FromPolygon2DData rebuilds a polygon from one, and Unify, OffsetEdge and ResizeContour are
 * tested for what they make of the host's answers. Expected values are mostly small integer shapes
 * whose areas, ids and coordinates can be worked out by hand. Some tests go through MorPolygon,
 * while others write a record directly and call the host functions themselves. Failures and
 * answers of host calls are scripted through shared control state, so the fixture resets that
 * state around a test and compares the count of live memory blocks before and after.
 */
#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/foundation/HostMemory.h"
#include "standin/libs/GeometryControl.h"
#include "standin/libs/MemoryControl.h"
#include "host/geometry/Polygon2DData.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

using standin::GeometryCall;

// A converted record, given back at the end of the test.
class Record {
public:
    Record() = default;
    // A copy would hold the same handles as the original, and the two destructors would then free
    // them twice.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record() { Geometry::FreePolygon2DData(&record_); }

    Geometry::Polygon2DData& Get() { return record_; }
    Geometry::Polygon2DData* operator->() { return &record_; }

    // The record's arrays count from 1, while the returned vector counts from 0: coordinates[3] is
    // the record's entry 4. The closing repeats of the contours are included, so a triangle gives
    // four points.
    std::vector<MorPoint> Coordinates() const
    {
        std::vector<MorPoint> points;
        for (int32_t index = 1; index <= record_.nVertices; ++index)
            points.emplace_back((*record_.vertices)[index].x, (*record_.vertices)[index].y, 0.0);
        return points;
    }
    // Entry 0 is skipped by starting one past the front. With nVertices 4 the range covers entries
    // 1 to 4, the last being the repeated id of the contour's first vertex.
    std::vector<uint32_t> Ids() const
    {
        return std::vector<uint32_t>(*record_.vertexIds + 1, *record_.vertexIds + record_.nVertices + 1);
    }
    // Unlike the other two readers this one keeps entry 0, which makes the spans easy to read:
    // contour c runs from the end before it plus 1 up to its own end. For {0, 5, 9} the first
    // contour has entries 1 to 5 and the second 6 to 9.
    std::vector<uint32_t> ContourEnds() const
    {
        return std::vector<uint32_t>(*record_.contourEnds, *record_.contourEnds + record_.nContours + 1);
    }

private:
    Geometry::Polygon2DData record_{};
};

class PolygonHostTest : public ::testing::Test {
protected:
    // The block count is taken before the test body allocates, as the baseline for TearDown. The
    // reset comes first so that a failure or answer scripted elsewhere does not leak into this
    // test.
    void SetUp() override
    {
        standin::ResetGeometryControl();
        liveBlocks_ = standin::LiveMemoryBlocks();
    }
    // Objects local to the test body, such as a Record or a PolyList, are destroyed before this
    // runs. A block still live here is therefore one that nothing gave back.
    void TearDown() override
    {
        standin::ResetGeometryControl();
        // Every record and every result went back to the host.
        EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_);
    }

private:
    int64_t liveBlocks_ = 0;
};

// The record of a polygon that a test writes by hand: contours of (x, y, id) closed by repeating the
// first, straight edges, plus the arcs given as (begin, end, angle).
void FillRecord(Geometry::Polygon2DData& record, const std::vector<std::vector<Corner>>& contours,
                const std::vector<Geometry::PolyArcRec>& arcs = {})
{
    // Only x, y and id of a Corner are used here. An angle written in a Corner has no effect on
    // the record, so a curved edge has to be passed in arcs, with indices that count the record's
    // coordinates from 1.
    int32_t coordinates = 0;
    for (const std::vector<Corner>& contour : contours)
        coordinates += static_cast<int32_t>(contour.size()) + 1;
    // In a helper a failed ASSERT returns from the helper alone. The calling test goes on, with a
    // record that was not filled.
    ASSERT_EQ(Geometry::InitPolygon2DData(&record, coordinates, static_cast<int32_t>(arcs.size()),
                                          static_cast<int32_t>(contours.size())),
              0);
    int32_t index = 0;
    for (size_t c = 0; c < contours.size(); ++c) {
        // The loop runs one step past the last corner and the modulo brings it back to the first,
        // so a triangle writes corners 0, 1, 2, 0. This matches the extra coordinate per contour
        // counted above.
        for (size_t i = 0; i <= contours[c].size(); ++i) {
            const Corner& corner = contours[c][i % contours[c].size()];
            ++index;
            (*record.vertices)[index] = Geometry::Coord{corner.x, corner.y};
            (*record.vertexIds)[index] = corner.id;
        }
        (*record.contourEnds)[c + 1] = static_cast<uint32_t>(index);
    }
    for (size_t k = 0; k < arcs.size(); ++k)
        (*record.arcs)[k + 1] = arcs[k];
}

TEST_F(PolygonHostTest, ATriangleWritesFourCoordinatesClosedByItsFirstVertex)
{
    Record record;
    const MorPolygon triangle = MakePolygon({{0, 0, 0, 1}, {4, 0, 0, 2}, {0, 3, 0, 3}});
    ASSERT_TRUE(MorPolygon::ToPolygon2DData(triangle, record.Get()));
    EXPECT_EQ(record->nVertices, 4);
    EXPECT_EQ(record->nContours, 1);
    EXPECT_EQ(record.ContourEnds(), (std::vector<uint32_t>{0, 4}));
    EXPECT_EQ(record.Ids(), (std::vector<uint32_t>{1, 2, 3, 1}));
    EXPECT_EQ(record->nArcs, 0);
    EXPECT_EQ((record->status & 7u), 7u);
    EXPECT_EQ(record->sizeOfPolyData, 4);
    ASSERT_NE(record->polyData, nullptr);
    EXPECT_EQ(BMGetHandleSize(record->polyData), 4);
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(*record->polyData), 0);
    EXPECT_EQ((*record->vertices)[0].x, 0.0);
    const std::vector<MorPoint> coordinates = record.Coordinates();
    // Index 3 of the zero-based vector is the record's fourth coordinate, the closing one, which
    // has to lie on vertex 0.
    EXPECT_TRUE(PointNear(coordinates[3], MorPoint(0, 0, 0)));
    EXPECT_DOUBLE_EQ(record->boundBox.xMax, 4.0);
    EXPECT_DOUBLE_EQ(record->boundBox.yMax, 3.0);
}

TEST_F(PolygonHostTest, HolesFollowTheOuterContourAndStayHoles)
{
    Record record;
    // The rectangle takes 4 + 1 coordinates and the triangular hole 3 + 1, hence 9 in total and
    // contour ends at 5 and 9. In the zero-based vector, points 4 and 8 are the closing ones and
    // points 0 and 5 the starts they repeat.
    const MorPolygon holed = WithHole(Rectangle(0, 0, 10, 10), MakePolygon({{2, 2}, {2, 4}, {4, 2}}));
    ASSERT_TRUE(MorPolygon::ToPolygon2DData(holed, record.Get()));
    EXPECT_EQ(record->nVertices, 9);
    EXPECT_EQ(record->nContours, 2);
    EXPECT_EQ(record.ContourEnds(), (std::vector<uint32_t>{0, 5, 9}));
    const std::vector<MorPoint> coordinates = record.Coordinates();
    EXPECT_TRUE(PointNear(coordinates[4], coordinates[0]));
    EXPECT_TRUE(PointNear(coordinates[8], coordinates[5]));

    MorPolygon back;
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), back));
    ASSERT_EQ(back.GetHoleCount(), 1);
    EXPECT_TRUE(back.GetHole(0)->IsHole());
    EXPECT_EQ(back.GetHole(0)->GetSize(), 3);
    EXPECT_NEAR(back.GetArea(true, false), holed.GetArea(true, false), kAreaTolerance);
    // The host hands back an outer contour counter-clockwise and its holes clockwise.
    EXPECT_EQ(back.GetOrientation(), Orientation::kCounterClockwise);
    EXPECT_EQ(back.GetHole(0)->GetOrientation(), Orientation::kClockwise);
}

TEST_F(PolygonHostTest, ThePolygonComesBackStartingWithItsSecondVertex)
{
    Record record;
    // An angle is held by the vertex at which its edge ends: -0.25 belongs to the edge from vertex
    // 1 to vertex 2, and 0.5 to the closing edge from vertex 3 to vertex 0.
    const MorPolygon polygon = MakePolygon({{0, 0, 0.5, 11}, {10, 0, 0, 12}, {10, 10, -0.25, 13}, {0, 10, 0, 14}});
    ASSERT_TRUE(MorPolygon::ToPolygon2DData(polygon, record.Get()));
    // The closing edge ends at vertex 0: its arc runs from the last vertex's coordinate to the closing one.
    ASSERT_EQ(record->nArcs, 2);
    // Vertex i is written at entry i + 1, so the edge from vertex 1 to vertex 2 is named by
    // entries 2 and 3.
    EXPECT_EQ((*record->arcs)[1].begIndex, 2);
    EXPECT_EQ((*record->arcs)[1].endIndex, 3);
    EXPECT_DOUBLE_EQ((*record->arcs)[1].arcAngle, -0.25);
    EXPECT_EQ((*record->arcs)[2].begIndex, 4);
    EXPECT_EQ((*record->arcs)[2].endIndex, 5);
    EXPECT_DOUBLE_EQ((*record->arcs)[2].arcAngle, 0.5);
    EXPECT_EQ(record.Ids(), (std::vector<uint32_t>{11, 12, 13, 14, 11}));

    MorPolygon back;
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), back));
    EXPECT_TRUE(ContourIs(back, {{10, 0}, {10, 10, -0.25}, {0, 10}, {0, 0, 0.5}}));
    // The written ids are 11, 12, 13, 14, 11. Reading takes entries 2 to 5 and drops the first,
    // which the closing entry repeats, so vertex 11 and the arc arriving at it end up last.
    EXPECT_EQ(IdsOf(back), (std::vector<uint32_t>{12, 13, 14, 11}));
    EXPECT_TRUE(back.IsClosed());
}

TEST_F(PolygonHostTest, AClockwisePolygonIsWrittenCounterClockwiseAndKept)
{
    Record record;
    const MorPolygon clockwise = MakePolygon({{0, 0, 0, 1}, {0, 10, 0.5, 2}, {10, 10, 0, 3}, {10, 0, 0, 4}});
    ASSERT_TRUE(MorPolygon::ToPolygon2DData(clockwise, record.Get()));
    MorPolygon back;
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), back));
    EXPECT_EQ(back.GetOrientation(), Orientation::kCounterClockwise);
    // Reversed, the arc from (0, 0) to (0, 10) runs from (0, 10) to (0, 0), the other way round.
    EXPECT_TRUE(ContourIs(back, {{10, 10}, {0, 10}, {0, 0, -0.5}, {10, 0}}));
    // Since reading starts at a contour's second coordinate, the order 3, 2, 1, 4 means that the
    // record ran 4, 3, 2, 1, 4, the reverse of the input. The ids travel with their places.
    EXPECT_EQ(IdsOf(back), (std::vector<uint32_t>{3, 2, 1, 4}));
    // The source is passed by reference and must keep its own direction and the sign of its arc:
    // the turning happens in the record, not in the polygon handed in.
    EXPECT_TRUE(ContourIs(clockwise, {{0, 0}, {0, 10, 0.5}, {10, 10}, {10, 0}}));
}

TEST_F(PolygonHostTest, AnEdgeIsCurvedOnlyBeyondTheTolerance)
{
    struct Case {
        double angle;
        int32_t arcs;
    };
    // The limit itself still counts as straight: 1e-5 gives no arc and 1.00001e-5 gives one. Both
    // signs are tried because the comparison has to use the size of the angle, not its value.
    for (const Case& c : {Case{1e-5, 0}, Case{-1e-5, 0}, Case{1.00001e-5, 1}, Case{-1.00001e-5, 1}}) {
        SCOPED_TRACE(c.angle);
        Record record;
        ASSERT_TRUE(MorPolygon::ToPolygon2DData(MakePolygon({{0, 0}, {10, 0, c.angle}, {10, 10}}), record.Get()));
        EXPECT_EQ(record->nArcs, c.arcs);
    }
}

TEST_F(PolygonHostTest, TheBoxHoldsTheArcsBulge)
{
    Record record;
    // The edge from (0, 0) to (2, 0) is a half circle below the x axis.
    ASSERT_TRUE(MorPolygon::ToPolygon2DData(MakePolygon({{0, 0}, {2, 0, kPi}, {2, 2}, {0, 2}}), record.Get()));
    // The corners alone would give a yMin of 0. A half circle over a chord of length 2 has radius
    // 1, so its lowest point is (1, -1), while its ends at x = 0 and x = 2 do not widen the box
    // sideways.
    EXPECT_NEAR(record->boundBox.yMin, -1.0, 1e-9);
    EXPECT_NEAR(record->boundBox.xMin, 0.0, 1e-9);
    EXPECT_NEAR(record->boundBox.xMax, 2.0, 1e-9);
}

TEST_F(PolygonHostTest, AHostFailureAnswersFalseWithTheRecordEmpty)
{
    // The calls fail at different stages. When the bounding box or the orientation fails, the
    // arrays have already been allocated by InitPolygon2DData, so the conversion has to give them
    // back and clear the record before it answers false.
    for (GeometryCall call : {GeometryCall::InitPolygon2DData, GeometryCall::GetPolygon2DDataBoundBox,
                              GeometryCall::OrientPolygon2DData}) {
        SCOPED_TRACE(static_cast<int>(call));
        standin::FailGeometryCall(call, Geometry::kErrPolygonData);
        Record record;
        EXPECT_FALSE(MorPolygon::ToPolygon2DData(Rectangle(0, 0, 1, 1), record.Get()));
        EXPECT_EQ(record->nVertices, 0);
        EXPECT_EQ(record->vertices, nullptr);
        EXPECT_EQ(record->polyData, nullptr);
    }
}

TEST_F(PolygonHostTest, RunningOutOfMemoryThrowsWithNothingLeftBehind)
{
    // The four arrays and the data block, each the one that fails.
    for (int32_t allocation = 0; allocation < 5; ++allocation) {
        SCOPED_TRACE(allocation);
        Record record;
        // The first argument is the number of allocations that still succeed: 0 makes the first
        // one fail, 4 the fifth. The cases with a number above 0 check that the blocks already
        // obtained are released again.
        standin::FailAllocationsAfter(allocation, 1);
        try {
            MorPolygon::ToPolygon2DData(Rectangle(0, 0, 1, 1), record.Get());
            // Without this line a conversion that returned normally would pass the test, since the
            // checks on the exception sit in the catch block.
            ADD_FAILURE() << "no exception";
        } catch (const std::bad_alloc& error) {
            EXPECT_STREQ(error.what(), "bad allocation");
        }
        // Switches the scripted failure off before the checks, so that a failure which was not
        // used up cannot reach the next round.
        standin::FailAllocations(0);
        EXPECT_EQ(record->nVertices, 0);
        EXPECT_EQ(record->vertices, nullptr);
    }
}

TEST_F(PolygonHostTest, ARecordThatDoesNotHoldItsCountsGivesNoPolygon)
{
    MorPolygon polygon = Rectangle(0, 0, 1, 1);
    Record empty;
    EXPECT_FALSE(MorPolygon::FromPolygon2DData(empty.Get(), polygon));
    // The polygon held four vertices before the call. A refused record leaves it empty rather than
    // with its old contents.
    EXPECT_EQ(polygon.GetSize(), 0);

    Record shortArray;
    FillRecord(shortArray.Get(), {{{0, 0}, {1, 0}, {1, 1}}});
    // A count beyond what the arrays hold.
    shortArray->nVertices = 40;
    EXPECT_FALSE(MorPolygon::FromPolygon2DData(shortArray.Get(), polygon));
    // The right count is put back before the contour end is spoilt, so the next refusal can come
    // only from the end 9, which lies past the 4 coordinates.
    shortArray->nVertices = 4;
    (*shortArray->contourEnds)[1] = 9;
    EXPECT_FALSE(MorPolygon::FromPolygon2DData(shortArray.Get(), polygon));
    (*shortArray->contourEnds)[1] = 4;
    // With both numbers restored the same record is accepted, which shows that the refusals came
    // from the counts and not from the coordinates.
    EXPECT_TRUE(MorPolygon::FromPolygon2DData(shortArray.Get(), polygon));
    EXPECT_TRUE(ContourIs(polygon, {{1, 0}, {1, 1}, {0, 0}}));
}

TEST_F(PolygonHostTest, OfSeveralArcEntriesForAnEdgeTheLastCounts)
{
    Record record;
    // Both entries name the edge from coordinate 1 to coordinate 2, that is from (0, 0) to (1, 0).
    // Its angle lands on the vertex (1, 0) and is 0.75: the later entry replaces the earlier one,
    // and the two are not added to 1.25.
    FillRecord(record.Get(), {{{0, 0}, {1, 0}, {1, 1}}}, {{1, 2, 0.5}, {1, 2, 0.75}});
    MorPolygon polygon;
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), polygon));
    EXPECT_TRUE(ContourIs(polygon, {{1, 0, 0.75}, {1, 1}, {0, 0}}));
}

TEST_F(PolygonHostTest, UnifyOfAnEmptyPolygonCopiesTheOtherWithoutTheHost)
{
    PolyList result;
    EXPECT_TRUE(MorPolygon::Unify(MorPolygon(), Rectangle(0, 0, 2, 2), result));
    ASSERT_EQ(result.size(), 1u);
    // The copy starts with (0, 0), like its source. A polygon that had gone through a record would
    // start with its second vertex, (2, 0).
    EXPECT_TRUE(ContourIs(*result.front(), {{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    EXPECT_EQ(standin::CountGeometryCalls(GeometryCall::UnifyPolygon2DData), 0);
}

// An operand that encloses no area is taken as empty: the union is a copy of the other, both ways
// round, without the host, which has no answer for such a contour and would lose the other polygon.
TEST_F(PolygonHostTest, AnOperandWithoutAreaUnitesIntoACopyOfTheOther)
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    struct Case {
        std::string name;
        MorPolygon flat;
    };
    const Case cases[] = {
        {"three vertices along a diagonal, doubling back", MakePolygon({{0, 0}, {3, 3}, {2, 2}})},
        {"along a line across the square", MakePolygon({{-5, 5}, {15, 5}, {5, 5}, {0, 5}})},
        {"two vertices", MakePolygon({{20, 20}, {30, 20}})},
        {"one place", MakePolygon({{3, 3}, {3, 3}, {3, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table itself: a shape that had some area would take the path through the host
        // and test something else.
        ASSERT_EQ(c.flat.GetArea(false, false), 0.0);
        for (const bool flatFirst : {true, false}) {
            SCOPED_TRACE(flatFirst ? "without area first" : "without area second");
            // Clears the call count as well, so the expected 0 below covers just this one union
            // and not the rounds before it.
            standin::ResetGeometryControl();
            PolyList result;
            EXPECT_TRUE(flatFirst ? MorPolygon::Unify(c.flat, square, result) : MorPolygon::Unify(square, c.flat, result));
            ASSERT_EQ(result.size(), 1u);
            EXPECT_TRUE(result.front()->IsEqual(square, 1e-9)) << *result.front();
            EXPECT_EQ(standin::CountGeometryCalls(GeometryCall::UnifyPolygon2DData), 0);
        }
    }
    // Neither has area: the copy is of the other.
    PolyList result;
    // With two flat operands the second one is what comes back, so the order of the arguments
    // decides here.
    EXPECT_TRUE(MorPolygon::Unify(cases[0].flat, cases[1].flat, result));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(result.front()->IsEqual(cases[1].flat, 1e-9));

    // A contour that crosses itself sums to an area of 0 but encloses some: the host unites it.
    standin::ResetGeometryControl();
    // The contour crosses itself at (2, 2) and forms two triangles of area 4 that run in opposite
    // directions, so their signed areas cancel to 0. An area of 0 alone is therefore not enough to
    // treat an operand as empty.
    const MorPolygon bowTie = MakePolygon({{0, 0}, {4, 4}, {4, 0}, {0, 4}});
    ASSERT_EQ(bowTie.GetArea(false, false), 0.0);
    PolyList crossed;
    MorPolygon::Unify(bowTie, Rectangle(10, 0, 12, 2), crossed);
    EXPECT_EQ(standin::CountGeometryCalls(GeometryCall::UnifyPolygon2DData), 1);
}

// The distance in plan from the point to the nearest edge of the polygon's outline (holes included);
// straight edges only.
double DistanceToOutline(const MorPoint& point, const MorPolygon& polygon)
{
    double nearest = INFINITY;
    // Contour 0 is the outer one and the holes follow from 1, which is why the bound includes the
    // hole count.
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour) {
        const MorPolygon& outline = *polygon.GetContour(contour);
        for (int32_t index = 0; index < outline.GetSize(); ++index) {
            // At index 0 this asks for vertex -1 and relies on that meaning the last vertex, so
            // the closing edge is measured like the others.
            const PolyPoint& from = *outline.GetVertex(index - 1);
            const PolyPoint& to = *outline.GetVertex(index);
            const double dx = to.GetX() - from.GetX();
            const double dy = to.GetY() - from.GetY();
            const double squared = dx * dx + dy * dy;
            // The position of the point's foot along the edge, as a fraction of its length. An
            // edge of length zero would divide 0 by 0, so it is measured from its start point
            // instead.
            double along = squared == 0.0 ? 0.0 : ((point.GetX() - from.GetX()) * dx + (point.GetY() - from.GetY()) * dy) / squared;
            // Keeps the foot on the edge. For the edge from (0, 0) to (10, 0) and the point (12,
            // 0) the fraction 1.2 becomes 1, and the distance is 2, to the end point, instead of 0
            // to the endless line.
            along = std::clamp(along, 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(point.GetX() - (from.GetX() + along * dx),
                                                   point.GetY() - (from.GetY() + along * dy)));
        }
    }
    return nearest;
}

// The vertices the union makes where the outlines cross lie on both outlines, to within a billionth of
// their size: the host's crossings are not moved onto a coarser grid.
TEST_F(PolygonHostTest, TheCrossingsOfALargeUnionLieOnBothOutlines)
{
    constexpr double kSize = 100.0;
    constexpr double kNear = 1e-9 * kSize;
    const MorPolygon a = MakePolygon({{1000.123456, 2000.654321}, {1100.123456, 2000.654321}, {1100.123456, 2100.654321},
                                      {1000.123456, 2100.654321}});
    // A square of the same size, turned by 0.3 about a corner inside the first.
    MorPolygon b(5, 0, true);
    const double turn = 0.3;
    // This corner lies inside the first square and the other three of the turned one lie outside
    // it. One side of the turned square leaves through the right side of the first and one through
    // its top, which gives the two crossings expected below.
    const MorPoint corner(1037.1, 2041.3, 0.0);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {kSize, 0.0}, {kSize, kSize}, {0.0, kSize}})
        b.push_back(new PolyPoint(MorPoint(corner.GetX() + x * std::cos(turn) - y * std::sin(turn),
                                           corner.GetY() + x * std::sin(turn) + y * std::cos(turn), 0.0),
                                  0.0, 0));
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "a with b" : "b with a");
        PolyList united;
        ASSERT_TRUE(round == 0 ? MorPolygon::Unify(a, b, united) : MorPolygon::Unify(b, a, united));
        ASSERT_EQ(united.size(), 1u);
        int32_t crossings = 0;
        for (const PolyPoint* vertex : *united.front()) {
            const double fromA = DistanceToOutline(*vertex, a);
            const double fromB = DistanceToOutline(*vertex, b);
            EXPECT_LE(std::min(fromA, fromB), kNear);
            const bool isCorner = a.FindVertex(*vertex, nullptr) != MorPolygon::kNotFound ||
                                  b.FindVertex(*vertex, nullptr) != MorPolygon::kNotFound;
            // A corner of one square need not lie near the outline of the other, so it has to meet
            // only the looser check above. The strict check on both outlines is for the vertices
            // that the union created.
            if (isCorner)
                continue;
            ++crossings;
            EXPECT_LE(fromA, kNear) << vertex->GetX() << ", " << vertex->GetY();
            EXPECT_LE(fromB, kNear) << vertex->GetX() << ", " << vertex->GetY();
        }
        EXPECT_EQ(crossings, 2);
    }
}

// The ids of a polygon's vertices, over every contour.
std::multiset<uint32_t> AllIdsOf(const MorPolygon& polygon)
{
    std::multiset<uint32_t> ids;
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour)
        for (const PolyPoint* vertex : *polygon.GetContour(contour))
            ids.insert(vertex->GetId());
    return ids;
}

// The host's union gives each vertex of its result the id of the vertex at that place: the first
// polygon's where both have one there, none (0) where the outlines cross. Holes keep theirs.
TEST_F(PolygonHostTest, TheUnionsVerticesKeepTheIdsOfTheVerticesAtTheirPlaces)
{
    using Place = std::pair<double, double>;
    const std::vector<Corner> square = {{0, 0, 0, 1}, {10, 0, 0, 2}, {10, 10, 0, 3}, {0, 10, 0, 4}};
    const std::vector<Corner> hole = {{2, 2, 0, 5}, {2, 4, 0, 6}, {4, 4, 0, 7}};
    struct Case {
        std::string name;
        std::vector<Corner> other;
        // Every vertex of the result's outer contour, by place.
        std::map<Place, uint32_t> outer;
    };
    // In the first case the triangle shares the places (10, 0) and (10, 10) with the square, and
    // the square's ids 2 and 3 win over 11 and 13. In the second the side from (5, 2) to (15, 5)
    // meets x = 10 at y = 3.5 and the side back to (5, 8) meets it at 6.5. No operand has a vertex
    // at those places, hence id 0.
    const Case cases[] = {
        {"a triangle on two corners of the square",
         {{10, 0, 0, 11}, {20, 5, 0, 12}, {10, 10, 0, 13}},
         {{{0, 0}, 1}, {{10, 0}, 2}, {{20, 5}, 12}, {{10, 10}, 3}, {{0, 10}, 4}}},
        {"a triangle through the square's side",
         {{5, 2, 0, 21}, {15, 5, 0, 22}, {5, 8, 0, 23}},
         {{{0, 0}, 1}, {{10, 0}, 2}, {{10, 3.5}, 0}, {{15, 5}, 22}, {{10, 6.5}, 0}, {{10, 10}, 3}, {{0, 10}, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record first;
        Record second;
        FillRecord(first.Get(), {square, hole});
        FillRecord(second.Get(), {c.other});
        GS::VAArray<Geometry::Polygon2DData> results;
        ASSERT_EQ(Geometry::UnifyPolygon2DData(&first.Get(), &second.Get(), &results), 0);
        ASSERT_EQ(results.GetSize(), 1);
        MorPolygon united;
        EXPECT_TRUE(MorPolygon::FromPolygon2DData(results[1], united));
        // The host function is called directly here, so the test owns the records in results and
        // must free them. This waits until the polygon has been built from the first one.
        for (int32_t index = 1; index <= results.GetSize(); ++index)
            Geometry::FreePolygon2DData(&results[index]);
        // Keyed by place, the comparison does not depend on the vertex with which the result
        // happens to start. The places are compared exactly, without a tolerance.
        std::map<Place, uint32_t> outer;
        for (const PolyPoint* vertex : united)
            outer[{vertex->GetX(), vertex->GetY()}] = vertex->GetId();
        EXPECT_EQ(outer, c.outer);
        ASSERT_EQ(united.GetHoleCount(), 1);
        std::map<Place, uint32_t> inner;
        for (const PolyPoint* vertex : *united.GetHole(0))
            inner[{vertex->GetX(), vertex->GetY()}] = vertex->GetId();
        EXPECT_EQ(inner, (std::map<Place, uint32_t>{{{2, 2}, 5}, {{2, 4}, 6}, {{4, 4}, 7}}));
    }
}

// The host turns what runs the wrong way, the outer contour counter-clockwise and the holes clockwise,
// and leaves alone what does not.
TEST_F(PolygonHostTest, OrientingARecordTurnsOnlyTheContoursThatRunTheWrongWay)
{
    const std::vector<Corner> counterClockwise = {{0, 0, 0, 1}, {10, 0, 0, 2}, {10, 10, 0, 3}, {0, 10, 0, 4}};
    const std::vector<Corner> clockwise = {{0, 0, 0, 1}, {0, 10, 0, 4}, {10, 10, 0, 3}, {10, 0, 0, 2}};
    const std::vector<Corner> clockwiseHole = {{2, 2, 0, 5}, {2, 4, 0, 6}, {4, 4, 0, 7}};
    const std::vector<Corner> counterClockwiseHole = {{2, 2, 0, 5}, {4, 4, 0, 7}, {2, 4, 0, 6}};
    struct Case {
        std::string name;
        std::vector<std::vector<Corner>> contours;
        int32_t reversed;
        bool outer;
        bool hole;
    };
    const Case cases[] = {
        {"oriented", {counterClockwise, clockwiseHole}, 0, false, false},
        {"outer contour clockwise", {clockwise, clockwiseHole}, 1, true, false},
        {"hole counter-clockwise", {counterClockwise, counterClockwiseHole}, 1, false, true},
        {"both the wrong way", {clockwise, counterClockwiseHole}, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        FillRecord(record.Get(), c.contours);
        int32_t reversed = -1;
        // The outputs are preset to values the call must not leave behind, the opposite flags and
        // a count of -1, so an output that the host did not write shows up as a failure.
        bool outer = !c.outer;
        bool hole = !c.hole;
        ASSERT_EQ(Geometry::OrientPolygon2DData(&record.Get(), &reversed, &outer, &hole), 0);
        EXPECT_EQ(reversed, c.reversed);
        EXPECT_EQ(outer, c.outer);
        EXPECT_EQ(hole, c.hole);
        EXPECT_NE(record->status & Geometry::kPolygon2DOriented, 0u);
        MorPolygon polygon;
        ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), polygon));
        // A positive signed area means counter-clockwise and a negative one clockwise. The signs
        // must come out this way in the four cases, whether or not the contour was turned.
        EXPECT_GT(polygon.GetArea(false, true), 0.0);
        ASSERT_EQ(polygon.GetHoleCount(), 1);
        EXPECT_LT(polygon.GetHole(0)->GetArea(false, true), 0.0);
        Geometry::Box2DData box{};
        ASSERT_EQ(Geometry::GetPolygon2DDataBoundBox(&record.Get(), &box), 0);
        EXPECT_EQ(box.xMin, 0.0);
        EXPECT_EQ(box.yMin, 0.0);
        EXPECT_EQ(box.xMax, 10.0);
        EXPECT_EQ(box.yMax, 10.0);
    }
}

// A polygon rebuilt from a record keeps the record's ids, so the ids it hands out next lie above them.
TEST_F(PolygonHostTest, ARebuiltPolygonHandsOutIdsAboveTheRecordsIds)
{
    Record record;
    FillRecord(record.Get(), {{{0, 0, 0, 7}, {10, 0, 0, 3}, {10, 10, 0, 12}, {0, 10, 0, 2}},
                              {{2, 2, 0, 20}, {2, 4, 0, 4}, {4, 4, 0, 5}}});
    MorPolygon polygon;
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), polygon));
    // The highest id, 20, sits in the hole, yet the outer contour reports it too. Were the counter
    // kept from a contour's own ids, the outer one would stand at 12 and could later hand out an
    // id the hole already uses.
    EXPECT_EQ(polygon.GetLastVertexId(), 20u);
    EXPECT_EQ(polygon.GetHole(0)->GetLastVertexId(), 20u);
    // A polygon that had handed out higher ids goes on above them.
    MorPolygon further;
    // The counter set before the conversion is above the record's highest id, 20, and must not
    // drop back to it, neither in the outer contour nor in the rebuilt hole.
    further.SetLastVertexId(50);
    ASSERT_TRUE(MorPolygon::FromPolygon2DData(record.Get(), further));
    EXPECT_EQ(further.GetLastVertexId(), 50u);
    EXPECT_EQ(further.GetHole(0)->GetLastVertexId(), 50u);
}

// After each of the host's operations a vertex added to a result, outside or in a hole, gets an id no
// other vertex has, and the search by id finds that vertex.
TEST_F(PolygonHostTest, AVertexAddedToAResultIsFoundByItsNewId)
{
    MorPolygon holed = WithHole(Rectangle(0, 0, 10, 10), Rectangle(4, 4, 6, 6));
    holed.RenumberVertices(true);
    // This rectangle covers the corner of the hole between (5, 4) and (6, 5). The union therefore
    // cuts the hole to an L shape, and the hole gains vertices where the outlines cross.
    MorPolygon other = Rectangle(5, -5, 15, 5);
    other.RenumberVertices(true);
    struct Case {
        std::string name;
        std::function<bool(PolyList&)> operation;
    };
    const Case cases[] = {
        {"Unify", [&](PolyList& result) { return MorPolygon::Unify(holed, other, result); }},
        {"OffsetEdge", [&](PolyList& result) { return MorPolygon::OffsetEdge(holed, result, 1, 1.0, 0); }},
        {"ResizeContour", [&](PolyList& result) { return MorPolygon::ResizeContour(holed, result, 1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t contour = 0; contour <= 1; ++contour) {
            SCOPED_TRACE(contour == 0 ? "outside" : "in the hole");
            PolyList result;
            ASSERT_TRUE(c.operation(result));
            ASSERT_EQ(result.size(), 1u);
            MorPolygon& polygon = *result.front();
            ASSERT_EQ(polygon.GetHoleCount(), 1);
            MorPolygon& target = *polygon.GetContour(contour);
            // Taken over both contours before the new id is asked for, because an id that is free
            // in the target contour could still be in use in the other one.
            const std::multiset<uint32_t> held = AllIdsOf(polygon);
            const PolyEdge edge = target.GetEdge(1);
            const uint32_t id = target.GetNewVertexId();
            EXPECT_EQ(held.count(id), 0u) << "id " << id;
            // Edge 1 runs from vertex 0 to vertex 1, so a vertex at its middle belongs at index 1.
            // The search through the whole polygon must then report index 1 together with the
            // number of the contour that was extended.
            ASSERT_TRUE(target.AddVertex(new PolyPoint(edge.GetMidPoint(), 0.0, id), 1));
            int32_t found = MorPolygon::kNotFound;
            EXPECT_EQ(polygon.FindVertexById(id, &found), 1);
            EXPECT_EQ(found, contour);
        }
    }
}

struct Pair {
    std::string name;
    MorPolygon a;
    MorPolygon b;
    size_t pieces;
};

std::vector<Pair> Pairs()
{
    // The table mixes unions that stay in one piece with a pair that lies apart and stays two. The
    // bar over the hole splits it into two holes, and the bar across the U closes off a hole
    // between its floor and the bar, but both unions remain a single piece.
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    return {
        {"overlapping", square, Rectangle(5, 5, 15, 15), 1},
        {"apart", square, Rectangle(20, 0, 30, 10), 2},
        {"sharing an edge", square, Rectangle(10, 0, 20, 10), 1},
        {"one inside the other", square, Rectangle(2, 2, 4, 4), 1},
        {"over a hole", WithHole(square, Rectangle(2, 2, 8, 8)), Rectangle(4, -5, 6, 15), 1},
        {"holed pair", WithHole(square, Rectangle(2, 2, 8, 8)), WithHole(Rectangle(5, 5, 15, 15), Rectangle(9, 9, 11, 11)), 1},
        {"U and bar", MakePolygon({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}),
         Rectangle(-1, 4, 11, 6), 1},
    };
}

// area(a union b) = area(a) + area(b) - area(a intersection b), the union from the host and the
// intersection from our own split, taken both ways round.
TEST_F(PolygonHostTest, TheUnionAndTheCommonPartAgree)
{
    for (const Pair& pair : Pairs()) {
        SCOPED_TRACE(pair.name);
        for (int32_t round = 0; round < 2; ++round) {
            const MorPolygon& a = round == 0 ? pair.a : pair.b;
            const MorPolygon& b = round == 0 ? pair.b : pair.a;
            PolyList united;
            ASSERT_TRUE(MorPolygon::Unify(a, b, united));
            EXPECT_EQ(united.size(), pair.pieces);
            PolyList common;
            a.SplitByPolygon(b, &common, nullptr, 1e-5);
            // For the overlapping squares this is 100 + 100 - 25 = 175. For the pair sharing an
            // edge the common part has no area, and the union is 200.
            EXPECT_NEAR(AreaOf(united), a.GetArea(true, false) + b.GetArea(true, false) - AreaOf(common), 1e-6);
        }
    }
}

TEST_F(PolygonHostTest, AHostFailureAddsNothingAndAnswersFalseWhateverTheListHeld)
{
    PolyList result;
    // The list is not empty to begin with, so an operation that judged its success by whether the
    // list holds something would wrongly answer true.
    result.push_back(Rectangle(0, 0, 1, 1).Clone());
    standin::FailGeometryCall(GeometryCall::UnifyPolygon2DData, Geometry::kErrPolygonOperation);
    EXPECT_FALSE(MorPolygon::Unify(Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), result));
    standin::FailGeometryCall(GeometryCall::ResizePolygon2DDataContour, Geometry::kErrPolygonOperation);
    EXPECT_FALSE(MorPolygon::ResizeContour(Rectangle(0, 0, 2, 2), result, 1.0));
    standin::FailGeometryCall(GeometryCall::OffsetPolygon2DDataEdge, Geometry::kErrPolygonOperation);
    EXPECT_FALSE(MorPolygon::OffsetEdge(Rectangle(0, 0, 2, 2), result, 1, 1.0, 0));
    // An edge the record does not hold, an empty answer.
    EXPECT_FALSE(MorPolygon::OffsetEdge(MakePolygon({{0, 0}, {0, 0}, {2, 2}}), result, 1, 1.0, 0));
    // The host reports success here but delivers no record. That has to count as a failure too, so
    // the error code alone does not decide the answer.
    standin::AnswerGeometryCall(GeometryCall::UnifyPolygon2DData, [](auto&) { return GSErrCode{0}; });
    EXPECT_FALSE(MorPolygon::Unify(Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), result));
    EXPECT_EQ(result.size(), 1u);
}

TEST_F(PolygonHostTest, OnlyValidResultsAreCollectedInTheHostsOrder)
{
    // The scripted answer replaces the host's own, so the polygon and the distance passed below do
    // not matter. The lambda does not free the records it pushes: ResizeContour has to give them
    // back, and TearDown's block count would show it if it did not.
    standin::AnswerGeometryCall(GeometryCall::ResizePolygon2DDataContour, [](GS::VAArray<Geometry::Polygon2DData>& results) {
        Geometry::Polygon2DData record;
        // Two vertices joined by straight edges enclose nothing.
        FillRecord(record, {{{0, 0}, {1, 0}}});
        results.Push(record);
        // Two vertices with an arc between them do.
        FillRecord(record, {{{0, 0}, {2, 0}}}, {{2, 3, kPi}});
        results.Push(record);
        FillRecord(record, {{{5, 5}, {6, 5}, {6, 6}}});
        results.Push(record);
        return GSErrCode{0};
    });
    PolyList result;
    EXPECT_TRUE(MorPolygon::ResizeContour(Rectangle(0, 0, 1, 1), result, 1.0));
    // Three records were pushed and the first is dropped, since two vertices joined by straight
    // edges enclose nothing. The arc from coordinate 2 to 3 is the closing edge of the second
    // record, so its angle arrives on (0, 0).
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(ContourIs(*result.front(), {{2, 0}, {0, 0, kPi}}));
    EXPECT_TRUE(ContourIs(*result.back(), {{6, 5}, {6, 6}, {5, 5}}));
}

struct EdgeOffset {
    std::string name;
    MorPolygon polygon;
    uint32_t edge;
    double distance;
    int32_t contour;
    double area;
    Cube bounds;
};

std::vector<EdgeOffset> EdgeOffsets()
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    const MorPolygon clockwise = MakePolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const MorPolygon holed = WithHole(square, Rectangle(4, 4, 6, 6));
    // Edge n ends at vertex n, so edge 0 is the closing one. A positive distance adds area
    // whichever way the contour runs. On the 2 by 2 hole, +1 leaves 2 by 1 and 100 - 2 = 98, while
    // -1 makes 2 by 3 and 100 - 6 = 94. In the last case the neighbours keep their slope: the top
    // edge shrinks from length 6 to 5 as it rises by 1, which adds 5.5 to the 32.
    return {
        {"closing edge outwards", square, 0, 1.0, 0, 110, Cube(-1, 0, 0, 10, 10, 0)},
        {"first edge inwards", square, 1, -2.0, 0, 80, Cube(0, 2, 0, 10, 10, 0)},
        {"edge of a reversed contour", clockwise, 2, 1.0, 0, 110, Cube(0, 0, 0, 10, 11, 0)},
        {"hole edge, area grows", holed, 1, 1.0, 1, 98, Cube(0, 0, 0, 10, 10, 0)},
        {"hole edge, area shrinks", holed, 1, -1.0, 1, 94, Cube(0, 0, 0, 10, 10, 0)},
        {"sloping neighbours", MakePolygon({{0, 0}, {10, 0}, {8, 4}, {2, 4}}), 3, 1.0, 0, 32 + 5.5,
         Cube(0, 0, 0, 10, 5, 0)},
    };
}

TEST_F(PolygonHostTest, OffsetEdgeMovesOneEdge)
{
    for (const EdgeOffset& offset : EdgeOffsets()) {
        SCOPED_TRACE(offset.name);
        PolyList result;
        ASSERT_TRUE(MorPolygon::OffsetEdge(offset.polygon, result, offset.edge, offset.distance, offset.contour));
        ASSERT_EQ(result.size(), 1u);
        EXPECT_NEAR(result.front()->GetArea(true, false), offset.area, 1e-6);
        const std::unique_ptr<Cube> bounds = result.front()->GetBounds();
        EXPECT_TRUE(PointNear(bounds->GetMin(), offset.bounds.GetMin(), 1e-9));
        EXPECT_TRUE(PointNear(bounds->GetMax(), offset.bounds.GetMax(), 1e-9));
        EXPECT_EQ(result.front()->GetHoleCount(), offset.polygon.GetHoleCount());
    }
}

TEST_F(PolygonHostTest, OffsetEdgeOfAContourThatIsNotThereThrows)
{
    PolyList result;
    // The rectangle has no holes, so contour 1 does not exist, and that is an exception. An empty
    // polygon, asked for contour 0, is answered with false instead.
    EXPECT_THROW(MorPolygon::OffsetEdge(Rectangle(0, 0, 1, 1), result, 1, 1.0, 1), std::out_of_range);
    EXPECT_FALSE(MorPolygon::OffsetEdge(MorPolygon(), result, 1, 1.0, 0));
}

TEST_F(PolygonHostTest, ResizeContourMovesEveryEdgeOfTheOuterContour)
{
    struct Case {
        std::string name;
        MorPolygon polygon;
        double distance;
        double area;
        size_t pieces;
    };
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    // Growing by 1 gives a side of 12 and an area of 144, shrinking by 1 a side of 8 and 64. With
    // a hole, only the outer contour moves: 9 by 9 less the untouched 8 by 8 leaves 17. The
    // dumbbell's neck is 0.4 high, so moving both its sides in by 0.5 closes it, and the two 4 by
    // 4 ends remain as 3 by 3 squares.
    for (const Case& c : {Case{"grown", square, 1.0, 144, 1}, Case{"shrunk", square, -1.0, 64, 1},
                          Case{"shrunk onto a hole", WithHole(square, Rectangle(1, 1, 9, 9)), -0.5, 81 - 64, 1},
                          Case{"dumbbell cut in two", MakePolygon({{0, 0}, {4, 0}, {4, 1.8}, {6, 1.8}, {6, 0}, {10, 0},
                                                                   {10, 4}, {6, 4}, {6, 2.2}, {4, 2.2}, {4, 4}, {0, 4}}),
                               -0.5, 2 * 3 * 3, 2}}) {
        SCOPED_TRACE(c.name);
        PolyList result;
        ASSERT_TRUE(MorPolygon::ResizeContour(c.polygon, result, c.distance));
        EXPECT_EQ(result.size(), c.pieces);
        EXPECT_NEAR(AreaOf(result), c.area, 1e-6);
    }
    PolyList none;
    // Moving the sides of a 10 by 10 square in by 6 passes its middle, so nothing remains. The
    // answer is false and the list stays empty.
    EXPECT_FALSE(MorPolygon::ResizeContour(square, none, -6.0));
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace morvaine
