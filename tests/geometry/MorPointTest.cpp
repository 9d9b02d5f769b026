/*
 * Checks a 3D point type: its plan and elevation angles, tolerant comparison, distances, polar
 * moves, matrix products, axis access, conversion from host coordinate records and cloning through
 * the base class. Angles are in radians. The table-driven tests walk an array of named rows and
 * put the name in a scoped trace, so a failure says which row broke. Each test builds its own
 * points and shares no state with the others, so their order does not matter.
 */
#include "framework/geometry/MorPoint.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/PolyPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace morvaine {
namespace {

TEST(MorPointTest, PlanAngleToAnotherPoint)
{
    struct Case {
        const char* name;
        MorPoint to;
        double expected;
    };
    // Rows lie in different quadrants because a bare arctangent of dy/dx cannot tell opposite
    // directions apart: (-1, 0.5) has slope -0.5 and needs half a turn added to atan(-0.5). The
    // tolerance row also differs by 5 in z, which must not count in plan.
    const Case cases[] = {
        {"east", {1, 0, 0}, 0.0},
        {"north-east", {1, 1, 0}, kPi / 4.0},
        // The vertical case is decided on dx alone.
        {"almost straight up", {1e-6, 1, 0}, kPi / 2.0},
        {"west", {-1, 0, 0}, kPi},
        {"west, a little north", {-1, 0.5, 0}, kPi - std::atan(0.5)},
        {"south-west", {-1, -1, 0}, 5.0 * kPi / 4.0},
        {"straight down", {0, -1, 0}, 3.0 * kPi / 2.0},
        {"south-east", {1, -1, 0}, 7.0 * kPi / 4.0},
        {"same place", {0, 0, 0}, 0.0},
        {"within the tolerance in plan", {8e-6, -8e-6, 5}, 0.0},
        // atan of a tiny negative slope raised by 2 pi rounds to 2 pi: the answer must stay below it.
        {"a hair below east", {1, -1e-17, 0}, 0.0},
    };
    const MorPoint origin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double angle = origin.GetAngle(c.to);
        EXPECT_NEAR(angle, c.expected, 1e-12);
        EXPECT_GE(angle, 0.0);
        // The upper bound is strict, so a full turn has to be reported as 0; callers can then rely
        // on one number per direction.
        EXPECT_LT(angle, kTwoPi);
    }
}

TEST(MorPointTest, PlanAngleStaysInOneTurnAndAgreesWithTheDirection)
{
    const MorPoint from(3, -2, 1);
    for (int step = -720; step <= 720; ++step) {
        // Steps of half a degree run from -2 pi to 2 pi. The extra 1e-13 per step, at most
        // 7.2e-11, pushes the directions just off the exact axes, where the choice of quadrant is
        // most delicate.
        const double direction = step * kPi / 360.0 + 1e-13 * step;
        for (double length : {1.0, 1e4}) {
            MorPoint to(from);
            to.MovePolar(length, direction);
            const double angle = from.GetAngle(to);
            ASSERT_GE(angle, 0.0) << step;
            ASSERT_LT(angle, kTwoPi) << step;
            // The direction may be negative or a whole turn while the angle stays within one turn,
            // so the two are compared as angles: step -180 gives about -pi/2 against 3 pi/2.
            ASSERT_TRUE(IsEqualAngle(angle, direction, 1e-9)) << step << " " << length;
        }
    }
}

TEST(MorPointTest, ElevationAngle)
{
    struct Case {
        const char* name;
        MorPoint to;
        double expected;
    };
    // The elevation is measured against the plan distance: (3, 4, -5) lies 5 away in plan and 5
    // down, hence -45 degrees. Straight above and below have a plan distance of zero and must
    // still give a quarter turn.
    const Case cases[] = {
        {"straight above", {0, 0, 2}, kPi / 2.0},
        {"straight below", {0, 0, -2}, -kPi / 2.0},
        {"same place", {0, 0, 0}, 0.0},
        {"level", {3, 4, 0}, 0.0},
        {"up at 45 degrees", {1, 0, 1}, kPi / 4.0},
        {"down at 45 degrees", {3, 4, -5}, -kPi / 4.0},
    };
    const MorPoint origin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(origin.GetElevationAngle(c.to), c.expected, 1e-12);
    }
}

