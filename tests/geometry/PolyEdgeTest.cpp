/*
 * Checks an edge made of a start point and an end vertex that carries the arc angle and an id,
 * where a zero angle means straight, a positive one counter-clockwise and a negative one
 * clockwise. Edge builds the fixtures, and EdgeNear compares both ends and the signed angle of a
 * result. Operations that change an edge in place run on a copy, so the shared constant edges stay
 * as they are. Intersections and comparisons are mostly asked in both directions, since the two
 * operands take different roles.
 */
#include "framework/geometry/PolyEdge.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// This is the x and y of the point at 45 degrees on the unit circle, which halves the quarter arc
// used throughout.
const double kEdgeHalfRoot2 = std::sqrt(0.5);

// The angle and the id go into the end vertex, not the start, so operations that replace the end
// must take care of both.
PolyEdge Edge(const MorPoint& start, const MorPoint& end, double arcAngle = 0.0, uint32_t id = 0)
{
    return PolyEdge(start, PolyPoint(end, arcAngle, id));
}

// The unit quarter arc from (1, 0) counter-clockwise to (0, 1), about the origin.
const PolyEdge kQuarterEdge = Edge({1, 0, 0}, {0, 1, 0}, kPi / 2, 9);
// This edge heads along positive x, so its left side is positive y.
const PolyEdge kEdgeAlongX = Edge({0, 0, 0}, {10, 0, 0});

// Wraps a position code as the filter for one side of an intersection list. The first filter of a
// list belongs to the edge the intersection is called on, the second to its argument.
InterSide Filter(PositionCode code)
{
    return InterSide(code, 0, 0);
}

::testing::AssertionResult EdgeNear(const PolyEdge& actual, const MorPoint& start, const MorPoint& end, double arcAngle)
{
    // The checks stop at the first mismatch. The vertex id is not compared, so tests that depend
    // on it look at it separately.
    if (!PointNear(actual.GetStart(), start, 1e-9))
        return ::testing::AssertionFailure() << "start " << actual.GetStart() << " is not " << start;
    if (!PointNear(actual.GetEnd(), end, 1e-9))
        return ::testing::AssertionFailure()
               << "end " << static_cast<const MorPoint&>(actual.GetEnd()) << " is not " << end;
    // The angle is compared without reducing it by whole turns. -3 pi / 2 and pi / 2 end in the
    // same direction but run around different parts of a circle, so they must count as different.
    if (std::fabs(actual.GetArcAngle() - arcAngle) > 1e-9)
        return ::testing::AssertionFailure() << "arc angle " << actual.GetArcAngle() << " is not " << arcAngle;
    return ::testing::AssertionSuccess();
}

TEST(PolyEdgeTest, Construction)
{
    const PolyEdge copied = Edge({1, 2, 3}, {4, 5, 6}, 0.5, 17);
    EXPECT_TRUE(PointNear(copied.GetStart(), MorPoint(1, 2, 3)));
    EXPECT_TRUE(PointNear(copied.GetEnd(), MorPoint(4, 5, 6)));
    EXPECT_EQ(copied.GetArcAngle(), 0.5);
    EXPECT_EQ(copied.GetEnd().GetId(), 17u);

    // A radius as small as 1e-6 cannot describe an arc here, so the edge comes out straight.
    const PolyEdge straight(MorPoint(0, 0, 0), MorPoint(1, 1, 0), 1e-6);
    EXPECT_EQ(straight.GetArcAngle(), 0.0);
    EXPECT_EQ(straight.GetEnd().GetId(), 0u);
    // Given a radius alone, a straight edge bends clockwise.
    const PolyEdge bent(MorPoint(0, 0, 0), MorPoint(1, 1, 0), 1.0);
    // The chord is the square root of 2 long, so at radius 1 it spans a quarter turn. A positive
    // radius puts the centre to the left, and running clockwise around it takes the remaining
    // three quarters.
    EXPECT_NEAR(bent.GetArcAngle(), -3 * kPi / 2, 1e-12);
    EXPECT_NEAR(bent.GetRadius(), 1.0, 1e-12);

    PolyEdge a = kEdgeAlongX;
    PolyEdge b = kQuarterEdge;
    swap(a, b);
    EXPECT_TRUE(EdgeNear(a, {1, 0, 0}, {0, 1, 0}, kPi / 2));
    // The id belongs to the end vertex and changes places together with the geometry.
    EXPECT_EQ(a.GetEnd().GetId(), 9u);
    EXPECT_TRUE(EdgeNear(b, {0, 0, 0}, {10, 0, 0}, 0));
}

