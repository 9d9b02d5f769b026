/*
 * Checks turns about a single axis and the levelling that carries a plane's normal onto the
 * positive z axis. The rotater tests set an angle with a tolerance, turn a shape and compare it
 * with a result worked by hand or with its points turned one by one. The leveller tests do the
 * same with a normal, then undo the turns with an inverted copy. A rotater starts inactive, so
 * SetAngle must come before a turn can show any effect. Inversion changes the object itself, which
 * is why the tests clone or copy before inverting when they still need the original.
 */
#include "framework/geometry/Leveller.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/Vector4.h"
#include "framework/geometry/XRotater.h"
#include "framework/geometry/YRotater.h"
#include "framework/geometry/ZRotater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace morvaine {
namespace {

TEST(RotaterTest, EachAxisTurnsRightHanded)
{
    struct Case {
        const char* name;
        std::unique_ptr<Rotater> rotater;
        uint32_t axis;
        MorPoint from;
        MorPoint to;
    };
    // A right-handed quarter turn follows the cycle x to y to z to x: about z it takes x to y,
    // about x it takes y to z, and about y it takes z to x. A wrong sign in one rotater would land
    // on the opposite half axis.
    Case cases[] = {
        {"about z", std::make_unique<ZRotater>(), 2, {1, 0, 0}, {0, 1, 0}},
        {"about x", std::make_unique<XRotater>(), 0, {0, 1, 0}, {0, 0, 1}},
        {"about y", std::make_unique<YRotater>(), 1, {0, 0, 1}, {1, 0, 0}},
    };
    // Taken by reference because a case owns its rotater through a unique_ptr and cannot be
    // copied.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.rotater->SetAngle(kPi / 2.0, 1e-5);
        EXPECT_EQ(c.rotater->GetAxis(), c.axis);
        EXPECT_TRUE(c.rotater->IsActive());
        EXPECT_DOUBLE_EQ(c.rotater->GetAngle(), kPi / 2.0);
        MorPoint point = c.from;
        c.rotater->Rotate(point);
        EXPECT_TRUE(PointNear(point, c.to, 1e-12));

        // Clone hands back a raw pointer that the caller owns, so it goes straight into a
        // unique_ptr.
        const std::unique_ptr<Rotater> copy(c.rotater->Clone());
        EXPECT_EQ(copy->GetAxis(), c.axis);
        copy->Invert();
        EXPECT_DOUBLE_EQ(copy->GetAngle(), -kPi / 2.0);
        // The point still lies at c.to from the first turn, so the inverted clone has to bring it
        // back to c.from.
        copy->Rotate(point);
        EXPECT_TRUE(PointNear(point, c.from, 1e-12));
        // The original is untouched by its clone's inversion.
        EXPECT_DOUBLE_EQ(c.rotater->GetAngle(), kPi / 2.0);
    }
}

TEST(RotaterTest, AngleWithinTheToleranceTurnsNothing)
{
    ZRotater rotater;
    EXPECT_FALSE(rotater.IsActive());
    // The angle 1e-6 is within the tolerance 1e-5, so it is stored but does not make the rotater
    // active.
    rotater.SetAngle(1e-6, 1e-5);
    EXPECT_FALSE(rotater.IsActive());
    MorPoint point(1, 2, 3);
    rotater.Rotate(point);
    // Compared exactly: a real turn by 1e-6 would already move x from 1 to about 1 - 2e-6.
    EXPECT_EQ(point.GetX(), 1.0);
    EXPECT_EQ(point.GetY(), 2.0);
    rotater.Invert();
    EXPECT_FALSE(rotater.IsActive());
    // Inverting an inactive rotater leaves even the sign of the stored angle alone.
    EXPECT_EQ(rotater.GetAngle(), 1e-6);
}

