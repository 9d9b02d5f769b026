#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/ZRotater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace morvaine {
namespace {

const MorPolygon kHoled = WithHole(Rectangle(0, 0, 10, 10), Rectangle(4, 4, 6, 6));
const MorPolygon kLShape = MakePolygon({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
// A square with a notch in its top side whose lowest vertex is (2, 3).
const MorPolygon kNotched = MakePolygon({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 3}, {1, 4}, {0, 4}});
// The unit circle of two half circles meeting at (1, 0) and (-1, 0): no straight edge, so the ray runs
// along +x.
const MorPolygon kCircle = MakePolygon({{1, 0, kPi}, {-1, 0, kPi}});
// A square with a spike out of its right side: the edges out to (6, 2) and back lie on one another.
const MorPolygon kSpiked = MakePolygon({{0, 0}, {4, 0}, {4, 2}, {6, 2}, {4, 2}, {4, 4}, {0, 4}});
// The same with a tooth 8e-6 wide at its base in place of the spike.
const MorPolygon kSharpTooth = MakePolygon({{0, 0}, {4, 0}, {4, 2 - 4e-6}, {6, 2}, {4, 2 + 4e-6}, {4, 4}, {0, 4}});

TEST(PolygonPositionTest, PointPosition)
{
    // The straight edges of the notched square run at 0, pi/4, pi/2 and 3 pi/4: the ray runs at pi/8.
    // From this point it passes through the notch's lowest vertex, where the outline only touches it.
    const MorPoint belowTheNotch(2 - std::cos(kPi / 8), 3 - std::sin(kPi / 8), 0);
    struct Case {
        const char* name;
        const MorPolygon& polygon;
        MorPoint point;
        PositionCode position;
    };
    const Case cases[] = {
        {"inside", kHoled, {2, 2, 0}, kPositionBeforeStart},
        {"inside a hole", kHoled, {5, 5, 0}, kPositionBeyondEnd},
        {"on a hole's outline", kHoled, {5, 4, 0}, kPositionOn},
        {"at a hole's corner", kHoled, {6, 6, 0}, kPositionOn},
        {"on the outline", kHoled, {10, 5, 0}, kPositionOn},
        {"within the tolerance of the outline", kHoled, {10 + 5e-6, 5, 0}, kPositionOn},
        {"at a corner", kHoled, {0, 0, 0}, kPositionOn},
        {"outside the box", kHoled, {11, 5, 0}, kPositionBeyondEnd},
        {"outside, within the box", kLShape, {3, 3, 0}, kPositionBeyondEnd},
        {"inside the L", kLShape, {0.5, 3, 0}, kPositionBeforeStart},
        {"the ray only touches a vertex", kNotched, belowTheNotch, kPositionBeforeStart},
        {"in the notch", kNotched, {2, 3.5, 0}, kPositionBeyondEnd},
        {"the ray crosses at a corner", Rectangle(0, 0, 1, 1), {0.5, 0.5, 0}, kPositionBeforeStart},
        // The ray runs at pi/4, out through the right side and across the spike's two edges.
        {"the ray crosses a spike", kSpiked, {3, 0.5, 0}, kPositionBeforeStart},
        {"beside the spike", kSpiked, {5, 2.5, 0}, kPositionBeyondEnd},
        {"on the spike", kSpiked, {5, 2, 0}, kPositionOn},
        // The ray runs at pi/4 as well and crosses the tooth where its sides lie 6e-6 apart.
        {"the ray crosses a sharp tooth near its tip", kSharpTooth, {3, 0.5, 0}, kPositionBeforeStart},
        {"circle: centre", kCircle, {0, 0, 0}, kPositionBeforeStart},
        {"circle: on the diameter through its vertices", kCircle, {0.5, 0, 0}, kPositionBeforeStart},
        {"circle: outside, within the box", kCircle, {0.9, 0.9, 0}, kPositionBeyondEnd},
        {"circle: on the outline", kCircle, {0, 1, 0}, kPositionOn},
        {"circle: the ray touches the circle", kCircle, {-0.5, 1, 0}, kPositionBeyondEnd},
        {"heights do not count", kHoled, {2, 2, 50}, kPositionBeforeStart},
        {"no vertices", MorPolygon(), {0, 0, 0}, kPositionBeyondEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.polygon.GetPointPosition(c.point, 1e-5), c.position);
        EXPECT_EQ(c.polygon.ContainsPoint(c.point, 1e-5), c.position != kPositionBeyondEnd);
    }
}

// A piece a cut gave, clockwise with two arcs. The counting ray from the points below runs nearly along
// the first arc near its end (3.81297, 7.69470): it meets the arc just before that vertex, and the
// straight edge after it within the tolerance of its start. Both are the one crossing at the vertex.
TEST(PolygonPositionTest, ARayPastAnArcsEndCrossesAtTheVertexOnce)
{
    const MorPolygon piece = MakePolygon({{3.4699534155982548, 5.9943721181256588},
                                          {3.8129682619599286, 7.6947044144452281, -0.05098918715668177},
                                          {7.6217044693560556, 7.1858659274227463},
                                          {7.5914105185942145, 6.4841072500810437, -0.031927520243311136},
                                          {5.6273030428090234, 6.2895198809532147}});
    for (int32_t step = 0; step <= 20; ++step) {
        const MorPoint point(3.8130 + step * 1e-4, 7.2291, 0);
        SCOPED_TRACE(point);
        EXPECT_EQ(piece.GetPointPosition(point, 1e-5), kPositionBeforeStart);
    }
}

// The winding number of a closed contour of straight edges and arcs about a point off its outline: the
// turn of the direction to the point along each chord, and for an arc one turn more (in its sense) when
// the point lies between the arc and its chord.
int32_t WindingNumber(const MorPolygon& contour, double x, double y)
{
    double turned = 0.0;
    for (int32_t end = 1; end <= contour.GetSize(); ++end) {
        const PolyPoint& from = *contour.GetVertex(end - 1);
        const PolyPoint& to = *contour.GetVertex(end % contour.GetSize());
        const double ax = from.GetX() - x;
        const double ay = from.GetY() - y;
        const double bx = to.GetX() - x;
        const double by = to.GetY() - y;
        turned += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
        const double sweep = to.GetArcAngle();
        if (sweep == 0.0)
            continue;
        const double chordX = to.GetX() - from.GetX();
        const double chordY = to.GetY() - from.GetY();
        const double chord = std::hypot(chordX, chordY);
        // The centre lies left of the chord for a counter-clockwise arc of less than half a turn.
        const double offset = chord / 2.0 / std::tan(sweep / 2.0);
        const double centreX = (from.GetX() + to.GetX()) / 2.0 - chordY / chord * offset;
        const double centreY = (from.GetY() + to.GetY()) / 2.0 + chordX / chord * offset;
        const double radius = std::fabs(chord / 2.0 / std::sin(sweep / 2.0));
        // A counter-clockwise arc bulges to the right of its chord.
        const double side = chordX * (y - from.GetY()) - chordY * (x - from.GetX());
        if (std::hypot(x - centreX, y - centreY) < radius && (sweep > 0.0 ? side < 0.0 : side > 0.0))
            turned += sweep > 0.0 ? kTwoPi : -kTwoPi;
    }
    return static_cast<int32_t>(std::lround(turned / kTwoPi));
}

// Inside an odd number of the polygon's contours.
bool InsideByContours(const MorPolygon& polygon, double x, double y)
{
    bool inside = false;
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number)
        if (WindingNumber(*polygon.GetContour(number), x, y) != 0)
            inside = !inside;
    return inside;
}

// A row of columns standing on the x axis, with arcs on some of their tops and of the steps between
// them, and in every other one an arched hole low down. The straight edges all run along the axes.
MorPolygon RandomColumns(std::mt19937& random, int32_t trial)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto arcAngle = [&]() {
        if (unit(random) < 0.4)
            return 0.0;
        const double angle = 0.3 + 0.7 * unit(random);
        return unit(random) < 0.5 ? angle : -angle;
    };
    const int32_t columns = 3 + trial % 4;
    std::vector<double> edges{0.0};
    std::vector<double> heights;
    for (int32_t column = 0; column < columns; ++column) {
        edges.push_back(edges.back() + 2.0 + unit(random));
        double height = 2.0 + 5.0 * unit(random);
        while (!heights.empty() && std::fabs(height - heights.back()) < 1.0)
            height = 2.0 + 5.0 * unit(random);
        heights.push_back(height);
    }
    MorPolygon polygon(2 * columns + 2, 0, true);
    const auto add = [&polygon](double x, double y, double arc) {
        polygon.push_back(new PolyPoint(MorPoint(x, y, 0.0), arc, 0));
    };
    add(0.0, 0.0, 0.0);
    add(edges.back(), 0.0, 0.0);
    add(edges.back(), heights.back(), 0.0);
    for (int32_t column = columns - 1; column >= 0; --column) {
        add(edges[static_cast<size_t>(column)], heights[static_cast<size_t>(column)], arcAngle());
        if (column > 0)
            add(edges[static_cast<size_t>(column)], heights[static_cast<size_t>(column) - 1], arcAngle());
    }
    if (trial % 2 == 0) {
        const double length = 1.0 + 2.0 * unit(random);
        const double left = 0.3 + (edges.back() - length - 0.6) * unit(random);
        polygon.AddHole(
            MakePolygon({{left, 0.4}, {left, 1.2, arcAngle()}, {left + length, 1.2, arcAngle()}, {left + length, 0.4, arcAngle()}})
                .Clone());
    }
    return polygon;
}