// The sign of the radius chooses the side of the centre, positive for left, and the sense chooses
// the direction around it. Together they decide between the shorter and the longer arc over the
// same chord.
TEST(PolyEdgeTest, ArcFromRadius)
{
    struct Case {
        const char* name;
        MorPoint end;
        double arcAngleBefore;
        double radius;
        ArcSense sense;
        double tolerance;
        double arcAngle;
    };
    // A chord of 10 with radius 5 is exactly a half circle, while 10.1 is longer than the
    // diameter, so no arc fits and the edge becomes straight. With an unspecified sense the
    // previous arc angle matters: for radius -1, a counter-clockwise edge becomes -pi / 2 and a
    // clockwise one 3 pi / 2.
    const Case cases[] = {
        {"half circle, counter-clockwise", {10, 0, 0}, 0, 5, ArcSense::kCounterClockwise, 1e-5, kPi},
        {"half circle, clockwise", {10, 0, 0}, 0, 5, ArcSense::kClockwise, 1e-5, -kPi},
        {"radius too small to reach", {10.1, 0, 0}, 0.3, 5, ArcSense::kCounterClockwise, 1e-5, 0},
        {"radius within the tolerance", {10, 0, 0}, 0.3, 1e-6, ArcSense::kCounterClockwise, 1e-5, 0},
        {"left centre, counter-clockwise: shorter way", {1, 1, 0}, 0, 1, ArcSense::kCounterClockwise, 1e-5, kPi / 2},
        {"left centre, clockwise: longer way", {1, 1, 0}, 0, 1, ArcSense::kClockwise, 1e-5, -3 * kPi / 2},
        {"right centre, counter-clockwise: longer way", {1, 1, 0}, 0, -1, ArcSense::kCounterClockwise, 1e-5,
         3 * kPi / 2},
        {"right centre, clockwise: shorter way", {1, 1, 0}, 0, -1, ArcSense::kClockwise, 1e-5, -kPi / 2},
        {"unspecified on a counter-clockwise edge", {1, 1, 0}, 0.5, -1, ArcSense::kUnspecified, 1e-5, -kPi / 2},
        {"unspecified on a clockwise edge", {1, 1, 0}, -0.5, -1, ArcSense::kUnspecified, 1e-5, 3 * kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyEdge edge = Edge({0, 0, 0}, c.end, c.arcAngleBefore);
        edge.SetArcFromRadius(c.radius, c.sense, c.tolerance);
        EXPECT_NEAR(edge.GetArcAngle(), c.arcAngle, 1e-9);
        // A straight result reports radius 0, not the requested one, so the radius can only be
        // compared when an arc came out.
        if (c.arcAngle != 0.0) {
            EXPECT_NEAR(edge.GetRadius(), std::fabs(c.radius), 1e-9);
        }
    }
}

TEST(PolyEdgeTest, ReverseKeepsTheIdAtTheEnd)
{
    // Reversing swaps the positions and negates the angle, but the id stays in the end slot. It
    // therefore sits at (1, 2, 3) afterwards, not at the point it was given with.
    PolyEdge edge = Edge({1, 2, 3}, {4, 5, 6}, 1.0, 5);
    edge.Reverse();
    EXPECT_TRUE(EdgeNear(edge, {4, 5, 6}, {1, 2, 3}, -1.0));
    EXPECT_EQ(edge.GetEnd().GetId(), 5u);
    // Reversed, the edge is the same piece of circle.
    PolyEdge reversed = kQuarterEdge;
    reversed.Reverse();
    // The edge keeps its direction in the sign of the angle, while the arc it hands out compares
    // equal for both directions.
    EXPECT_TRUE(reversed.GetArc() == kQuarterEdge.GetArc());
}

// A positive distance moves an edge to the left of its direction. On an arc this changes the
// radius but neither the centre nor the sweep.
TEST(PolyEdgeTest, Offset)
{
    struct Case {
        const char* name;
        PolyEdge edge;
        double distance;
        PolyEdge expected;
    };
    // For radius 5 and distance 1, the counter-clockwise arc shrinks to radius 4 and the clockwise
    // one grows to 6, because the left of a clockwise arc is its outside.
    const Case cases[] = {
        {"straight, to the left", kEdgeAlongX, 1, Edge({0, 1, 0}, {10, 1, 0})},
        {"straight, to the right", kEdgeAlongX, -2, Edge({0, -2, 0}, {10, -2, 0})},
        // Left of a counter-clockwise arc is its inside.
        {"counter-clockwise arc", Edge({5, 0, 0}, {0, 5, 0}, kPi / 2), 1, Edge({4, 0, 0}, {0, 4, 0}, kPi / 2)},
        {"clockwise arc", Edge({0, 5, 0}, {5, 0, 0}, -kPi / 2), 1, Edge({0, 6, 0}, {6, 0, 0}, -kPi / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyEdge edge = c.edge;
        edge.Offset(c.distance);
        EXPECT_TRUE(EdgeNear(edge, c.expected.GetStart(), c.expected.GetEnd(), c.expected.GetArcAngle()));
        // A straight edge gives its middle as centre, so this comparison holds for the straight
        // rows too.
        EXPECT_TRUE(PointNear(edge.GetCentre(), c.expected.GetCentre(), 1e-9));
    }
}

// The length is measured along the edge, and a negative one shortens it. On an arc it becomes an
// angle by dividing by the radius, and it keeps the sign of the sweep.
TEST(PolyEdgeTest, ExtendBy)
{
    struct Case {
        const char* name;
        PolyEdge edge;
        double length;
        MorPoint end;
        double arcAngle;
    };
    // At radius 2 a length of pi / 2 adds pi / 4, so the quarter grows to 3 pi / 4. At radius 1 a
    // length of 4 would carry -pi past a whole turn, so the sweep stops at -2 pi with the end back
    // on the start. A length of 1e-6 leaves the edge unchanged.
    const Case cases[] = {
        {"straight", Edge({0, 0, 0}, {3, 4, 0}), 5, {6, 8, 0}, 0},
        {"straight, rising", Edge({0, 0, 0}, {1, 0, 1}), std::sqrt(2.0), {2, 0, 2}, 0},
        {"straight, shortened", Edge({0, 0, 0}, {3, 4, 0}), -2.5, {1.5, 2, 0}, 0},
        {"within the tolerance", Edge({0, 0, 0}, {3, 4, 0}), 1e-6, {3, 4, 0}, 0},
        {"quarter grown by an eighth", Edge({2, 0, 0}, {0, 2, 0}, kPi / 2), kPi / 2,
         {-std::sqrt(2.0), std::sqrt(2.0), 0}, 3 * kPi / 4},
        {"clockwise quarter shortened", Edge({0, 2, 0}, {2, 0, 0}, -kPi / 2), -kPi / 2,
         {std::sqrt(2.0), std::sqrt(2.0), 0}, -kPi / 4},
        {"half circle to a whole one", Edge({1, 0, 0}, {-1, 0, 0}, kPi), kPi, {1, 0, 0}, kTwoPi},
        {"past a whole turn, clockwise", Edge({1, 0, 0}, {-1, 0, 0}, -kPi), 4, {1, 0, 0}, -kTwoPi},
    };
    // The element code lengthens an edge under the name ExtendEndBy; both names do the same.
    const std::pair<const char*, void (PolyEdge::*)(double)> operations[] = {
        {"ExtendBy", &PolyEdge::ExtendBy},
        {"ExtendEndBy", &PolyEdge::ExtendEndBy},
    };
    // Both names run through the same table by member pointer, so a change to just one of them
    // shows up here.
    for (const auto& [operationName, extend] : operations) {
        SCOPED_TRACE(operationName);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PolyEdge edge = c.edge;
            (edge.*extend)(c.length);
            EXPECT_TRUE(PointNear(edge.GetStart(), c.edge.GetStart()));
            EXPECT_TRUE(PointNear(edge.GetEnd(), c.end, 1e-9));
            EXPECT_NEAR(edge.GetArcAngle(), c.arcAngle, 1e-12);
        }
    }
    // Exactly a whole turn, not a rounding short of it.
    PolyEdge half = Edge({1, 0, 0}, {-1, 0, 0}, kPi);
    half.ExtendBy(kPi);
    // This compares with == and not with a tolerance, so the sum has to land on the constant for a
    // whole turn itself.
    EXPECT_EQ(half.GetArcAngle(), kTwoPi);
}

TEST(PolyEdgeTest, LengthAfterExtendingGrowsByTheLength)
{
    // The edge to (1, 2, 3) shows that length is taken in space and not in plan, and the one with
    // -2.0 that a clockwise arc also grows for a positive length.
    const PolyEdge edges[] = {kEdgeAlongX, Edge({0, 0, 0}, {1, 2, 3}), kQuarterEdge, Edge({0, 0, 0}, {4, 0, 0}, -2.0)};
    for (const PolyEdge& edge : edges) {
        SCOPED_TRACE(edge.GetArcAngle());
        for (double length : {0.3, -0.2}) {
            PolyEdge extended = edge;
            extended.ExtendBy(length);
            EXPECT_NEAR(extended.GetLength(), edge.GetLength() + length, 1e-9);
        }
    }
}

// The point is first projected onto the edge. The edge then keeps one piece, chosen by keepStart,
// and the second argument receives the other.
TEST(PolyEdgeTest, SplitAt)
{
    struct Case {
        const char* name;
        PolyEdge edge;
        MorPoint point;
        bool keepStart;
        PolyEdge kept;
        PolyEdge other;
    };
    const MorPoint middle(kEdgeHalfRoot2, kEdgeHalfRoot2, 0);
    // On the straight edge (4, 3, 0) projects to x = 4 and gives pieces of 4 and 6. Positions
    // outside are held to the nearer end, which leaves one piece of zero length. Beyond the end
    // both flag values leave the edge whole and put the empty piece in the other edge, while
    // before the start the flag still decides which of the two is empty.
    const Case cases[] = {
        {"straight, keeping the start", kEdgeAlongX, {4, 3, 0}, true, Edge({0, 0, 0}, {4, 0, 0}),
         Edge({4, 0, 0}, {10, 0, 0})},
        {"straight, keeping the end", kEdgeAlongX, {4, 3, 0}, false, Edge({4, 0, 0}, {10, 0, 0}),
         Edge({0, 0, 0}, {4, 0, 0})},
        {"before the start, keeping the start", kEdgeAlongX, {-1, 2, 0}, true, Edge({0, 0, 0}, {0, 0, 0}), kEdgeAlongX},
        {"before the start, keeping the end", kEdgeAlongX, {-1, 2, 0}, false, kEdgeAlongX, Edge({0, 0, 0}, {0, 0, 0})},
        {"beyond the end, keeping the start", kEdgeAlongX, {12, 0, 0}, true, kEdgeAlongX, Edge({10, 0, 0}, {10, 0, 0})},
        {"beyond the end, keeping the end", kEdgeAlongX, {12, 0, 0}, false, kEdgeAlongX, Edge({10, 0, 0}, {10, 0, 0})},
        {"at the end, keeping the end", kEdgeAlongX, {10, 0, 0}, false, kEdgeAlongX, Edge({10, 0, 0}, {10, 0, 0})},
        {"at the start, keeping the start", kEdgeAlongX, {0, 0, 0}, true, Edge({0, 0, 0}, {0, 0, 0}), kEdgeAlongX},
        {"at the start, keeping the end", kEdgeAlongX, {0, 0, 0}, false, kEdgeAlongX, Edge({0, 0, 0}, {0, 0, 0})},
        {"arc, keeping the start", kQuarterEdge, {2, 2, 0}, true, Edge({1, 0, 0}, middle, kPi / 4),
         Edge(middle, {0, 1, 0}, kPi / 4)},
        {"arc, keeping the end", kQuarterEdge, {2, 2, 0}, false, Edge(middle, {0, 1, 0}, kPi / 4),
         Edge({1, 0, 0}, middle, kPi / 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyEdge edge = c.edge;
        // SplitAt must replace whatever the receiving edge held before, including its arc angle,
        // so it starts out as a real edge.
        PolyEdge out = kEdgeAlongX;
        edge.SplitAt(c.point, out, c.keepStart);
        EXPECT_TRUE(EdgeNear(edge, c.kept.GetStart(), c.kept.GetEnd(), c.kept.GetArcAngle()));
        EXPECT_TRUE(EdgeNear(out, c.other.GetStart(), c.other.GetEnd(), c.other.GetArcAngle()));
    }
    // The vertex id stays with the original end; the new vertex has none yet.
    PolyEdge edge = kQuarterEdge;
    PolyEdge out = kEdgeAlongX;
    edge.SplitAt(MorPoint(2, 2, 0), out, true);
    // The piece kept at the start ends in a newly made vertex, so it has id 0, while 9 travels
    // with the piece that holds the old end.
    EXPECT_EQ(edge.GetEnd().GetId(), 0u);
    EXPECT_EQ(out.GetEnd().GetId(), 9u);
}

TEST(PolyEdgeTest, SplitPiecesAddUpToTheWhole)
{
    const PolyEdge edges[] = {
        kEdgeAlongX,
        kQuarterEdge,
        Edge({0, 0, 0}, {4, 0, 0}, -4.0),
        Edge({3, 1, 0}, {-2, 5, 0}, 1.3),
    };
    for (const PolyEdge& whole : edges) {
        SCOPED_TRACE(whole.GetArcAngle());
        for (double fraction : {0.1, 0.5, 0.77}) {
            SCOPED_TRACE(fraction);
            // A point off the edge whose projection lies the fraction along it.
            MorArc part = whole.GetArc();
            // Scaling the sweep moves the end vertex of the arc to the wanted fraction, which
            // gives a point on the circle without working out its coordinates here.
            part.SetSweepAngle(part.GetSweepAngle() * fraction);
            MorPoint place = whole.IsStraight() ? whole.GetStart() + (whole.GetEnd() - whole.GetStart()) * fraction
                                                : MorPoint(part.GetEndVertex());
            // The nudge takes the point off the edge so that SplitAt has to project it. It also
            // shifts the place slightly along the edge, which does no harm because only the sums
            // and the joint are checked.
            place += MorPoint(0.01, -0.02, 0);
            for (bool keepStart : {true, false}) {
                PolyEdge first = whole;
                PolyEdge second = whole;
                first.SplitAt(place, second, keepStart);
                // Sorting the pieces by position rather than by role lets the same checks serve
                // both values of keepStart.
                const PolyEdge& atStart = keepStart ? first : second;
                const PolyEdge& atEnd = keepStart ? second : first;
                EXPECT_NEAR(atStart.GetLength() + atEnd.GetLength(), whole.GetLength(), 1e-9);
                // The angles are added with their signs, so a piece that turned the wrong way
                // round would break the sum even if its length were right.
                EXPECT_NEAR(atStart.GetArcAngle() + atEnd.GetArcAngle(), whole.GetArcAngle(), 1e-9);
                EXPECT_TRUE(PointNear(atStart.GetStart(), whole.GetStart()));
                EXPECT_TRUE(PointNear(atStart.GetEnd(), atEnd.GetStart()));
                EXPECT_TRUE(PointNear(atEnd.GetEnd(), whole.GetEnd()));
            }
        }
    }
}

// The point is projected onto the line or circle that carries the edge, and the start goes there
// while the end stays. On an arc the sweep changes with it, so the edge remains on its circle.
TEST(PolyEdgeTest, ExtendStartTo)
{
    struct Case {
        const char* name;
        PolyEdge edge;
        MorPoint point;
        bool limited;
        PolyEdge expected;
    };
    const MorPoint middle(kEdgeHalfRoot2, kEdgeHalfRoot2, 0);
    // Beyond the end of a straight edge the flag decides: unlimited, the start moves past the end
    // and the edge runs back from 12 to 10, while limited, the edge becomes the stretch from the
    // old end to the new point and keeps its direction. A limited point that projects onto the end
    // itself leaves the edge unchanged instead of reducing it to nothing.
    const Case cases[] = {
        {"straight, limited, beyond the end", kEdgeAlongX, {12, 3, 0}, true, Edge({10, 0, 0}, {12, 0, 0})},
        {"straight, unlimited, beyond the end", kEdgeAlongX, {12, 3, 0}, false, Edge({12, 0, 0}, {10, 0, 0})},
        {"straight, limited, on the edge", kEdgeAlongX, {5, 1, 0}, true, Edge({5, 0, 0}, {10, 0, 0})},
        {"straight, limited, before the start", kEdgeAlongX, {-3, 1, 0}, true, Edge({-3, 0, 0}, {10, 0, 0})},
        {"straight, limited, at the start", kEdgeAlongX, {0, 1, 0}, true, kEdgeAlongX},
        {"straight, limited, at the end", kEdgeAlongX, {10, -1, 0}, true, kEdgeAlongX},
        {"arc, trimmed", kQuarterEdge, {2, 2, 0}, false, Edge(middle, {0, 1, 0}, kPi / 4)},
        {"arc, extended back along its circle", kQuarterEdge, {0, -3, 0}, false, Edge({0, -1, 0}, {0, 1, 0}, kPi)},
        {"arc, towards its start", kQuarterEdge, {0.5, 0, 0}, false, kQuarterEdge},
        {"clockwise arc, trimmed", Edge({0, 1, 0}, {1, 0, 0}, -kPi / 2), {2, 2, 0}, false,
         Edge(middle, {1, 0, 0}, -kPi / 4)},
        {"clockwise arc, extended", Edge({0, 1, 0}, {1, 0, 0}, -kPi / 2), {-3, 0, 0}, false,
         Edge({-1, 0, 0}, {1, 0, 0}, -kPi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyEdge edge = c.edge;
        edge.ExtendStartTo(c.point, c.limited, 0.0);
        EXPECT_TRUE(EdgeNear(edge, c.expected.GetStart(), c.expected.GetEnd(), c.expected.GetArcAngle()));
    }
}

TEST(PolyEdgeTest, ExtendEndToAndMoveEndOnto)
{
    PolyEdge straight = kEdgeAlongX;
    // The point projects to (12, 0, 0), so the edge grows along its own line and does not turn
    // towards the point.
    straight.ExtendEndTo(MorPoint(12, 3, 0), 0.0);
    EXPECT_TRUE(EdgeNear(straight, {0, 0, 0}, {12, 0, 0}, 0));
    PolyEdge arc = kQuarterEdge;
    arc.ExtendEndTo(MorPoint(-3, 0, 0), 0.0);
    // (-3, 0, 0) projects onto the unit circle at (-1, 0, 0), half a turn from the start, so the
    // sweep grows from pi / 2 to pi.
    EXPECT_TRUE(EdgeNear(arc, {1, 0, 0}, {-1, 0, 0}, kPi));

    struct Case {
        const char* name;
        PolyEdge edge;
        MorPoint point;
        bool atEnd;
        PolyEdge expected;
    };
    // The flag picks the end that moves, and the other one stays fixed. Moving the start of the
    // quarter arc to (0, -1, 0) adds a quarter turn at the front, so the sweep becomes pi, and the
    // clockwise row does the same with a negative sign.
    const Case cases[] = {
        {"straight end", Edge({0, 0, 0}, {10, 0, 0}, 0, 4), {7, 3, 0}, true, Edge({0, 0, 0}, {7, 0, 0})},
        {"straight start", kEdgeAlongX, {-2, 3, 0}, false, Edge({-2, 0, 0}, {10, 0, 0})},
        {"arc end, further round", kQuarterEdge, {-2, 0, 0}, true, Edge({1, 0, 0}, {-1, 0, 0}, kPi)},
        {"arc end, back", kQuarterEdge, {2, 2, 0}, true, Edge({1, 0, 0}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, kPi / 4)},
        {"arc start", kQuarterEdge, {0, -2, 0}, false, Edge({0, -1, 0}, {0, 1, 0}, kPi)},
        {"clockwise arc start", Edge({0, 1, 0}, {1, 0, 0}, -kPi / 2), {-2, 0, 0}, false,
         Edge({-1, 0, 0}, {1, 0, 0}, -kPi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyEdge edge = c.edge;
        edge.MoveEndOnto(c.point, c.atEnd);
        EXPECT_TRUE(EdgeNear(edge, c.expected.GetStart(), c.expected.GetEnd(), c.expected.GetArcAngle()));
    }
    // A straight end keeps its arc angle and id.
    PolyEdge withId = Edge({0, 0, 0}, {10, 0, 0}, 0, 4);
    withId.MoveEndOnto(MorPoint(7, 3, 0), true);
    // The id needs a check of its own, because EdgeNear would accept a moved end that had lost it.
    EXPECT_EQ(withId.GetEnd().GetId(), 4u);
}

TEST(PolyEdgeTest, DirectionsAndContinuity)
{
    // Directions are tangents in the sense of travel. At (1, 0) the arc heads along positive y,
    // and a quarter turn later along negative x.
    EXPECT_DOUBLE_EQ(kQuarterEdge.GetDirectionAtStart(), kPi / 2);
    EXPECT_DOUBLE_EQ(kQuarterEdge.GetDirectionAtEnd(), kPi);
    const PolyEdge clockwise = Edge({0, 1, 0}, {1, 0, 0}, -kPi / 2);
    EXPECT_DOUBLE_EQ(clockwise.GetDirectionAtStart(), 0);
    // Not reduced into [0, 2 pi).
    EXPECT_DOUBLE_EQ(clockwise.GetDirectionAtEnd(), -kPi / 2);
    // A straight edge has the same direction everywhere, so it does not matter that the point lies
    // beside it.
    EXPECT_DOUBLE_EQ(kEdgeAlongX.GetDirectionAt(MorPoint(3, 3, 0)), 0);

    struct Case {
        const char* name;
        PolyEdge arriving;
        PolyEdge leaving;
        bool continuous;
    };
    // Continuity needs a shared point as well as equal headings. The last row has matching
    // headings but ends at x = 5 instead of 1, and the row before it shares the point but arrives
    // in the opposite direction. In the seam row the headings can differ by a whole turn as
    // numbers, so they have to be compared as directions.
    const Case cases[] = {
        {"line into a tangent arc", Edge({1, -1, 0}, {1, 0, 0}), kQuarterEdge, true},
        {"arc into a tangent line", kQuarterEdge, Edge({0, 1, 0}, {-1, 1, 0}), true},
        {"arc into a line across the 0 / 2 pi seam", clockwise, Edge({1, 0, 0}, {1, -1, 0}), true},
        {"line into a kinked line", Edge({0, 0, 0}, {1, 0, 0}), Edge({1, 0, 0}, {1, 1, 0}), false},
        {"line into an arc leaving it backwards", Edge({1, 1, 0}, {1, 0, 0}), kQuarterEdge, false},
        {"edges that do not meet", Edge({5, -1, 0}, {5, 0, 0}), kQuarterEdge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edge that leaves is the object and the one that arrives is the argument. Its end is
        // compared with the start of the object.
        EXPECT_EQ(c.leaving.IsContinuousWith(c.arriving, 1e-5, 1e-5), c.continuous);
    }
}

TEST(PolyEdgeTest, Equality)
{
    struct Case {
        const char* name;
        PolyEdge a;
        PolyEdge b;
        bool equal;
    };
    // Reverse works in place, so these two have to be prepared before the table copies them.
    PolyEdge reversedArc = Edge({0, 0, 0}, {2, 0, 0}, 1.0);
    reversedArc.Reverse();
    PolyEdge reversedLine = kEdgeAlongX;
    reversedLine.Reverse();
    // With the ends in the same order the arc angles are ignored, so a line equals an arc over the
    // same chord. With the ends swapped the angles must agree as they stand: a reversed line still
    // has 0 and matches, while a reversed arc has -1 against 1 and does not.
    const Case cases[] = {
        {"itself", kQuarterEdge, kQuarterEdge, true},
        {"same ends, other arc angles", kEdgeAlongX, Edge({0, 0, 0}, {10, 0, 0}, 1.0), true},
        {"a straight edge reversed", kEdgeAlongX, reversedLine, true},
        {"an arc reversed", Edge({0, 0, 0}, {2, 0, 0}, 1.0), reversedArc, false},
        {"other ends", kEdgeAlongX, Edge({0, 0, 0}, {10, 1, 0}), false},
        {"reversed, arc angles equal", Edge({0, 0, 0}, {2, 0, 0}, 1.0), Edge({2, 0, 0}, {0, 0, 0}, 1.0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking both ways round makes sure the answer does not depend on which edge is the
        // object.
        EXPECT_EQ(c.a.IsEqual(c.b, 1e-5), c.equal);
        EXPECT_EQ(c.b.IsEqual(c.a, 1e-5), c.equal);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a.IsEqual2D(c.b, 1e-5), c.equal);
    }
    const PolyEdge raised = Edge({0, 0, 4}, {10, 0, 4});
    EXPECT_FALSE(kEdgeAlongX.IsEqual(raised, 1e-5));
    // The plan comparison ignores z, so the edge four units higher counts as equal there and only
    // there.
    EXPECT_TRUE(kEdgeAlongX.IsEqual2D(raised, 1e-5));
}

// Overlapping means sharing a stretch of the same line or circle. A shared end point alone is not
// enough, and a line and an arc never qualify, even if they cross.
TEST(PolyEdgeTest, OverlapBothWays)
{
    struct Case {
        const char* name;
        PolyEdge a;
        PolyEdge b;
        bool overlaps;
    };
    // The overlapping arc runs from 45 to 135 degrees and so shares the upper half of the quarter
    // arc, while the last arc starts at 90 degrees, where the quarter arc stops.
    const Case cases[] = {
        {"the shorter's end inside the longer", kEdgeAlongX, Edge({5, 0, 0}, {20, 0, 0}), true},
        {"touching at an end", kEdgeAlongX, Edge({10, 0, 0}, {20, 0, 0}), false},
        {"one inside the other", kEdgeAlongX, Edge({2, 0, 0}, {3, 0, 0}), true},
        {"the same edge", kEdgeAlongX, kEdgeAlongX, true},
        {"parallel apart", kEdgeAlongX, Edge({0, 1, 0}, {10, 1, 0}), false},
        {"a line and an arc", kEdgeAlongX, Edge({2, 0, 0}, {8, 0, 0}, 1.0), false},
        {"arcs of one circle overlapping", kQuarterEdge,
         Edge({kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, {-kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, kPi / 2), true},
        {"arcs of one circle meeting", kQuarterEdge, Edge({0, 1, 0}, {-1, 0, 0}, kPi / 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
    }
}

TEST(PolyEdgeTest, IntersectionCodesLandOnTheirOwnSidesBothWays)
{
    // A line through the quarter arc and on through its circle behind the arc's start.
    const PolyEdge line = Edge({0, 0.5, 0}, {2, 0.5, 0});
    // Its centre is (1, 0, 0) and its radius 1, so its circle meets the unit circle at x = 0.5 and
    // y = plus or minus half the root of 3.
    const PolyEdge crossingArc = Edge({0, 0, 0}, {1, 1, 0}, -kPi / 2);
    const double root3 = std::sqrt(3.0);
    struct Expected {
        MorPoint point;
        PositionCode onA;
        PositionCode onB;
    };
    // The edges are held by reference. The temporary edge in the first row lives as long as the
    // table because the table is an aggregate initialised with braces. With a constructor in this
    // struct the temporary would be gone after the initialisation and the reference would dangle.
    struct Case {
        const char* name;
        const PolyEdge& a;
        const PolyEdge& b;
        std::vector<Expected> points;
    };
    // Intersections are found on the carrying line and circle, and the codes tell where each point
    // lies on the edge. The line y = 0.5 meets the unit circle at x = 0.866 and -0.866. The second
    // point lies before the line's start at x = 0 and outside the quarter sweep.
    const Case cases[] = {
        {"two lines", kEdgeAlongX, Edge({5, -5, 0}, {5, 5, 0}), {{{5, 0, 0}, kPositionOn, kPositionOn}}},
        {"a line and an arc",
         line,
         kQuarterEdge,
         {{{root3 / 2, 0.5, 0}, kPositionOn, kPositionOn},
          {{-root3 / 2, 0.5, 0}, kPositionBeforeStart, kPositionOffSweep}}},
        {"two arcs",
         kQuarterEdge,
         crossingArc,
         {{{0.5, root3 / 2, 0}, kPositionOn, kPositionOn},
          {{0.5, -root3 / 2, 0}, kPositionOffSweep, kPositionOffSweep}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "forward" : "backward");
            const PolyEdge& first = forward ? c.a : c.b;
            const PolyEdge& second = forward ? c.b : c.a;
            // The filter for any position keeps the points that lie off the edges, which this test
            // needs in order to see their codes.
            List<InterPoint> points(Filter(kFilterAny), Filter(kFilterAny));
            EXPECT_TRUE(first.IntersectPlan(second, points, 1e-5));
            ASSERT_EQ(points.size(), c.points.size());
            // The expected points are searched for rather than taken by index, so the order of the
            // list is left open.
            for (const Expected& expected : c.points) {
                const InterPoint* found = nullptr;
                for (const InterPoint* point : points)
                    if (point->IsEqual(expected.point, 1e-9))
                        found = point;
                ASSERT_NE(found, nullptr) << expected.point;
                // Side 0 describes the edge that was called and side 1 the argument, so the
                // expected codes change places when the roles do.
                EXPECT_EQ(found->GetSide(0).GetCode(), forward ? expected.onA : expected.onB);
                EXPECT_EQ(found->GetSide(1).GetCode(), forward ? expected.onB : expected.onA);
            }
            // The swap flag is back as it was.
            EXPECT_FALSE(points.IsSwapped());
        }
    }
}

TEST(PolyEdgeTest, OneSidedFilterOfAStraightEdgeAgainstAnArc)
{
    // Only the straight edge's side is filtered; its code must still be there to be judged.
    const PolyEdge line = Edge({0, 0.5, 0}, {2, 0.5, 0});
    List<InterPoint> points(Filter(kFilterOnSegment), InterSide());
    EXPECT_TRUE(line.IntersectPlan(kQuarterEdge, points, 1e-5));
    // Only the crossing at x = 0.866 is left. The one at -0.866 lies before the start of the line
    // and fails the filter.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(PointNear(*points.front(), MorPoint(std::sqrt(0.75), 0.5, 0), 1e-9));
    EXPECT_EQ(points.front()->GetSide(0).GetCode(), kPositionOn);

    // With the filter on the arc's side the same point is dropped for another reason: it lies
    // outside the quarter sweep.
    List<InterPoint> arcSide(InterSide(), Filter(kFilterOnSegment));
    EXPECT_TRUE(line.IntersectPlan(kQuarterEdge, arcSide, 1e-5));
    ASSERT_EQ(arcSide.size(), 1u);
    EXPECT_EQ(arcSide.front()->GetSide(1).GetCode(), kPositionOn);
}

TEST(PolyEdgeTest, IntersectionInSpace)
{
    // The edge is vertical and passes through the middle of the arc at z = 0. Seen in plan it is a
    // single point, so only an intersection in space can treat it as a line.
    const PolyEdge upright = Edge({kEdgeHalfRoot2, kEdgeHalfRoot2, -1}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 1});
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "line against arc" : "arc against line");
        List<InterPoint> points(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        EXPECT_TRUE(forward ? upright.Intersect(kQuarterEdge, points, 1e-5) : kQuarterEdge.Intersect(upright, points, 1e-5));
        ASSERT_EQ(points.size(), 1u);
        EXPECT_TRUE(PointNear(*points.front(), MorPoint(kEdgeHalfRoot2, kEdgeHalfRoot2, 0), 1e-9));
        EXPECT_EQ(points.front()->GetSide(0).GetCode(), kPositionOn);
        EXPECT_EQ(points.front()->GetSide(1).GetCode(), kPositionOn);
    }
    List<InterPoint> lines;
    EXPECT_TRUE(kEdgeAlongX.Intersect(Edge({5, -5, -5}, {5, 5, 5}), lines, 1e-5));
    List<InterPoint> skew;
    // In plan these two would cross at (5, 0), but they pass each other one unit apart in z, which
    // is not an intersection in space.
    EXPECT_FALSE(kEdgeAlongX.Intersect(Edge({5, -5, 1}, {5, 5, 1}), skew, 1e-5));
}

TEST(PolyEdgeTest, Measures)
{
    // The numbers make whole lengths: 5 in plan from 3 and 4, and 13 in space from 5 and 12.
    const PolyEdge rising = Edge({0, 0, 0}, {3, 4, 12});
    EXPECT_DOUBLE_EQ(rising.GetLength(), 13);
    EXPECT_DOUBLE_EQ(rising.GetLength2D(), 5);
    EXPECT_DOUBLE_EQ(rising.GetSegmentArea(true), 0);
    // A straight edge has no circle, so its radius is 0 and its centre is its middle. Code that
    // divides by the radius has to handle straight edges first.
    EXPECT_EQ(rising.GetRadius(), 0);
    EXPECT_TRUE(PointNear(rising.GetCentre(), MorPoint(1.5, 2, 6)));
    EXPECT_TRUE(PointNear(rising.GetMidPoint(), MorPoint(1.5, 2, 6)));
    EXPECT_NEAR(rising.GetElevationAngle(), std::atan(12.0 / 5.0), 1e-12);

    EXPECT_DOUBLE_EQ(kQuarterEdge.GetLength(), kPi / 2);
    EXPECT_DOUBLE_EQ(kQuarterEdge.GetLength2D(), kPi / 2);
    // The segment between arc and chord is the quarter sector, pi / 4, less the triangle of area
    // 0.5. With the argument true the area takes the sign of the direction, and with false a
    // clockwise arc gives a positive area too.
    EXPECT_NEAR(kQuarterEdge.GetSegmentArea(true), kPi / 4 - 0.5, 1e-12);
    PolyEdge clockwise = kQuarterEdge;
    clockwise.Reverse();
    EXPECT_NEAR(clockwise.GetSegmentArea(true), -(kPi / 4 - 0.5), 1e-12);
    EXPECT_NEAR(clockwise.GetSegmentArea(false), kPi / 4 - 0.5, 1e-12);
    EXPECT_NEAR(kQuarterEdge.GetRadius(), 1, 1e-12);
    EXPECT_TRUE(PointNear(kQuarterEdge.GetCentre(), MorPoint(0, 0, 0), 1e-12));
    EXPECT_TRUE(PointNear(kQuarterEdge.GetMidPoint(), MorPoint(kEdgeHalfRoot2, kEdgeHalfRoot2, 0), 1e-12));
    // The angle of an arc edge is that of its chord from start to end, here (-1, 1), and not a
    // tangent direction.
    EXPECT_DOUBLE_EQ(kQuarterEdge.GetAngle(), 3 * kPi / 4);
}

// Projecting onto the carrier may leave the edge, while projecting to the segment always ends on
// it. In these rows z is 0, so the methods in space and their plan versions have to agree.
TEST(PolyEdgeTest, ProjectionsAndPositions)
{
    struct Case {
        const char* name;
        const PolyEdge& edge;
        MorPoint point;
        MorPoint onCarrier;
        MorPoint nearest;
        PositionCode position;
    };
    // For (0, -1, 0) the nearest point is the start, at a distance of 1.414 against 2 for the end.
    // A point off the carrier gets no fixed code: beside the line it is none, but outside the
    // circle the row expects beyond the end.
    const Case cases[] = {
        {"line, beside it", kEdgeAlongX, {4, 3, 0}, {4, 0, 0}, {4, 0, 0}, kPositionNone},
        {"line, beyond its end", kEdgeAlongX, {12, 0, 0}, {12, 0, 0}, {10, 0, 0}, kPositionBeyondEnd},
        {"arc, outside its middle", kQuarterEdge, {2, 2, 0}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0},
         kPositionBeyondEnd},
        {"arc, on its circle below the start", kQuarterEdge, {0, -1, 0}, {0, -1, 0}, {1, 0, 0}, kPositionOffSweep},
        {"arc, on it", kQuarterEdge, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0}, {kEdgeHalfRoot2, kEdgeHalfRoot2, 0},
         kPositionOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PointNear(c.edge.ProjectPoint(c.point), c.onCarrier, 1e-9));
        EXPECT_TRUE(PointNear(c.edge.ProjectPointPlan(c.point, 1e-5), c.onCarrier, 1e-9));
        EXPECT_TRUE(PointNear(c.edge.ProjectPointToSegment(c.point), c.nearest, 1e-9));
        EXPECT_TRUE(PointNear(c.edge.ProjectPointToSegmentPlan(c.point, 1e-5), c.nearest, 1e-9));
        EXPECT_EQ(c.edge.GetPointPosition(c.point, 1e-5), c.position);
        EXPECT_EQ(c.edge.GetPointPositionPlan(c.point, 1e-5), c.position);
        // An edge contains a point only when the position code is exactly on, so the other codes
        // all mean no.
        EXPECT_EQ(c.edge.Contains(c.point, 1e-5), c.position == kPositionOn);
        EXPECT_EQ(c.edge.ContainsPlan(c.point, 1e-5), c.position == kPositionOn);
    }
    // The nearest point of an arc edge in space is a point of the arc, never the origin.
    const PolyEdge raised = Edge({11, 10, 3}, {10, 11, 3}, kPi / 2);
    const MorPoint nearest = raised.ProjectPointToSegment(MorPoint(12, 12, 8));
    // The arc has its centre at (10, 10, 3) and radius 1. The point at z = 8 has to come down to
    // the arc's own height and onto its middle at 45 degrees.
    EXPECT_TRUE(PointNear(nearest, MorPoint(10 + kEdgeHalfRoot2, 10 + kEdgeHalfRoot2, 3), 1e-9));
}

// For arcs, parallel means sharing a centre, and collinear means sharing the radius as well.
// Direction and extent play no part: the two lines run in opposite directions and the two sweeps
// of one circle do not touch.
TEST(PolyEdgeTest, ParallelAndCollinear)
{
    struct Case {
        const char* name;
        const PolyEdge a;
        const PolyEdge b;
        bool parallel;
        bool collinear;
    };
    const Case cases[] = {
        {"lines on one carrier", kEdgeAlongX, Edge({20, 0, 0}, {15, 0, 0}), true, true},
        {"parallel lines apart", kEdgeAlongX, Edge({0, 1, 0}, {10, 1, 0}), true, false},
        {"crossing lines", kEdgeAlongX, Edge({0, 0, 0}, {1, 1, 0}), false, false},
        {"arcs of one circle", kQuarterEdge, Edge({-1, 0, 0}, {0, -1, 0}, kPi / 2), true, true},
        {"concentric arcs", kQuarterEdge, Edge({2, 0, 0}, {0, 2, 0}, kPi / 2), true, false},
        {"a line and an arc", kEdgeAlongX, kQuarterEdge, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.IsParallel(c.b, 1e-5), c.parallel);
        EXPECT_EQ(c.a.IsParallelPlan(c.b, 1e-5), c.parallel);
        EXPECT_EQ(c.a.IsCollinear(c.b, 1e-5), c.collinear);
        EXPECT_EQ(c.a.IsCollinearPlan(c.b, 1e-5), c.collinear);
    }
}

// Moving an edge by one of its own ends moves it as moving it by a copy of that end does.
TEST(PolyEdgeTest, MovesByItsOwnEndAsByACopy)
{
    // The lambdas spell out their reference return type because a deduced one would give a copy,
    // and the move would no longer refer to the edge being changed. Moved by its own start (2, 3,
    // 1), the end must reach (8, 10, 5). If the start were updated first and then read again as
    // (4, 6, 2), the end would land at (10, 13, 6).
    ExpectMovesByItsOwnPointsAsByCopies<PolyEdge>(
        PolyEdge(MorPoint(2, 3, 1), PolyPoint(MorPoint(6, 7, 4), 0.5, 9)),
        {[](const PolyEdge& edge) -> const MorPoint& { return edge.GetStart(); },
         [](const PolyEdge& edge) -> const MorPoint& { return edge.GetEnd(); }});
}

// The steps build on each other, so the expected values below hold only in this order.
TEST(PolyEdgeTest, MovesAndTransforms)
{
    PolyEdge edge = kQuarterEdge + MorPoint(1, 2, 3);
    EXPECT_TRUE(EdgeNear(edge, {2, 2, 3}, {1, 3, 3}, kPi / 2));
    edge -= MorPoint(1, 2, 3);
    EXPECT_TRUE(edge == kQuarterEdge);
    edge *= 2.0;
    // Scaling works from the origin and doubles the radius, but the sweep stays pi / 2. The angle
    // is checked here because equality with the ends in the same order does not look at it.
    EXPECT_TRUE(EdgeNear(edge, {2, 0, 0}, {0, 2, 0}, kPi / 2));
    EXPECT_EQ(edge.GetEnd().GetId(), 9u);
    const PolyEdge turned = kQuarterEdge * Matrix3x3::RotationZ(kPi / 2);
    EXPECT_TRUE(EdgeNear(turned, {0, 1, 0}, {-1, 0, 0}, kPi / 2));
    edge.SetZ(5);
    EXPECT_EQ(edge.GetStart().GetZ(), 5);
    EXPECT_EQ(edge.GetEnd().GetZ(), 5);
    // A polar move takes a distance and a direction in plan: 1 towards pi lowers x by 1 and keeps
    // z at 5.
    edge.MovePolar(1, kPi);
    EXPECT_TRUE(EdgeNear(edge, {1, 0, 5}, {-1, 2, 5}, kPi / 2));
    // The third argument is the elevation, and pi / 2 points straight up, so the whole distance of
    // 2 goes into z.
    edge.MovePolar3D(2, 0, kPi / 2);
    EXPECT_TRUE(EdgeNear(edge, {1, 0, 7}, {-1, 2, 7}, kPi / 2));
}

}  // namespace
}  // namespace morvaine
