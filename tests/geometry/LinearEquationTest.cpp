/*
 * Checks directed plan lines held as a * x + b * y + c = 0. The coefficients also carry the
 * direction, (-b, a), from which sides, angles and reversal follow, so two equations for the same
 * points can still differ. The tests begin with the coefficients themselves and go on to sides,
 * angles, crossings, projections, perpendiculars and parallels. Creation from points and
 * intersection return null when there is no answer, which callers must check before use.
 */
#include "framework/geometry/LinearEquation.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvaine {
namespace {

TEST(LinearEquationTest, CoefficientsFromAPointAndADirection)
{
    // The direction is scaled so that its smaller nonzero part has size 1. For (2, 4) that is (1,
    // 2), giving a = 2 and b = -1, and c = -(2 * 1 - 1 * 2) = 0 makes the line pass through (1,
    // 2).
    struct Case {
        const char* name;
        double dx;
        double dy;
        double a;
        double b;
        double c;
    };
    // Through (1, 2).
    const Case cases[] = {
        {"east", 1, 0, 0, -1, 2},
        {"west", -3, 0, 0, 1, -2},
        {"north", 0, 5, 1, 0, -1},
        {"south", 0, -1, -1, 0, 1},
        {"steep: the smaller coefficient is 1", 2, 4, 2, -1, 0},
        {"flat", 4, -2, -1, -2, 5},
        {"no direction: vertical", 0, 0, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinearEquation equation(MorPoint(1, 2, 0), c.dx, c.dy);
        EXPECT_DOUBLE_EQ(equation.GetA(), c.a);
        EXPECT_DOUBLE_EQ(equation.GetB(), c.b);
        EXPECT_DOUBLE_EQ(equation.GetC(), c.c);
    }
    const LinearEquation standard;
    EXPECT_EQ(standard, LinearEquation(MorPoint(), 1, 0));
    // The cosine of kPi / 2.0 is about 6e-17 in floating point, not 0; the equation must still
    // equal the vertical one.
    EXPECT_EQ(LinearEquation(kPi / 2.0, MorPoint(1, 2, 0)), LinearEquation(MorPoint(1, 2, 0), 0, 1));
    // Points that differ by less than the tolerance in both coordinates give no direction, so null
    // comes back. Heights do not help, as the vertical line in the next check shows.
    EXPECT_EQ(LinearEquation::Create(MorPoint(1, 1, 0), MorPoint(1 + 8e-6, 1 - 8e-6, 5)), nullptr);
    EXPECT_EQ(LinearEquation::Create(Line(MorPoint(0, 0, 0), MorPoint(0, 0, 3))), nullptr);
    ASSERT_NE(LinearEquation::Create(MorPoint(2, 4, 0)), nullptr);
    // From a single point, the line runs from the origin towards it.
    EXPECT_EQ(*LinearEquation::Create(MorPoint(2, 4, 0)), LinearEquation(MorPoint(), 2, 4));
}

TEST(LinearEquationTest, SidesOfTheDirection)
{
    const LinearEquation east(MorPoint(), 1, 0);
    // East has a = 0 and b = -1, so (0, 1) gives -1: negative values lie on the left of the
    // direction and positive ones on the right.
    EXPECT_EQ(east.GetSide(MorPoint(0, 1, 0), 1e-5), kSideLeft);
    EXPECT_EQ(east.GetSide(MorPoint(0, -1, 0), 1e-5), kSideRight);
    EXPECT_EQ(east.GetSide(MorPoint(7, 5e-6, 0), 1e-5), kSideOn);
    const std::unique_ptr<LinearEquation> west = east.GetReversed();
    EXPECT_EQ(west->GetSide(MorPoint(0, 1, 0), 1e-5), kSideRight);
    EXPECT_EQ(west->GetSide(MorPoint(0, -1, 0), 1e-5), kSideLeft);
    // The equation is 2x + y - 3 = 0: the origin gives -3, which is left, and (2, 2) gives 3,
    // which is right.
    const LinearEquation slanted(MorPoint(1, 1, 0), -1, 2);
    EXPECT_EQ(slanted.GetSide(MorPoint(0, 0, 0), 1e-5), kSideLeft);
    EXPECT_EQ(slanted.GetSide(MorPoint(2, 2, 0), 1e-5), kSideRight);
}

TEST(LinearEquationTest, DirectionAnglesLieInOneTurn)
{
    struct Case {
        const char* name;
        double dx;
        double dy;
        double expected;
    };
    const Case cases[] = {
        {"east", 1, 0, 0.0},
        {"north", 0, 1, kPi / 2.0},
        {"west", -1, 0, kPi},
        {"south", 0, -1, 3.0 * kPi / 2.0},
        {"south-east", 1, -1, 7.0 * kPi / 4.0},
        {"north-west", -1, 1, 3.0 * kPi / 4.0},
        {"south-west", -1, -1, 5.0 * kPi / 4.0},
        // Just below east the angle lies a hair below a full turn, never below 0.
        {"a hair below east", 100, -1e-4, kTwoPi - 1e-6},
        {"a hair above east", 100, 1e-4, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double angle = LinearEquation(MorPoint(3, 4, 0), c.dx, c.dy).GetAngle();
        EXPECT_NEAR(angle, c.expected, 1e-12);
        EXPECT_GE(angle, 0.0);
        // A full turn itself is excluded, so each direction has just one angle.
        EXPECT_LT(angle, kTwoPi);
    }
    const LinearEquation north(MorPoint(), 0, 1);
    const LinearEquation east(MorPoint(), 1, 0);
    EXPECT_NEAR(east.GetAngleTo(north), kPi / 2.0, 1e-12);
    // The angle is measured counter-clockwise from the caller, hence three quarters of a turn this
    // way round.
    EXPECT_NEAR(north.GetAngleTo(east), 3.0 * kPi / 2.0, 1e-12);
    EXPECT_TRUE(east < north);
    EXPECT_FALSE(north < east);
}

TEST(LinearEquationTest, IntersectionBothWays)
{
    struct Case {
        const char* name;
        LinearEquation first;
        LinearEquation second;
        bool meets;
        MorPoint expected;
    };
    // In the steep and flat case, y = 10(x - 1) meets y = 5 + x / 10 where 9.9x = 15, so x = 50 /
    // 33 and y = 170 / 33. The parallel pair runs in opposite directions and must still count as
    // parallel.
    const Case cases[] = {
        {"y = 0 and x = 3", {MorPoint(), 1, 0}, {MorPoint(3, 7, 0), 0, -1}, true, {3, 0, 0}},
        {"slanted", {MorPoint(0, 0, 0), 1, 1}, {MorPoint(0, 4, 0), 1, -1}, true, {2, 2, 0}},
        {"steep and flat", {MorPoint(1, 0, 0), 1, 10}, {MorPoint(0, 5, 0), 10, 1}, true, {50.0 / 33.0, 170.0 / 33.0, 0}},
        {"parallel", {MorPoint(), 1, 2}, {MorPoint(5, 0, 0), -2, -4}, false, {}},
        {"both vertical", {MorPoint(), 0, 1}, {MorPoint(5, 0, 0), 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<InterPoint> forward = c.first.Intersect(c.second, 1e-5);
        const std::unique_ptr<InterPoint> backward = c.second.Intersect(c.first, 1e-5);
        ASSERT_EQ(forward != nullptr, c.meets);
        ASSERT_EQ(backward != nullptr, c.meets);
        if (!c.meets)
            continue;
        EXPECT_TRUE(PointNear(*forward, c.expected, 1e-9));
        EXPECT_TRUE(PointNear(*backward, c.expected, 1e-9));
        // An endless line has no start or end, so no position code is set on either side.
        EXPECT_EQ(forward->GetSide(0).GetCode(), kPositionNone);
        EXPECT_EQ(forward->GetSide(1).GetCode(), kPositionNone);
    }
}

TEST(LinearEquationTest, ProjectionAndDistance)
{
    const LinearEquation east(MorPoint(), 1, 0);
    // The equation lives in plan, so the height 9 is dropped and the foot has z 0.
    EXPECT_TRUE(PointNear(east.Project(MorPoint(5, 4, 9)), MorPoint(5, 0, 0)));
    EXPECT_DOUBLE_EQ(east.GetDistance(MorPoint(5, 4, 0)), 4.0);
    const LinearEquation diagonal(MorPoint(0, 0, 0), 1, 1);
    EXPECT_TRUE(PointNear(diagonal.Project(MorPoint(0, 2, 0)), MorPoint(1, 1, 0)));
    EXPECT_NEAR(diagonal.GetDistance(MorPoint(0, 2, 0)), std::sqrt(2.0), 1e-12);
    EXPECT_TRUE(diagonal.Contains(MorPoint(3, 3, 0)));
    EXPECT_FALSE(diagonal.Contains(MorPoint(3, 3.1, 0)));
    double x = 0;
    // East has the same y everywhere, so no single x belongs to a given y and the call returns
    // false. The result arrives through the second argument.
    EXPECT_FALSE(east.GetX(0, x));
    EXPECT_TRUE(diagonal.GetX(4, x));
    EXPECT_DOUBLE_EQ(x, 4.0);
    double y = 0;
    EXPECT_TRUE(east.GetY(9, y));
    EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(LinearEquationTest, PerpendicularsAndParallels)
{
    // With the direction (3, 1), a quarter turn clockwise gives (1, -3) for the perpendicular. Its
    // raw angle is negative, which is why the expected value is reduced to one turn.
    const LinearEquation slanted(MorPoint(1, 1, 0), 3, 1);
    const MorPoint through(4, -2, 0);
    const std::unique_ptr<LinearEquation> across = slanted.GetPerpendicular(through);
    EXPECT_TRUE(across->Contains(through));
    // Directed a quarter turn clockwise.
    EXPECT_NEAR(across->GetAngle(), ReduceAngle(slanted.GetAngle() - kPi / 2.0), 1e-12);
    EXPECT_TRUE(slanted.IsPerpendicular(*across, 1e-9));
    EXPECT_TRUE(across->IsPerpendicular(slanted, 1e-9));
    EXPECT_FALSE(slanted.IsPerpendicular(LinearEquation(MorPoint(), 1, 1), 1e-9));

    const std::unique_ptr<LinearEquation> parallel = slanted.GetParallel(through);
    EXPECT_TRUE(parallel->Contains(through));
    EXPECT_TRUE(parallel->IsParallel(slanted, 1e-9));
    EXPECT_TRUE(slanted.IsParallel(*parallel, 1e-9));
    // The parallel keeps the direction too, not just the slope, so the angles match without a half
    // turn between them.
    EXPECT_NEAR(parallel->GetAngle(), slanted.GetAngle(), 1e-12);
    EXPECT_FALSE(slanted.IsParallel(*across, 1e-9));
}

}  // namespace
}  // namespace morvaine
