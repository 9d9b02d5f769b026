/*
 * Checks how polygons meet lines, arcs, edges and other polygons, and the steps that cut contours
 * at their crossings and trace pieces from them. The intersection tests fill a list of InterPoint,
 * flatten it into Crossing values with rounded coordinates and compare those exactly, sorting
 * first where the order is left open. The later tests call static MorPolygon functions directly,
 * mostly with tables of named cases whose contours are small enough to check by hand. In these
 * contours a vertex's third number is the arc angle of the edge ending there and the fourth its
 * id, and crossings name an edge by the index of its end vertex.
 */
#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace morvaine {
namespace {

// What a crossing says: where it is and, for each side, code, edge end (or vertex id) and contour.
struct Crossing {
    double x;
    double y;
    // The last digit in these names is the side: value10 is side 0's first value, value21 side 1's
    // second.
    PositionCode code0;
    uint32_t value10;
    uint32_t value20;
    PositionCode code1;
    uint32_t value11;
    uint32_t value21;

    // Ties references to the fields, so a key is good only while its Crossing lives. Comparison is
    // exact and runs from x onwards, which works because coordinates are rounded before they are
    // stored.
    auto Key() const { return std::tie(x, y, code0, value10, value20, code1, value11, value21); }
    bool operator==(const Crossing& other) const { return Key() == other.Key(); }
    bool operator<(const Crossing& other) const { return Key() < other.Key(); }
    // The same crossing described from the other object.
    Crossing Swapped() const { return {x, y, code1, value11, value21, code0, value10, value20}; }
};

// Lets gtest print a readable crossing when an expectation fails. It has to stay in Crossing's own
// namespace to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Crossing& c)
{
    return out << "(" << c.x << ", " << c.y << ": " << c.code0 << " " << c.value10 << " " << c.value20 << " | "
               << c.code1 << " " << c.value11 << " " << c.value21 << ")";
}

double Rounded(double value)
{
    // Nine decimals absorb floating-point noise, so 0.30000000000000004 compares equal to the
    // literal 0.3. Adding 0.0 turns a negative zero into a plain one, so failures do not print
    // "-0".
    return std::round(value * 1e9) / 1e9 + 0.0;
}

// The crossings in the order they were added.
std::vector<Crossing> CrossingsOf(const List<InterPoint>& points)
{
    std::vector<Crossing> crossings;
    for (const InterPoint* point : InAdditionOrder(points)) {
        const InterSide& side0 = point->GetSide(0);
        const InterSide& side1 = point->GetSide(1);
        crossings.push_back({Rounded(point->GetX()), Rounded(point->GetY()), side0.GetCode(), side0.GetValue1(),
                             side0.GetValue2(), side1.GetCode(), side1.GetValue1(), side1.GetValue2()});
    }
    return crossings;
}

// Takes its argument by value, so sorting leaves the caller's vector in its own order.
std::vector<Crossing> Sorted(std::vector<Crossing> crossings)
{
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

TEST(PolygonIntersectionTest, LineMeetsTheEdgesFromTheClosingEdgeBack)
{
    const MorPolygon square = Rectangle(0, 0, 1, 1);
    // Without filters nothing is coded; the edges parallel to the line (ending at 0 and 2) give nothing.
    List<InterPoint> unfiltered;
    // The edge ending at 3 is the top and the one ending at 1 the bottom. The top comes first
    // because the edges are visited in the order 0, 3, 2, 1.
    square.Intersect(Line(MorPoint(0.5, -1, 0), MorPoint(0.5, 2, 0)), unfiltered, 1e-5);
    EXPECT_EQ(CrossingsOf(unfiltered),
              (std::vector<Crossing>{{0.5, 1, 0, 3, 0, 0, 0, 0}, {0.5, 0, 0, 1, 0, 0, 0, 0}}));

    // With a segment filter on both sides the crossings carry kPositionOn instead of 0. The
    // closing edge, ending at vertex 0, is reported before the right edge, ending at 2.
    List<InterPoint> across(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    square.Intersect(Line(MorPoint(-1, 0.5, 0), MorPoint(2, 0.5, 0)), across, 1e-5);
    EXPECT_EQ(CrossingsOf(across), (std::vector<Crossing>{{0, 0.5, kPositionOn, 0, 0, kPositionOn, 0, 0},
                                                          {1, 0.5, kPositionOn, 2, 0, kPositionOn, 0, 0}}));

    // An open polygon has no closing edge.
    List<InterPoint> open(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    // Same vertices and line as above, but the crossing at x = 0 goes because it lay on the
    // closing edge.
    MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false).Intersect(Line(MorPoint(-1, 0.5, 0), MorPoint(2, 0.5, 0)),
                                                                    open, 1e-5);
    EXPECT_EQ(CrossingsOf(open), (std::vector<Crossing>{{1, 0.5, kPositionOn, 2, 0, kPositionOn, 0, 0}}));

    List<InterPoint> none(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    // A single vertex has no edge, so nothing is found although the line runs straight through it.
    MakePolygon({{0, 0}}).Intersect(Line(MorPoint(-1, 0, 0), MorPoint(2, 0, 0)), none, 1e-5);
    EXPECT_TRUE(none.empty());
}

TEST(PolygonIntersectionTest, HolesCountOnFromTheFiltersContourNumber)
{
    MorPolygon polygon = Rectangle(0, 0, 10, 10);
    polygon.AddHole(Rectangle(2, 2, 3, 3).Clone());
    polygon.AddHole(Rectangle(6, 2, 7, 3).Clone());
    // The third value, 5, is the number given to the outer contour, so hole 0 becomes 6 and hole 1
    // becomes 7. The expected order also shows the holes being visited last to first: 7 before 6.
    List<InterPoint> points(InterSide(kFilterOnSegment, 0, 5), Filter(kFilterOnSegment));
    polygon.Intersect(Line(MorPoint(-1, 2.5, 0), MorPoint(11, 2.5, 0)), points, 1e-5);
    EXPECT_EQ(CrossingsOf(points), (std::vector<Crossing>{
                                       {0, 2.5, kPositionOn, 0, 5, kPositionOn, 0, 0},
                                       {10, 2.5, kPositionOn, 2, 5, kPositionOn, 0, 0},
                                       {6, 2.5, kPositionOn, 0, 7, kPositionOn, 0, 0},
                                       {7, 2.5, kPositionOn, 2, 7, kPositionOn, 0, 0},
                                       {2, 2.5, kPositionOn, 0, 6, kPositionOn, 0, 0},
                                       {3, 2.5, kPositionOn, 2, 6, kPositionOn, 0, 0},
                                   }));
    // The filter still holds 5 after the call, although crossings were numbered up to 7, so a
    // further call on this list would count from the same number.
    EXPECT_EQ(points.GetFilter(0).GetValue2(), 5u);

    // On a swapped list the polygon's side is side 1.
    List<InterPoint> swapped(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    swapped.ToggleSwap();
    // The line stops at x = 1, short of the holes, so both sides of the one crossing look alike.
    // The next list is the one that tells the sides apart.
    polygon.Intersect(Line(MorPoint(-1, 2.5, 0), MorPoint(1, 2.5, 0)), swapped, 1e-5);
    EXPECT_EQ(CrossingsOf(swapped), (std::vector<Crossing>{{0, 2.5, kPositionOn, 0, 0, kPositionOn, 0, 0}}));
    List<InterPoint> swappedAtEnd(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    swappedAtEnd.ToggleSwap();
    // This line ends at x = 2, on the left edge of hole 0. Side 0 therefore says kPositionAtEnd
    // for the line, and side 1 carries the polygon's contour number 1.
    polygon.Intersect(Line(MorPoint(-1, 2.5, 0), MorPoint(2, 2.5, 0)), swappedAtEnd, 1e-5);
    EXPECT_EQ(CrossingsOf(swappedAtEnd), (std::vector<Crossing>{{0, 2.5, kPositionOn, 0, 0, kPositionOn, 0, 0},
                                                                {2, 2.5, kPositionAtEnd, 0, 0, kPositionOn, 0, 1}}));
}

TEST(PolygonIntersectionTest, ArcsAndEdges)
{
    // The half circle about (1, 0.5) from (1, 0.75) round through (0.75, 0.5) to (1, 0.25) crosses the
    // square's right edge at both its ends.
    const MorArc arc(MorPoint(1, 0.5, 0), 0.25, kPi, kPi / 2, Vector3(0, 0, 1));
    // Both points lie inside the square's right edge, which ends at vertex 2, so side 0 says
    // kPositionOn, while side 1 tells the arc's start from its end.
    const std::vector<Crossing> expected{{1, 0.75, kPositionOn, 2, 0, kPositionAtStart, 0, 0},
                                         {1, 0.25, kPositionOn, 2, 0, kPositionAtEnd, 0, 0}};

    List<InterPoint> straight(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    Rectangle(0, 0, 1, 1).Intersect(arc, straight, 1e-5);
    EXPECT_EQ(Sorted(CrossingsOf(straight)), Sorted(expected));
    // Whatever swapping the call does on the way, the list must come back in the state it was
    // given.
    EXPECT_FALSE(straight.IsSwapped());

    // The same through the polygon's curved edge: the square's right edge bent by a tiny sweep.
    List<InterPoint> curved(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    // An edge 1 long with a sweep of 1e-4 bows about 1 * 1e-4 / 8 = 1.25e-5 from its chord, just
    // over the tolerance of 1e-5, so it counts as curved.
    MakePolygon({{0, 0}, {1, 0}, {1, 1, 1e-4}, {0, 1}}).Intersect(arc, curved, 1e-5);
    ASSERT_EQ(curved.size(), 2u);
    for (const Crossing& crossing : CrossingsOf(curved)) {
        EXPECT_EQ(crossing.code0, kPositionOn);
        EXPECT_EQ(crossing.value10, 2u);
        // At a quarter of the edge's length the bow is about 9.4e-6, still within 1e-5 of the
        // arc's ends, so an end bit is expected. The test accepts either bit and leaves the
        // coordinates unchecked, since they shift slightly.
        EXPECT_NE(crossing.code1 & (kPositionAtStart | kPositionAtEnd), 0u);
    }

    // An edge is taken as its line or its arc by the tolerance given.
    const PolyEdge almostStraight(MorPoint(-1, 0.5, 0), PolyPoint(MorPoint(2, 0.5, 0), 1e-4, 0));
    List<InterPoint> asLine(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    Rectangle(0, 0, 1, 1).Intersect(almostStraight, asLine, 1e-3);
    EXPECT_EQ(CrossingsOf(asLine), (std::vector<Crossing>{{0, 0.5, kPositionOn, 0, 0, kPositionOn, 0, 0},
                                                          {1, 0.5, kPositionOn, 2, 0, kPositionOn, 0, 0}}));
    List<InterPoint> asArc(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    Rectangle(0, 0, 1, 1).Intersect(almostStraight, asArc, 1e-5);
    ASSERT_EQ(asArc.size(), 2u);
    // At x = 0 and x = 1 the arc is about 3.3e-5 off its chord, so either crossing may come first.
    // A crossing on the chord itself would have y = 0.5.
    EXPECT_GT(std::fabs(asArc.front()->GetY() - 0.5), 1e-6);
}

TEST(PolygonIntersectionTest, PolygonsInBothDirections)
{
    // Where two unit circles one unit apart cross.
    const double height = Rounded(std::sqrt(0.75));
    struct Case {
        const char* name;
        MorPolygon a;
        MorPolygon b;
        std::vector<Crossing> crossings;
    };
    // Crossings are written with a on side 0. In the first case (2, 1) lies on a's right edge,
    // ending at 2, and b's bottom edge, ending at 1. In the hole case b's outer contour is too far
    // out to meet a, so side 1 names contour 1 throughout.
    const Case cases[] = {
        {"overlapping squares", Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3),
         {{2, 1, kPositionOn, 2, 0, kPositionOn, 1, 0}, {1, 2, kPositionOn, 3, 0, kPositionOn, 0, 0}}},
        {"through a hole", Rectangle(0, 0, 2, 2), WithHole(Rectangle(-5, -5, 5, 5), Rectangle(1, -1, 3, 1)),
         {{2, 1, kPositionOn, 2, 0, kPositionOn, 3, 1}, {1, 0, kPositionOn, 1, 0, kPositionOn, 0, 1}}},
        {"arc against arc", MakePolygon({{1, 0, kPi}, {-1, 0, kPi}}), MakePolygon({{2, 0, kPi}, {0, 0, kPi}}),
         {{0.5, height, kPositionOn, 1, 0, kPositionOn, 1, 0}, {0.5, -height, kPositionOn, 0, 0, kPositionOn, 0, 0}}},
        {"apart", Rectangle(0, 0, 1, 1), Rectangle(5, 5, 6, 6), {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to failure messages, because the checks in the loop share the same
        // source lines.
        SCOPED_TRACE(c.name);
        List<InterPoint> aWithB(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        c.a.Intersect(c.b, aWithB, 1e-5);
        EXPECT_EQ(Sorted(CrossingsOf(aWithB)), Sorted(c.crossings));
        EXPECT_FALSE(aWithB.IsSwapped());

        List<InterPoint> bWithA(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        c.b.Intersect(c.a, bWithA, 1e-5);
        std::vector<Crossing> swapped;
        // Calling from b puts b on side 0, so the same points are expected with their two sides
        // exchanged.
        for (const Crossing& crossing : c.crossings)
            swapped.push_back(crossing.Swapped());
        EXPECT_EQ(Sorted(CrossingsOf(bWithA)), Sorted(swapped));
    }
}

TEST(PolygonIntersectionTest, TouchesLineAtVertex)
{
    const MorPolygon square = Rectangle(0, 0, 4, 4);
    const MorPolygon notched = MakePolygon({{0, 0}, {2, 1}, {4, 0}, {4, 4}, {0, 4}});
    // The arc leaving (0, 0) starts along +x: a unit step along its tangent would stay on the line y = 0.
    const MorPolygon tangent = MakePolygon({{0, 0}, {1, 1, kPi / 2}, {-1, 1}});
    const MorPolygon flat = MakePolygon({{0, 0}, {1, 0}, {2, 0}});
    struct Case {
        const char* name;
        // A reference, so the polygons above must outlive the table.
        const MorPolygon& contour;
        int32_t index;
        LinearEquation line;
        bool touches;
    };
    // Vertex 1 of the square is (4, 0), with neighbours (0, 0) and (4, 4). The line at pi/4 is y =
    // x - 4 and has both on one side, so it touches. The line at 3 * pi/4 is x + y = 4 and
    // separates them, so it crosses. A neighbour lying on the line does not count as crossing.
    const Case cases[] = {
        {"a corner, the line along an edge", square, 1, LinearEquation(0.0, MorPoint(0, 0, 0)), true},
        {"a corner, the line along the other edge", square, 1, LinearEquation(kPi / 2, MorPoint(4, 0, 0)), true},
        {"a corner the line cuts off", square, 1, LinearEquation(kPi / 4, MorPoint(4, 0, 0)), true},
        {"the outline crosses", square, 1, LinearEquation(3 * kPi / 4, MorPoint(4, 0, 0)), false},
        {"a notch", notched, 1, LinearEquation(0.0, MorPoint(0, 1, 0)), true},
        {"not on the line", square, 2, LinearEquation(0.0, MorPoint(0, 0, 0)), false},
        {"an arc leaving along the line", tangent, 0, LinearEquation(0.0, MorPoint(0, 0, 0)), true},
        {"everything on the line", flat, 1, LinearEquation(0.0, MorPoint(0, 0, 0)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MorPolygon::TouchesLineAtVertex(c.contour, c.index, c.line, 1e-5), c.touches);
    }

    // The probe points step off the run's ends along the arcs' tangents.
    PolyPoint after;
    PolyPoint before;
    MorPolygon::GetProbePoints(tangent, -2, 2, after, before, nullptr, 1e-5);
    // The unit step from (0, 0) along the arc's starting tangent, not the arc's far end (1, 1).
    EXPECT_TRUE(PointNear(after, MorPoint(1, 0, 0), 1e-12));
    // The edge arriving at (0, 0) is straight, and here the probe is its far vertex itself. A unit
    // step would have given about (-0.71, 0.71).
    EXPECT_TRUE(PointNear(before, MorPoint(-1, 1, 0)));
}

// Builds a point as if an intersection had coded it: both sides get the same code, but only the
// chosen side gets a vertex id and contour number. The default code says the point is at an edge's
// end, that is, at a vertex.
InterPoint AtVertex(double x, double y, uint32_t side, uint32_t id, uint32_t contour = 0,
                    PositionCode code = kPositionAtEnd)
{
    InterPoint point(MorPoint(x, y, 0), code, code);
    point.GetSide(side).SetValue1(id);
    point.GetSide(side).SetValue2(contour);
    return point;
}

TEST(PolygonIntersectionTest, TouchesAtVertex)
{
    const MorPolygon a = Rectangle(0, 0, 4, 4);
    struct Case {
        const char* name;
        MorPolygon b;
        uint32_t id;
        bool touches;
    };
    // The point (2, 0) is inside a's bottom edge and is vertex 1 of b. What matters is where b's
    // neighbours lie: both below or both above y = 0 is a touch, one on each side is a crossing.
    // An id that b does not have also answers true.
    const Case cases[] = {
        {"from outside", MakePolygon({{2, 0, 0, 1}, {3, -1, 0, 2}, {1, -1, 0, 3}}), 1, true},
        {"from inside", MakePolygon({{2, 0, 0, 1}, {3, 1, 0, 2}, {1, 1, 0, 3}}), 1, true},
        {"crossing", MakePolygon({{2, 0, 0, 1}, {3, 1, 0, 2}, {1, -1, 0, 3}}), 1, false},
        {"no such vertex", MakePolygon({{2, 0, 0, 1}, {3, 1, 0, 2}, {1, -1, 0, 3}}), 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MorPolygon::TouchesAtVertex(a, c.b, AtVertex(2, 0, 1, c.id), 1e-5), c.touches);
    }
}

TEST(PolygonIntersectionTest, LineTouchesAt)
{
    // Clockwise, as the polygon algorithms orient outer contours.
    const MorPolygon clockwise = MakePolygon({{0, 0, 0, 1}, {0, 4, 0, 2}, {4, 4, 0, 3}, {4, 0, 0, 4}});
    MorPolygon withHole = Rectangle(-9, -9, 9, 9);
    // Renumbering gives the hole ids of its own: the cases below name its corner (4, 0) by id 1,
    // where the clockwise contour calls it 4.
    withHole.AddHole(clockwise.Clone())->RenumberVertices(false);
    // Vertex 5 at (2, 0) splits the bottom edge, so both its neighbours lie on the line y = 0. The
    // answer has to come from beyond the run, from (4, 4) and (0, 4), which are on the same side.
    const MorPolygon alongEdge = MakePolygon({{0, 0, 0, 1}, {0, 4, 0, 2}, {4, 4, 0, 3}, {4, 0, 0, 4}, {2, 0, 0, 5}});
    struct Case {
        const char* name;
        const MorPolygon& polygon;
        LinearEquation line;
        InterPoint point;
        bool touches;
    };
    // The point names its vertex through side 0, by id and contour number. A point coded
    // kPositionOn is inside an edge and is no touch, whereas an id that is not found answers true.
    const Case cases[] = {
        {"inside an edge", clockwise, LinearEquation(kPi / 2, MorPoint(2, 0, 0)),
         AtVertex(2, 0, 0, 4, 0, kPositionOn), false},
        {"a corner the line cuts off", clockwise, LinearEquation(kPi / 4, MorPoint(4, 0, 0)), AtVertex(4, 0, 0, 4),
         true},
        {"a corner the line crosses", clockwise, LinearEquation(3 * kPi / 4, MorPoint(4, 0, 0)),
         AtVertex(4, 0, 0, 4), false},
        {"along the edge that leaves", clockwise, LinearEquation(0.0, MorPoint(0, 0, 0)), AtVertex(4, 0, 0, 4),
         true},
        {"within a run along the line", alongEdge, LinearEquation(0.0, MorPoint(0, 0, 0)), AtVertex(2, 0, 0, 5),
         true},
        {"a hole's corner the line touches", withHole, LinearEquation(kPi / 4, MorPoint(4, 0, 0)),
         AtVertex(4, 0, 0, 1, 1), true},
        {"a hole's corner the line crosses", withHole, LinearEquation(3 * kPi / 4, MorPoint(4, 0, 0)),
         AtVertex(4, 0, 0, 1, 1), false},
        {"no such vertex", clockwise, LinearEquation(kPi / 4, MorPoint(4, 0, 0)), AtVertex(4, 0, 0, 9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MorPolygon::LineTouchesAt(c.polygon, c.line, c.point, 1e-5), c.touches);
    }
}

TEST(PolygonIntersectionTest, LeavingEdgePosition)
{
    const MorPolygon subject = MakePolygon({{0, 0, 0, 1}, {2, 0, 0, 2}, {2, 2, 0, 3}, {0, 2, 0, 4}});
    const MorPolygon cutter = Rectangle(1, -1, 3, 3);
    struct Case {
        const char* name;
        InterPoint point;
        PositionCode position;
    };
    // The cutter's left side is x = 1. From (2, 0) the subject goes on to (2, 2), inside the
    // cutter, and from (0, 2) to (0, 0), outside it. From (0, 0) the leaving edge is half outside
    // and half inside, while the arriving edge is wholly outside. A point marked used or an
    // unknown id gives kPositionNone.
    const Case cases[] = {
        {"the leaving edge runs inside", AtVertex(2, 0, 0, 2), kPositionBeforeStart},
        {"the leaving edge runs outside", AtVertex(0, 2, 0, 4), kPositionBeyondEnd},
        {"the arriving edge lies farther, outside", AtVertex(0, 0, 0, 1), kPositionBeforeStart},
        {"used", AtVertex(2, 0, 0, MorPolygon::kUsedPoint), kPositionNone},
        {"no such vertex", AtVertex(2, 0, 0, 8), kPositionNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MorPolygon::GetLeavingEdgePosition(c.point, subject, cutter, 1e-5), c.position);
    }
    // A cutter of one vertex encloses nothing, so there is no inside or outside to report.
    EXPECT_EQ(MorPolygon::GetLeavingEdgePosition(AtVertex(2, 0, 0, 2), subject, MakePolygon({{1, 1}}), 1e-5),
              kPositionNone);
}

TEST(PolygonIntersectionTest, TraceContour)
{
    const MorPolygon contour = MakePolygon({{0, 0, 0, 1}, {2, 0, 0.5, 2}, {2, 2, 0, 3}, {0, 2, 0, 4}});

    // Forwards until the piece closes; the closing edge's arc angle goes to the piece's first vertex.
    List<InterPoint> nothing;
    // The piece must already hold its starting vertex. Its arc angle of 9 is a dummy that shows
    // the closing edge's 0 being written over it.
    MorPolygon piece = MakePolygon({{0, 0, 9}});
    auto position = nothing.begin();
    EXPECT_TRUE(MorPolygon::TraceContour(contour, 0, position, 1, piece, nothing, 1e-5));
    EXPECT_TRUE(ContourIs(piece, {{0, 0, 0}, {2, 0, 0.5}, {2, 2}, {0, 2}}));
    // Traced vertices bring their ids along, while the first keeps the piece's own 0 instead of
    // the contour's 1.
    EXPECT_EQ(IdsOf(piece), (std::vector<uint32_t>{0, 2, 3, 4}));
    EXPECT_EQ(position, nothing.end());

    // Backwards each edge runs the other way.
    MorPolygon backwards = MakePolygon({{0, 0}});
    EXPECT_TRUE(MorPolygon::TraceContour(contour, 0, position, -1, backwards, nothing, 1e-5));
    // Reversed, the arc from (0, 0) to (2, 0) ends at (0, 0), so its angle moves to that vertex
    // and changes sign: 0.5 becomes -0.5.
    EXPECT_TRUE(ContourIs(backwards, {{0, 0, -0.5}, {0, 2}, {2, 2}, {2, 0}}));

    // Stopping at a point of the list.
    List<InterPoint> points;
    points.Add(new InterPoint(MorPoint(7, 7, 0), 0, 0));
    points.Add(new InterPoint(MorPoint(2, 2, 0), 0, 0));
    MorPolygon stopped = MakePolygon({{0, 0}});
    // False means the trace stopped at a list point. The point at (7, 7) is not on the contour and
    // is passed over. The one at (2, 2) ends the trace, becomes the piece's last vertex and is
    // where position is left.
    EXPECT_FALSE(MorPolygon::TraceContour(contour, 0, position, 1, stopped, points, 1e-5));
    ASSERT_NE(position, points.end());
    EXPECT_TRUE(PointNear(**position, MorPoint(2, 2, 0)));
    EXPECT_TRUE(ContourIs(stopped, {{0, 0}, {2, 0, 0.5}, {2, 2}}));

    // A piece that did not start on the contour ends after one round instead of growing for ever.
    MorPolygon astray = MakePolygon({{9, 9}});
    EXPECT_TRUE(MorPolygon::TraceContour(contour, 1, position, 1, astray, nothing, 1e-5));
    // The starting vertex plus one round of the contour's four.
    EXPECT_EQ(astray.GetSize(), 5);
    EXPECT_EQ(position, nothing.end());

    MorPolygon empty;
    // With no starting vertex there is nothing to close on, so the call returns true and adds
    // nothing.
    EXPECT_TRUE(MorPolygon::TraceContour(contour, 1, position, 1, empty, nothing, 1e-5));
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST(PolygonIntersectionTest, TraceFromAPoint)
{
    MorPolygon polygon = WithHole(Rectangle(0, 0, 9, 9), MakePolygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
    polygon.RenumberVertices(false);

    List<InterPoint> points;
    points.Add(new InterPoint(MorPoint(3, 1, 0), kPositionAtEnd, kPositionOn));
    // Contour 1 is the hole. Side 0 is given no vertex id here, as TraceFromPoint finds the vertex
    // by the point's coordinates.
    points.front()->GetSide(0).SetValue2(1);
    auto position = points.begin();
    MorPolygon piece = MakePolygon({{3, 1}});
    // The list still holds the point at (3, 1), yet coming back there closes the piece and returns
    // true instead of stopping.
    EXPECT_TRUE(MorPolygon::TraceFromPoint(polygon, position, 1, piece, points, 1e-5));
    EXPECT_TRUE(ContourIs(piece, {{3, 1}, {3, 3}, {1, 3}, {1, 1}}));
    EXPECT_EQ(points.front()->GetSide(0).GetValue1(), MorPolygon::kUsedPoint);

    // From side 1, by the vertex id it names; only side 0 is marked used.
    // The list stamps its filters' values on what it takes; the side's values are set afterwards.
    List<InterPoint> others;
    others.Add(new InterPoint(MorPoint(0, 0, 0), kPositionOn, kPositionAtEnd));
    InterPoint* named = others.front();
    // The id belongs to the hole's vertex (3, 3), while the point itself is at (0, 0). The trace
    // beginning at (3, 3) thus shows that the id decides, not the coordinates.
    named->GetSide(1).SetValue1(polygon.GetHole(0)->GetVertex(2)->GetId());
    named->GetSide(1).SetValue2(1);
    position = others.begin();
    MorPolygon fromSide = MakePolygon({{3, 3}});
    EXPECT_TRUE(MorPolygon::TraceFromSide(polygon, position, 1, -1, fromSide, others, 1e-5));
    EXPECT_TRUE(ContourIs(fromSide, {{3, 3}, {3, 1}, {1, 1}, {1, 3}}));
    EXPECT_NE(named->GetSide(1).GetValue1(), MorPolygon::kUsedPoint);

    // A point at no vertex traces nothing.
    points.Add(new InterPoint(MorPoint(5, 5, 0), kPositionOn, kPositionOn));
    position = points.begin();
    MorPolygon untouched = MakePolygon({{5, 5}});
    // True also covers the case where nothing was traced, so the caller cannot take it as proof of
    // a closed piece.
    EXPECT_TRUE(MorPolygon::TraceFromPoint(polygon, position, 1, untouched, points, 1e-5));
    EXPECT_EQ(untouched.GetSize(), 1);
}

TEST(PolygonIntersectionTest, AdoptHoles)
{
    MorPolygon piece = Rectangle(0, 0, 10, 10);
    PolyList free;
    free.push_back(Rectangle(1, 1, 2, 2).Clone());
    free.push_back(Rectangle(20, 20, 21, 21).Clone());
    free.push_back(Rectangle(8, 8, 12, 9).Clone());
    free.push_back(Rectangle(5, 5, 6, 6).Clone());
    // Contours lying inside the piece move from the list to its holes, keeping their order. The
    // one from x = 8 to 12 sticks out past x = 10, so it stays free like the one wholly outside.
    MorPolygon::AdoptHoles(piece, free, 1e-5);
    ASSERT_EQ(piece.GetHoleCount(), 2);
    EXPECT_TRUE(ContourIs(*piece.GetHole(0), {{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    EXPECT_TRUE(piece.GetHole(1)->IsHole());
    ASSERT_EQ(free.size(), 2u);
    EXPECT_TRUE(ContourIs(*free.front(), {{20, 20}, {21, 20}, {21, 21}, {20, 21}}));
    EXPECT_TRUE(ContourIs(*free.back(), {{8, 8}, {12, 8}, {12, 9}, {8, 9}}));
}

TEST(PolygonIntersectionTest, InsertIntersectionsKeepsTheCrossings)
{
    // A 10 by 5 block with a tooth 1 high and 1 mm wide at its base on top, whose tip pokes 2e-5 through
    // the bottom of the bar: where the bar's edge meets the tooth's sides, they are 2e-8 apart.
    const MorPolygon toothed =
        MakePolygon({{0, 0}, {10, 0}, {10, 5}, {5.0005, 5}, {5, 6}, {4.9995, 5}, {0, 5}});
    const MorPolygon bar = Rectangle(-1, 6 - 2e-5, 11, 7);
    struct Case {
        const char* name;
        MorPolygon a;
        MorPolygon b;
        size_t crossings;
        // Separate from the crossing count: contours that merely touch or share an edge meet but
        // leave no crossings.
        bool outerContoursMeet;
        int32_t aVertices;
        int32_t bVertices;
    };
    // Vertex counts include holes. Two crossings turn 4 vertices into 6, and the square with a
    // hole goes from 8 to 10. A touch in the middle of an edge adds a vertex there, 4 to 5, though
    // its point is dropped from the list. Shared corners add none, and neither do the tooth's two
    // near-coincident points.
    const Case cases[] = {
        {"overlapping squares", Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), 2, true, 6, 6},
        {"sharing an edge", Rectangle(0, 0, 2, 2), Rectangle(2, 0, 4, 2), 0, true, 4, 4},
        {"touching a corner from inside", Rectangle(0, 0, 4, 4), MakePolygon({{2, 0}, {3, 1}, {1, 1}}), 0, true, 5,
         3},
        {"crossing a hole", WithHole(Rectangle(0, 0, 9, 9), Rectangle(3, 3, 6, 6)), Rectangle(5, 4, 7, 5), 2, false,
         10, 6},
        {"apart", Rectangle(0, 0, 1, 1), Rectangle(5, 5, 6, 6), 0, false, 4, 4},
        {"a tip through an edge by less than the tolerance", toothed, bar, 0, true, 7, 4},
        {"an edge across a tip by less than the tolerance", bar, toothed, 0, true, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InsertIntersections adds vertices to both polygons, so it works on copies of the
        // constant case.
        MorPolygon a = c.a;
        MorPolygon b = c.b;
        // Ids must be set before the call, because the crossings refer to vertices by id.
        a.RenumberVertices(false);
        b.RenumberVertices(false);
        List<InterPoint> crossings(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        EXPECT_EQ(MorPolygon::InsertIntersections(a, b, crossings, 1e-5), c.outerContoursMeet);
        EXPECT_EQ(crossings.size(), c.crossings);
        EXPECT_EQ(a.CountVertices(false), c.aVertices);
        EXPECT_EQ(b.CountVertices(false), c.bVertices);
        // Each side names, by id, the vertex now standing at the crossing.
        for (const InterPoint* crossing : crossings)
            for (uint32_t side = 0; side < 2; ++side) {
                const InterSide& record = crossing->GetSide(side);
                // Contour 0 is the outer one and holes count from 1, on whichever polygon the side
                // belongs to.
                const MorPolygon& contour = *(side == 0 ? a : b).GetContour(static_cast<int32_t>(record.GetValue2()));
                const int32_t index = contour.FindVertexById(record.GetValue1(), nullptr);
                // Asserted, not just expected, because the index is used to fetch the vertex on
                // the next line.
                ASSERT_NE(index, MorPolygon::kNotFound);
                EXPECT_TRUE(PointNear(*contour.GetVertex(index), *crossing, 1e-9));
            }
    }
}

}  // namespace
}  // namespace morvaine