TEST(RotaterTest, InvertUndoesASmallActiveTurn)
{
    // Active under a tolerance finer than the one inversion would use.
    XRotater rotater;
    rotater.SetAngle(3e-6, 1e-9);
    ASSERT_TRUE(rotater.IsActive());
    MorPoint point(0, 1000, 0);
    rotater.Rotate(point);
    // The height gained is 1000 * sin(3e-6), about 3e-3. The long arm makes a tiny angle visible
    // well above the 1e-9 allowed here.
    EXPECT_NEAR(point.GetZ(), 3e-3, 1e-9);
    // Inversion must keep the active state. Judging 3e-6 again by a coarser tolerance such as 1e-5
    // would switch the turn off and leave the point at height 3e-3.
    rotater.Invert();
    EXPECT_TRUE(rotater.IsActive());
    rotater.Rotate(point);
    EXPECT_TRUE(PointNear(point, MorPoint(0, 1000, 0), 1e-9));
}

TEST(RotaterTest, OtherShapesTurnThroughTheirPoints)
{
    ZRotater quarter;
    quarter.SetAngle(kPi / 2.0, 1e-5);
    Plane plane(4, Vector3(1, 0, 0));
    quarter.Rotate(plane);
    EXPECT_TRUE(VectorNear(plane.GetNormal(), Vector3(0, 1, 0), 1e-12));
    // The axis passes through the origin, so a turn swings the normal but cannot change the
    // plane's distance from the origin.
    EXPECT_EQ(plane.GetDistance(), 4.0);
    Vector4 homogeneous(1, 0, 0, 7);
    quarter.Rotate(homogeneous);
    EXPECT_TRUE(PointNear(homogeneous.GetPoint(), MorPoint(0, 1, 0), 1e-12));
    // Only x, y and z take part in the turn; w must come through exactly.
    EXPECT_EQ(homogeneous.GetW(), 7.0);
    Vector3 vector(0, 2, 5);
    quarter.Rotate(vector);
    EXPECT_TRUE(VectorNear(vector, Vector3(-2, 0, 5), 1e-12));
    Line line(MorPoint(1, 0, 0), MorPoint(1, 1, 0));
    quarter.Rotate(line);
    EXPECT_TRUE(PointNear(line.GetStart(), MorPoint(0, 1, 0), 1e-12));
    EXPECT_TRUE(PointNear(line.GetEnd(), MorPoint(-1, 1, 0), 1e-12));
}

