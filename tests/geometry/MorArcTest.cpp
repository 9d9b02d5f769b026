/*
 * Builds arcs from a centre and angles, from two ends and a sweep, from a centre and two
 * directions, and through three points, then checks what they report. An arc is a circle in a
 * plane with a start angle and a signed sweep, and nearly everything else derives from these. The
 * tests go from construction to the position of a point, then to measures, projections and
 * intersections, whose results are checked with the same position codes. Intersections land in a
 * list with one filter for each of the two figures, which decides the points that stay. Two
 * constant arcs, a level quarter and an upright half circle, serve many of the tests.
 */
#include "framework/geometry/MorArc.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace morvaine {
namespace {

const double kHalfRoot2 = std::sqrt(0.5);
// Must stay defined above kQuarter, which takes it through the default argument of Circle; objects
// in one file are initialised in the order of their definitions.
const Vector3 kUp(0, 0, 1);

MorArc Circle(const MorPoint& centre, double radius, double start, double sweep, const Vector3& normal = kUp)
{
    // The constructor takes the sweep before the start angle, the reverse of this helper. Both are
    // doubles, so a swap would compile and quietly give another arc.
    return MorArc(centre, radius, sweep, start, normal);
}

// The unit quarter arc from (1, 0) counter-clockwise to (0, 1).
const MorArc kQuarter = Circle({0, 0, 0}, 1, 0, kPi / 2);
// The upper half of the unit circle in the vertical plane y = 0, from (1, 0, 0) over (0, 0, 1) to
// (-1, 0, 0): an arc whose plane is not horizontal.
const MorArc kUpright(MorPoint(1, 0, 0), MorPoint(0, 0, 1), MorPoint(-1, 0, 0));

// The point that lies fraction of the way along the arc.
MorPoint PointAlong(const MorArc& arc, double fraction)
{
    // Works on a copy whose sweep is shortened while centre, radius, plane and start angle stay,
    // so the end of the copy is the point wanted. Half of kQuarter has the sweep pi / 4 and ends
    // at (0.7071, 0.7071, 0). A clockwise arc works as well, because the sign of the sweep is
    // kept.
    MorArc part(arc);
    part.SetSweepAngle(arc.GetSweepAngle() * fraction);
    return part.GetEndVertex();
}

TEST(MorArcTest, FromEndsAndSweep)
{
    struct Case {
        const char* name;
        MorPoint start;
        MorPoint end;
        double arcAngle;
        MorPoint centre;
        double radius;
        double startAngle;
        MorPoint middle;
    };
    // The sign of the arc angle picks the side and its size the radius: chord / (2 sin(angle /
    // 2)). For the quarter the chord is 1.4142 and the sine 0.7071, which gives radius 1. Its
    // clockwise partner shares ends, centre and start angle, but its middle lies at -3 pi / 4, on
    // the far side of the circle. In the half circles the start is left of the centre, hence the
    // start angle pi.
    const Case cases[] = {
        {"counter-clockwise half circle", {0, 0, 0}, {2, 0, 0}, kPi, {1, 0, 0}, 1, kPi, {1, -1, 0}},
        {"clockwise half circle", {0, 0, 0}, {2, 0, 0}, -kPi, {1, 0, 0}, 1, kPi, {1, 1, 0}},
        {"quarter to the left", {1, 0, 0}, {0, 1, 0}, kPi / 2, {0, 0, 0}, 1, 0, {kHalfRoot2, kHalfRoot2, 0}},
        {"three quarters clockwise", {1, 0, 0}, {0, 1, 0}, -3 * kPi / 2, {0, 0, 0}, 1, 0,
         {-kHalfRoot2, -kHalfRoot2, 0}},
        {"at the start's height", {0, 0, 2}, {2, 0, 5}, kPi, {1, 0, 2}, 1, kPi, {1, -1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end point carries the arc angle. The number 7 is an identifier that must not turn up
        // in the arc's own end vertex, which is checked below.
        const MorArc arc(c.start, PolyPoint(c.end, c.arcAngle, 7));
        EXPECT_TRUE(arc.IsValid(1e-5));
        EXPECT_TRUE(PointNear(arc.GetCentre(), c.centre));
        EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-12);
        EXPECT_NEAR(arc.GetStartAngle(), c.startAngle, 1e-12);
        // Compared exactly: the sweep is taken over as given, not worked out again from the angles
        // of the two ends.
        EXPECT_EQ(arc.GetSweepAngle(), c.arcAngle);
        EXPECT_TRUE(PointNear(arc.GetStartPoint(), c.start));
        EXPECT_TRUE(PointNear(arc.GetMidPoint(), c.middle));
        const PolyPoint end = arc.GetEndVertex();
        // The arc is level at the start's height, so the end's own height is lost: the last case
        // is given an end at 5 and reports it at 2.
        EXPECT_TRUE(PointNear(end, MorPoint(c.end.GetX(), c.end.GetY(), c.start.GetZ())));
        EXPECT_EQ(end.GetArcAngle(), c.arcAngle);
        EXPECT_EQ(end.GetId(), 0u);
    }
}

TEST(MorArcTest, FromEndsAndSweepDegenerate)
{
    struct Case {
        const char* name;
        MorPoint start;
        PolyPoint end;
    };
    // An arc angle of exactly 1e-5 in either direction already counts as no arc. The third case
    // has ends 4 apart in height but no chord in plan, so no circle can be found for it.
    const Case cases[] = {
        {"arc angle at the tolerance", {0, 0, 0}, PolyPoint(MorPoint(2, 0, 0), 1e-5, 0)},
        {"negative arc angle at the tolerance", {0, 0, 0}, PolyPoint(MorPoint(2, 0, 0), -1e-5, 0)},
        {"ends at one plan place", {1, 1, 0}, PolyPoint(MorPoint(1, 1, 4), 1.0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc arc(c.start, c.end);
        EXPECT_FALSE(arc.IsValid(1e-5));
        // Such input leaves an arc with every measure at zero and no exception, so callers have to
        // ask IsValid before they use it.
        EXPECT_EQ(arc.GetRadius(), 0.0);
        EXPECT_EQ(arc.GetStartAngle(), 0.0);
        EXPECT_EQ(arc.GetSweepAngle(), 0.0);
        EXPECT_TRUE(PointNear(arc.GetCentre(), MorPoint(0, 0, 0)));
        // Even the point the arc was made from has no position on it once the radius is zero.
        EXPECT_EQ(arc.GetPointPositionPlan(c.start, 1e-5), kPositionNone);
    }
}

TEST(MorArcTest, FromCentreAndPoints)
{
    struct Case {
        const char* name;
        MorPoint start;
        MorPoint end;
        bool clockwise;
        double radius;
        double startAngle;
        double sweep;
    };
    // The start fixes the radius and the start angle, and the end gives a direction only: (0, 3,
    // 0) is 3 away from the axis, yet the radius stays 2. Going clockwise to the same direction
    // takes the rest of the turn, pi / 2 - 2 pi = -3 pi / 2. Equal directions give a sweep of 0 in
    // both senses, not a whole turn.
    const Case cases[] = {
        {"counter-clockwise, shorter way", {2, 0, 0}, {0, 3, 0}, false, 2, 0, kPi / 2},
        {"clockwise, longer way", {2, 0, 0}, {0, 3, 0}, true, 2, 0, -3 * kPi / 2},
        {"counter-clockwise, longer way", {0, 1, 0}, {1, 0, 0}, false, 1, kPi / 2, 3 * kPi / 2},
        {"clockwise, shorter way", {0, 1, 0}, {1, 0, 0}, true, 1, kPi / 2, -kPi / 2},
        {"one direction", {1, 0, 0}, {3, 0, 0}, false, 1, 0, 0},
        {"one direction, clockwise", {1, 0, 0}, {3, 0, 0}, true, 1, 0, 0},
    };
    // The centre is one unit above the points. A radius of 2 is therefore the distance in plan; in
    // space it would be the root of 5.
    const MorPoint centre(0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc arc(centre, c.start, c.end, c.clockwise);
        EXPECT_TRUE(PointNear(arc.GetCentre(), centre));
        // The normal points up for the clockwise cases too, because the sign of the sweep carries
        // the sense.
        EXPECT_TRUE(VectorNear(arc.GetNormal(), kUp));
        EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-12);
        EXPECT_NEAR(arc.GetStartAngle(), c.startAngle, 1e-12);
        EXPECT_NEAR(arc.GetSweepAngle(), c.sweep, 1e-12);
    }
}

TEST(MorArcTest, ThroughThreePoints)
{
    struct Case {
        const char* name;
        MorPoint start;
        MorPoint middle;
        MorPoint end;
        MorPoint centre;
        double radius;
        double startAngle;
        double sweep;
    };
    // The middle point decides which way round the arc goes. The first two cases share both ends,
    // and moving the middle from (0, 1, 0) to (0, -1, 0) turns the sweep from pi to -pi while the
    // normal stays up.
    const Case cases[] = {
        {"upper half", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, 0, kPi},
        {"lower half, clockwise", {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, 0, -kPi},
        {"left half", {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}, {0, 0, 0}, 2, kPi / 2, kPi},
        {"short way round, off centre", {6, 5, 0}, {5 + kHalfRoot2, 5 + kHalfRoot2, 0}, {5, 6, 0}, {5, 5, 0}, 1, 0,
         kPi / 2},
        // The centre stays in the plane of the three points.
        {"at a height", {1, 0, 3}, {0, 1, 3}, {-1, 0, 3}, {0, 0, 3}, 1, 0, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc arc(c.start, c.middle, c.end);
        EXPECT_TRUE(VectorNear(arc.GetNormal(), kUp));
        EXPECT_TRUE(PointNear(arc.GetCentre(), c.centre));
        EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-12);
        // Start angles lie in [0, 2 pi); one a rounding below 2 pi is 0 as well.
        EXPECT_TRUE(IsEqualAngle(arc.GetStartAngle(), c.startAngle, 1e-12)) << arc.GetStartAngle();
        // The sweep is compared as a plain number, so its sign counts; an arc running the other
        // way round between the same ends would fail here.
        EXPECT_NEAR(arc.GetSweepAngle(), c.sweep, 1e-12);
        EXPECT_TRUE(PointNear(arc.GetStartPoint(), c.start, 1e-9));
        EXPECT_TRUE(PointNear(arc.GetEndVertex(), c.end, 1e-9));
    }
    // Points on one line have no circle through them, which gives an invalid arc with radius 0 and
    // no exception.
    const MorArc collinear(MorPoint(0, 0, 0), MorPoint(1, 1, 1), MorPoint(2, 2, 2));
    EXPECT_FALSE(collinear.IsValid(1e-5));
    EXPECT_EQ(collinear.GetRadius(), 0.0);
}

TEST(MorArcTest, ThroughThreePointsInAnyPlane)
{
    struct Case {
        const char* name;
        MorPoint start;
        MorPoint middle;
        MorPoint end;
    };
    // The two slanted cases take the same points in opposite orders. The cross product of start to
    // middle and start to end is (-5, 8, 17) for one and (5, -8, -17) for the other. Since neither
    // normal may point down, both arcs end up with the same normal and sweeps of opposite sign.
    const Case cases[] = {
        {"upright", {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"slanted", {3, 1, 2}, {1, 4, 0}, {-2, 0, 1}},
        {"slanted, the other way round", {-2, 0, 1}, {1, 4, 0}, {3, 1, 2}},
        {"facing down before the normal is turned up", {0, 0, 0}, {1, 0, -1}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc arc(c.start, c.middle, c.end);
        // The checks below mean nothing for an arc without a radius, so the test stops here when
        // construction fails.
        ASSERT_TRUE(arc.IsValid(1e-5));
        // Zero is allowed, because the normal of an upright arc is horizontal.
        EXPECT_GE(arc.GetNormal().GetZ(), 0.0);
        EXPECT_TRUE(PointNear(arc.GetStartPoint(), c.start, 1e-9));
        EXPECT_TRUE(PointNear(arc.GetEndVertex(), c.end, 1e-9));
        // The middle point lies on the arc, in its plane, at the radius from the centre.
        EXPECT_NEAR(arc.GetCentre().GetDistance(c.middle), arc.GetRadius(), 1e-9);
        EXPECT_EQ(arc.GetPointPosition(c.middle, 1e-5), kPositionOn);
        EXPECT_NEAR(arc.GetPlane().GetSignedDistance(c.middle), 0.0, 1e-9);
    }
    EXPECT_TRUE(PointNear(kUpright.GetCentre(), MorPoint(0, 0, 0)));
    // Both ends lie at height 0, so only the midpoint shows that the arc goes over the top and not
    // underneath.
    EXPECT_TRUE(PointNear(kUpright.GetMidPoint(), MorPoint(0, 0, 1), 1e-12));
}

TEST(MorArcTest, PlanPositionOfAPointBothWays)
{
    struct Case {
        const char* name;
        MorPoint point;
        PositionCode forward;
        PositionCode backward;
    };
    // On an arc, before the start and beyond the end do not mean places along the curve. They mean
    // inside and outside the circle, whatever way the arc runs. Reversing therefore swaps only the
    // codes of the two ends. The two points 0.001 rad past an end are 1e-3 away along the unit
    // circle, a hundred times the tolerance, so they are off the sweep.
    const Case cases[] = {
        {"inside the circle", {0.5, 0, 0}, kPositionBeforeStart, kPositionBeforeStart},
        {"outside the circle", {2, 0, 0}, kPositionBeyondEnd, kPositionBeyondEnd},
        {"at the start", {1, 0, 0}, kPositionAtStart, kPositionAtEnd},
        {"at the end", {0, 1, 0}, kPositionAtEnd, kPositionAtStart},
        {"on the arc", {0.7071068, 0.7071068, 0}, kPositionOn, kPositionOn},
        {"on the arc, at any height", {0.7071068, 0.7071068, 9}, kPositionOn, kPositionOn},
        {"on the circle opposite", {-1, 0, 0}, kPositionOffSweep, kPositionOffSweep},
        {"on the circle just before the start", {std::cos(-0.001), std::sin(-0.001), 0}, kPositionOffSweep,
         kPositionOffSweep},
        {"on the circle just past the end", {std::cos(kPi / 2 + 0.001), std::sin(kPi / 2 + 0.001), 0},
         kPositionOffSweep, kPositionOffSweep},
    };
    // The same quarter given with start angles a whole turn or two away, and run backwards.
    const MorArc forwardArcs[] = {
        kQuarter,
        Circle({0, 0, 0}, 1, -kTwoPi, kPi / 2),
        Circle({0, 0, 0}, 1, 2 * kTwoPi, kPi / 2),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three arcs start at 0, -2 pi and 4 pi. They cover the same points, so a position
        // must not depend on the turn in which the start angle was given.
        for (const MorArc& arc : forwardArcs) {
            SCOPED_TRACE(arc.GetStartAngle());
            // Reverse changes the arc in place, hence the copy.
            MorArc reversed(arc);
            reversed.Reverse();
            EXPECT_EQ(arc.GetPointPositionPlan(c.point, 1e-5), c.forward);
            EXPECT_EQ(reversed.GetPointPositionPlan(c.point, 1e-5), c.backward);
            // Containment is wider than lying on the curve: the point (0.5, 0, 0) inside the
            // circle counts as contained, while points outside it or off the sweep do not.
            EXPECT_EQ(arc.ContainsPlan(c.point, 1e-5),
                      c.forward != kPositionBeyondEnd && c.forward != kPositionOffSweep);
        }
    }
}

// A point just off the circle and just beyond an end lies within the sweep by the angular tolerance
// (or at the end, where its coordinates lie within the tolerance of the end's): before the first end as
// past the last, whichever way the arc runs.
TEST(MorArcTest, PlanPositionJustBeyondEitherEnd)
{
    struct Case {
        const char* name;
        double start;
        double sweep;
    };
    // The clockwise arc runs from 2.5 down to 0.5, so outward means a larger angle at its start
    // and a smaller one at its end. The step below takes its sign from the sweep for that reason.
    const Case cases[] = {
        {"counter-clockwise from 1", 1, 2},
        {"counter-clockwise from 4", 4, 2},
        {"clockwise from 2.5", 2.5, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc arc = Circle({0, 0, 0}, 10, c.start, c.sweep);
        // Outward from each end by 8e-7 rad (8e-6 along the circle), within the 1e-6 rad the tolerance
        // allows at this radius.
        const double outward = c.sweep > 0 ? 8e-7 : -8e-7;
        for (const double angle : {c.start - outward, c.start + c.sweep + outward}) {
            SCOPED_TRACE(angle);
            // The point is also 8e-6 outside the circle. Each offset stays within 1e-5, but
            // together they put it about 1.13e-5 from the end, so a plain distance to the end
            // would reject it.
            const MorPoint point(10.000008 * std::cos(angle), 10.000008 * std::sin(angle), 0);
            // The filter is a mask covering the ends as well as the points between them, so the
            // test does not depend on which of those codes is given.
            EXPECT_NE(arc.GetPointPositionPlan(point, 1e-5) & kFilterOnSegment, 0u);
            MorArc reversed(arc);
            reversed.Reverse();
            EXPECT_NE(reversed.GetPointPositionPlan(point, 1e-5) & kFilterOnSegment, 0u);
        }
    }
}

TEST(MorArcTest, PlanPositionAcrossAngleZero)
{
    // From -pi/4 to pi/4 counter-clockwise, given with a negative start angle and as the reverse of a
    // clockwise arc.
    const MorArc arcs[] = {Circle({0, 0, 0}, 2, -kPi / 4, kPi / 2), Circle({0, 0, 0}, 2, kPi / 4, -kPi / 2),
                           Circle({0, 0, 0}, 2, 7 * kPi / 4, kPi / 2)};
    // The third arc runs from 7 pi / 4 to 9 pi / 4, so the point at angle 0 falls inside it only
    // when it is read as 2 pi. The angle -0.5 lies within the sweep because pi / 4 is about 0.785.
    for (const MorArc& arc : arcs) {
        SCOPED_TRACE(arc.GetStartAngle());
        EXPECT_EQ(arc.GetPointPositionPlan(MorPoint(2, 0, 0), 1e-5), kPositionOn);
        EXPECT_EQ(arc.GetPointPositionPlan(MorPoint(2 * std::cos(-0.5), 2 * std::sin(-0.5), 0), 1e-5), kPositionOn);
        EXPECT_EQ(arc.GetPointPositionPlan(MorPoint(0, 2, 0), 1e-5), kPositionOffSweep);
        EXPECT_EQ(arc.GetPointPositionPlan(MorPoint(-2, 0, 0), 1e-5), kPositionOffSweep);
    }
}

TEST(MorArcTest, PointsAlongAnArcLieOnIt)
{
    struct Case {
        const char* name;
        MorArc arc;
    };
    // The large arc runs from 5.5 to 7 and so passes 2 pi, about 6.283. The upright and slanted
    // arcs make the same demands outside a level plane.
    const Case cases[] = {
        {"unit quarter", kQuarter},
        {"three quarters clockwise from ends",
         MorArc(MorPoint(1, 0, 0), PolyPoint(MorPoint(0, 1, 0), -3 * kPi / 2, 0))},
        {"large, across angle zero", Circle({-40, 7, 2}, 100, 5.5, 1.5)},
        {"whole turn", Circle({3, 3, 0}, 2, 1, kTwoPi)},
        {"upright", kUpright},
        {"slanted", MorArc(MorPoint(3, 1, 2), MorPoint(1, 4, 0), MorPoint(-2, 0, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps 0 and 8 are left out because they are the ends, which have codes of their own.
        for (int k = 1; k < 8; ++k) {
            SCOPED_TRACE(k);
            const MorPoint point = PointAlong(c.arc, k / 8.0);
            EXPECT_NEAR(c.arc.GetCentre().GetDistance(point), c.arc.GetRadius(), 1e-9);
            EXPECT_EQ(c.arc.GetPointPosition(point, 1e-5), kPositionOn);
            // A point already on the arc must be its own projection.
            EXPECT_TRUE(PointNear(c.arc.ProjectPointToArc(point), point, 1e-9));
        }
        // On the whole turn the start and the end are one place, and the code for the start takes
        // precedence.
        EXPECT_EQ(c.arc.GetPointPosition(c.arc.GetStartPoint(), 1e-5), kPositionAtStart);
        EXPECT_NEAR(c.arc.GetCentre().GetDistance(c.arc.GetEndVertex()), c.arc.GetRadius(), 1e-9);
    }
}

TEST(MorArcTest, SpacePositionOfAPoint)
{
    struct Case {
        const char* name;
        MorPoint point;
        PositionCode expected;
    };
    // The plane is tested as well as the circle: (0, 0.1, 1) is above the top in plan terms but
    // 0.1 off the plane y = 0, so it has no position at all. The other points are sorted by their
    // distance from the centre and then by the sweep.
    const Case cases[] = {
        {"top", {0, 0, 1}, kPositionOn},
        {"start", {1, 0, 0}, kPositionAtStart},
        {"end", {-1, 0, 0}, kPositionAtEnd},
        {"bottom, off the sweep", {0, 0, -1}, kPositionOffSweep},
        {"inside the circle", {0, 0, 0.5}, kPositionBeforeStart},
        {"outside the circle", {0, 0, 2}, kPositionBeyondEnd},
        {"off the plane", {0, 0.1, 1}, kPositionNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kUpright.GetPointPosition(c.point, 1e-5), c.expected);
        // The whole disc counts, its edge included, without regard to the sweep: the bottom of the
        // circle is inside although the arc does not reach it.
        EXPECT_EQ(kUpright.IsInsideCircle(c.point, 1e-5),
                  c.expected != kPositionNone && c.expected != kPositionBeyondEnd);
    }
    // An arc of radius 0 has no position to give, not even for its own centre.
    EXPECT_EQ(Circle({0, 0, 0}, 0, 0, 1).GetPointPosition(MorPoint(0, 0, 0), 1e-5), kPositionNone);
}

TEST(MorArcTest, LengthsAndAreas)
{
    struct Case {
        const char* name;
        MorArc arc;
        double length;
        double segment;
        double signedSegment;
        double sector;
    };
    // The segment is the sector less the triangle between chord and centre: pi / 4 - 0.5 for the
    // unit quarter. For three quarters at radius 2 the sector is 3 pi, and the triangle of 2 is
    // added because the centre lies inside the segment.
    const Case cases[] = {
        {"half circle", Circle({0, 0, 0}, 1, 0, kPi), kPi, kPi / 2, kPi / 2, kPi / 2},
        {"quarter", kQuarter, kPi / 2, kPi / 4 - 0.5, kPi / 4 - 0.5, kPi / 4},
        {"quarter clockwise", Circle({0, 0, 0}, 1, kPi / 2, -kPi / 2), kPi / 2, kPi / 4 - 0.5, -(kPi / 4 - 0.5),
         kPi / 4},
        // Beyond a half circle the triangle between chord and centre adds to the sector.
        {"three quarters, radius 2", Circle({5, 5, 0}, 2, 0, 3 * kPi / 2), 3 * kPi, 3 * kPi + 2, 3 * kPi + 2, 3 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.arc.GetLength(), c.length, 1e-12);
        EXPECT_NEAR(c.arc.GetLength2D(), c.length, 1e-12);
        // The first argument selects the segment over the sector. The second gives the area the
        // sign of the sweep, so the clockwise quarter becomes negative while its length stays
        // positive.
        EXPECT_NEAR(c.arc.GetSegmentArea(true, false), c.segment, 1e-12);
        EXPECT_NEAR(c.arc.GetSegmentArea(true, true), c.signedSegment, 1e-12);
        EXPECT_NEAR(c.arc.GetSegmentArea(false, false), c.sector, 1e-12);
    }
}

TEST(MorArcTest, Bounds)
{
    struct Case {
        const char* name;
        MorArc arc;
        MorPoint min;
        MorPoint max;
    };
    // The box needs the two ends and also each extreme of the circle that the sweep passes. From
    // 0.2 to 0.3 there is none, so the ends alone decide. From -7 to -5 the arc passes -2 pi,
    // which puts the largest x at 10 + 3 = 13. From -1 to -7 it passes all four extremes, so the
    // box is that of the full circle although the sweep is less than a turn.
    const Case cases[] = {
        {"quarter", kQuarter, {0, 0, 0}, {1, 1, 0}},
        {"upper half", Circle({0, 0, 0}, 1, 0, kPi), {-1, 0, 0}, {1, 1, 0}},
        {"across angle zero", Circle({0, 0, 0}, 1, 7 * kPi / 4, kPi / 2), {kHalfRoot2, -kHalfRoot2, 0},
         {1, kHalfRoot2, 0}},
        {"clockwise across angle zero", Circle({0, 0, 0}, 1, kPi / 2, -kPi), {0, -1, 0}, {1, 1, 0}},
        {"whole turn off the origin", Circle({5, 5, 2}, 2, 0.3, kTwoPi), {3, 3, 2}, {7, 7, 2}},
        {"small, within one quadrant", Circle({0, 0, 0}, 1, 0.2, 0.1), {std::cos(0.3), std::sin(0.2), 0},
         {std::cos(0.2), std::sin(0.3), 0}},
        // Seen from below, the angles run clockwise in plan: this quarter spans the upper left.
        {"facing down", Circle({0, 0, 0}, 1, 0, kPi / 2, Vector3(0, 0, -1)), {-1, 0, 0}, {0, 1, 0}},
        // Start angles a turn or more below zero, kept as the host gave them.
        {"starting below minus a turn", Circle({10, 20, 0}, 3, -7, 2),
         {10 + 3 * std::cos(-5.0), 20 + 3 * std::sin(-7.0), 0}, {13, 20 + 3 * std::sin(-5.0), 0}},
        {"clockwise to below minus a turn", Circle({10, 20, 0}, 3, -1, -6), {7, 17, 0}, {13, 23, 0}},
        {"starting below minus two turns", Circle({10, 20, 0}, 3, -13, 1.5),
         {10 + 3 * std::cos(-11.5), 20 + 3 * std::sin(-13.0), 0}, {13, 20 + 3 * std::sin(-11.5), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorArc reversed = c.arc;
        reversed.Reverse();
        // Direction must not affect the box. The cast gives both pointers one type, without which
        // the braced list cannot be deduced.
        for (const MorArc* arc : {&c.arc, static_cast<const MorArc*>(&reversed)}) {
            SCOPED_TRACE(arc == &reversed ? "reversed" : "as made");
            // The box comes back as an owning pointer that may be null, so it is checked before
            // use.
            const std::unique_ptr<Cube> box = arc->GetBounds();
            ASSERT_NE(box, nullptr);
            // Put in order first, so that the comparison with the smallest and largest corners
            // does not depend on how the corners were filled in.
            box->Normalise();
            EXPECT_TRUE(PointNear(box->GetMin(), c.min, 1e-12));
            EXPECT_TRUE(PointNear(box->GetMax(), c.max, 1e-12));
        }
    }
    // An arc that is not level gets no box, and callers have to be ready for the null pointer.
    EXPECT_EQ(kUpright.GetBounds(), nullptr);
}

TEST(MorArcTest, EqualityAndReverse)
{
    MorArc reversed(kQuarter);
    reversed.Reverse();
    // Reversing starts at the old end, 0 + pi / 2, and negates the sweep, so the arc covers the
    // same points in the other direction.
    EXPECT_DOUBLE_EQ(reversed.GetStartAngle(), kPi / 2);
    EXPECT_DOUBLE_EQ(reversed.GetSweepAngle(), -kPi / 2);
    EXPECT_TRUE(PointNear(reversed.GetStartPoint(), kQuarter.GetEndVertex(), 1e-12));
    // Equality is about the points covered and ignores the direction. The start angles and sweeps
    // of these two arcs differ, and they are still equal.
    EXPECT_TRUE(reversed == kQuarter);
    EXPECT_TRUE(kQuarter == reversed);

    struct Case {
        const char* name;
        MorArc other;
        bool equal;
        bool equal2D;
    };
    // A start angle one turn on changes nothing, and a radius off by 5e-6 is within the tolerance.
    // Raising the arc by 4 separates the comparison in space from the one in plan, which leaves
    // height out.
    const Case cases[] = {
        {"itself", kQuarter, true, true},
        {"a whole turn on", Circle({0, 0, 0}, 1, kTwoPi, kPi / 2), true, true},
        {"raised", Circle({0, 0, 4}, 1, 0, kPi / 2), false, true},
        {"radius within the tolerance", Circle({0, 0, 0}, 1 + 5e-6, 0, kPi / 2), true, true},
        {"larger", Circle({0, 0, 0}, 1.1, 0, kPi / 2), false, false},
        {"longer", Circle({0, 0, 0}, 1, 0, kPi / 2 + 0.1), false, false},
        {"turned", Circle({0, 0, 0}, 1, 0.1, kPi / 2), false, false},
        {"upright", Circle({0, 0, 0}, 1, 0, kPi / 2, Vector3(0, 1, 0)), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kQuarter.IsEqual(c.other, 1e-5), c.equal);
        // Asked both ways round, since a comparison that depends on which arc is asked would be a
        // trap for callers.
        EXPECT_EQ(c.other.IsEqual(kQuarter, 1e-5), c.equal);
        EXPECT_EQ(kQuarter != c.other, !c.equal);
        EXPECT_EQ(kQuarter.IsEqual2D(c.other, 1e-5), c.equal2D);
    }
}

TEST(MorArcTest, CircleRelations)
{
    // This arc covers 2 to 2.5 rad and shares no point with the quarter, which ends at about 1.57.
    // The relations must still hold, because they look at the circle and not at the part of it the
    // arc covers.
    const MorArc other = Circle({0, 0, 0}, 1, 2, 0.5);
    EXPECT_TRUE(kQuarter.IsConcentric(other, 1e-5));
    EXPECT_TRUE(kQuarter.IsSameCircle(other, 1e-5));
    EXPECT_TRUE(kQuarter.IsOnSameCircle(other, 1e-5));
    const MorArc larger = Circle({0, 0, 0}, 2, 0, 1);
    EXPECT_TRUE(kQuarter.IsConcentric(larger, 1e-5));
    EXPECT_FALSE(kQuarter.IsSameCircle(larger, 1e-5));
    EXPECT_FALSE(kQuarter.IsOnSameCircle(larger, 1e-5));
    // Height separates the relations: IsConcentric compares centres in space, whereas
    // HasSameCentre2D and IsOnSameCircle accept a circle 3 higher.
    const MorArc raised = Circle({0, 0, 3}, 1, 0, 1);
    EXPECT_FALSE(kQuarter.IsConcentric(raised, 1e-5));
    EXPECT_TRUE(kQuarter.HasSameCentre2D(raised, 1e-5));
    EXPECT_TRUE(kQuarter.IsOnSameCircle(raised, 1e-5));
    // Equal centre and radius are not enough when the planes differ.
    const MorArc upright = Circle({0, 0, 0}, 1, 0, 1, Vector3(1, 0, 0));
    EXPECT_FALSE(kQuarter.IsConcentric(upright, 1e-5));
    EXPECT_FALSE(kQuarter.IsOnSameCircle(upright, 1e-5));
}

TEST(MorArcTest, MovesAndScalings)
{
    MorArc moved = kQuarter + MorPoint(1, 2, 3);
    EXPECT_TRUE(PointNear(moved.GetCentre(), MorPoint(1, 2, 3)));
    // Takes the shift back, so the next step starts from the origin again.
    moved -= MorPoint(1, 2, 3);
    EXPECT_TRUE(moved == kQuarter);
    // The arguments are a distance and then a direction: 2 units at pi / 2 is a shift of (0, 2,
    // 0).
    moved.MovePolar(2, kPi / 2);
    EXPECT_TRUE(PointNear(moved.GetCentre(), MorPoint(0, 2, 0), 1e-12));

    // Scaling is about the origin, not about the arc's own centre, so the centre moves from (1, 1,
    // 0) to (2, 2, 0) as the radius doubles.
    const MorArc doubled = Circle({1, 1, 0}, 1, 0, 1) * 2.0;
    EXPECT_TRUE(PointNear(doubled.GetCentre(), MorPoint(2, 2, 0)));
    EXPECT_DOUBLE_EQ(doubled.GetRadius(), 2);
    // A uniform scaling matrix multiplies the radius and leaves the angles as they are.
    const MorArc scaled = Circle({1, 1, 0}, 1, 0, 1) * Matrix3x3::Scaling(3, 3, 3);
    EXPECT_TRUE(PointNear(scaled.GetCentre(), MorPoint(3, 3, 0)));
    EXPECT_NEAR(scaled.GetRadius(), 3, 1e-12);
    EXPECT_DOUBLE_EQ(scaled.GetStartAngle(), 0);
    EXPECT_DOUBLE_EQ(scaled.GetSweepAngle(), 1);

    MorArc turned(kQuarter);
    turned.AddStartAngle(kPi / 2);
    // The end is set as an angle, and the sweep follows from it: pi - pi / 2 = pi / 2. The end
    // point is then at angle pi, which is (-1, 0, 0).
    turned.SetEndAngle(kPi);
    EXPECT_DOUBLE_EQ(turned.GetSweepAngle(), kPi / 2);
    EXPECT_TRUE(PointNear(turned.GetEndVertex(), MorPoint(-1, 0, 0), 1e-12));
}

TEST(MorArcTest, PlanProjections)
{
    EXPECT_TRUE(PointNear(kQuarter.ProjectPoint(MorPoint(3, 0, 0)), MorPoint(1, 0, 0)));
    // Onto the whole circle, not only the arc.
    EXPECT_TRUE(
        PointNear(kQuarter.ProjectPointPlan(MorPoint(-2, -2, 0)), MorPoint(-kHalfRoot2, -kHalfRoot2, 0), 1e-12));

    struct Case {
        const char* name;
        MorPoint point;
        MorPoint nearest;
    };
    // Inside the sweep the point moves along the ray from the centre. Outside it the nearer end is
    // taken: (1, -0.5, 0) is 0.5 from the start and about 1.8 from the end. At the centre every
    // point of the arc is equally near, and the start is the answer.
    const Case cases[] = {
        {"outside, within the sweep", {2, 2, 0}, {kHalfRoot2, kHalfRoot2, 0}},
        {"inside, within the sweep", {0.1, 0.3, 0},
         {std::cos(std::atan2(0.3, 0.1)), std::sin(std::atan2(0.3, 0.1)), 0}},
        {"off the sweep, nearer the start", {1, -0.5, 0}, {1, 0, 0}},
        {"off the sweep, nearer the end", {-0.5, 1, 0}, {0, 1, 0}},
        {"at the centre", {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PointNear(kQuarter.ProjectPointToArcPlan(c.point, 1e-5), c.nearest, 1e-9));
    }
}

TEST(MorArcTest, SpaceProjectionIsTheNearestPointOfTheArc)
{
    struct Case {
        const char* name;
        MorArc arc;
        MorPoint point;
        MorPoint nearest;
    };
    // The point is first dropped onto the arc's plane and then treated as in plan. (0.6, -3, 0.8)
    // loses its y and already lies at radius 1. (-2, 1, -1) drops to a place below the half
    // circle, 1.41 from the end and 3.16 from the start, so the end is the answer.
    const Case cases[] = {
        {"upright, in front of the top", kUpright, {0, 5, 2}, {0, 0, 1}},
        {"upright, behind the arc", kUpright, {0.6, -3, 0.8}, {0.6, 0, 0.8}},
        {"upright, below beyond the end", kUpright, {-2, 1, -1}, {-1, 0, 0}},
        {"upright, below beyond the start", kUpright, {3, 2, -0.5}, {1, 0, 0}},
        {"level, raised", Circle({0, 0, 3}, 1, 0, kPi / 2), {2, 2, 7}, {kHalfRoot2, kHalfRoot2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorPoint nearest = c.arc.ProjectPointToArc(c.point);
        EXPECT_TRUE(PointNear(nearest, c.nearest, 1e-9));
        // Holds for the cases that fall back to an end as well, since the ends lie on the circle
        // too.
        EXPECT_NEAR(c.arc.GetCentre().GetDistance(nearest), c.arc.GetRadius(), 1e-9);
    }
}

TEST(MorArcTest, CircleAgainstLineInPlan)
{
    struct Case {
        const char* name;
        Line line;
        std::vector<MorPoint> points;
    };
    // The line counts as endless and the arc as its full circle, so points beyond either are
    // expected here. The line that misses by 5e-6 gives one point, on the line and not on the
    // circle. An upright line is a single place in plan, and gives a point when that place is on
    // the circle and none when it is inside.
    const Case cases[] = {
        {"tangent", Line({-2, 1, 0}, {2, 1, 0}), {{0, 1, 0}}},
        {"passing outside within the tolerance", Line({-2, 1 + 5e-6, 0}, {2, 1 + 5e-6, 0}), {{0, 1 + 5e-6, 0}}},
        {"missing", Line({-2, 1.5, 0}, {2, 1.5, 0}), {}},
        {"through the centre", Line({-2, 0, 0}, {2, 0, 0}), {{-1, 0, 0}, {1, 0, 0}}},
        {"cutting", Line({0.6, -2, 0}, {0.6, 2, 0}), {{0.6, 0.8, 0}, {0.6, -0.8, 0}}},
        {"short, still cutting on its carrying line", Line({0.6, 3, 0}, {0.6, 4, 0}), {{0.6, 0.8, 0}, {0.6, -0.8, 0}}},
        {"upright through the circle", Line({1, 0, -1}, {1, 0, 1}), {{1, 0, 0}}},
        {"upright inside the circle", Line({0.5, 0, -1}, {0.5, 0, 1}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<InterPoint> points;
        EXPECT_EQ(kQuarter.IntersectPlan(c.line, points, 1e-5), c.points.size());
        // Points are added at the front of the list, so they are put back into the order of
        // finding before they are compared one by one.
        const std::vector<const InterPoint*> added = InAdditionOrder(points);
        // Stops here on a wrong count, since the loop below indexes the expected points by the
        // number found.
        ASSERT_EQ(added.size(), c.points.size());
        for (size_t i = 0; i < added.size(); ++i)
            EXPECT_TRUE(PointNear(*added[i], c.points[i], 1e-9));
    }
}

TEST(MorArcTest, LineCrossingsCarryBothCodes)
{
    // These filters let through every code, so both crossings stay and their codes can be read.
    // Side 0 belongs to the arc the call is made on and side 1 to the line.
    List<InterPoint> points(Filter(kFilterAny), Filter(kFilterAny));
    EXPECT_EQ(kQuarter.IntersectInPlane(Line({0.6, -2, 0}, {0.6, 2, 0}), points, 1e-5), 2u);
    const std::vector<const InterPoint*> added = InAdditionOrder(points);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->GetSide(0).GetCode(), kPositionOn);
    EXPECT_EQ(added[0]->GetSide(1).GetCode(), kPositionOn);
    // The second crossing is (0.6, -0.8), on the line but on the part of the circle below the
    // quarter.
    EXPECT_EQ(added[1]->GetSide(0).GetCode(), kPositionOffSweep);

    // The filters drop the crossing off the arc, and the one beyond the line's end.
    List<InterPoint> onBoth(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    // Of the two crossings (0.6, -0.8) is dropped by the first filter, because it is off the arc.
    EXPECT_EQ(kQuarter.IntersectInPlane(Line({0.6, -2, 0}, {0.6, 2, 0}), onBoth, 1e-5), 1u);
    // The line now starts at y = 0.9, above the crossing at 0.8, so the second filter drops that
    // one too. The call returns what it added itself, which is 0, while the list still holds the
    // one point from the call before.
    EXPECT_EQ(kQuarter.IntersectInPlane(Line({0.6, 0.9, 0}, {0.6, 2, 0}), onBoth, 1e-5), 0u);
    EXPECT_EQ(onBoth.size(), 1u);

    // A raised level arc gives its points at its own height.
    List<InterPoint> raised;
    // The line lies at height 0 and the arc at 2; crossing in plan ignores the difference.
    EXPECT_EQ(Circle({0, 0, 2}, 1, 0, kPi / 2).IntersectPlan(Line({-2, 1, 0}, {2, 1, 0}), raised, 1e-5), 1u);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(PointNear(*raised.front(), MorPoint(0, 1, 2), 1e-9));
}

TEST(MorArcTest, CircleAgainstCircle)
{
    const double root3 = std::sqrt(3.0);
    struct Case {
        const char* name;
        MorArc a;
        MorArc b;
        std::vector<MorPoint> points;
    };
    // The distance d between the centres decides: two points while it lies between the difference
    // and the sum of the radii, one where it equals either, none beyond. Two unit circles 1 apart
    // meet at x = 0.5 and y = sqrt(1 - 0.25), about 0.866. Touching from inside has d = 2 - 1, and
    // is tried with the larger circle first and second. In the last case the point takes the
    // height of the second arc.
    const Case cases[] = {
        {"touching outside", Circle({0, 0, 0}, 1, 0, 1), Circle({2, 0, 0}, 1, 0, 1), {{1, 0, 0}}},
        {"crossing", Circle({0, 0, 0}, 1, 0, 1), Circle({1, 0, 0}, 1, 0, 1),
         {{0.5, root3 / 2, 0}, {0.5, -root3 / 2, 0}}},
        {"touching inside the larger", Circle({0, 0, 0}, 2, 0, 1), Circle({1, 0, 0}, 1, 0, 1), {{2, 0, 0}}},
        {"touching inside the other", Circle({1, 0, 0}, 1, 0, 1), Circle({0, 0, 0}, 2, 0, 1), {{2, 0, 0}}},
        {"concentric", Circle({0, 0, 0}, 1, 0, 1), Circle({0, 0, 0}, 2, 0, 1), {}},
        {"apart", Circle({0, 0, 0}, 1, 0, 1), Circle({3, 0, 0}, 1, 0, 1), {}},
        {"one inside the other", Circle({0, 0, 0}, 3, 0, 1), Circle({0.5, 0, 0}, 1, 0, 1), {}},
        {"level, at different heights", Circle({0, 0, 0}, 1, 0, 1), Circle({2, 0, 5}, 1, 0, 1), {{1, 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<InterPoint> points;
        EXPECT_EQ(c.a.IntersectPlan(c.b, points, 1e-5), c.points.size());
        const std::vector<const InterPoint*> added = InAdditionOrder(points);
        ASSERT_EQ(added.size(), c.points.size());
        for (size_t i = 0; i < added.size(); ++i)
            EXPECT_TRUE(PointNear(*added[i], c.points[i], 1e-9));
    }
    List<InterPoint> none;
    // A circle of radius 0 yields no points, though its centre lies inside the other circle.
    EXPECT_EQ(Circle({0, 0, 0}, 0, 0, 0).IntersectInPlane(Circle({0.5, 0, 0}, 1, 0, 1), none, 1e-5), 0u);
}

// A circle within the tolerance of touching another gives the one point of the touch, and one farther
// away none, by the caller's tolerance: outside the other as inside it, and either against the other.
TEST(MorArcTest, CircleAgainstCircleNearATouch)
{
    for (const double tolerance : {0.02, 0.001, 1e-5, 1e-7})
        for (const bool inside : {false, true})
            for (const double share : {0.5, 2.0}) {
                SCOPED_TRACE(::testing::Message() << "tolerance " << tolerance << (inside ? ", inside" : ", outside")
                                                  << ", gap of " << share << " tolerances");
                // Half a tolerance has to count as a touch and two tolerances as a miss: at 0.02
                // the gaps are 0.01 and 0.04. Running this over four sizes shows that the caller's
                // tolerance decides and not a fixed one.
                const double gap = share * tolerance;
                // The small circle's far side lies the gap away from the large one, inside or outside it.
                const MorArc large = Circle({0, 0, 0}, 10, 0, kTwoPi);
                // The small circle has radius 5. From the inside it reaches x = 5 - gap + 5 = 10 -
                // gap, and from the outside its near side is at 15 + gap - 5 = 10 + gap.
                const MorArc small = Circle({inside ? 5 - gap : 15 + gap, 0, 0}, 5, 0, kTwoPi);
                const MorPoint touch(10, 0, 0);
                // The two orders are held as pointers, so the arcs are not copied for each pass.
                for (const auto& [a, b] : {std::pair{&large, &small}, std::pair{&small, &large}}) {
                    List<InterPoint> points;
                    const uint32_t count = a->IntersectInPlane(*b, points, tolerance);
                    // The list starts empty, so the number returned must be its size.
                    EXPECT_EQ(count, points.size());
                    if (share < 1.0) {
                        EXPECT_EQ(points.size(), 1u);
                        for (const InterPoint* point : points)
                            EXPECT_TRUE(PointNear(*point, touch, tolerance));
                    } else {
                        EXPECT_TRUE(points.empty());
                    }
                }
            }
}

// The points of a against b, with each point's codes; b against a must give the same points with the
// codes on the other sides.
TEST(MorArcTest, ArcAgainstArcBothWays)
{
    // The two circles meet at (0.5, 0.866) and (0.5, -0.866). The upper half holds the first only,
    // the left half holds both, and the lower right quarter holds neither since it begins at x =
    // 1. That gives the counts of 1 and 0 on both arcs.
    const MorArc upperHalf = Circle({0, 0, 0}, 1, 0, kPi);
    const MorArc leftHalf = Circle({1, 0, 0}, 1, kPi / 2, kPi);
    const MorArc lowerRightQuarter = Circle({1, 0, 0}, 1, 3 * kPi / 2, kPi / 2);
    struct Case {
        const char* name;
        const MorArc& a;
        const MorArc& b;
        size_t count;
        size_t onBoth;
    };
    const Case cases[] = {
        {"upper half and left half", upperHalf, leftHalf, 2, 1},
        {"upper half and a quarter that misses it", upperHalf, lowerRightQuarter, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<InterPoint> forward(Filter(kFilterAny), Filter(kFilterAny));
        List<InterPoint> backward(Filter(kFilterAny), Filter(kFilterAny));
        c.a.IntersectPlan(c.b, forward, 1e-5);
        c.b.IntersectPlan(c.a, backward, 1e-5);
        ASSERT_EQ(forward.size(), c.count);
        ASSERT_EQ(backward.size(), c.count);
        for (const InterPoint* point : forward) {
            // Side 0 describes the arc the call is made on and side 1 the argument, and each code
            // must agree with what that arc says of the point when asked directly.
            EXPECT_EQ(point->GetSide(0).GetCode(), c.a.GetPointPositionPlan(*point, 1e-5));
            EXPECT_EQ(point->GetSide(1).GetCode(), c.b.GetPointPositionPlan(*point, 1e-5));
            // The two lists may hold their points in different orders, so partners are sought by
            // place. Exactly one partner is required, which rules out duplicates as well as gaps.
            int matches = 0;
            for (const InterPoint* other : backward)
                if (other->IsEqual(*point, 1e-9)) {
                    ++matches;
                    EXPECT_EQ(other->GetSide(0).GetCode(), point->GetSide(1).GetCode());
                    EXPECT_EQ(other->GetSide(1).GetCode(), point->GetSide(0).GetCode());
                }
            EXPECT_EQ(matches, 1);
        }
        // Filtering on both sides must leave the same number of points whichever arc is asked.
        List<InterPoint> forwardOnBoth(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        List<InterPoint> backwardOnBoth(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
        EXPECT_EQ(c.a.IntersectPlan(c.b, forwardOnBoth, 1e-5), c.onBoth);
        EXPECT_EQ(c.b.IntersectPlan(c.a, backwardOnBoth, 1e-5), c.onBoth);
    }
}

TEST(MorArcTest, LineInSpace)
{
    struct Case {
        const char* name;
        MorArc arc;
        Line line;
        bool found;
        MorPoint point;
        PositionCode onArc;
        PositionCode onLine;
    };
    // Unlike the plan test, a line crossing the plane inside the circle is found, with the code
    // for inside. On the line the codes do refer to its length: from height 1 to 2 it meets the
    // plane before its start. The long line ends 0.004 off the plane, but its slope is 0.008 /
    // 1000 = 8e-6, under 1e-5, so it is handled as lying in the plane.
    const Case cases[] = {
        {"upright through the arc", kQuarter, Line({kHalfRoot2, kHalfRoot2, -1}, {kHalfRoot2, kHalfRoot2, 1}), true,
         {kHalfRoot2, kHalfRoot2, 0}, kPositionOn, kPositionOn},
        {"slanted through the start, from below", kQuarter, Line({0, 0, -1}, {2, 0, 1}), true, {1, 0, 0},
         kPositionAtStart, kPositionOn},
        {"upright through the circle off the arc", kQuarter, Line({-1, 0, 1}, {-1, 0, 2}), true, {-1, 0, 0},
         kPositionOffSweep, kPositionBeforeStart},
        {"upright inside the circle", kQuarter, Line({0.5, 0, -1}, {0.5, 0, 1}), true, {0.5, 0, 0},
         kPositionBeforeStart, kPositionOn},
        {"upright outside the circle", kQuarter, Line({2, 0, -1}, {2, 0, 1}), false, {}, 0, 0},
        {"lying in the arc's plane", kQuarter, Line({0.6, -2, 0}, {0.6, 2, 0}), true, {0.6, 0.8, 0}, kPositionOn,
         kPositionOn},
        // Its ends lie far off the plane, yet its slope is within the tolerance: it runs in the plane.
        {"long, rising within the tolerance", kQuarter, Line({0.6, -500, -0.004}, {0.6, 500, 0.004}), true,
         {0.6, 0.8, 0}, kPositionOn, kPositionOn},
        {"through the top of an upright arc", kUpright, Line({0, -1, 1}, {0, 1, 1}), true, {0, 0, 1}, kPositionOn,
         kPositionOn},
        {"through the bottom of an upright circle", kUpright, Line({0, -1, -1}, {0, 3, -1}), true, {0, 0, -1},
         kPositionOffSweep, kPositionOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<InterPoint> points(Filter(kFilterAny), Filter(kFilterAny));
        EXPECT_EQ(c.arc.Intersect(c.line, points, 1e-5), c.found);
        // With nothing found there is no point to compare, so the rest of the row is not read.
        if (!c.found) {
            EXPECT_TRUE(points.empty());
            continue;
        }
        ASSERT_FALSE(points.empty());
        // A line in the arc's plane adds a second crossing, and the table describes the one found
        // first.
        const InterPoint& point = *InAdditionOrder(points).front();
        EXPECT_TRUE(PointNear(point, c.point, 1e-9));
        EXPECT_EQ(point.GetSide(0).GetCode(), c.onArc);
        EXPECT_EQ(point.GetSide(1).GetCode(), c.onLine);
    }
}

// A horizontal half circle and an upright arc that share the point (1, 0, 0): the planes meet along the
// x axis, where each circle has a second point the other arc does not reach.
TEST(MorArcTest, ArcsInCrossingPlanesBothWays)
{
    const MorArc level = Circle({0, 0, 0}, 1, 0, kPi);
    // These three points give the centre (0.5, 0, 0.5) and the radius 0.7071. The arc starts at
    // (1, 0, 0), goes over the top and ends at the origin.
    const MorArc upright(MorPoint(1, 0, 0), MorPoint(0.5, 0, 0.5 + kHalfRoot2), MorPoint(0, 0, 0));
    ASSERT_TRUE(upright.IsValid(1e-5));

    List<InterPoint> forward(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    EXPECT_TRUE(level.Intersect(upright, forward, 1e-5));
    // The level circle has its other point at (-1, 0, 0), off the upright circle, and the upright
    // one has its other at the origin, inside the level circle. Neither is on both arcs, so one
    // point is left.
    ASSERT_EQ(forward.size(), 1u);
    EXPECT_TRUE(PointNear(*forward.front(), MorPoint(1, 0, 0), 1e-9));
    EXPECT_EQ(forward.front()->GetSide(0).GetCode(), kPositionAtStart);
    EXPECT_EQ(forward.front()->GetSide(1).GetCode(), kPositionAtStart);

    List<InterPoint> backward(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    // Asking the other arc must keep the same single point.
    EXPECT_TRUE(upright.Intersect(level, backward, 1e-5));
    ASSERT_EQ(backward.size(), 1u);
    EXPECT_TRUE(PointNear(*backward.front(), MorPoint(1, 0, 0), 1e-9));

    // Without filters both points of each circle on the shared line stay, coded on both arcs.
    List<InterPoint> all(Filter(kFilterAny), Filter(kFilterAny));
    EXPECT_TRUE(upright.Intersect(level, all, 1e-5));
    ASSERT_EQ(all.size(), 2u);
    for (const InterPoint* point : all) {
        // The two planes differ, so the codes are compared with the positions in space and not
        // with those in plan.
        EXPECT_EQ(point->GetSide(0).GetCode(), upright.GetPointPosition(*point, 1e-5));
        EXPECT_EQ(point->GetSide(1).GetCode(), level.GetPointPosition(*point, 1e-5));
    }
    // The filter the other arc's codes were held back from is back in place.
    EXPECT_EQ(all.GetFilter(1).GetCode(), kFilterAny);

    // Two arcs in one upright plane are intersected in that plane.
    const MorArc neighbour(MorPoint(2, 0, 0), MorPoint(1, 0, 1), MorPoint(0, 0, 0));
    // The unit circles about (0, 0, 0) and (1, 0, 0) meet at x = 0.5 and z = 0.866 or -0.866. Both
    // arcs are upper halves, so the filters leave the upper crossing.
    List<InterPoint> inPlane(Filter(kFilterOnSegment), Filter(kFilterOnSegment));
    EXPECT_TRUE(kUpright.Intersect(neighbour, inPlane, 1e-5));
    ASSERT_EQ(inPlane.size(), 1u);
    EXPECT_TRUE(PointNear(*inPlane.front(), MorPoint(0.5, 0, std::sqrt(0.75)), 1e-9));

    // One plane, whichever way the normals point.
    const MorArc raised = Circle({0, 0, 2}, 1, 0, kPi);
    // The centres are 1 apart in the plane z = 2, and the opposite normals must not make this look
    // like two planes. Both crossings stay in this unfiltered list, one on each side of y = 0.
    const MorArc facingDown = Circle({1, 0, 2}, 1, 0, kPi, Vector3(0, 0, -1));
    List<InterPoint> samePlane;
    EXPECT_TRUE(raised.Intersect(facingDown, samePlane, 1e-5));
    EXPECT_EQ(samePlane.size(), 2u);
    for (const InterPoint* point : samePlane)
        EXPECT_TRUE(PointNear(*point, MorPoint(0.5, point->GetY() > 0 ? std::sqrt(0.75) : -std::sqrt(0.75), 2), 1e-9));

    List<InterPoint> parallel;
    // The planes z = 0 and z = 1 do not meet, so the call reports false and adds nothing.
    EXPECT_FALSE(level.Intersect(Circle({0.5, 0, 1}, 1, 0, kPi), parallel, 1e-5));
    // The planes do meet here, along the y axis, but the upright circle crosses that line at 2 and
    // -2, outside the unit circle.
    EXPECT_FALSE(level.Intersect(Circle({0, 0, 0}, 2, 0, kPi, Vector3(1, 0, 0)), parallel, 1e-5));
    EXPECT_TRUE(parallel.empty());
}

TEST(MorArcTest, PlaneThroughAnArc)
{
    // The second filter is set to a narrow code on purpose: a plane has no start or end to match
    // it, so both points must be kept in spite of it, and the filter is read back below to show
    // that it is unchanged.
    List<InterPoint> points(Filter(kFilterAny), Filter(kPositionAtStart));
    // The plane is z = 0.5, which cuts the upright unit circle at x = sqrt(1 - 0.25) on both
    // sides.
    EXPECT_TRUE(kUpright.IntersectPlane(Plane(0.5, kUp), points));
    ASSERT_EQ(points.size(), 2u);
    for (const InterPoint* point : points) {
        EXPECT_NEAR(point->GetZ(), 0.5, 1e-9);
        EXPECT_NEAR(std::fabs(point->GetX()), std::sqrt(0.75), 1e-9);
        EXPECT_NEAR(point->GetY(), 0, 1e-9);
        EXPECT_EQ(point->GetSide(0).GetCode(), kPositionOn);
    }
    EXPECT_EQ(points.GetFilter(1).GetCode(), kPositionAtStart);
    List<InterPoint> none;
    // The plane z = 2 is parallel to the quarter's own, so there is nothing to find.
    EXPECT_FALSE(kQuarter.IntersectPlane(Plane(2.0, kUp), none));
}

// Intersections add at the front of the list; what a call transforms, re-codes or removes afterwards
// must be exactly what it added, never the points that were in the list before.
TEST(MorArcTest, IntersectionsLeaveEarlierPointsAlone)
{
    const MorPoint markerPlace(100, 100, 100);
    auto makeList = [&markerPlace](PositionCode filter) {
        auto points = std::make_unique<List<InterPoint>>(Filter(filter), Filter(filter));
        // The marker is coded as lying on both figures, so it passes either filter used below. It
        // is placed far from the arcs so that no crossing can be mistaken for it.
        points->Add(new InterPoint(markerPlace, kPositionOn, kPositionOn));
        return points;
    };
    auto expectMarkerKept = [&markerPlace](const List<InterPoint>& points) {
        // The marker went in first, so it is the oldest entry whatever was added later. A change
        // of its place or codes means that a call reached past its own points.
        const InterPoint& marker = *InAdditionOrder(points).front();
        EXPECT_TRUE(PointNear(marker, markerPlace));
        EXPECT_EQ(marker.GetSide(0).GetCode(), kPositionOn);
        EXPECT_EQ(marker.GetSide(1).GetCode(), kPositionOn);
    };

    {
        SCOPED_TRACE("upright arc and a line in its plane");
        const auto points = makeList(kFilterAny);
        // The count leaves the marker out: two crossings at x = 0.866 and -0.866 are returned,
        // while the list grows to three.
        EXPECT_EQ(kUpright.IntersectInPlane(Line({-2, 0, 0.5}, {2, 0, 0.5}), *points, 1e-5), 2u);
        ASSERT_EQ(points->size(), 3u);
        expectMarkerKept(*points);
        // The two new points lie on the unit circle about the origin, brought back out of the level.
        for (const InterPoint* point : *points) {
            // Skips the marker, the one point in the list that is not on the arc's circle.
            if (point->GetDistance(markerPlace) > 1) {
                EXPECT_NEAR(point->GetDistance(MorPoint(0, 0, 0)), 1, 1e-9);
                EXPECT_NEAR(point->GetZ(), 0.5, 1e-9);
            }
        }
    }
    {
        SCOPED_TRACE("upright arc and an arc in its plane");
        const auto points = makeList(kFilterAny);
        const MorArc neighbour(MorPoint(2, 0, 0), MorPoint(1, 0, 1), MorPoint(0, 0, 0));
        // The list takes points off the sweep, so the crossing below the half circles stays as
        // well and the count is 2.
        EXPECT_EQ(kUpright.IntersectInPlane(neighbour, *points, 1e-5), 2u);
        ASSERT_EQ(points->size(), 3u);
        expectMarkerKept(*points);
    }
    {
        SCOPED_TRACE("arcs in crossing planes, a point removed");
        // Here the filters matter: a point found on one circle but not on the other arc has to go
        // again without taking the marker with it.
        const auto points = makeList(kFilterOnSegment);
        const MorArc level = Circle({0, 0, 0}, 1, 0, kPi);
        const MorArc upright(MorPoint(1, 0, 0), MorPoint(0.5, 0, 0.5 + kHalfRoot2), MorPoint(0, 0, 0));
        EXPECT_TRUE(upright.Intersect(level, *points, 1e-5));
        ASSERT_EQ(points->size(), 2u);
        expectMarkerKept(*points);
        // The front of the list is the newest point, so the crossing stands before the marker.
        EXPECT_TRUE(PointNear(*points->front(), MorPoint(1, 0, 0), 1e-9));
    }
}

}  // namespace
}  // namespace morvaine
