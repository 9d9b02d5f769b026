/*
 * Pins down the arithmetic of three-component and homogeneous vectors: direction tests, products,
 * angles, matrix transforms and conversions. Zero and nearly zero vectors are tried in many places
 * because the two classes treat them differently. For the homogeneous vector the interest lies in
 * the fourth component, which addition, scaling, normalising and transforming each handle in their
 * own way.
 */
#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvaine {
namespace {

TEST(VectorTest, DirectionTestsBothWays)
{
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        bool parallel;
        bool perpendicular;
        bool sameSense;
    };
    // The same-sense results fit a comparison of signs component by component, not of the dot
    // product: "square" and "skew" both have a dot product of 0, yet only "skew" has opposed
    // components, 1 and -1 in y. In the last row the vectors are a millionth of a radian apart,
    // but their cross product is 1000 * 0.001 = 1, far above 1e-5.
    const Case cases[] = {
        // A vector within the tolerance of zero is parallel and perpendicular to nothing.
        {"nearly zero", {1e-6, 0, 0}, {1, 0, 0}, false, false, true},
        {"zero", {0, 0, 0}, {0, 1, 0}, false, false, true},
        {"opposite", {1, 0, 0}, {-2, 0, 0}, true, false, false},
        {"same", {1, 2, 3}, {2, 4, 6}, true, false, true},
        {"square", {1, 0, 0}, {0, 3, 0}, false, true, true},
        {"skew", {1, 1, 0}, {1, -1, 1}, false, true, false},
        // Raw components against an absolute tolerance: long vectors are not normalised first.
        {"long and almost parallel", {1000, 0, 0}, {1000, 0.001, 0}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.IsParallel(c.b, 1e-5), c.parallel);
        // Each test is repeated with the vectors swapped, since the result must not depend on
        // which of them is asked.
        EXPECT_EQ(c.b.IsParallel(c.a, 1e-5), c.parallel);
        EXPECT_EQ(c.a.IsPerpendicular(c.b, 1e-5), c.perpendicular);
        EXPECT_EQ(c.b.IsPerpendicular(c.a, 1e-5), c.perpendicular);
        EXPECT_EQ(c.a.IsSameSense(c.b, 1e-5), c.sameSense);
        EXPECT_EQ(c.b.IsSameSense(c.a, 1e-5), c.sameSense);
    }
}

TEST(VectorTest, MeasuresAndProducts)
{
    EXPECT_TRUE(VectorNear(Vector3(1, 0, 0).GetCrossProduct(Vector3(0, 1, 0)), Vector3(0, 0, 1)));
    // Swapping the operands flips the sign, which fixes the product as right-handed.
    EXPECT_TRUE(VectorNear(Vector3(0, 1, 0).GetCrossProduct(Vector3(1, 0, 0)), Vector3(0, 0, -1)));
    // 1 * 4 - 2 * 5 + 3 * 6 = 12.
    EXPECT_DOUBLE_EQ(Vector3(1, 2, 3).GetDotProduct(Vector3(4, -5, 6)), 12.0);
    EXPECT_DOUBLE_EQ(Vector3(2, 3, 6).GetLength(), 7.0);
    EXPECT_TRUE(VectorNear(Vector3(3, 4, 0).GetUnit(), Vector3(0.6, 0.8, 0)));
    // A zero vector has no direction; it comes back as zero instead of being divided by its
    // length.
    EXPECT_TRUE(VectorNear(Vector3(0, 0, 0).GetUnit(), Vector3(0, 0, 0)));
    // Angles in plan are not negative: straight down the y axis gives three quarters of a turn and
    // not minus a quarter.
    EXPECT_NEAR(Vector3(0, -1, 0).GetAngle(), 3.0 * kPi / 2.0, 1e-12);
    EXPECT_NEAR(Vector3(0, 0, 1).GetElevationAngle(), kPi / 2.0, 1e-12);
    // A zero tolerance still accepts an exact zero, so the comparison includes its limit.
    EXPECT_TRUE(Vector3(0, 0, 0).IsZero(0.0));
}

TEST(VectorTest, AngleBetween)
{
    // The angle to a zero vector is undefined and is reported as exactly 0, whichever side the
    // zero is on.
    EXPECT_EQ(Vector3(1, 0, 0).GetAngleBetween(Vector3(0, 0, 0)), 0.0);
    EXPECT_EQ(Vector3(0, 0, 0).GetAngleBetween(Vector3(1, 0, 0)), 0.0);
    EXPECT_NEAR(Vector3(1, 0, 0).GetAngleBetween(Vector3(0, 2, 0)), kPi / 2.0, 1e-12);
    EXPECT_NEAR(Vector3(1, 0, 0).GetAngleBetween(Vector3(-3, 0, 0)), kPi, 1e-12);
    // Parallel vectors whose cosine rounds beyond 1 still give an angle, not NaN.
    for (int i = 1; i < 200; ++i) {
        // Varying the components gives many different roundings of the cosine, some of which may
        // pass 1 or -1.
        const Vector3 a(0.1 * i, 0.3, 0.7 / i);
        for (double factor : {3.0, 0.7, -1.3, 1e3}) {
            const double angle = a.GetAngleBetween(a * factor);
            ASSERT_FALSE(std::isnan(angle)) << i << " " << factor;
            // The tolerance is wide because the arc cosine is steep near 1 and -1: an error of
            // 1e-16 in the cosine already moves the angle by about 1e-8. A negative factor
            // reverses the vector, hence pi.
            ASSERT_NEAR(angle, factor > 0 ? 0.0 : kPi, 1e-7) << i << " " << factor;
        }
    }
}