// Polygons with arcs against a count of our own: points all over them, and points from which the
// counting ray, which for straight edges along the axes runs diagonally, passes each vertex within the
// tolerance on either side.
TEST(PolygonPositionTest, RandomPolygonsWithArcsAgreeWithTheirWindingNumbers)
{
    std::mt19937 random(3144);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double diagonal = std::sqrt(0.5);
    for (int32_t trial = 0; trial < 80; ++trial) {
        const MorPolygon polygon = RandomColumns(random, trial);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ": " << polygon);
        std::vector<MorPoint> points;
        for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number)
            for (const PolyPoint* vertex : *polygon.GetContour(number))
                for (const double before : {0.3})
                    for (const double aside : {-8e-6, -4e-6, 4e-6, 8e-6})
                        points.emplace_back(vertex->GetX() - (before + aside) * diagonal,
                                            vertex->GetY() - (before - aside) * diagonal, 0.0);
        for (int32_t index = 0; index < 20; ++index)
            points.emplace_back(-0.5 + 20.0 * unit(random), -0.5 + 8.0 * unit(random), 0.0);
        for (const MorPoint& point : points) {
            const double x = point.GetX();
            const double y = point.GetY();
            const bool inside = InsideByContours(polygon, x, y);
            // A point that the count and its neighbours do not agree on lies too near the outline to judge.
            constexpr double kNear = 1e-4;
            if (InsideByContours(polygon, x + kNear, y) != inside || InsideByContours(polygon, x - kNear, y) != inside ||
                InsideByContours(polygon, x, y + kNear) != inside || InsideByContours(polygon, x, y - kNear) != inside)
                continue;
            EXPECT_EQ(polygon.GetPointPosition(point, 1e-5), inside ? kPositionBeforeStart : kPositionBeyondEnd)
                << point;
        }
    }
}