TEST(MorPointTest, PlanEqualityIsPerCoordinateAndSpaceEqualityIsByDistance)
{
    const MorPoint a(0, 0, 0);
    // Each coordinate differs by 0.8e-5, within the tolerance, but the distance is about 1.13e-5,
    // beyond it. The same pair is therefore equal in plan and unequal in space.
    const MorPoint b(0.8e-5, 0.8e-5, 0);
    EXPECT_TRUE(a.IsEqual2D(b, 1e-5));
    EXPECT_TRUE(b.IsEqual2D(a, 1e-5));
    EXPECT_FALSE(a.IsEqual(b, 1e-5));
    EXPECT_FALSE(b.IsEqual(a, 1e-5));

    const MorPoint higher(0, 0, 2e-5);
    EXPECT_FALSE(a == higher);
    EXPECT_TRUE(a != higher);
    EXPECT_TRUE(a.IsEqual2D(higher, 1e-5));
    EXPECT_TRUE(a == MorPoint(0, 0, 0.9e-5));
}

TEST(MorPointTest, Distances)
{
    // The differences are 3, 4 and 12, so the plan distance is 5 and the distance in space is 13.
    const MorPoint a(1, 2, 3);
    const MorPoint b(4, 6, 15);
    EXPECT_DOUBLE_EQ(a.GetDistance2D(b), 5.0);
    EXPECT_DOUBLE_EQ(b.GetDistance2D(a), 5.0);
    EXPECT_DOUBLE_EQ(a.GetDistance(b), 13.0);
    EXPECT_DOUBLE_EQ(b.GetDistance(a), 13.0);
}

