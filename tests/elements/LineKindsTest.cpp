// Lines, arcs and circles, polylines and splines: the arc a circle's record describes and its outline,
// the measures of lines and circles, their parts, and the polyline's path and the spline's points with
// their directions carried through the host's memo.
#include "tests/elements/DraftingTesting.h"
#include "framework/elements/Circle.h"
#include "framework/elements/LineElement.h"
#include "framework/elements/PolyLine.h"
#include "framework/elements/Spline.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace linekindstest {
namespace {

using morvaine::Circle;
using morvaine::kPi;
using morvaine::kTwoPi;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;

// Used where values pass through trigonometry or the stored host data. Measures known in closed
// form and plainly copied numbers are compared with the stricter exact macros instead.
constexpr double kTolerance = 1e-9;

morvaine::Pen PenOf(int16_t index) { return morvaine::Pen(morvaine::AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr)); }

int16_t IndexOf(const morvaine::Attribute& attribute) { return attribute.GetIndex().GetIndex(); }

// The polygon stores pointers, so each vertex is cloned. Pointers into the caller's temporary list
// would dangle as soon as the calling expression ends.
std::unique_ptr<MorPolygon> Path(const std::vector<PolyPoint>& vertices, bool closed)
{
    auto path = std::make_unique<MorPolygon>(static_cast<int32_t>(vertices.size()), 0, closed);
    for (const PolyPoint& vertex : vertices)
        path->push_back(vertex.Clone());
    return path;
}

// The arc angle belongs to the edge that arrives at the vertex, not the one that leaves it. A
// quarter from (2, 0) to (0, 2) is therefore {2, 0, 0} and then {0, 2, pi/2}. In a closed polygon
// the first vertex carries the angle of the edge coming back from the last one.
struct Vertex {
    double x;
    double y;
    double arcAngle;
};

std::vector<Vertex> VerticesOf(const MorPolygon& polygon)
{
    std::vector<Vertex> vertices;
    for (const PolyPoint* vertex : polygon)
        vertices.push_back(Vertex{vertex->GetX(), vertex->GetY(), vertex->GetArcAngle()});
    return vertices;
}

void ExpectVertices(const MorPolygon& polygon, const std::vector<Vertex>& expected)
{
    const std::vector<Vertex> vertices = VerticesOf(polygon);
    // The size check keeps the indexing below in range. Being a fatal assertion in a helper, it
    // leaves this function alone, and the calling test carries on after it.
    ASSERT_EQ(vertices.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(vertices[index].x, expected[index].x, kTolerance);
        EXPECT_NEAR(vertices[index].y, expected[index].y, kTolerance);
        EXPECT_NEAR(vertices[index].arcAngle, expected[index].arcAngle, kTolerance);
    }
}

class LineKinds : public draftingtest::DraftingFixture {
protected:
    // A new arc of radius 1 about the origin with the angles.
    static void SetAngles(Circle& circle, double start, double end, bool reversed)
    {
        // Just the angles and the direction are set here. A radius or reference point given before
        // the call stays, which the outline test relies on with its radius of 2.
        circle.SetStartAngle(start);
        circle.SetEndAngle(end);
        circle.SetReversed(reversed);
    }
};

TEST_F(LineKinds, AnArcSweepsFromItsStartToItsEndAngleAndAWholeCircleSweepsAFullTurn)
{
    struct Case {
        const char* name;
        double start;
        double end;
        bool reversed;
        // Signed: positive runs counter-clockwise, negative clockwise.
        double sweep;
    };
    // Clockwise from 0 to pi/2 goes the long way round: pi/2 - 2 pi = -3 pi/2, about -4.712.
    // Across zero, pi/2 - 3 pi/2 = -pi, and a full turn added gives pi. Equal angles mean a full
    // turn in the arc's own direction, not an empty arc, and so do angles 2 pi apart.
    const Case cases[] = {
        {"a quarter counter-clockwise", 0.0, kPi / 2.0, false, kPi / 2.0},
        {"three quarters clockwise", 0.0, kPi / 2.0, true, -4.71238898038469},
        {"across the zero direction", 3.0 * kPi / 2.0, kPi / 2.0, false, kPi},
        {"a whole circle", 1.0, 1.0, false, kTwoPi},
        {"a whole circle clockwise", 1.0, 1.0, true, -kTwoPi},
        {"a whole circle by a full turn of angle", 0.0, kTwoPi, false, kTwoPi},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Circle circle;
        SetAngles(circle, test.start, test.end, test.reversed);
        const morvaine::MorArc arc = circle.GetArc();
        EXPECT_NEAR(arc.GetSweepAngle(), test.sweep, kTolerance);
        // The start angle is handed on as given, so reversing changes the sign and size of the
        // sweep but leaves the start where it was.
        EXPECT_DOUBLE_EQ(arc.GetStartAngle(), test.start);
        EXPECT_DOUBLE_EQ(arc.GetRadius(), 1.0);
    }
}

