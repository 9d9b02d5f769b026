/*
 * Checks lines both as segments with a start and an end and as the endless lines that carry them,
 * in plan, where heights are ignored, and in space. Most tables give the expected answer for a
 * line and for its reversal or for swapped operands, so one case covers both directions. Position
 * codes say where a point lies along a line, and masks such as kFilterOnSegment pick groups of
 * them. Intersections put their points into a list whose two sides carry a filter each, and the
 * codes found are stored on the point by side. Lines too short to have a direction get cases of
 * their own, as their results differ between plan and space.
 */
#include "framework/geometry/Line.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvaine {
namespace {

// Shared by the plan tests. It starts at the origin and runs along x, so a point's x is its
// distance along the line and its y the distance from it.
const Line kAlongX(MorPoint(0, 0, 0), MorPoint(10, 0, 0));

TEST(LineTest, PlanPositionOfAPointBothWays)
{
    // The backward code is the one expected on the reversed line: start and end trade places,
    // while on and none stay the same.
    struct Case {
        const char* name;
        MorPoint point;
        PositionCode forward;
        PositionCode backward;
    };
    // The tolerance applies to each coordinate: (8e-6, -8e-6) lies about 1.13e-5 from the start,
    // more than 1e-5, yet counts as at the start. Its height of 4 plays no part in plan.
    const Case cases[] = {
        {"before the start", {-1, 0, 0}, kPositionBeforeStart, kPositionBeyondEnd},
        {"at the start", {0, 0, 0}, kPositionAtStart, kPositionAtEnd},
        {"at the start within the tolerance", {8e-6, -8e-6, 4}, kPositionAtStart, kPositionAtEnd},
        {"between", {5, 0, 0}, kPositionOn, kPositionOn},
        {"between, off by less than the tolerance", {5, 9e-6, 0}, kPositionOn, kPositionOn},
        {"at the end", {10, 0, 0}, kPositionAtEnd, kPositionAtStart},
        {"beyond the end", {11, 0, 0}, kPositionBeyondEnd, kPositionBeforeStart},
        {"off the line", {5, 1, 0}, kPositionNone, kPositionNone},
    };
    // Reverse works in place, so it needs a copy of the shared constant.
    Line reversed(kAlongX);
    reversed.Reverse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kAlongX.GetPointPositionPlan(c.point, 1e-5), c.forward);
        EXPECT_EQ(reversed.GetPointPositionPlan(c.point, 1e-5), c.backward);
        // Containment is derived from the expected code, which ties ContainsPlan to
        // GetPointPositionPlan: the two must agree in each case.
        const bool onSegment = (c.forward & kFilterOnSegment) != 0;
        EXPECT_EQ(kAlongX.ContainsPlan(c.point, 1e-5), onSegment);
        EXPECT_EQ(reversed.ContainsPlan(c.point, 1e-5), onSegment);
    }
    // A vertical line shrinks to one point in plan. Start and end then coincide, and the start is
    // what gets reported.
    const Line degenerate(MorPoint(1, 1, 0), MorPoint(1, 1, 5));
    EXPECT_EQ(degenerate.GetPointPositionPlan(MorPoint(1, 1, 0), 1e-5), kPositionAtStart);
    EXPECT_EQ(degenerate.GetPointPositionPlan(MorPoint(2, 1, 0), 1e-5), kPositionNone);
}