TEST(PolygonPositionTest, APointKeepsItsPlaceThroughATurn)
{
    struct Case {
        const char* name;
        const MorPolygon& polygon;
        MorPoint point;
        PositionCode position;
    };
    const Case cases[] = {
        {"inside", kHoled, {2, 7, 0}, kPositionBeforeStart},
        {"inside a hole", kHoled, {5.5, 4.5, 0}, kPositionBeyondEnd},
        {"outside the L", kLShape, {2.5, 2.5, 0}, kPositionBeyondEnd},
        {"inside the L", kLShape, {3.5, 0.5, 0}, kPositionBeforeStart},
        {"notch", kNotched, {2, 3.5, 0}, kPositionBeyondEnd},
        {"below the notch", kNotched, {2, 2.5, 0}, kPositionBeforeStart},
        {"circle", kCircle, {0.3, -0.2, 0}, kPositionBeforeStart},
        {"below the spike", kSpiked, {3, 0.5, 0}, kPositionBeforeStart},
        {"above the spike", kSpiked, {3.5, 3.5, 0}, kPositionBeforeStart},
        {"beside the spike", kSpiked, {5, 1.5, 0}, kPositionBeyondEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int step = 0; step < 24; ++step) {
            const double angle = step * kPi / 12 + 0.01;
            SCOPED_TRACE(angle);
            ZRotater turn;
            turn.SetAngle(angle, 1e-5);
            MorPolygon polygon = c.polygon;
            MorPoint point = c.point;
            turn.Rotate(polygon);
            turn.Rotate(point);
            EXPECT_EQ(polygon.GetPointPosition(point, 1e-5), c.position);
        }
    }
}