TEST(LevellerTest, CarriesTheNormalOntoZ)
{
    struct Case {
        const char* name;
        Vector3 normal;
        double tolerance;
    };
    const Case cases[] = {
        {"x", {1, 0, 0}, 1e-9},
        {"minus x", {-2, 0, 0}, 1e-9},
        {"y", {0, 1, 0}, 1e-9},
        {"minus y", {0, -3, 0}, 1e-9},
        {"z", {0, 0, 1}, 1e-9},
        {"minus z", {0, 0, -1}, 1e-9},
        {"diagonal", {1, 1, 1}, 1e-9},
        {"slanted", {-2, 0.5, 0.1}, 1e-9},
        {"steep", {0.001, -0.002, 4}, 1e-9},
        {"below", {0.3, 0.4, -5}, 1e-9},
        // The plan angles that set the tilts snap components within 1e-5 to 0, so the levelled normal
        // keeps a trace of them.
        {"near x", {1, 1e-7, -1e-7}, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle argument is the extra turn about z, 0 here, so only the tilts are under test.
        const Leveller leveller(c.normal, 0.0, 1e-9);
        MorPoint normal = c.normal.GetPoint();
        leveller.Level(normal);
        // Turning keeps lengths, so the normal need not be a unit vector: (-2, 0, 0) ends at (0,
        // 0, 2).
        EXPECT_TRUE(PointNear(normal, MorPoint(0, 0, c.normal.GetLength()), c.tolerance));
        // Points of the plane through the origin come to height 0; every point comes back.
        const Plane plane(0, c.normal);
        Leveller inverse(leveller);
        inverse.Invert();
        for (const MorPoint& start : {MorPoint(3, -1, 2), MorPoint(-5, 4, 0.5), MorPoint(0, 0, 7)}) {
            MorPoint inPlane = plane.ProjectPoint(start);
            leveller.Level(inPlane);
            // The start points lie up to 7 units from the origin, so a small error in the tilt
            // grows with that distance. The bound is therefore ten times that of the case.
            EXPECT_NEAR(inPlane.GetZ(), 0.0, 10 * c.tolerance) << start;
            MorPoint point = start;
            leveller.Level(point);
            inverse.Level(point);
            // The round trip is held to 1e-9 even for the case with the looser tolerance, because
            // the inverse undoes the very angles that were applied, whether or not they level the
            // normal perfectly.
            EXPECT_TRUE(PointNear(point, start, 1e-9));
        }
    }
}

TEST(LevellerTest, ExamplesOfTheDefaultNormals)
{
    const Leveller sideways(Vector3(1, 0, 0), 0.0, 1e-5);
    MorPoint onAxis(1, 0, 0);
    sideways.Level(onAxis);
    EXPECT_TRUE(PointNear(onAxis, MorPoint(0, 0, 1), 1e-12));
    // (0, 2, 3) is perpendicular to the normal x, so it lies in the levelled plane and must come
    // to height 0.
    MorPoint inPlane(0, 2, 3);
    sideways.Level(inPlane);
    EXPECT_NEAR(inPlane.GetZ(), 0.0, 1e-12);

    // The downward normal is a half turn about y.
    const Leveller upsideDown(Vector3(0, 0, -1), 0.0, 1e-5);
    // A half turn about x would also turn -z up but leave this point in place, so (-1, 0, 0) tells
    // the two apart.
    MorPoint east(1, 0, 0);
    upsideDown.Level(east);
    EXPECT_TRUE(PointNear(east, MorPoint(-1, 0, 0), 1e-12));

    // The turn comes last and turns by minus its angle.
    const Leveller turned(Vector3(0, 0, 1), kPi / 2.0, 1e-5);
    MorPoint point(1, 0, 0);
    turned.Level(point);
    EXPECT_TRUE(PointNear(point, MorPoint(0, -1, 0), 1e-12));

    const Leveller identity;
    MorPoint untouched(1, 2, 3);
    identity.Level(untouched);
    // The default leveller turns nothing, so the coordinates are compared exactly.
    EXPECT_EQ(untouched.GetX(), 1.0);
    EXPECT_EQ(untouched.GetZ(), 3.0);
    EXPECT_TRUE(VectorNear(identity.GetNormal(), Vector3(0, 0, 1)));
}

TEST(LevellerTest, InvertTwiceAndWithATurn)
{
    Leveller leveller(Vector3(1, -2, 0.5), 0.7, 1e-5);
    const Leveller original(leveller);
    // Invert returns the leveller itself, which lets the calls be chained. With a turn of 0.7 the
    // order of the turns matters, so inversion has to reverse the order as well as the angles.
    leveller.Invert().Invert();
    const MorPoint start(2, 3, -4);
    MorPoint twice = start;
    leveller.Level(twice);
    MorPoint once = start;
    original.Level(once);
    EXPECT_TRUE(PointNear(twice, once, 1e-12));

    Leveller inverse(original);
    inverse.Invert();
    // Here once already holds the levelled start, so the inverse alone must give back start.
    inverse.Level(once);
    EXPECT_TRUE(PointNear(once, start, 1e-12));

    Leveller retuned(original);
    // Replacing the turn must leave the tilts from construction in place. The squared length is 1
    // + 4 + 0.25 = 5.25, which gives the expected height.
    retuned.SetTurn(0.0);
    MorPoint normal(1, -2, 0.5);
    retuned.Level(normal);
    EXPECT_TRUE(PointNear(normal, MorPoint(0, 0, std::sqrt(5.25)), 1e-12));

    Line line(MorPoint(1, 0, 0), MorPoint(0, 2, 3));
    const Leveller sideways(Vector3(1, 0, 0), 0.0, 1e-5);
    sideways.LevelLine(line);
    EXPECT_TRUE(PointNear(line.GetStart(), MorPoint(0, 0, 1), 1e-12));
    EXPECT_NEAR(line.GetEnd().GetZ(), 0.0, 1e-12);

    Leveller assigned;
    assigned = original;
    // A fresh copy of start is needed, since twice and once were changed by the calls above.
    MorPoint viaAssigned = start;
    assigned.Level(viaAssigned);
    MorPoint viaOriginal = start;
    original.Level(viaOriginal);
    EXPECT_TRUE(PointNear(viaAssigned, viaOriginal, 1e-12));
}

TEST(RotaterTest, ArcsAreRebuiltThroughTheirTurnedPoints)
{
    struct Case {
        const char* name;
        MorArc arc;
    };
    // The form with a centre takes the radius, the sweep, the start angle and the normal, in that
    // order. The second case sweeps by -2.5 and so runs clockwise.
    const Case cases[] = {
        {"level quarter", MorArc(MorPoint(2, 0, 1), 1, kPi / 2, 0, Vector3(0, 0, 1))},
        {"level, clockwise", MorArc(MorPoint(0, 0, 0), PolyPoint(MorPoint(2, 0, 0), -2.5, 0))},
        {"slanted", MorArc(MorPoint(3, 1, 2), MorPoint(1, 4, 0), MorPoint(-2, 0, 1))},
        {"whole turn", MorArc(MorPoint(1, 1, 0), 2, kTwoPi, 0.4, Vector3(0, 0, 1))},
    };
    std::unique_ptr<Rotater> rotaters[] = {std::make_unique<XRotater>(), std::make_unique<YRotater>(),
                                            std::make_unique<ZRotater>()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::unique_ptr<Rotater>& rotater : rotaters) {
            SCOPED_TRACE(rotater->GetAxis());
            rotater->SetAngle(0.9, 1e-5);
            // Turned as a copy, because the same case is used again for the next rotater.
            MorArc turned = c.arc;
            rotater->Rotate(turned);
            ASSERT_TRUE(turned.IsValid(1e-5));
            // The rebuilt arc keeps its normal from pointing down. Where that flips the normal,
            // the sweep changes sign with it, so the sweeps below are compared by size only.
            EXPECT_GE(turned.GetNormal().GetZ(), 0.0);
            EXPECT_NEAR(turned.GetRadius(), c.arc.GetRadius(), 1e-9);
            EXPECT_NEAR(std::fabs(turned.GetSweepAngle()), std::fabs(c.arc.GetSweepAngle()), 1e-9);
            MorPoint centre = c.arc.GetCentre();
            rotater->Rotate(centre);
            EXPECT_TRUE(PointNear(turned.GetCentre(), centre, 1e-9));
            // Every point of the arc, turned, lies on the rebuilt arc; its ends are the turned ends.
            for (double fraction : {0.0, 0.3, 0.5, 0.9, 1.0}) {
                MorArc part = c.arc;
                // Shortening the sweep makes the end vertex a point along the arc: fraction 0
                // gives the start, 0.5 the middle and 1 the end.
                part.SetSweepAngle(c.arc.GetSweepAngle() * fraction);
                MorPoint point = part.GetEndVertex();
                rotater->Rotate(point);
                // The mask accepts the ends as well as inner points, which fractions 0 and 1 need.
                EXPECT_NE(turned.GetPointPosition(point, 1e-5) & kFilterOnSegment, 0u) << fraction;
            }
            MorPoint start = c.arc.GetStartPoint();
            rotater->Rotate(start);
            EXPECT_TRUE(PointNear(turned.GetStartPoint(), start, 1e-9));
        }
    }

    // Turned over about x, a counter-clockwise plan arc runs clockwise.
    XRotater over;
    over.SetAngle(kPi, 1e-5);
    // The arc runs from (1, 0, 0) to (0, 1, 0). The half turn keeps the first point and takes the
    // second to (0, -1, 0), so under an upward normal the start angle stays 0 and the sweep
    // becomes -kPi / 2.
    MorArc quarter(MorPoint(0, 0, 0), 1, kPi / 2, 0, Vector3(0, 0, 1));
    over.Rotate(quarter);
    EXPECT_TRUE(VectorNear(quarter.GetNormal(), Vector3(0, 0, 1), 1e-12));
    EXPECT_NEAR(quarter.GetStartAngle(), 0, 1e-12);
    EXPECT_NEAR(quarter.GetSweepAngle(), -kPi / 2, 1e-12);

    ZRotater inactive;
    inactive.SetAngle(1e-6, 1e-5);
    // A start angle of 7 is more than a full turn. Rebuilding from points could not tell it from 7
    // - kTwoPi, so its survival shows that an inactive rotater leaves the arc alone.
    MorArc untouched(MorPoint(1, 2, 3), 1, 0.5, 7, Vector3(0, 1, 1));
    inactive.Rotate(untouched);
    EXPECT_EQ(untouched.GetStartAngle(), 7.0);
    EXPECT_TRUE(VectorNear(untouched.GetNormal(), Vector3(0, 1, 1)));
}