TEST(LineTest, SpacePositionOfAPoint)
{
    struct Case {
        const char* name;
        MorPoint point;
        PositionCode expected;
    };
    // The point (1, 1, 0) lies on the line in plan but one unit below it in space, so a test that
    // dropped the heights would wrongly accept it.
    const Case cases[] = {
        {"before the start", {-1, -1, -1}, kPositionBeforeStart},
        {"at the start", {0, 0, 0}, kPositionAtStart},
        {"between", {1, 1, 1}, kPositionOn},
        {"at the end", {2, 2, 2}, kPositionAtEnd},
        {"beyond the end", {3, 3, 3}, kPositionBeyondEnd},
        {"below the line", {1, 1, 0}, kPositionNone},
        {"beside the line", {1, 1.1, 1}, kPositionNone},
    };
    const Line diagonal(MorPoint(0, 0, 0), MorPoint(2, 2, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diagonal.GetPointPosition(c.point, 1e-5), c.expected);
        EXPECT_EQ(diagonal.Contains(c.point, 1e-5), (c.expected & kFilterOnSegment) != 0);
    }
    // Without any extent in plan, the position has to come from the height: 1 lies between 0 and
    // 3, and 4 lies beyond the end.
    const Line vertical(MorPoint(1, 2, 0), MorPoint(1, 2, 3));
    EXPECT_EQ(vertical.GetPointPosition(MorPoint(1, 2, 1), 1e-5), kPositionOn);
    EXPECT_EQ(vertical.GetPointPosition(MorPoint(1, 2, 4), 1e-5), kPositionBeyondEnd);
    const Line degenerate(MorPoint(1, 1, 1), MorPoint(1, 1, 1));
    // In space a line without length has no position for any point tried here, not even its own;
    // the plan version above answers at the start.
    EXPECT_EQ(degenerate.GetPointPosition(MorPoint(1, 1, 1), 1e-5), kPositionNone);
}

