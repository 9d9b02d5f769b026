/*
 * Walks circular arcs point by point and checks which points come out, how far apart and in what
 * order. Inner points lie at whole multiples of the step from angle 0 of the circle, not from the
 * start of the arc, while the two ends are walked only when asked for. StepperOver builds a
 * stepper from angles, WalkPoints runs it by its own count and checks where it stops, and
 * WalkAngles turns the points into angles for the tables. Other tests build the arc from points,
 * where rounding moves the ends off the grid.
 */
#include "framework/geometry/ArcStepper.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/PolyPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// The deviation whose step angle is exactly an eighth of the circle on a unit radius.
const double kEighthDeviation = 1.0 / std::cos(kPi / 8) - 1.0;

// A stepper over the unit-circle arc about the origin from angle start, turning by sweep.
ArcStepper StepperOver(double start, double sweep, bool includeStart, bool includeEnd,
                       double deviation = kEighthDeviation, double radius = 1.0)
{
    // MorArc takes the sweep before the start angle, the reverse of this helper's parameters. The
    // stepper is given no arc, only the start point and the end vertex.
    const MorArc arc(MorPoint(0, 0, 0), radius, sweep, start, Vector3(0, 0, 1));
    return ArcStepper(arc.GetStartPoint(), arc.GetEndVertex(), includeStart, includeEnd, deviation);
}

// The points of the whole walk, in order: as many as it counts, the last where it stands at its last.
std::vector<MorPoint> WalkPoints(ArcStepper stepper)
{
    std::vector<MorPoint> points;
    // The count drives the loop, so an empty walk reads no point. Advance runs once more after the
    // last point, and the check after the loop shows that the stepper stays there; with no points
    // it shows that the stepper counts as at its last from the outset.
    for (uint32_t index = 0; index < stepper.GetPointCount(); ++index) {
        EXPECT_EQ(stepper.IsAtLast(), index + 1 == stepper.GetPointCount());
        points.push_back(stepper.GetPoint());
        stepper.Advance();
    }
    EXPECT_TRUE(stepper.IsAtLast());
    return points;
}

// The plan angles of the points of the whole walk, each reduced into [0, 2 pi).
std::vector<double> WalkAngles(const ArcStepper& stepper)
{
    std::vector<double> angles;
    const MorPoint centre = stepper.GetArc().GetCentre();
    // WalkPoints takes the stepper by value, so the caller's keeps its position. atan2 gives a
    // point at 7 pi / 4 as -pi / 4, hence the reduction.
    for (const MorPoint& point : WalkPoints(stepper))
        angles.push_back(ReduceAngle(std::atan2(point.GetY() - centre.GetY(), point.GetX() - centre.GetX())));
    return angles;
}

// Compares modulo a full turn, so a table may list -0.3 where the walk yields 2 pi - 0.3. The
// sizes are asserted first because the loop indexes both vectors; a failed assertion leaves this
// helper, not the calling test.
void ExpectAngles(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(IsEqualAngle(actual[i], expected[i], 1e-9)) << "point " << i << ": " << actual[i] << " is not "
                                                                << expected[i];
}