TEST(RotaterTest, EdgesTurnTheirEndsAndKeepTheirArcAngle)
{
    ZRotater quarter;
    quarter.SetAngle(kPi / 2.0, 1e-5);
    // The arc angle 0.8 and the id 6 travel with the end point, so the turn must move that point's
    // coordinates without replacing the rest of it.
    PolyEdge edge(MorPoint(1, 0, 2), PolyPoint(MorPoint(3, 0, 2), 0.8, 6));
    quarter.Rotate(edge);
    EXPECT_TRUE(PointNear(edge.GetStart(), MorPoint(0, 1, 2), 1e-12));
    EXPECT_TRUE(PointNear(edge.GetEnd(), MorPoint(0, 3, 2), 1e-12));
    EXPECT_EQ(edge.GetArcAngle(), 0.8);
    EXPECT_EQ(edge.GetEnd().GetId(), 6u);
}

TEST(LevellerTest, LevelsAnArcIntoItsOwnPlane)
{
    const MorArc slanted(MorPoint(3, 1, 2), MorPoint(1, 4, 0), MorPoint(-2, 0, 1));
    const Leveller leveller = slanted.GetLeveller(1e-5);
    MorArc levelled = slanted;
    leveller.LevelArc(levelled);
    EXPECT_TRUE(VectorNear(levelled.GetNormal(), Vector3(0, 0, 1), 1e-12));
    // Radius and angles are compared exactly: levelling carries them over as they are, whereas a
    // rotater rebuilds the arc from turned points and meets them only within a tolerance.
    EXPECT_EQ(levelled.GetRadius(), slanted.GetRadius());
    EXPECT_EQ(levelled.GetStartAngle(), slanted.GetStartAngle());
    EXPECT_EQ(levelled.GetSweepAngle(), slanted.GetSweepAngle());
    // The levelled arc is the arc's points levelled; levelled back, it is the arc again.
    MorPoint start = slanted.GetStartPoint();
    leveller.Level(start);
    EXPECT_TRUE(PointNear(levelled.GetStartPoint(), start, 1e-9));
    MorPoint middle = slanted.GetMidPoint();
    leveller.Level(middle);
    EXPECT_TRUE(PointNear(levelled.GetMidPoint(), middle, 1e-9));
    Leveller back(leveller);
    back.Invert();
    back.LevelArc(levelled);
    EXPECT_TRUE(levelled.IsEqual(slanted, 1e-9));
}

}  // namespace
}  // namespace morvaine