TEST(LineTest, PlanProjections)
{
    struct Case {
        const char* name;
        MorPoint point;
        MorPoint onSegment;
    };
    // The foot is held within the segment: for x = -3 it becomes the start and for x = 12 the end.
    const Case cases[] = {
        {"before the start", {-3, 4, 0}, {0, 0, 0}},
        {"above the middle", {5, 4, 0}, {5, 0, 0}},
        {"beyond the end", {12, -1, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PointNear(kAlongX.ProjectPointToSegmentPlan(c.point, 1e-5), c.onSegment));
    }
    // The plan foot carries z 0, whatever the heights.
    const Line raised(MorPoint(0, 0, 3), MorPoint(10, 0, 3));
    EXPECT_TRUE(PointNear(raised.ProjectPointPlan(MorPoint(5, 4, 7), 1e-5), MorPoint(5, 0, 0)));
    // Without the segment limit the foot may lie before the start, here at x = -5.
    EXPECT_TRUE(PointNear(raised.ProjectPointPlan(MorPoint(-5, 4, 7), 1e-5), MorPoint(-5, 0, 0)));
    const Line slanted(MorPoint(0, 0, 0), MorPoint(4, 4, 0));
    // The foot lies at (0 * 4 + 2 * 4) / 32 = 0.25 of the way along, which is (1, 1).
    EXPECT_TRUE(PointNear(slanted.ProjectPointPlan(MorPoint(0, 2, 0), 1e-5), MorPoint(1, 1, 0)));
    const Line degenerate(MorPoint(1, 1, 2), MorPoint(1, 1, 2));
    // With no direction to project on, the line's own point comes back and keeps its height 2,
    // unlike an ordinary plan foot with z 0.
    EXPECT_TRUE(PointNear(degenerate.ProjectPointPlan(MorPoint(5, 5, 5), 1e-5), MorPoint(1, 1, 2)));
}

TEST(LineTest, SpaceProjections)
{
    const Line raised(MorPoint(0, 0, 0), MorPoint(10, 0, 10));
    EXPECT_TRUE(PointNear(raised.ProjectPoint(MorPoint(5, 7, 5)), MorPoint(5, 0, 5)));
    // The share along the line is 4 * 10 / 200 = 0.2, so the foot is (2, 0, 2). Heights count in
    // full here.
    EXPECT_TRUE(PointNear(raised.ProjectPoint(MorPoint(0, 0, 4)), MorPoint(2, 0, 2)));
    // The share is -60 / 200 = -0.3, which is held at 0; for the next point it is 240 / 200 = 1.2
    // and is held at 1.
    EXPECT_TRUE(PointNear(raised.ProjectPointToSegment(MorPoint(-3, 1, -3)), MorPoint(0, 0, 0)));
    EXPECT_TRUE(PointNear(raised.ProjectPointToSegment(MorPoint(12, 1, 12)), MorPoint(10, 0, 10)));
    EXPECT_TRUE(PointNear(raised.ProjectPointToSegment(MorPoint(4, -2, 4)), MorPoint(4, 0, 4)));
    // Dividing by the squared length would fail for this line, so both projections answer with its
    // single point.
    const Line degenerate(MorPoint(1, 2, 3), MorPoint(1, 2, 3));
    EXPECT_TRUE(PointNear(degenerate.ProjectPoint(MorPoint(5, 5, 5)), MorPoint(1, 2, 3)));
    EXPECT_TRUE(PointNear(degenerate.ProjectPointToSegment(MorPoint(5, 5, 5)), MorPoint(1, 2, 3)));
}

TEST(LineTest, HeightAbovePlanPositions)
{
    const Line level(MorPoint(0, 0, 2), MorPoint(10, 3, 2));
    // A level line has the same height everywhere, so even a point far off the line gets exactly
    // 2.
    EXPECT_EQ(level.GetZAt(MorPoint(50, -7, 0)), 2.0);
    const Line rising(MorPoint(0, 0, 0), MorPoint(10, 0, 10));
    EXPECT_NEAR(rising.GetZAt(MorPoint(3, 5, 0)), 3.0, 1e-12);
    // The slope is carried on past the start instead of stopping at the segment's lowest height.
    EXPECT_NEAR(rising.GetZAt(MorPoint(-2, 0, 0)), -2.0, 1e-12);
    const Line vertical(MorPoint(1, 1, 4), MorPoint(1, 1, 9));
    // Over its one plan position a vertical line has many heights; the start's is the one
    // returned.
    EXPECT_EQ(vertical.GetZAt(MorPoint(1, 1, 0)), 4.0);
}

TEST(LineTest, EqualityIgnoresDirectionAndTheToleranceArgument)
{
    const Line forward(MorPoint(0, 0, 0), MorPoint(1, 0, 0));
    const Line backward(MorPoint(1, 0, 0), MorPoint(0, 0, 0));
    // The answers must not change with the argument: ends 2e-5 apart differ even at tolerance 1.0,
    // and plan ends 8e-6 apart match even at 0.0.
    for (double tolerance : {0.0, 1e-5, 1.0}) {
        SCOPED_TRACE(tolerance);
        EXPECT_TRUE(forward.IsEqual(backward, tolerance));
        EXPECT_TRUE(backward.IsEqual(forward, tolerance));
        EXPECT_FALSE(forward.IsEqual(Line(MorPoint(0, 0, 0), MorPoint(1, 2e-5, 0)), tolerance));
        EXPECT_TRUE(forward.IsEqual2D(Line(MorPoint(1, 0, 7), MorPoint(0, 8e-6, -3)), tolerance));
    }
    EXPECT_TRUE(forward == backward);
    EXPECT_TRUE(forward != Line(MorPoint(0, 0, 0), MorPoint(1, 0, 2e-5)));
}

TEST(LineTest, PlanIntersectionWithFilters)
{
    // code0 is the position of the crossing on kAlongX and code1 its position on the other line.
    // Both are 0 where the lines do not meet.
    struct Case {
        const char* name;
        Line other;
        bool meets;
        MorPoint crossing;
        PositionCode code0;
        PositionCode code1;
    };
    const Case cases[] = {
        {"crossing in the middle", {MorPoint(5, -5, 0), MorPoint(5, 5, 0)}, true, {5, 0, 0}, kPositionOn, kPositionOn},
        {"at this end", {MorPoint(10, -1, 3), MorPoint(10, 1, 3)}, true, {10, 0, 0}, kPositionAtEnd, kPositionOn},
        {"at both starts", {MorPoint(0, 0, 0), MorPoint(-3, 3, 0)}, true, {0, 0, 0}, kPositionAtStart,
         kPositionAtStart},
        // The carrying lines meet outside both segments.
        {"outside both", {MorPoint(20, 1, 0), MorPoint(20, 2, 0)}, true, {20, 0, 0}, kPositionBeyondEnd,
         kPositionBeforeStart},
        {"parallel", {MorPoint(0, 1, 0), MorPoint(10, 1, 0)}, false, {}, 0, 0},
        {"collinear", {MorPoint(2, 0, 0), MorPoint(3, 0, 0)}, false, {}, 0, 0},
        {"degenerate", {MorPoint(5, 5, 0), MorPoint(5, 5, 1)}, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without filters the codes stay 0.
        List<InterPoint> plain;
        // Asserted rather than expected, since the checks that follow read the first point of the
        // list.
        ASSERT_EQ(kAlongX.IntersectPlan(c.other, plain, 1e-5), c.meets);
        ASSERT_EQ(plain.size(), c.meets ? 1u : 0u);
        if (!c.meets)
            continue;
        EXPECT_TRUE(PointNear(*plain.front(), c.crossing));
        EXPECT_EQ(plain.front()->GetSide(0).GetCode(), kPositionNone);

        // A filter that accepts any position lets the crossing through and also makes its codes be
        // worked out and stored.
        List<InterPoint> coded(InterSide(kFilterAny, 0, 0), InterSide(kFilterAny, 0, 0));
        ASSERT_TRUE(kAlongX.IntersectPlan(c.other, coded, 1e-5));
        EXPECT_EQ(coded.front()->GetSide(0).GetCode(), c.code0);
        EXPECT_EQ(coded.front()->GetSide(1).GetCode(), c.code1);
        List<InterPoint> reversed(InterSide(kFilterAny, 0, 0), InterSide(kFilterAny, 0, 0));
        // Now the other line is the caller, so side 0 describes it and the two codes change
        // places.
        ASSERT_TRUE(c.other.IntersectPlan(kAlongX, reversed, 1e-5));
        EXPECT_TRUE(PointNear(*reversed.front(), c.crossing, 1e-9));
        EXPECT_EQ(reversed.front()->GetSide(0).GetCode(), c.code1);
        EXPECT_EQ(reversed.front()->GetSide(1).GetCode(), c.code0);

        // Keeping only points on this segment, or on both.
        List<InterPoint> onThis(InterSide(kFilterOnSegment, 0, 0), InterSide());
        EXPECT_EQ(kAlongX.IntersectPlan(c.other, onThis, 1e-5), (c.code0 & kFilterOnSegment) != 0);
        List<InterPoint> onBoth(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
        EXPECT_EQ(kAlongX.IntersectPlan(c.other, onBoth, 1e-5),
                  (c.code0 & kFilterOnSegment) != 0 && (c.code1 & kFilterOnSegment) != 0);
        // Called for another object with the list swapped, this line's code lands on side 1 and is
        // judged by that side's filter.
        List<InterPoint> swapped(InterSide(), InterSide(kFilterOnSegment, 0, 0));
        // The swap exchanges the sides for the caller, so the results keep their places when an
        // intersection is handed on to the other object.
        swapped.ToggleSwap();
        EXPECT_EQ(kAlongX.IntersectPlan(c.other, swapped, 1e-5), (c.code0 & kFilterOnSegment) != 0);
        if (!swapped.empty()) {
            EXPECT_EQ(swapped.front()->GetSide(1).GetCode(), c.code0);
            EXPECT_EQ(swapped.front()->GetSide(0).GetCode(), kPositionNone);
        }
    }
    // A crossing beyond this line's end is refused by the segment filter.
    List<InterPoint> onThis(InterSide(kFilterOnSegment, 0, 0), InterSide());
    EXPECT_FALSE(Line(MorPoint(0, 0, 0), MorPoint(1, 0, 0)).IntersectPlan(Line(MorPoint(2, -1, 0), MorPoint(2, 1, 0)),
                                                                          onThis, 1e-5));
    EXPECT_TRUE(onThis.empty());
}

TEST(LineTest, SpaceIntersectionBothWays)
{
    struct Case {
        const char* name;
        Line first;
        Line second;
        bool meets;
        MorPoint crossing;
        PositionCode code0;
        PositionCode code1;
    };
    // In the slanted case both lines reach (1, 2, 3) at their middles: (0, 3, 1) + 0.5 * (2, -2,
    // 4) and (-2, 1, 4) + 0.5 * (6, 2, -2). The skew pair crosses in plan at the origin but at
    // heights 0 and 1, so it does not meet in space.
    const Case cases[] = {
        {"level crossing", {MorPoint(2, 0, 1), MorPoint(0, 2, 1)}, {MorPoint(0, 0, 0), MorPoint(2, 2, 2)}, true,
         {1, 1, 1}, kPositionOn, kPositionOn},
        {"slanted crossing", {MorPoint(0, 3, 1), MorPoint(2, 1, 5)}, {MorPoint(-2, 1, 4), MorPoint(4, 3, 2)}, true,
         {1, 2, 3}, kPositionOn, kPositionOn},
        {"end to start", {MorPoint(0, 0, 0), MorPoint(1, 1, 1)}, {MorPoint(1, 1, 1), MorPoint(2, 0, 3)}, true,
         {1, 1, 1}, kPositionAtEnd, kPositionAtStart},
        {"carrying lines", {MorPoint(0, 0, 0), MorPoint(1, 0, 1)}, {MorPoint(5, 1, 5), MorPoint(5, 2, 5)}, true,
         {5, 0, 5}, kPositionBeyondEnd, kPositionBeforeStart},
        {"skew", {MorPoint(0, 0, 0), MorPoint(1, 0, 0)}, {MorPoint(0, 0, 1), MorPoint(0, 1, 1)}, false, {}, 0, 0},
        {"parallel", {MorPoint(0, 0, 0), MorPoint(1, 1, 1)}, {MorPoint(1, 0, 0), MorPoint(2, 1, 1)}, false, {}, 0,
         0},
        {"degenerate", {MorPoint(1, 1, 1), MorPoint(1, 1, 1)}, {MorPoint(0, 0, 0), MorPoint(2, 2, 2)}, false, {}, 0,
         0},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (reversed ? ", reversed" : ""));
            // Swapping the operands must give the same point with its two codes exchanged.
            const Line& a = reversed ? c.second : c.first;
            const Line& b = reversed ? c.first : c.second;
            List<InterPoint> points(InterSide(kFilterAny, 0, 0), InterSide(kFilterAny, 0, 0));
            // Points added before stay untouched behind the new one.
            points.Add(new InterPoint(MorPoint(9, 9, 9), kPositionOn, kPositionOn));
            ASSERT_EQ(a.Intersect(b, points, 1e-5), c.meets);
            // One point was there beforehand, so the list holds two after a hit and still one
            // after a miss. New points go in at the front.
            ASSERT_EQ(points.size(), c.meets ? 2u : 1u);
            EXPECT_TRUE(PointNear(*points.back(), MorPoint(9, 9, 9)));
            if (!c.meets)
                continue;
            EXPECT_TRUE(PointNear(*points.front(), c.crossing, 1e-9));
            EXPECT_EQ(points.front()->GetSide(0).GetCode(), reversed ? c.code1 : c.code0);
            EXPECT_EQ(points.front()->GetSide(1).GetCode(), reversed ? c.code0 : c.code1);
        }
    }
}

TEST(LineTest, ParallelAndCollinear)
{
    const Line base(MorPoint(0, 0, 0), MorPoint(2, 2, 0));
    // The direction is (-1, -1), opposite to that of base. Lines count as parallel whichever way
    // they run.
    const Line shifted(MorPoint(1, 0, 0), MorPoint(0, -1, 0));
    const Line onIt(MorPoint(5, 5, 0), MorPoint(4, 4, 0));
    // Three units above base, it lies on the same carrying line in plan only.
    const Line raised(MorPoint(5, 5, 3), MorPoint(6, 6, 3));
    EXPECT_TRUE(base.IsParallel(shifted));
    EXPECT_TRUE(shifted.IsParallel(base));
    EXPECT_FALSE(base.IsCollinear(shifted, 1e-5));
    EXPECT_TRUE(base.IsCollinear(onIt, 1e-5));
    EXPECT_TRUE(onIt.IsCollinear(base, 1e-5));
    EXPECT_FALSE(base.IsCollinear(raised, 1e-5));
    EXPECT_TRUE(base.IsCollinearPlan(raised, 1e-5));
    EXPECT_TRUE(raised.IsCollinearPlan(base, 1e-5));
    EXPECT_TRUE(base.IsParallelPlan(shifted, 1e-5));
    // A line without length has no direction and so is parallel to nothing; in plan the same holds
    // for a vertical line.
    EXPECT_FALSE(base.IsParallel(Line(MorPoint(0, 0, 0), MorPoint(0, 0, 0))));
    EXPECT_FALSE(base.IsParallelPlan(Line(MorPoint(0, 0, 0), MorPoint(0, 0, 5)), 1e-5));
    // Rising by 1 over the same plan course breaks parallelism in space but not in plan, as the
    // next check shows.
    EXPECT_FALSE(base.IsParallel(Line(MorPoint(0, 0, 0), MorPoint(2, 2, 1))));
    EXPECT_TRUE(base.IsParallelPlan(Line(MorPoint(0, 0, 0), MorPoint(2, 2, 1)), 1e-5));
}

TEST(LineTest, MeasuresAndMoves)
{
    // The differences are 3, 4 and 12, so the plan length is 5 and the length in space is the root
    // of 25 + 144, or 13.
    const Line line(MorPoint(1, 1, 0), MorPoint(4, 5, 12));
    EXPECT_DOUBLE_EQ(line.GetLength(), 13.0);
    EXPECT_DOUBLE_EQ(line.GetLength2D(), 5.0);
    EXPECT_NEAR(line.GetAngle(), std::atan2(4.0, 3.0), 1e-12);
    EXPECT_NEAR(line.GetElevationAngle(), std::atan2(12.0, 5.0), 1e-12);
    EXPECT_TRUE(PointNear(line.GetMidPoint(), MorPoint(2.5, 3, 6)));

    const Line east(MorPoint(0, 0, 0), MorPoint(1, 0, 0));
    const Line south(MorPoint(0, 0, 0), MorPoint(0, -1, 0));
    // GetAngleTo measures counter-clockwise from this line to the other, so the two orders add up
    // to a full turn. GetAngleBetween gives the smaller angle whatever the order.
    EXPECT_NEAR(east.GetAngleTo(south), 3.0 * kPi / 2.0, 1e-12);
    EXPECT_NEAR(south.GetAngleTo(east), kPi / 2.0, 1e-12);
    EXPECT_NEAR(east.GetAngleBetween(south), kPi / 2.0, 1e-12);
    // A line only 5e-6 long is too short to have a direction, and the angle is then given as 0.
    EXPECT_EQ(east.GetAngleBetween(Line(MorPoint(), MorPoint(5e-6, 0, 0))), 0.0);

    Line extended(MorPoint(0, 0, 0), MorPoint(3, 4, 0));
    // Only the end moves, along the unit direction (0.6, 0.8): 5 units add (3, 4). A negative
    // length pulls it back.
    extended.ExtendBy(5);
    EXPECT_TRUE(PointNear(extended.GetEnd(), MorPoint(6, 8, 0)));
    extended.ExtendBy(-5);
    EXPECT_TRUE(PointNear(extended.GetEnd(), MorPoint(3, 4, 0)));

    // Built from a start, a plan length and an angle; the end takes the start's height.
    const Line polar(MorPoint(1, 1, 2), 2.0, kPi / 2.0);
    EXPECT_TRUE(PointNear(polar.GetEnd(), MorPoint(1, 3, 2)));
    Line moved(polar);
    moved.MovePolar(1, kPi);
    EXPECT_TRUE(PointNear(moved.GetStart(), MorPoint(0, 1, 2)));
    // An elevation of a quarter turn points straight up, so the plan angle has no effect and z
    // rises by 2. This builds on the move before it.
    moved.MovePolar3D(2, 0, kPi / 2.0);
    EXPECT_TRUE(PointNear(moved.GetEnd(), MorPoint(0, 3, 4)));
    // The operators return new lines and leave polar as it was, so each check starts from the same
    // ends.
    EXPECT_TRUE(PointNear((polar + MorPoint(1, 0, 0)).GetStart(), MorPoint(2, 1, 2)));
    EXPECT_TRUE(PointNear((polar - MorPoint(1, 0, 0)).GetEnd(), MorPoint(0, 3, 2)));
    EXPECT_TRUE(PointNear((polar * 2.0).GetEnd(), MorPoint(2, 6, 4)));
    EXPECT_TRUE(PointNear((polar * Matrix3x3::RotationZ(kPi)).GetEnd(), MorPoint(-1, -3, 2)));

    MorPoint crossing;
    // The carrying lines are crossed here, not the segments: x = 7 is well past the end of east at
    // 1. The crossing has z 0 although the other line lies at height 9.
    EXPECT_TRUE(east.IntersectLinesPlan(Line(MorPoint(7, 3, 9), MorPoint(7, 4, 9)), crossing, 1e-5));
    EXPECT_TRUE(PointNear(crossing, MorPoint(7, 0, 0)));
    EXPECT_FALSE(east.IntersectLinesPlan(Line(MorPoint(7, 3, 9), MorPoint(8, 3, 9)), crossing, 1e-5));
}

// Moving a line by one of its own ends moves it as moving it by a copy of that end does.
TEST(LineTest, MovesByItsOwnEndAsByACopy)
{
    // The lambdas spell out a reference return type, because a deduced one would return a copy and
    // hide the case under test. With the argument inside the line, moving the start first would
    // turn (2, 3, 1) into (4, 6, 2), and the end would then move by the wrong amount unless the
    // argument is saved first.
    ExpectMovesByItsOwnPointsAsByCopies<Line>(Line(MorPoint(2, 3, 1), MorPoint(6, 7, 4)),
                                              {[](const Line& line) -> const MorPoint& { return line.GetStart(); },
                                               [](const Line& line) -> const MorPoint& { return line.GetEnd(); }});
}

TEST(LineTest, HostSectors)
{
    // A sector holds plan coordinates only, so the height is given separately and applies to both
    // ends.
    const Line line(API_Sector{{1, 2}, {3, 4}}, 5);
    EXPECT_TRUE(PointNear(line.GetStart(), MorPoint(1, 2, 5)));
    EXPECT_TRUE(PointNear(line.GetEnd(), MorPoint(3, 4, 5)));
    const API_Sector sector = line.GetSector();
    EXPECT_EQ(sector.c2.x, 3.0);
    Line assigned(line);
    assigned = API_Sector{{6, 7}, {8, 9}};
    // Assigning a sector brings no height, so z becomes 0 instead of keeping the 5 from before.
    EXPECT_TRUE(PointNear(assigned.GetEnd(), MorPoint(8, 9, 0)));
}

}  // namespace
}  // namespace morvaine
