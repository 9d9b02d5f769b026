/*
 * Checks that a plane, described by a normal and a distance with normal · p = distance, answers
 * side, height and intersection queries and keeps its place when moved, scaled or transformed. The
 * transform tests take sample points from PointsOn, send points and plane through the same
 * operation, and ask the new plane whether the new points lie on it. Where cases are tabled, a
 * loop with SCOPED_TRACE names the failing row. The tests share no mutable state, so their order
 * does not matter.
 */
#include "framework/geometry/Plane.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace morvaine {
namespace {

// Three points of the plane, spread out, to test where a plane went.
std::vector<MorPoint> PointsOn(const Plane& plane)
{
    const Vector3& n = plane.GetNormal();
    // The helper axis must not be parallel to the normal, or the cross product would vanish and
    // give no direction. A normal like (1, 0, 0), with x of 0.9 or more in size, gets the y axis
    // instead of the x axis.
    const Vector3 helper = std::fabs(n.GetX()) < 0.9 ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 u = n.GetCrossProduct(helper).GetUnit();
    const Vector3 v = n.GetCrossProduct(u).GetUnit();
    const MorPoint base = plane.ProjectPoint(MorPoint(0.3, -0.2, 0.1));
    // Since u and v are perpendicular, the three points do not lie on one line. A plane that holds
    // all three is therefore the expected one, apart from the direction of its normal.
    return {base, base + (u * 3.0).GetPoint(), base + (v * -2.0).GetPoint() + (u * 1.5).GetPoint()};
}

TEST(PlaneTest, ConstructionAndSides)
{
    const Plane plane(MorPoint(0, 0, 5), Vector3(0, 0, 2));
    // The constructor from point and normal brings the normal to unit length, so the distance is a
    // true length: (0, 0, 5) · (0, 0, 1) = 5.
    EXPECT_TRUE(VectorNear(plane.GetNormal(), Vector3(0, 0, 1)));
    EXPECT_DOUBLE_EQ(plane.GetDistance(), 5.0);
    // Right is the side the normal points to and left the side behind it. Signed distances follow
    // the same sense, so z = 2 against the plane z = 5 gives -3.
    EXPECT_EQ(plane.GetSide(MorPoint(1, 1, 6), 1e-5), kSideRight);
    EXPECT_EQ(plane.GetSide(MorPoint(1, 1, 5), 1e-5), kSideOn);
    EXPECT_EQ(plane.GetSide(MorPoint(1, 1, 4), 1e-5), kSideLeft);
    EXPECT_DOUBLE_EQ(plane.GetSignedDistance(MorPoint(1, 1, 2)), -3.0);
    EXPECT_TRUE(PointNear(plane.ProjectPoint(MorPoint(1, 2, 9)), MorPoint(1, 2, 5)));

    // The constructor from a vector alone keeps the given length, here 2, and falls back to (0, 0,
    // 1) when the vector is too short. The constructor from distance and normal normalises.
    EXPECT_TRUE(VectorNear(Plane(Vector3(0, 2, 0)).GetNormal(), Vector3(0, 2, 0)));
    EXPECT_TRUE(VectorNear(Plane(Vector3(0, 1e-6, 0)).GetNormal(), Vector3(0, 0, 1)));
    EXPECT_TRUE(VectorNear(Plane(3, Vector3(4, 0, 0)).GetNormal(), Vector3(1, 0, 0)));

    // Create reports unusable input with a null pointer instead of a fallback normal: a normal
    // that is too short or zero, or three points on one line.
    EXPECT_EQ(Plane::Create(1, Vector3(0, 0, 1e-6)), nullptr);
    EXPECT_EQ(Plane::Create(MorPoint(), Vector3()), nullptr);
    EXPECT_EQ(Plane::Create(MorPoint(0, 0, 0), MorPoint(1, 1, 1), MorPoint(3, 3, 3)), nullptr);
    const std::unique_ptr<Plane> fromPoints = Plane::Create(MorPoint(0, 0, 2), MorPoint(1, 0, 2), MorPoint(0, 1, 2));
    ASSERT_NE(fromPoints, nullptr);
    // (p1 - p2) x (p3 - p2) points down for these three.
    EXPECT_TRUE(VectorNear(fromPoints->GetNormal(), Vector3(0, 0, -1)));
    // The distance is measured along the normal, so it turns negative with it: (0, 0, 2) · (0, 0,
    // -1) = -2.
    EXPECT_DOUBLE_EQ(fromPoints->GetDistance(), -2.0);

    Plane changed(MorPoint(0, 0, 1), Vector3(0, 0, 1));
    // A zero vector must not end up as the normal, because sides and distances would lose their
    // meaning.
    changed.SetNormal(Vector3(0, 0, 0));
    EXPECT_TRUE(VectorNear(changed.GetNormal(), Vector3(0, 0, 1)));
}

TEST(PlaneTest, HeightAbovePlanPositions)
{
    const Plane slope(MorPoint(), Vector3(-1, 0, 1));
    // The plane satisfies -x + z = 0, so its height equals x, which is 3 here. The y of the asked
    // position has no influence.
    EXPECT_NEAR(slope.GetZAt(MorPoint(3, 7, 0), 1e-5), 3.0, 1e-12);
    const Plane wall(MorPoint(), Vector3(1, 0, 0));
    // A vertical plane has no single height above a plan position, so the point's own z comes
    // back.
    EXPECT_EQ(wall.GetZAt(MorPoint(3, 7, 9), 1e-5), 9.0);
}

TEST(PlaneTest, IntersectionWithLines)
{
    const Plane level(MorPoint(0, 0, 0.5), Vector3(0, 0, 1));
    const std::unique_ptr<InterPoint> through = level.Intersect(Line(MorPoint(1, 2, -1), MorPoint(1, 2, 1)), 1e-5);
    ASSERT_NE(through, nullptr);
    EXPECT_TRUE(PointNear(*through, MorPoint(1, 2, 0.5)));
    // A plane intersection does not classify the point along the line, so the side code stays at
    // none.
    EXPECT_EQ(through->GetSide(0).GetCode(), kPositionNone);
    // The carrying line is used: the segment itself lies wholly above the plane.
    const std::unique_ptr<InterPoint> beyond = level.Intersect(Line(MorPoint(0, 0, 1), MorPoint(1, 1, 2)), 1e-5);
    ASSERT_NE(beyond, nullptr);
    // The line runs along (1, 1, 1) from z = 1, so it reaches z = 0.5 half a step before its
    // start.
    EXPECT_TRUE(PointNear(*beyond, MorPoint(-0.5, -0.5, 0.5)));
    // A parallel line has no single intersection point, and a line of zero length has no
    // direction. Both give null.
    EXPECT_EQ(level.Intersect(Line(MorPoint(0, 0, 1), MorPoint(5, 0, 1)), 1e-5), nullptr);
    EXPECT_EQ(level.Intersect(Line(MorPoint(0, 0, 1), MorPoint(0, 0, 1)), 1e-5), nullptr);
}

TEST(PlaneTest, IntersectionOfPlanesBothWays)
{
    struct Case {
        const char* name;
        Plane first;
        Plane second;
    };
    // Each axis in turn carries the largest component of the direction.
    const Case cases[] = {
        {"z = 0 and x = 0", Plane(0, Vector3(0, 0, 1)), Plane(0, Vector3(1, 0, 0))},
        {"along x", Plane(2, Vector3(0, 1, 0.2)), Plane(-1, Vector3(0.1, -0.3, 1))},
        {"along z", Plane(1, Vector3(1, 0.2, 0)), Plane(3, Vector3(0.3, 1, 0.1))},
        {"slanted", Plane(MorPoint(1, 2, 3), Vector3(1, 1, 1)), Plane(MorPoint(-2, 0, 1), Vector3(2, -1, 0.5))},
    };
    for (const Case& c : cases) {
        // Swapping the operands reverses the cross product, so both orders are needed to see that
        // the points stay right while the direction flips.
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (reversed ? ", reversed" : ""));
            const Plane& a = reversed ? c.second : c.first;
            const Plane& b = reversed ? c.first : c.second;
            const std::unique_ptr<Line> meet = a.Intersect(b);
            ASSERT_NE(meet, nullptr);
            for (const MorPoint* end : {&meet->GetStart(), &meet->GetEnd()}) {
                EXPECT_EQ(a.GetSide(*end, 1e-9), kSideOn) << *end;
                EXPECT_EQ(b.GetSide(*end, 1e-9), kSideOn) << *end;
            }
            // The result's length matters as well as its direction: its end lies exactly one cross
            // product of the normals away from its start.
            EXPECT_TRUE(VectorNear(Vector3(*meet), a.GetNormal().GetCrossProduct(b.GetNormal())));
        }
    }
    const std::unique_ptr<Line> axis = Plane(0, Vector3(0, 0, 1)).Intersect(Plane(0, Vector3(1, 0, 0)));
    // The direction is (0, 0, 1) x (1, 0, 0) = (0, 1, 0), which is also the offset from start to
    // end.
    EXPECT_TRUE(PointNear(axis->GetStart(), MorPoint(0, 0, 0)));
    EXPECT_TRUE(PointNear(axis->GetEnd(), MorPoint(0, 1, 0)));
    // Opposite normals still mean parallel planes, and then there is no intersection line to
    // return.
    EXPECT_EQ(Plane(0, Vector3(0, 0, 1)).Intersect(Plane(5, Vector3(0, 0, -3))), nullptr);
    EXPECT_TRUE(Plane(0, Vector3(0, 0, 1)).IsParallel(Plane(5, Vector3(0, 0, -3)), 1e-5));
}