TEST(MorPointTest, PolarMoves)
{
    MorPoint planMove(1, 1, 7);
    planMove.MovePolar(2, kPi / 2.0);
    EXPECT_TRUE(PointNear(planMove, MorPoint(1, 3, 7)));

    struct Case {
        const char* name;
        double angle;
        double elevation;
        MorPoint expected;
    };
    const double half = std::sqrt(0.5);
    // In the last row the cosine of the elevation is about -0.707, yet x is expected at +0.707.
    const Case cases[] = {
        {"level", kPi, 0.0, {-1, 0, 0}},
        {"up", 0.0, kPi / 4.0, {half, 0, half}},
        {"down", kPi / 2.0, -kPi / 4.0, {0, half, -half}},
        // Beyond the vertical the plan move keeps its direction.
        {"over the top", 0.0, 3.0 * kPi / 4.0, {half, 0, half}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorPoint point;
        point.MovePolar3D(1, c.angle, c.elevation);
        EXPECT_TRUE(PointNear(point, c.expected, 1e-12));
    }
}

TEST(MorPointTest, MatrixTransformsTakeThePointAsAColumn)
{
    // A last row other than (0, 0, 0, 1) takes no part: the result is not divided.
    const Matrix4x4 matrix(1, 0, 0, 5, 0, 2, 0, 6, 0, 0, 3, 7, 1, 1, 1, 1);
    // The first row gives 1 + 5 = 6, the second 4 + 6 = 10, the third 9 + 7 = 16. Dividing by the
    // last row's 1 + 2 + 3 + 1 = 7 would spoil all three.
    EXPECT_TRUE(PointNear(MorPoint(1, 2, 3) * matrix, MorPoint(6, 10, 16)));
    MorPoint inPlace(1, 2, 3);
    inPlace *= matrix;
    EXPECT_TRUE(PointNear(inPlace, MorPoint(6, 10, 16)));

    // Taken as a row instead, the point would come out as (2, -1, 6), so the signs pin the
    // convention.
    const Matrix3x3 linear(0, -1, 0, 1, 0, 0, 0, 0, 2);
    EXPECT_TRUE(PointNear(MorPoint(1, 2, 3) * linear, MorPoint(-2, 1, 6)));
}

TEST(MorPointTest, ArithmeticAndAxes)
{
    MorPoint point(1, 2, 3);
    EXPECT_TRUE(PointNear(point + MorPoint(1, 1, 1), MorPoint(2, 3, 4)));
    EXPECT_TRUE(PointNear(point - MorPoint(1, 1, 1), MorPoint(0, 1, 2)));
    EXPECT_TRUE(PointNear(point * 2.0, MorPoint(2, 4, 6)));
    EXPECT_TRUE(PointNear(point / 2.0, MorPoint(0.5, 1, 1.5)));

    EXPECT_EQ(point[0], 1.0);
    EXPECT_EQ(point[1], 2.0);
    EXPECT_EQ(point[2], 3.0);
    // An index above 2 falls back to z for reading and for writing.
    EXPECT_EQ(point[5], 3.0);
    point[7] = 9.0;
    EXPECT_EQ(point.GetZ(), 9.0);

    uint32_t axis = 1;
    // StepAxis advances its argument as well as answering it, so the second call starts from 2 and
    // wraps to 0.
    EXPECT_EQ(StepAxis(axis), 2u);
    EXPECT_EQ(StepAxis(axis), 0u);
    EXPECT_EQ(NextAxis(0), 1u);
}

TEST(MorPointTest, HostRecords)
{
    const double coordinates[3] = {1, 2, 3};
    EXPECT_TRUE(PointNear(MorPoint(coordinates), MorPoint(1, 2, 3)));
    EXPECT_TRUE(PointNear(MorPoint(API_Coord{4, 5}), MorPoint(4, 5, 0)));
    EXPECT_TRUE(PointNear(MorPoint(API_Coord{4, 5}, 6), MorPoint(4, 5, 6)));
    EXPECT_TRUE(PointNear(MorPoint(API_Coord3D{7, 8, 9}), MorPoint(7, 8, 9)));
    // The leading pair (11, 12) must be ignored in favour of the three coordinates after it.
    const API_HeadedCoord3D headed{{11, 12}, 1.5, 2.5, 3.5};
    EXPECT_TRUE(PointNear(MorPoint(headed), MorPoint(1.5, 2.5, 3.5)));

    MorPoint assigned(1, 1, 1);
    assigned = Geometry::Coord{2, 3};
    EXPECT_TRUE(PointNear(assigned, MorPoint(2, 3, 0)));
    // This leaves z at 6, so the plan assignment that follows has to reset z to 0 rather than keep
    // it.
    assigned = API_Coord3D{4, 5, 6};
    assigned = API_Coord{7, 8};
    EXPECT_TRUE(PointNear(assigned, MorPoint(7, 8, 0)));

    const MorPoint point(1, 2, 3);
    const API_Coord coord = point.GetCoord();
    EXPECT_EQ(coord.x, 1.0);
    EXPECT_EQ(coord.y, 2.0);
    ModelerAPI::Vertex vertex{};
    point.GetCoord3D(vertex);
    EXPECT_EQ(vertex.z, 3.0);
    EXPECT_EQ(point.GetCoord3D().z, 3.0);
}

TEST(MorPointTest, CloneKeepsTheKind)
{
    const std::unique_ptr<MorPoint> vertex(new PolyPoint(MorPoint(1, 2, 3), 0.5, 7));
    // Clone hands over ownership of a raw pointer. The dynamic_cast below fails if the copy was
    // sliced to a plain point.
    const std::unique_ptr<MorPoint> vertexCopy(vertex->Clone());
    const auto* typedVertex = dynamic_cast<const PolyPoint*>(vertexCopy.get());
    ASSERT_NE(typedVertex, nullptr);
    EXPECT_EQ(typedVertex->GetArcAngle(), 0.5);
    EXPECT_EQ(typedVertex->GetId(), 7u);
    EXPECT_TRUE(PointNear(*typedVertex, MorPoint(1, 2, 3)));

    InterPoint crossing(MorPoint(4, 5, 6), kPositionOn, kPositionAtEnd);
    // Only the second side gets this value, so a copy that mixed up or skipped a side would show.
    crossing.GetSide(1).SetValue2(9);
    const std::unique_ptr<MorPoint> crossingCopy(static_cast<const MorPoint&>(crossing).Clone());
    const auto* typedCrossing = dynamic_cast<const InterPoint*>(crossingCopy.get());
    ASSERT_NE(typedCrossing, nullptr);
    EXPECT_EQ(typedCrossing->GetSide(0).GetCode(), kPositionOn);
    EXPECT_EQ(typedCrossing->GetSide(1).GetCode(), kPositionAtEnd);
    EXPECT_EQ(typedCrossing->GetSide(1).GetValue2(), 9u);
}

}  // namespace
}  // namespace morvaine
