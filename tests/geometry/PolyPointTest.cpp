#include "framework/geometry/PolyPoint.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvaine {
namespace {

TEST(PolyPointTest, ConstructionAndCopy)
{
    const PolyPoint vertex(API_Coord{1, 2}, -0.5, 12);
    EXPECT_TRUE(PointNear(vertex, MorPoint(1, 2, 0)));
    EXPECT_EQ(vertex.GetArcAngle(), -0.5);
    EXPECT_EQ(vertex.GetId(), 12u);
    PolyPoint copy;
    copy = vertex;
    EXPECT_EQ(copy.GetId(), 12u);
    EXPECT_DOUBLE_EQ(copy.GetDistance2D(MorPoint(4, 6, 9)), 5.0);
}

TEST(PolyPointTest, ArcAngleFromTheCentre)
{
    struct Case {
        const char* name;
        MorPoint vertex;
        double expected;
    };
    // Centre at the origin, arc start at (1, 0).
    const Case cases[] = {
        {"at the start: a full circle", {1, 0, 0}, kTwoPi},
        {"a quarter to the left", {0, 1, 0}, kPi / 2.0},
        {"a quarter to the right", {0, -1, 0}, -kPi / 2.0},
        {"opposite", {-1, 0, 0}, kPi},
        // Rounding can put the chord a hair beyond the diameter; the answer is still the half circle.
        {"opposite, a hair outside", {-1.0 - 1e-12, 0, 0}, kPi},
        {"far outside the circle", {-5, 0, 0}, kPi},
    };
    const Line radius(MorPoint(0, 0, 0), MorPoint(1, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyPoint vertex(c.vertex, 0.0, 1);
        vertex.SetArcAngleFromCentre(radius);
        EXPECT_NEAR(vertex.GetArcAngle(), c.expected, 1e-9);
    }
    PolyPoint onDegenerate(MorPoint(3, 0, 0), 0.0, 1);
    onDegenerate.SetArcAngleFromCentre(Line(MorPoint(1, 0, 0), MorPoint(1, 0, 0)));
    EXPECT_FALSE(std::isnan(onDegenerate.GetArcAngle()));
    EXPECT_GT(onDegenerate.GetArcAngle(), 0.0);
}

TEST(PolyPointTest, ArcAngleFromTheTangent)
{
    struct Case {
        const char* name;
        MorPoint vertex;
        double expected;
    };
    // The tangent arrives at the origin heading along +x.
    const Case cases[] = {
        {"a quarter to the left", {1, 1, 0}, kPi / 2.0},
        {"a half circle to the left", {0, 2, 0}, kPi},
        {"a quarter to the right", {1, -1, 0}, -kPi / 2.0},
        {"a half circle to the right", {0, -2, 0}, -kPi},
        {"on the tangent's line ahead", {2, 0, 0}, 0.0},
        {"on the tangent's line behind", {-3, 0, 0}, 0.0},
    };
    const Line tangent(MorPoint(-1, 0, 0), MorPoint(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyPoint vertex(c.vertex, 1.0, 1);
        vertex.SetArcAngleFromTangent(tangent);
        EXPECT_NEAR(vertex.GetArcAngle(), c.expected, 1e-9);
    }
    PolyPoint vertex(MorPoint(1, 1, 0), 1.0, 1);
    vertex.SetArcAngleFromTangent(Line(MorPoint(2, 2, 0), MorPoint(2, 2, 0)));
    EXPECT_EQ(vertex.GetArcAngle(), 0.0);
}

TEST(PolyPointTest, TangentArcEndsWhereTheCentreFormAgrees)
{
    // The arc that leaves the tangent has its centre on the tangent's normal; measuring the same vertex
    // from that centre must give the same arc angle, on both sides of the tangent.
    const MorPoint end(0, 0, 0);
    const Line tangent(MorPoint(-1, 0, 0), end);
    for (double radiusSign : {1.0, -1.0})
        for (double turn : {0.3, 1.2, 2.5}) {
            SCOPED_TRACE(::testing::Message() << radiusSign << " " << turn);
            const MorPoint centre(0, radiusSign, 0);
            // The vertex turned by turn about the centre, in the arc's own sense.
            const double startAngle = centre.GetAngle(end);
            MorPoint onArc(centre);
            onArc.MovePolar(1.0, startAngle + radiusSign * turn);
            PolyPoint fromTangent(onArc, 0.0, 1);
            fromTangent.SetArcAngleFromTangent(tangent);
            PolyPoint fromCentre(onArc, 0.0, 1);
            fromCentre.SetArcAngleFromCentre(Line(centre, end));
            EXPECT_NEAR(fromTangent.GetArcAngle(), radiusSign * turn, 1e-9);
            EXPECT_NEAR(fromCentre.GetArcAngle(), radiusSign * turn, 1e-9);
        }
}

}  // namespace
}  // namespace morvaine