TEST(ArcStepperTest, UnsteppedArcs)
{
    struct Case {
        const char* name;
        double deviation;
    };
    const Case cases[] = {
        {"deviation of half the radius", 0.5},
        {"deviation above half the radius", 0.6},
        {"no deviation", 0.0},
        {"negative deviation", -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcStepper stepper = StepperOver(0, kPi / 2, true, true, c.deviation);
        // A step of 0 marks an arc that is not divided. Its walk is the end point alone, even with
        // the start asked for: the quarter turn from (1, 0) gives just (0, 1), and Advance changes
        // nothing.
        EXPECT_EQ(stepper.GetStep(), 0.0);
        EXPECT_DOUBLE_EQ(stepper.GetArc().GetStartAngle(), 0);
        EXPECT_DOUBLE_EQ(stepper.GetArc().GetSweepAngle(), kPi / 2);
        EXPECT_EQ(stepper.GetPointCount(), 1u);
        EXPECT_TRUE(stepper.IsAtLast());
        EXPECT_TRUE(PointNear(stepper.GetPoint(), MorPoint(0, 1, 0), 1e-12));
        stepper.Advance();
        EXPECT_EQ(stepper.GetCurrent(), 0);
        EXPECT_TRUE(PointNear(stepper.GetPoint(), MorPoint(0, 1, 0), 1e-12));
    }
}

TEST(ArcStepperTest, StepDividesTheCircle)
{
    // 2 acos(1 / (2 - cos(pi / 8))) is about 0.7568; 2 pi holds it 8.3 times, so nine steps are taken.
    const ArcStepper ninths = StepperOver(0, kPi / 2, true, false, 1 - std::cos(kPi / 8));
    EXPECT_NEAR(ninths.GetStep(), kTwoPi / 9, 1e-12);
    // With radius 1 and kEighthDeviation, 1 / (1 + deviation) is cos(pi / 8), so the step angle is
    // pi / 4 and the circle holds it eight times. Rounding must not push the count up to nine.
    const ArcStepper eighths = StepperOver(0, kPi / 2, true, false);
    EXPECT_NEAR(eighths.GetStep(), kPi / 4, 1e-12);
    // The chord of a step leaves the arc by no more than the deviation.
    for (double deviation : {0.002, 0.01, 0.1}) {
        SCOPED_TRACE(deviation);
        const double radius = 3.0;
        const ArcStepper stepper = StepperOver(0, 1, true, false, deviation, radius);
        // A chord over the step s lies r (1 - cos(s / 2)) below the arc at its middle; the 1e-12
        // covers rounding only.
        EXPECT_LE(radius * (1 - std::cos(stepper.GetStep() / 2)), deviation + 1e-12);
        // The step divides the full circle and not the arc: the sweep here is 1 radian, yet 2 pi
        // over the step must be whole.
        const double steps = kTwoPi / stepper.GetStep();
        EXPECT_NEAR(steps, std::round(steps), 1e-9);
    }
}

TEST(ArcStepperTest, WalksBetweenTheEndsOnTheGrid)
{
    struct Case {
        const char* name;
        double start;
        double sweep;
        bool includeStart;
        bool includeEnd;
        std::vector<double> angles;
    };
    const double q = kPi / 4;
    // From 0.1 by 1.5 the arc ends at 1.6. The grid angles q, about 0.785, and 2 q, about 1.571,
    // lie between, so the walk gives 0.1, q, 2 q, and 1.6 only when the end is included. From 5.3
    // by 1.5 it passes 7 q, about 5.498, and then 2 pi, listed as 0.
    const Case cases[] = {
        {"quarter, from the start", 0, kPi / 2, true, false, {0, q}},
        {"quarter, both ends", 0, kPi / 2, true, true, {0, q, 2 * q}},
        {"quarter, neither end", 0, kPi / 2, false, false, {q}},
        {"quarter, to the end", 0, kPi / 2, false, true, {q, 2 * q}},
        {"clockwise quarter, from the start", kPi / 2, -kPi / 2, true, false, {2 * q, q}},
        {"clockwise quarter, both ends", kPi / 2, -kPi / 2, true, true, {2 * q, q, 0}},
        {"clockwise quarter, to the end", kPi / 2, -kPi / 2, false, true, {q, 0}},
        {"off the grid, from the start", 0.1, 1.5, true, false, {0.1, q, 2 * q}},
        {"off the grid, both ends", 0.1, 1.5, true, true, {0.1, q, 2 * q, 1.6}},
        {"across angle zero", 5.3, 1.5, true, false, {5.3, 7 * q, 0}},
        {"clockwise across angle zero", 0.3, -0.6, true, false, {0.3, 0}},
        {"clockwise across angle zero, both ends", 0.3, -0.6, true, true, {0.3, 0, -0.3}},
        // No grid point between the ends: the walk stands on the end asked for.
        {"short, from the start", 0.1, 0.2, true, false, {0.1}},
        {"short, to the end", 0.1, 0.2, false, true, {0.3}},
        {"short, both ends", 0.1, 0.2, true, true, {0.1, 0.3}},
        {"short clockwise, from the start", 0.3, -0.2, true, false, {0.3}},
        {"short, neither end", 0.1, 0.2, false, false, {}},
        {"short clockwise, neither end", 0.3, -0.2, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAngles(WalkAngles(StepperOver(c.start, c.sweep, c.includeStart, c.includeEnd)), c.angles);
    }
}

// Arcs from one grid angle to another, built from points as a polygon's edges are: the start angle
// and the sweep come out a rounding away from the grid, on either side of it (the start of an arc that
// begins at angle 0 comes out just below 2 pi). An end that is left out is never walked, and no point
// is walked twice.
TEST(ArcStepperTest, EndsARoundingOffTheGrid)
{
    const MorPoint centre(1234.5, -987.6, 0);
    const double radius = 2.5;
    // The deviation grows with the radius, which keeps radius / (radius + deviation) at cos(pi /
    // 8) and the step at an eighth of the circle.
    const double deviation = radius * (1.0 / std::cos(kPi / 8) - 1.0);
    const double step = kTwoPi / 8;
    const auto at = [&](double angle) {
        return MorPoint(centre.GetX() + radius * std::cos(angle), centre.GetY() + radius * std::sin(angle), 0);
    };
    for (int32_t from = 0; from <= 8; ++from)
        for (int32_t steps : {1, 2, 3})
            for (double sense : {1.0, -1.0})
                for (const auto& [includeStart, includeEnd] :
                     {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
                    const double startAngle = from * step;
                    const double endAngle = startAngle + sense * steps * step;
                    const MorPoint start = at(startAngle);
                    const PolyPoint end(at(endAngle), endAngle - startAngle, 0);
                    SCOPED_TRACE(::testing::Message() << "from " << from << " by " << sense * steps << " steps, start "
                                                      << includeStart << ", end " << includeEnd);
                    const std::vector<MorPoint> points =
                        WalkPoints(ArcStepper(start, end, includeStart, includeEnd, deviation));
                    // An arc of n steps has n + 1 grid points with its ends, and each end left out
                    // takes one away: one step with neither end walks nothing, three steps with
                    // one end walk three points.
                    EXPECT_EQ(points.size(), static_cast<size_t>(steps + 1 - !includeStart - !includeEnd));
                    for (const MorPoint& point : points) {
                        EXPECT_FALSE(!includeStart && point.IsEqual2D(start, 1e-9)) << point;
                        EXPECT_FALSE(!includeEnd && point.IsEqual2D(end, 1e-9)) << point;
                    }
                    for (size_t index = 1; index < points.size(); ++index)
                        EXPECT_FALSE(points[index - 1].IsEqual2D(points[index], 1e-9)) << points[index];
                }
}

// An arc between two grid points walks at most its own ends, whichever it includes.
TEST(ArcStepperTest, AShortArcWalksOnlyItself)
{
    for (double sense : {1.0, -1.0})
        for (bool includeStart : {false, true})
            for (bool includeEnd : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "sense " << sense << ", start " << includeStart << ", end "
                                                  << includeEnd);
                // Both senses cover the stretch from 0.1 to 0.3, which holds no multiple of pi /
                // 4. One pair of bounds therefore serves both, and only the ends asked for can add
                // to the count.
                const double start = sense > 0 ? 0.1 : 0.3;
                const MorArc arc(MorPoint(0, 0, 0), 1.0, sense * 0.2, start, Vector3(0, 0, 1));
                const std::vector<MorPoint> points =
                    WalkPoints(ArcStepper(arc.GetStartPoint(), arc.GetEndVertex(), includeStart, includeEnd, kEighthDeviation));
                EXPECT_EQ(points.size(), static_cast<size_t>(includeStart + includeEnd));
                for (const MorPoint& point : points) {
                    const double angle = std::atan2(point.GetY(), point.GetX());
                    EXPECT_GE(angle, 0.1 - 1e-12) << point;
                    EXPECT_LE(angle, 0.3 + 1e-12) << point;
                }
            }
}

TEST(ArcStepperTest, PointsLieOnTheArcAndOnTheSharedGrid)
{
    struct Case {
        const char* name;
        MorPoint start;
        PolyPoint end;
    };
    const Case cases[] = {
        {"counter-clockwise", {3, 1, 2}, PolyPoint(MorPoint(-1, 4, 2), 1.7, 0)},
        {"clockwise, long", {0, 0, 0}, PolyPoint(MorPoint(5, 0, 0), -4.5, 0)},
        {"small", {10, 10, 0}, PolyPoint(MorPoint(10.5, 10.2, 0), 0.9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorArc whole(c.start, c.end);
        ArcStepper stepper(c.start, c.end, true, true, 0.002);
        // With a step of 0 the grid check below would divide by zero, so the test stops here.
        ASSERT_GT(stepper.GetStep(), 0.0);
        std::vector<MorPoint> points;
        // Reads the point before asking for the last, so the final one is kept. Unlike WalkPoints,
        // this loop relies on IsAtLast alone and needs a walk of at least one point, which
        // including both ends gives.
        for (;; stepper.Advance()) {
            points.push_back(stepper.GetPoint());
            if (stepper.IsAtLast())
                break;
        }
        EXPECT_TRUE(PointNear(points.front(), whole.GetStartPoint(), 1e-9));
        EXPECT_TRUE(PointNear(points.back(), whole.GetEndVertex(), 1e-9));
        double travelled = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(whole.GetCentre().GetDistance(points[i]), whole.GetRadius(), 1e-9);
            // Lying at the right distance from the centre does not show that a point is within the
            // sweep. The mask covers the codes for both ends and for the stretch between them.
            EXPECT_NE(whole.GetPointPositionPlan(points[i], 1e-5) & kFilterOnSegment, 0u);
            if (i == 0 || i + 1 == points.size())
                continue;
            // Inner points are whole multiples of the step from angle 0.
            const double grid = whole.GetCentre().GetAngle(points[i]) / stepper.GetStep();
            EXPECT_NEAR(grid, std::round(grid), 1e-6);
        }
        for (size_t i = 1; i < points.size(); ++i) {
            const double chord = points[i - 1].GetDistance(points[i]);
            EXPECT_LE(whole.GetRadius() - std::sqrt(whole.GetRadius() * whole.GetRadius() - chord * chord / 4),
                      0.002 + 1e-9);
            // A chord c spans the angle 2 asin(c / 2r), and r times that is its stretch of arc.
            // Each stretch adds a positive amount, so a walk that turned back would sum to more
            // than the length.
            travelled += 2 * whole.GetRadius() * std::asin(chord / 2 / whole.GetRadius());
        }
        // The walk goes once along the arc, in order.
        EXPECT_NEAR(travelled, whole.GetLength(), 1e-9);
    }
}

TEST(ArcStepperTest, AdvanceForms)
{
    ArcStepper stepper = StepperOver(0, kPi / 2, true, true);
    // Postfix returns the stepper as it stood, prefix the moved one. The walk has three points, at
    // 0, pi / 4 and pi / 2, so index 2 is the last and a further Advance leaves it there.
    const ArcStepper before = stepper++;
    EXPECT_EQ(before.GetCurrent(), 0);
    EXPECT_EQ(stepper.GetCurrent(), 1);
    EXPECT_EQ((++stepper).GetCurrent(), 2);
    EXPECT_TRUE(stepper.IsAtLast());
    stepper.Advance();
    EXPECT_EQ(stepper.GetCurrent(), 2);

    ArcStepper clockwise = StepperOver(kPi / 2, -kPi / 2, true, true);
    // The index counts down on a clockwise arc, so code that uses it must not assume that the
    // first is below the last.
    EXPECT_GT(clockwise.GetFirst(), clockwise.GetLast());
    clockwise.Advance();
    EXPECT_EQ(clockwise.GetCurrent(), -1);
    const ArcStepper copy(clockwise);
    EXPECT_TRUE(PointNear(copy.GetPoint(), clockwise.GetPoint()));
}

}  // namespace
}  // namespace morvaine