TEST_F(LineKinds, ACirclesPerimeterAndAreaAreThoseOfTheWholeCircle)
{
    Circle circle;
    circle.SetRadius(2.0);
    // These angles span only 0.7 of a radian, which at radius 2 would be an arc 1.4 long. Both
    // measures ignore them: the perimeter is 2 pi * 2 and the area pi * 2 * 2, each 4 pi.
    SetAngles(circle, 0.3, 1.0, false);
    EXPECT_DOUBLE_EQ(circle.GetPerimeter(), 12.566370614359172);
    EXPECT_DOUBLE_EQ(circle.GetArea(), 12.566370614359172);
}

TEST_F(LineKinds, SetArcMakesACircularCounterClockwiseArcWithTheSamePoints)
{
    Circle circle;
    // Reversal and a flattened axis ratio are set first, so the expectations below hold only if
    // SetArc resets both.
    circle.SetReversed(true);
    circle.SetAxisRatio(0.5);
    // The arguments are centre, radius, sweep, start angle and normal. The end angle is not passed
    // but follows as start plus sweep, 0.25 + pi/2.
    circle.SetArc(morvaine::MorArc(MorPoint(1.0, 2.0, 0.0), 3.0, kPi / 2.0, 0.25, morvaine::Vector3(0.0, 0.0, 1.0)));
    EXPECT_FALSE(circle.IsReversed());
    EXPECT_DOUBLE_EQ(circle.GetAxisRatio(), 1.0);
    EXPECT_DOUBLE_EQ(circle.GetRadius(), 3.0);
    EXPECT_DOUBLE_EQ(circle.GetStartAngle(), 0.25);
    EXPECT_DOUBLE_EQ(circle.GetEndAngle(), 0.25 + kPi / 2.0);
    EXPECT_TRUE(circle.GetCentre().IsEqual2D(MorPoint(1.0, 2.0, 0.0), kTolerance));

    // A clockwise arc runs counter-clockwise from its end: the same quarter, not the other three.
    const morvaine::MorArc clockwise(MorPoint(), 1.0, -kPi / 2.0, kPi / 2.0, morvaine::Vector3(0.0, 0.0, 1.0));
    circle.SetArc(clockwise);
    EXPECT_FALSE(circle.IsReversed());
    EXPECT_NEAR(circle.GetArc().GetSweepAngle(), kPi / 2.0, kTolerance);
    // The clockwise arc starts at pi/2, at (0, 1), and ends at 0, at (1, 0). The circle must start
    // from that end. Dropping the reversal without swapping the ends would run from pi/2 round to
    // 0, a sweep of 3 pi/2.
    EXPECT_TRUE(circle.GetArc().GetStartPoint().IsEqual2D(clockwise.GetEndVertex(), kTolerance));
}

TEST_F(LineKinds, AnArcsOutlineIsItsEdgeAndAWholeCirclesIsClosedAndRunsTheFullTurn)
{
    Circle arc;
    arc.SetRadius(2.0);
    SetAngles(arc, 0.0, kPi / 2.0, false);
    const std::unique_ptr<MorPolygon> edge = arc.GetPolygon();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->IsClosed());
    ExpectVertices(*edge, {{2.0, 0.0, 0.0}, {0.0, 2.0, kPi / 2.0}});

    Circle whole;
    whole.SetRadius(2.0);
    // The reference point of a circle is its centre, so the outline below is shifted by (1, 1).
    whole.SetReferencePoint(MorPoint(1.0, 1.0, 0.0));
    SetAngles(whole, 0.0, 0.0, false);
    ASSERT_TRUE(whole.IsWholeCircle());
    const std::unique_ptr<MorPolygon> outline = whole.GetPolygon();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->IsClosed());
    // A whole circle becomes two half turns between opposite points, 1 + 2 = 3 and 1 - 2 = -1 in
    // x. The first vertex's pi is the arc of the closing edge.
    ExpectVertices(*outline, {{3.0, 1.0, kPi}, {-1.0, 1.0, kPi}});
    EXPECT_NEAR(outline->GetPerimeter2D(), whole.GetPerimeter(), 1e-9);
    // The two vertices enclose nothing by their chords. The whole area of 4 pi comes from the
    // arcs, so losing either angle would show here.
    EXPECT_NEAR(outline->GetArea(true, false), whole.GetArea(), 1e-9);
}