TEST(PlaneTest, IntersectionWithBoxes)
{
    struct Case {
        const char* name;
        Plane plane;
        Cube box;
        bool intersects;
    };
    // Mere contact counts as intersecting, as the face row shows, and the box corners may come in
    // inverted order. For the two corner rows the plane is x + y + z = 3.1 or 2.9, while the far
    // corner of the box sums to 3, so only the second one reaches the box.
    const Case cases[] = {
        {"a face in the plane", Plane(0, Vector3(0, 0, 1)), Cube(0, 0, 0, 1, 1, 1), true},
        {"through the middle", Plane(0.5, Vector3(0, 0, 1)), Cube(0, 0, 0, 1, 1, 1), true},
        {"through an inverted box", Plane(0.5, Vector3(0, 0, 1)), Cube(1, 1, 1, 0, 0, 0), true},
        {"above", Plane(5, Vector3(0, 0, 1)), Cube(0, 0, 0, 1, 1, 1), false},
        {"touching an edge", Plane(MorPoint(1, 0, 0), Vector3(1, 1, 0)), Cube(0, 0, 0, 1, 1, 1), true},
        {"near a corner, outside", Plane(MorPoint(1.1, 1, 1), Vector3(1, 1, 1)), Cube(0, 0, 0, 1, 1, 1), false},
        {"cutting a corner", Plane(MorPoint(0.9, 1, 1), Vector3(1, 1, 1)), Cube(0, 0, 0, 1, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.plane.Intersects(c.box), c.intersects);
    }
}

TEST(PlaneTest, MovingTheUnitNormalPlane)
{
    // Only the part of the move along the normal changes the distance: 5 + 2 = 7, while 7 and 8
    // slide the plane within itself.
    const Plane moved = Plane(MorPoint(0, 0, 5), Vector3(0, 0, 1)) + MorPoint(7, 8, 2);
    EXPECT_DOUBLE_EQ(moved.GetDistance(), 7.0);
    // A normal set at another length still describes the same points, and moves with them.
    Plane longNormal(5, Vector3(0, 0, 1));
    longNormal.SetNormal(Vector3(0, 0, 2));
    // SetNormal leaves the distance at 5, so the plane now satisfies 2z = 5, which is z = 2.5.
    EXPECT_EQ(longNormal.GetSide(MorPoint(0, 0, 2.5), 1e-9), kSideOn);
    longNormal += MorPoint(0, 0, 1);
    // Moving brings the normal back to unit length. The distance has to be rescaled with it, or
    // the plane would not end at 2.5 + 1 = 3.5.
    EXPECT_TRUE(VectorNear(longNormal.GetNormal(), Vector3(0, 0, 1)));
    EXPECT_EQ(longNormal.GetSide(MorPoint(4, 4, 3.5), 1e-9), kSideOn);
}

TEST(PlaneTest, ScalingByAFactorKeepsTheScaledPoints)
{
    const Plane plane(MorPoint(1, 2, 3), Vector3(1, -2, 0.5));
    // Factor 0 sends the sample points to the origin, and the plane must then pass through it with
    // its normal intact.
    for (double factor : {2.0, 0.5, 0.0, -1.0, -3.0}) {
        SCOPED_TRACE(factor);
        const Plane scaled = plane * factor;
        EXPECT_TRUE(VectorNear(scaled.GetNormal(), plane.GetNormal()));
        for (const MorPoint& point : PointsOn(plane))
            EXPECT_EQ(scaled.GetSide(point * factor, 1e-9), kSideOn) << point * factor;
    }
    // A negative factor is no mirror: the plane z = 2 scaled by -1 is z = -2.
    const Plane flipped = Plane(2, Vector3(0, 0, 1)) * -1.0;
    EXPECT_EQ(flipped.GetSide(MorPoint(0, 0, -2), 1e-9), kSideOn);
    EXPECT_EQ(flipped.GetSide(MorPoint(0, 0, 2), 1e-9), kSideRight);
}

TEST(PlaneTest, MatrixTransformsCarryPointsAndSides)
{
    struct MatrixCase {
        const char* name;
        Matrix4x4 matrix;
    };
    // Uneven scaling and shear are included because a normal carried like a point would no longer
    // be perpendicular to the plane, and the mirror because it can flip a normal built from a
    // cross product.
    const MatrixCase matrices[] = {
        {"rotation", Matrix4x4::RotationX(kPi / 2.0)},
        {"rotation and move", Matrix4x4(API_Tranmat{{0, -1, 0, 5, 1, 0, 0, 0, 0, 0, 1, 3}})},
        {"mirror", Matrix4x4::Scaling(1, -1, 1)},
        {"uneven scaling", Matrix4x4::Scaling(2, 0.5, 3)},
        {"shear and move", Matrix4x4(API_Tranmat{{1, 0.5, 0, -2, 0, 1, 0.3, 1, 0, 0, 1, 4}})},
        {"small", Matrix4x4::Scaling(0.01, 0.02, 0.01)},
    };
    const Plane planes[] = {
        Plane(-2, Vector3(0, 0, 1)),
        Plane(3, Vector3(1, 1, 0)),
        Plane(MorPoint(1, -4, 2), Vector3(-1, 2, 0.5)),
        Plane(0, Vector3(0, 1, 0)),
    };
    for (const MatrixCase& m : matrices)
        for (const Plane& plane : planes) {
            SCOPED_TRACE(::testing::Message() << m.name << ", plane " << plane.GetNormal() << " "
                                              << plane.GetDistance());
            const Plane fourByFour = plane * m.matrix;
            // The minor without row 3 and column 3 keeps the linear part and drops the move, which
            // is why the translation is subtracted from the points below.
            const Plane threeByThree = plane * m.matrix.GetMinor(3, 3);
            const MorPoint translation(m.matrix(0, 3), m.matrix(1, 3), m.matrix(2, 3));
            // The normal must be unit length again even after scaling by 0.01, or tolerances would
            // no longer be distances.
            EXPECT_NEAR(fourByFour.GetNormal().GetLength(), 1.0, 1e-12);
            for (const MorPoint& point : PointsOn(plane)) {
                EXPECT_EQ(fourByFour.GetSide(point * m.matrix, 1e-9), kSideOn) << point * m.matrix;
                EXPECT_EQ(threeByThree.GetSide(point * m.matrix - translation, 1e-9), kSideOn);
            }
            // A point above the plane stays above it, mirrors included.
            const MorPoint above = plane.ProjectPoint(MorPoint(1, 1, 1)) + plane.GetNormal().GetPoint();
            EXPECT_EQ(fourByFour.GetSide(above * m.matrix, 1e-9), kSideRight);
        }
}

TEST(PlaneTest, TurningAPlaneBelowTheOriginKeepsItsPlace)
{
    // z = -2 turned a quarter about x (y towards z) is y = 2, not its mirror image y = -2.
    const Plane turned = Plane(MorPoint(0, 0, -2), Vector3(0, 0, 1)) * Matrix3x3::RotationX(kPi / 2.0);
    // The quarter turn takes (0, 0, -2) to (0, 2, 0) and the normal to (0, -1, 0). Their product
    // gives the distance -2, so its sign has to survive the turn.
    EXPECT_EQ(turned.GetSide(MorPoint(7, 2, 3), 1e-9), kSideOn);
    EXPECT_EQ(turned.GetSide(MorPoint(7, -2, 3), 1e-9), kSideRight);
    EXPECT_TRUE(VectorNear(turned.GetNormal(), Vector3(0, -1, 0)));
    EXPECT_DOUBLE_EQ(turned.GetDistance(), -2.0);
}

}  // namespace
}  // namespace morvaine