TEST(PolygonPositionTest, CrossesInterior)
{
    const MorPolygon square = Rectangle(0, 0, 4, 4);
    struct Case {
        const char* name;
        const MorPolygon& polygon;
        Line segment;
        bool crosses;
    };
    const Case cases[] = {
        {"along an edge", square, Line(MorPoint(0, 0, 0), MorPoint(4, 0, 0)), false},
        {"along part of an edge", square, Line(MorPoint(3, 0, 0), MorPoint(1, 0, 0)), false},
        {"from outside to the centre", square, Line(MorPoint(-1, 2, 0), MorPoint(2, 2, 0)), true},
        {"wholly inside", square, Line(MorPoint(1, 1, 0), MorPoint(2, 3, 0)), true},
        {"across a corner", square, Line(MorPoint(0, 1, 0), MorPoint(1, 0, 0)), true},
        {"corner to corner", square, Line(MorPoint(0, 0, 0), MorPoint(4, 4, 0)), true},
        {"outside", square, Line(MorPoint(5, 5, 0), MorPoint(6, 9, 0)), false},
        {"touching a corner from outside", square, Line(MorPoint(4, 4, 0), MorPoint(5, 5, 0)), false},
        {"within a hole", kHoled, Line(MorPoint(4.5, 5, 0), MorPoint(5.5, 5, 0)), false},
        {"along a hole's edge", kHoled, Line(MorPoint(4, 4, 0), MorPoint(4, 6, 0)), false},
        {"across a hole", kHoled, Line(MorPoint(3, 5, 0), MorPoint(7, 5, 0)), true},
        {"from a hole's corner into the material", kHoled, Line(MorPoint(6, 6, 0), MorPoint(7, 7, 0)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.polygon.CrossesInterior(c.segment, 1e-5), c.crosses);
    }
}

// Every vertex of every contour gets the same id, as a polygon put together by hand may have: the
// relation tests must not confuse its vertices.
MorPolygon WithRepeatedIds(MorPolygon polygon)
{
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour)
        for (PolyPoint* vertex : *polygon.GetContour(contour))
            vertex->SetId(1);
    return polygon;
}

struct Relation {
    const char* name;
    MorPolygon a;
    MorPolygon b;
    bool aContainsB;
    bool bContainsA;
    bool overlap;
};