TEST_F(LineKinds, ALineMeasuresFromItsBeginToItsEndPoint)
{
    morvaine::LineElement line;
    // The height of 7 is dropped: it reads back as 0 and stays out of the length, which is the
    // flat 3-4-5 distance.
    line.SetReferencePoint(MorPoint(0.0, 0.0, 7.0));
    line.SetEndPoint(MorPoint(3.0, 4.0, 0.0));
    EXPECT_DOUBLE_EQ(line.GetPerimeter(), 5.0);
    EXPECT_DOUBLE_EQ(line.GetLength(), 5.0);
    const MorPoint reference = line.GetReferencePoint();
    EXPECT_EQ(reference.GetX(), 0.0);
    EXPECT_EQ(reference.GetY(), 0.0);
    EXPECT_EQ(reference.GetZ(), 0.0);
    const std::unique_ptr<MorPolygon> polygon = line.GetPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_FALSE(polygon->IsClosed());
    ExpectVertices(*polygon, {{0.0, 0.0, 0.0}, {3.0, 4.0, 0.0}});
    EXPECT_EQ(line.GetHostRecord().header.hasMemo, false);
}

// Part 0 and 1 are the line itself, 17 its arrows; any other part reads pen 0 and changes nothing.
TEST_F(LineKinds, ALinesPartsAreTheLineAndItsArrows)
{
    morvaine::LineElement line;
    line.SetPen(PenOf(4), 0);
    line.SetPen(PenOf(6), morvaine::LineElement::kArrowPart);
    // Part 5 is neither the line nor its arrows. Setting it must leave both pens, 4 and 6, as they
    // were.
    line.SetPen(PenOf(9), 5);
    EXPECT_EQ(line.GetHostRecord().line.pen, 4);
    EXPECT_EQ(line.GetHostRecord().line.arrow.arrowPen, 6);
    EXPECT_EQ(IndexOf(line.GetPen(1)), 4);
    EXPECT_EQ(IndexOf(line.GetPen(17)), 6);
    EXPECT_EQ(IndexOf(line.GetPen(5)), 0);
    line.SetLineStyle(morvaine::LineStyle(morvaine::AttributeVuve(3, morvaine::LineStyle::kTypeCode, nullptr)), 1);
    EXPECT_EQ(IndexOf(line.GetLineStyle(0)), 3);
    // Arrows have no line style of their own, so their part reads index 0 even after the line's
    // style is set.
    EXPECT_EQ(IndexOf(line.GetLineStyle(17)), 0);
    // The arrow style is asked for through the line's part, not the arrow's: part 1 gives a style
    // holding the arrow pen, while part 17 gives null.
    ASSERT_NE(line.GetArrowStyle(1), nullptr);
    EXPECT_EQ(IndexOf(line.GetArrowStyle(1)->GetPen()), 6);
    EXPECT_EQ(line.GetArrowStyle(17), nullptr);
}

TEST_F(LineKinds, APolylinesPathGoesToTheHostAndComesBackOpen)
{
    morvaine::PolyLine polyline(
        Path({PolyPoint(MorPoint(0.0, 0.0, 0.0), 0.0, 0), PolyPoint(MorPoint(2.0, 0.0, 0.0), 0.0, 0),
              PolyPoint(MorPoint(2.0, 2.0, 0.0), kPi / 2.0, 0)},
             true));
    EXPECT_TRUE(polyline.GetHostRecord().header.hasMemo);
    const morvaine::Guid guid = StoreNew(polyline);
    ASSERT_TRUE(guid.IsValid());
    // No closing coordinate: the header entry and the three vertices.
    EXPECT_EQ(draftingtest::Records<API_Coord>(HostMemo(guid).Get(1)).size(), 4u);
    // The record counts the three vertices without the header entry, so it is one less than the
    // number of coordinates in the memo.
    EXPECT_EQ(HostRecord(guid).polyLine.poly.nCoords, 3);
    // Only the third vertex has an arc angle. Straight edges add no arc record.
    EXPECT_EQ(HostRecord(guid).polyLine.poly.nArcs, 1);

    const std::unique_ptr<morvaine::PolyLine> read = Read<morvaine::PolyLine>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> path = read->GetPolygon();
    ASSERT_NE(path, nullptr);
    // The path was built closed, so this shows that the closed flag does not survive the round
    // trip.
    EXPECT_FALSE(path->IsClosed());
    ExpectVertices(*path, {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 2.0, kPi / 2.0}});
}