TEST(VectorTest, MatricesAndConversions)
{
    // The 4 x 4 form takes the vector as a point: the translation applies.
    const Matrix4x4 move(API_Tranmat{{1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0}});
    EXPECT_TRUE(VectorNear(Vector3(1, 0, 0) * move, Vector3(6, 0, 0)));
    Vector3 inPlace(1, 0, 0);
    // A positive quarter turn about z takes the x axis to the y axis.
    inPlace *= Matrix3x3::RotationZ(kPi / 2.0);
    EXPECT_TRUE(VectorNear(inPlace, Vector3(0, 1, 0)));

    const Line line(MorPoint(1, 1, 1), MorPoint(4, 5, 1));
    // The vector of a line is its end minus its start: (4, 5, 1) - (1, 1, 1) = (3, 4, 0).
    EXPECT_TRUE(VectorNear(Vector3(line), Vector3(3, 4, 0)));
    EXPECT_TRUE(VectorNear(Vector3(API_Coord3D{1, 2, 3}), Vector3(1, 2, 3)));
    EXPECT_TRUE(VectorNear(Vector3(ModelerAPI::Vertex{4, 5, 6}), Vector3(4, 5, 6)));
    const double components[3] = {-1.5, 2.25, 7.0};
    const Vector3 fromArray(components);
    // Exact comparison is right here, as the values are taken over without any arithmetic.
    EXPECT_EQ(fromArray.GetX(), -1.5);
    EXPECT_EQ(fromArray.GetY(), 2.25);
    EXPECT_EQ(fromArray.GetZ(), 7.0);
    Vector3 assigned;
    assigned = MorPoint(7, 8, 9);
    EXPECT_TRUE(VectorNear(assigned, Vector3(7, 8, 9)));
    EXPECT_EQ(assigned.GetCoord3D().y, 8.0);
}

TEST(VectorTest, HomogeneousVector)
{
    const Vector4 point(MorPoint(1, 2, 3));
    // A vector made from a point gets 1 as its fourth component, while a default one has 0.
    EXPECT_EQ(point.GetW(), 1.0);
    EXPECT_EQ(Vector4().GetW(), 0.0);
    // Addition leaves the fourth component of the left operand as it is: 5 and not 12. Scaling, in
    // contrast, multiplies it.
    const Vector4 sum = Vector4(1, 1, 1, 5) + Vector4(1, 2, 3, 7);
    EXPECT_TRUE(PointNear(sum.GetPoint(), MorPoint(2, 3, 4)));
    EXPECT_EQ(sum.GetW(), 5.0);
    EXPECT_EQ((Vector4(1, 1, 1, 2) * 3.0).GetW(), 6.0);

    const Vector4 moved = Vector4(1, 0, 0) * Matrix4x4(API_Tranmat{{1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0}});
    EXPECT_TRUE(PointNear(moved.GetPoint(), MorPoint(6, 0, 0)));
    EXPECT_EQ(moved.GetW(), 1.0);

    // The length is taken from x, y and z alone, here 5, but the fourth component is divided by it
    // too: 10 / 5 = 2.
    const Vector4 unit = Vector4(3, 0, 4, 10).GetUnit();
    EXPECT_TRUE(PointNear(unit.GetPoint(), MorPoint(0.6, 0, 0.8)));
    EXPECT_DOUBLE_EQ(unit.GetW(), 2.0);

    const Vector4 cross = Vector4(1, 0, 0).GetCrossProduct(Vector4(0, 1, 0));
    EXPECT_TRUE(PointNear(cross.GetPoint(), MorPoint(0, 0, 1)));
    EXPECT_EQ(cross.GetW(), 1.0);
    // Unlike Vector3, no test for zero vectors.
    EXPECT_TRUE(Vector4(0, 0, 0).IsParallel(Vector4(1, 2, 3), 1e-5));
    // Here x, y and z agree and only the fourth component has opposite signs, so it takes part in
    // the test.
    EXPECT_FALSE(Vector4(1, 0, 0, 1).IsSameSense(Vector4(1, 0, 0, -1), 1e-5));
}

}  // namespace
}  // namespace morvaine