std::vector<Relation> Relations()
{
    const MorPolygon square = Rectangle(0, 0, 4, 4);
    const MorPolygon holed = WithHole(Rectangle(0, 0, 10, 10), Rectangle(3, 3, 7, 7));
    // Lies below the square and round its lower right corner, meeting it only at (2, 0).
    const MorPolygon hook = MakePolygon({{2, 0}, {1, -1}, {5, -1}, {5, 3}, {4.5, 3}, {4.5, -0.5}, {3, -0.5}});
    return {
        {"itself", square, square, true, true, true},
        {"the same outline from another vertex", square, MakePolygon({{4, 4}, {0, 4}, {0, 0}, {4, 0}}), true, true,
         true},
        {"the same outline clockwise", square, MakePolygon({{0, 0}, {0, 4}, {4, 4}, {4, 0}}), true, true, true},
        {"a smaller one inside", square, Rectangle(1, 1, 2, 2), true, false, true},
        {"inside, sharing part of an edge", square, Rectangle(0, 1, 2, 2), true, false, true},
        {"inside, touching at a vertex", square, MakePolygon({{2, 0}, {3, 1}, {1, 1}}), true, false, true},
        {"poking out by one vertex", square, MakePolygon({{1, 1}, {5, 2}, {1, 3}}), false, false, true},
        {"overlapping", Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), false, false, true},
        {"crossing without a vertex inside", Rectangle(0, 1, 3, 2), Rectangle(1, 0, 2, 3), false, false, true},
        {"sharing an edge", Rectangle(0, 0, 2, 2), Rectangle(2, 0, 4, 2), false, false, false},
        {"touching at a vertex", square, hook, false, false, false},
        {"apart", square, Rectangle(5, 5, 6, 6), false, false, false},
        {"inside a hole", holed, Rectangle(4, 4, 5, 5), false, false, false},
        {"filling a hole", holed, Rectangle(3, 3, 7, 7), false, false, false},
        {"round a hole", holed, Rectangle(2, 2, 8, 8), false, false, true},
        {"beside a hole", holed, Rectangle(1, 1, 2, 8), true, false, true},
        {"with a hole of its own", Rectangle(0, 0, 9, 9), WithHole(Rectangle(1, 1, 8, 8), Rectangle(2, 2, 3, 3)),
         true, false, true},
        {"a square in a circle", MakePolygon({{2, 0, kPi}, {-2, 0, kPi}}), Rectangle(-1, -1, 1, 1), true, false,
         true},
        {"a square round a circle", Rectangle(-1, -1, 1, 1), kCircle, true, false, true},
        {"overlapping circles", kCircle, MakePolygon({{2, 0, kPi}, {0, 0, kPi}}), false, false, true},
    };
}

TEST(PolygonPositionTest, ContainsInBothDirections)
{
    for (const Relation& r : Relations()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.a.Contains(r.b, 1e-5), r.aContainsB);
        EXPECT_EQ(r.b.Contains(r.a, 1e-5), r.bContainsA);
        const MorPolygon a = WithRepeatedIds(r.a);
        const MorPolygon b = WithRepeatedIds(r.b);
        EXPECT_EQ(a.Contains(b, 1e-5), r.aContainsB);
        EXPECT_EQ(b.Contains(a, 1e-5), r.bContainsA);
        // The operands are left as they were.
        EXPECT_EQ(IdsOf(a), std::vector<uint32_t>(static_cast<size_t>(a.GetSize()), 1));
        EXPECT_TRUE(a.IsEqual(r.a, 0.0));
    }
}

TEST(PolygonPositionTest, OverlapsInBothDirections)
{
    for (const Relation& r : Relations()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.a.Overlaps(r.b, 1e-5), r.overlap);
        EXPECT_EQ(r.b.Overlaps(r.a, 1e-5), r.overlap);
        const MorPolygon a = WithRepeatedIds(r.a);
        const MorPolygon b = WithRepeatedIds(r.b);
        EXPECT_EQ(a.Overlaps(b, 1e-5), r.overlap);
        EXPECT_EQ(b.Overlaps(a, 1e-5), r.overlap);
        // Containing a polygon with an area is overlapping it.
        if (r.aContainsB) {
            EXPECT_TRUE(r.overlap);
        }
    }
    EXPECT_FALSE(MorPolygon().Overlaps(Rectangle(0, 0, 1, 1), 1e-5));
    EXPECT_FALSE(MorPolygon().Contains(Rectangle(0, 0, 1, 1), 1e-5));
    EXPECT_FALSE(Rectangle(0, 0, 1, 1).Contains(MorPolygon(), 1e-5));
}

}  // namespace
}  // namespace morvaine