TEST_F(LineKinds, ASplinesPointsCarryTheirDirectionsThroughTheHost)
{
    auto spline = std::make_unique<MorPolygon>(3, 0, false);
    // The direction's fields are the length towards the previous point, the length towards the
    // next and the angle, in that order. The expected rows further down use the same order.
    spline->push_back(new morvaine::SplinePoint(MorPoint(0.0, 0.0, 0.0), API_SplineDir{1.0, 2.0, 0.5}));
    // A plain vertex has no directions: it is written with zeros.
    spline->push_back(new PolyPoint(MorPoint(2.0, 1.0, 0.0), 0.7, 0));
    spline->push_back(new morvaine::SplinePoint(MorPoint(4.0, 0.0, 0.0), API_SplineDir{2.0, 1.0, -0.5}));
    morvaine::Spline written(std::move(spline));
    const morvaine::Guid guid = StoreNew(written);
    ASSERT_TRUE(guid.IsValid());
    // The coordinates as an open path, the directions beside them entry by entry, and no arcs.
    EXPECT_EQ(draftingtest::Records<API_Coord>(HostMemo(guid).Get(1)).size(), 4u);
    // The directions also have an entry for the header, so that an index means the same point in
    // both arrays: three points give four entries.
    EXPECT_EQ(draftingtest::Records<API_SplineDir>(HostMemo(guid).Get(17)).size(), 4u);
    EXPECT_FALSE(HostMemo(guid).Has(2));
    EXPECT_FALSE(HostMemo(guid).Has(3));
    EXPECT_EQ(written.GetPolygonCountsRecord().nSubPolys, 1);
    // The plain vertex was given an arc angle of 0.7. A spline counts no arcs, and that angle
    // reads back as 0 below.
    EXPECT_EQ(written.GetPolygonCountsRecord().nArcs, 0);

    const std::unique_ptr<morvaine::Spline> read = Read<morvaine::Spline>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> path = read->GetPolygon();
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->IsClosed());
    ExpectVertices(*path, {{0.0, 0.0, 0.0}, {2.0, 1.0, 0.0}, {4.0, 0.0, 0.0}});
    const double expected[3][3] = {{1.0, 2.0, 0.5}, {0.0, 0.0, 0.0}, {2.0, 1.0, -0.5}};
    for (int32_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The middle point went in as a plain vertex but must come back as a spline point with
        // zero directions. The cast gives null for any other kind, so it is checked before use.
        const auto* point = dynamic_cast<const morvaine::SplinePoint*>(path->GetVertex(index));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetDirectionData().lenPrev, expected[index][0]);
        EXPECT_EQ(point->GetDirectionData().lenNext, expected[index][1]);
        EXPECT_EQ(point->GetDirectionData().dirAng, expected[index][2]);
    }
}

TEST_F(LineKinds, ASplineThatSmoothsItselfWritesNoDirections)
{
    auto points = std::make_unique<MorPolygon>(2, 0, false);
    points->push_back(new morvaine::SplinePoint(MorPoint(0.0, 0.0, 0.0), API_SplineDir{1.0, 2.0, 0.5}));
    points->push_back(new morvaine::SplinePoint(MorPoint(4.0, 0.0, 0.0), API_SplineDir{2.0, 1.0, -0.5}));
    morvaine::Spline spline(std::move(points));
    // The flag has to be set before the memo is made. Both points do carry directions, so their
    // absence from the memo comes from this flag and not from a lack of data.
    spline.GetHostRecord().spline.autoSmooth = true;
    uint32_t mask = 0;
    const morvaine::ElementMemoPtr memo = spline.CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // The mask is an output: it goes in as 0 and comes back naming the coordinates alone.
    EXPECT_EQ(mask, 1u);
    EXPECT_NE(memo->coords, nullptr);
    EXPECT_EQ(memo->splineDirs, nullptr);

    // Read from a memo without directions, the points have none.
    const morvaine::Guid guid = StoreNew(spline);
    ASSERT_TRUE(guid.IsValid());
    EXPECT_FALSE(HostMemo(guid).Has(17));
    const std::unique_ptr<morvaine::Spline> read = Read<morvaine::Spline>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> path = read->GetPolygon();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->GetSize(), 2);
    // Without stored directions the vertices are still spline points, merely with zeros, so
    // callers can cast them just as for any other spline read back.
    const auto* point = dynamic_cast<const morvaine::SplinePoint*>(path->GetVertex(0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetDirectionData().lenPrev, 0.0);
}

// A polyline or spline without a host memo (not stored yet, nothing given) has a loaded, empty path.
TEST_F(LineKinds, AMemoKindWithNothingToReadHasNoPath)
{
    morvaine::PolyLine polyline(nullptr);
    EXPECT_EQ(polyline.GetPolygon(), nullptr);
    // The missing path counts as loaded, which tells "nothing there" apart from "not read yet".
    EXPECT_TRUE(polyline.GetLoadedFlag());
    // Starting from a nonzero value shows that the call itself clears the mask when it returns no
    // memo. Otherwise a caller could pass on leftover bits as parts to be written.
    uint32_t mask = 0xDEAD;
    EXPECT_EQ(polyline.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

}  // namespace
}  // namespace linekindstest
