/*
 * Checks the figures a MorPolygon reports about itself: area, length, bounding box, nearest point,
 * equality, repeated vertices and smooth corners. Most tests run a table of named cases through
 * one or two methods, with SCOPED_TRACE putting the case name into a failure. The tests share only
 * constant polygons and copy one before changing it, so they can run in any order. Vertices are
 * written as x, y, arc angle, id, height, with trailing values left out when not needed. An arc
 * angle belongs to the edge that arrives at its vertex, so the one on vertex 0 bends the closing
 * edge.
 */
#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/MorPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace morvaine {
namespace {

const MorPolygon kUnitSquare = Rectangle(0, 0, 1, 1);
// The same corners taken the other way round: the area stays 1 while the signed area becomes -1.
const MorPolygon kClockwiseUnitSquare = MakePolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
// Its side is 0.5, so it takes 0.25 off the unit square. It runs counter-clockwise, and the area
// must shrink by it whichever way the outline runs.
const MorPolygon kQuarterHole = Rectangle(0.25, 0.25, 0.75, 0.75);

TEST(PolygonMeasuresTest, Area)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        bool subtractHoles;
        double area;
        double signedArea;
    };
    // A sweep of pi over a chord of length 2 is a half circle of radius 1 with area pi/2, added to
    // the 2 by 2 square for a positive sweep and taken off for a negative one. The square of side
    // 1e-3 must give 0 and not 1e-6; the 1e-12 used in the comparison is fine enough to tell them
    // apart.
    const Case cases[] = {
        {"unit square", kUnitSquare, true, 1.0, 1.0},
        {"clockwise unit square", kClockwiseUnitSquare, true, 1.0, -1.0},
        {"with a hole", WithHole(kUnitSquare, kQuarterHole), true, 0.75, 0.75},
        {"clockwise with a hole", WithHole(kClockwiseUnitSquare, kQuarterHole), true, 0.75, -0.75},
        {"hole not subtracted", WithHole(kUnitSquare, kQuarterHole), false, 1.0, 1.0},
        {"half circle bulging outwards", MakePolygon({{0, 0}, {2, 0}, {2, 2, kPi}, {0, 2}}), true, 4 + kPi / 2,
         4 + kPi / 2},
        {"half circle bulging inwards", MakePolygon({{0, 0}, {2, 0}, {2, 2, -kPi}, {0, 2}}), true, 4 - kPi / 2,
         4 - kPi / 2},
        {"closing edge an arc", MakePolygon({{0, 0, kPi}, {2, 0}, {2, 2}, {0, 2}}), true, 4 + kPi / 2, 4 + kPi / 2},
        {"circle of two arcs", MakePolygon({{1, 0, kPi}, {-1, 0, kPi}}), true, kPi, kPi},
        {"area of 1e-6", Rectangle(0, 0, 1e-3, 1e-3), true, 0.0, 0.0},
        {"collinear", MakePolygon({{0, 0}, {1, 0}, {2, 0}}), true, 0.0, 0.0},
        {"not valid", MakePolygon({{0, 0}, {1, 1}}), true, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.polygon.GetArea(c.subtractHoles, false), c.area, 1e-12);
        EXPECT_NEAR(c.polygon.GetArea(c.subtractHoles, true), c.signedArea, 1e-12);
    }
}

TEST(PolygonMeasuresTest, AreaWithHolesIsTheOuterAreaLessTheHoles)
{
    // Subtracting plain areas only works if the holes lie inside the outline and apart from each
    // other. The negative arc makes the second outline's top sag by 5 * tan(0.3 / 4), about 0.38,
    // to y = 7.62, which still clears the highest hole at y = 6.
    const MorPolygon outers[] = {Rectangle(0, 0, 10, 8), MakePolygon({{0, 0}, {10, 0, 0.8}, {10, 8}, {0, 8, -0.3}})};
    const MorPolygon holes[] = {Rectangle(1, 1, 3, 2), MakePolygon({{5, 5}, {7, 5, 1.2}, {6, 6}}),
                                MakePolygon({{2, 6}, {4, 6, kPi}})};
    for (const MorPolygon& outer : outers) {
        MorPolygon withHoles = outer;
        double holeArea = 0.0;
        for (const MorPolygon& hole : holes) {
            // A clone goes in because the same hole is measured on the next line and added to the
            // second outline later.
            withHoles.AddHole(hole.Clone());
            holeArea += hole.GetArea(false, false);
        }
        SCOPED_TRACE(::testing::PrintToString(withHoles));
        EXPECT_NEAR(withHoles.GetArea(true, false), outer.GetArea(false, false) - holeArea, 1e-9);
        EXPECT_NEAR(withHoles.GetArea(false, false), outer.GetArea(false, false), 1e-12);
    }
}

TEST(PolygonMeasuresTest, Perimeter)
{
    const MorPolygon polyline = MakePolygon({{0, 0}, {3, 0}, {3, 4}}, false);
    EXPECT_DOUBLE_EQ(polyline.GetPerimeter2D(), 7.0);
    MorPolygon triangle = polyline;
    // Closing adds the edge from (3, 4) back to (0, 0) with length 5, so 7 becomes 12.
    triangle.SetClosed(true);
    EXPECT_DOUBLE_EQ(triangle.GetPerimeter2D(), 12.0);
    EXPECT_DOUBLE_EQ(triangle.GetPerimeter(), 12.0);

    // Two vertices are enough when one edge is an arc: the half circle of radius 1 gives pi and
    // the straight closing edge gives 2.
    const MorPolygon halfDisc = MakePolygon({{0, 0}, {2, 0, kPi}});
    EXPECT_NEAR(halfDisc.GetPerimeter(), 2.0 + kPi, 1e-12);

    // The edge goes 3 across and 4 up, so it is 3 long in plan and 5 in space.
    const MorPolygon rising = MakePolygon({{0, 0, 0, 0, 0}, {3, 0, 0, 0, 4}}, false);
    EXPECT_DOUBLE_EQ(rising.GetPerimeter2D(), 3.0);
    EXPECT_DOUBLE_EQ(rising.GetPerimeter(), 5.0);

    // An edge with a null end counts nothing.
    MorPolygon gap = MakePolygon({{0, 0}, {3, 0}});
    gap.push_back(nullptr);
    gap.push_back(new PolyPoint(MorPoint(3, 4, 0), 0, 0));
    // The first edge gives 3, the two edges touching the null give 0, and the closing edge from
    // (3, 4) to (0, 0) gives 5.
    EXPECT_DOUBLE_EQ(gap.GetPerimeter2D(), 8.0);

    EXPECT_EQ(MorPolygon().GetPerimeter(), 0.0);
    EXPECT_EQ(MakePolygon({{1, 1}}).GetPerimeter(), 0.0);
}

TEST(PolygonMeasuresTest, Bounds)
{
    EXPECT_EQ(MorPolygon().GetBounds(), nullptr);

    // The arc about (2, 1) bulges one unit beyond its ends.
    const std::unique_ptr<Cube> bulging = MakePolygon({{0, 0}, {2, 0}, {2, 2, kPi}, {0, 2}}).GetBounds();
    // Ends the test on a null box, which the next lines would dereference.
    ASSERT_NE(bulging, nullptr);
    EXPECT_TRUE(PointNear(bulging->GetMin(), MorPoint(0, 0, 0), 1e-12));
    EXPECT_TRUE(PointNear(bulging->GetMax(), MorPoint(3, 2, 0), 1e-12));

    const std::unique_ptr<Cube> tilted =
        MakePolygon({{4, 1, 0, 0, 2}, {-1, 3, 0, 0, -2}, {0, 0, 0, 0, 5}}, false).GetBounds();
    // The limits are taken axis by axis and need not meet in one vertex: here the lowest x and z
    // come from the second vertex and the lowest y from the third.
    EXPECT_TRUE(PointNear(tilted->GetMin(), MorPoint(-1, 0, -2)));
    EXPECT_TRUE(PointNear(tilted->GetMax(), MorPoint(4, 3, 5)));

    // Holes lie inside the outline and add nothing.
    const std::unique_ptr<Cube> holed = WithHole(kUnitSquare, Rectangle(2, 2, 3, 3)).GetBounds();
    // The hole is placed outside the square on purpose: if it counted, the maximum would be (3, 3,
    // 0).
    EXPECT_TRUE(PointNear(holed->GetMax(), MorPoint(1, 1, 0)));
}

TEST(PolygonMeasuresTest, PointAtLength)
{
    // Each vertex has its own id, so the id of the result shows which vertex it was taken from.
    const MorPolygon square = MakePolygon({{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3}, {0, 1, 0, 4}});
    struct Case {
        const char* name;
        double length;
        int32_t edge;
        MorPoint point;
        uint32_t id;
    };
    // An edge has the index of its start vertex, and a point along it takes the id of its end
    // vertex. Length 3.5 uses up three edges and goes 0.5 down the closing edge to (0, 0.5), with
    // id 1 from vertex 0. A length that ends exactly on a vertex belongs to the edge arriving
    // there. Lengths of 0 or less give vertex 0, and lengths from the perimeter on give the last
    // vertex with its own id.
    const Case cases[] = {
        {"nothing", 0.0, 0, {0, 0, 0}, 1},
        {"negative", -3.0, 0, {0, 0, 0}, 1},
        {"inside the first edge", 0.5, 0, {0.5, 0, 0}, 2},
        {"a vertex", 1.0, 0, {1, 0, 0}, 2},
        {"half the perimeter", 2.0, 1, {1, 1, 0}, 3},
        {"on the closing edge", 3.5, 3, {0, 0.5, 0}, 1},
        {"the perimeter", 4.0, 3, {0, 1, 0}, 4},
        {"beyond", 9.0, 3, {0, 1, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyPoint point;
        EXPECT_EQ(square.GetPointAtLength(c.length, point), c.edge);
        EXPECT_TRUE(PointNear(point, c.point, 1e-12));
        EXPECT_EQ(point.GetId(), c.id);
    }

    // On an arc the point carries the part of the sweep that reaches it.
    const MorPolygon halfDisc = MakePolygon({{0, 0, 0, 1}, {2, 0, kPi, 2}});
    PolyPoint onArc;
    // The radius is 1, so a length of pi/2 is also a sweep of pi/2. Counter-clockwise about (1, 0)
    // from (0, 0), that leads to the lowest point of the arc.
    EXPECT_EQ(halfDisc.GetPointAtLength(kPi / 2, onArc), 0);
    EXPECT_TRUE(PointNear(onArc, MorPoint(1, -1, 0), 1e-9));
    EXPECT_NEAR(onArc.GetArcAngle(), kPi / 2, 1e-9);
    EXPECT_EQ(onArc.GetId(), 2u);

    // Without vertices the coordinates become the origin; the rest stays.
    PolyPoint kept(MorPoint(5, 5, 5), 0.25, 9);
    EXPECT_EQ(MorPolygon().GetPointAtLength(1.0, kept), 0);
    EXPECT_TRUE(PointNear(kept, MorPoint(0, 0, 0)));
    EXPECT_EQ(kept.GetArcAngle(), 0.25);
    EXPECT_EQ(kept.GetId(), 9u);
}

TEST(PolygonMeasuresTest, Equality)
{
    const MorPolygon square = MakePolygon({{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {0, 1, 0, 0, 1}});
    struct Case {
        const char* name;
        MorPolygon other;
        bool equal;
        bool equal2D;
    };
    // Vertices are compared index by index, so the same outline begun at another vertex is not
    // equal. Arc angles and ids are ignored, as the first row shows. The square lies at height 1
    // and Rectangle gives height 0, which only the comparison in space notices.
    const Case cases[] = {
        {"itself with other arcs and ids",
         MakePolygon({{0, 0, 0.5, 3, 1}, {1, 0, 0, 4, 1}, {1, 1, 0, 0, 1}, {0, 1, 0, 0, 1}}), true, true},
        {"within the tolerance", MakePolygon({{0, 0, 0, 0, 1}, {1, 0.0005, 0, 0, 1}, {1, 1, 0, 0, 1}, {0, 1, 0, 0, 1}}),
         true, true},
        {"another start", MakePolygon({{1, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, 0, 1}}), false,
         false},
        {"another height", Rectangle(0, 0, 1, 1), false, true},
        {"a vertex less", MakePolygon({{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 1}}), false, false},
        {"with a hole", WithHole(square, Rectangle(0.2, 0.2, 0.3, 0.3)), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions are checked so that neither operand's vertex or hole count alone decides
        // the result.
        EXPECT_EQ(square.IsEqual(c.other, 1e-3), c.equal);
        EXPECT_EQ(c.other.IsEqual(square, 1e-3), c.equal);
        EXPECT_EQ(square.IsEqual2D(c.other, 1e-3), c.equal2D);
        EXPECT_EQ(c.other.IsEqual2D(square, 1e-3), c.equal2D);
    }
    // Holes are compared as well.
    EXPECT_TRUE(WithHole(square, kQuarterHole).IsEqual(WithHole(square, kQuarterHole), 0.0));
    // Both sides have one hole of four vertices, so only the hole's coordinates can make them
    // differ.
    EXPECT_FALSE(WithHole(square, kQuarterHole).IsEqual(WithHole(square, Rectangle(0, 0, 0.5, 0.5)), 1e-3));
}

TEST(PolygonMeasuresTest, NearestPoint)
{
    const MorPolygon holed = WithHole(Rectangle(0, 0, 10, 10), Rectangle(4, 4, 6, 6));
    struct Case {
        const char* name;
        MorPolygon polygon;
        MorPoint point;
        bool withHoles;
        MorPoint nearest;
        PositionCode code;
        // The number of the vertex where the nearest edge ends. For a closing edge it is the
        // vertex count, 4 for a square, and not 0.
        uint32_t edgeEnd;
        // 0 is the outline and 1 the first hole.
        uint32_t contour;
    };
    // In the closed rows, a nearest point on the edge ending at the last vertex is expected as
    // kPositionAtEnd even in the middle of that edge. In the last row a closing edge from (4, 4)
    // to (0, 0) would pass 1.41 from (1, 3); the expected point is 3 away because an open polygon
    // has no such edge.
    const Case cases[] = {
        {"below the first edge", kUnitSquare, {0.5, -1, 0}, false, {0.5, 0, 0}, kPositionOn, 1, 0},
        {"right of the second edge", kUnitSquare, {1.5, 0.5, 0}, false, {1, 0.5, 0}, kPositionOn, 2, 0},
        {"above the edge ending at the last vertex", kUnitSquare, {0.5, 1.5, 0}, false, {0.5, 1, 0},
         kPositionAtEnd, 3, 0},
        {"left of the closing edge", kUnitSquare, {-1, 0.5, 0}, false, {0, 0.5, 0}, kPositionOn, 4, 0},
        {"vertex 0 itself", kUnitSquare, {-1, -1, 0}, false, {0, 0, 0}, kPositionOn, 1, 0},
        {"nearer a hole", holed, {5, 5.5, 0}, true, {5, 6, 0}, kPositionAtEnd, 3, 1},
        {"holes left out", holed, {5, 5.5, 0}, false, {5, 10, 0}, kPositionAtEnd, 3, 0},
        {"a hole's closing edge", holed, {4.5, 5, 0}, true, {4, 5, 0}, kPositionOn, 4, 1},
        {"open: vertex 0", MakePolygon({{0, 0}, {4, 0}, {4, 4}}, false), {-1, -1, 0}, false, {0, 0, 0},
         kPositionAtStart, 1, 0},
        {"open: an edge", MakePolygon({{0, 0}, {4, 0}, {4, 4}}, false), {5, 3, 0}, false, {4, 3, 0}, kPositionOn, 2, 0},
        {"open: no closing edge", MakePolygon({{0, 0}, {4, 0}, {4, 4}}, false), {1, 3, 0}, false, {4, 3, 0},
         kPositionOn, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool inPlan : {false, true}) {
            // The heights are all 0 in these cases, so both searches must give the same answer.
            const InterPoint nearest = inPlan ? c.polygon.GetNearestPoint2D(c.point, c.withHoles, 1e-5)
                                              : c.polygon.GetNearestPoint(c.point, c.withHoles, 1e-5);
            EXPECT_TRUE(PointNear(nearest, c.nearest, 1e-12));
            EXPECT_EQ(nearest.GetSide(0).GetCode(), c.code);
            EXPECT_EQ(nearest.GetSide(0).GetValue1(), c.edgeEnd);
            EXPECT_EQ(nearest.GetSide(0).GetValue2(), c.contour);
        }
    }

    // A single vertex forms no edge, so the result is the origin with kPositionNone, even with
    // holes asked for.
    const InterPoint none = MakePolygon({{3, 3}}).GetNearestPoint(MorPoint(1, 1, 0), true, 1e-5);
    EXPECT_TRUE(PointNear(none, MorPoint(0, 0, 0)));
    EXPECT_EQ(none.GetSide(0).GetCode(), kPositionNone);

    // In plan the heights do not draw the point towards the rising edge.
    const MorPolygon rising = MakePolygon({{0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {4, 4, 0, 0, 8}, {0, 4, 0, 0, 8}});
    // In space the first edge is 2.5 away, the sloping sides 3, and the far edge at height 8 about
    // 8.14.
    EXPECT_EQ(rising.GetNearestPoint(MorPoint(2, 2.5, 0), false, 1e-5).GetSide(0).GetValue1(), 1u);
    // In plan the far edge is only 1.5 away, against 2 for the sides and 2.5 for the first edge.
    EXPECT_EQ(rising.GetNearestPoint2D(MorPoint(2, 2.5, 0), false, 1e-5).GetSide(0).GetValue1(), 3u);
}

TEST(PolygonMeasuresTest, RemoveDuplicateVertices)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        bool removed;
        MorPolygon cleaned;
    };
    // Of neighbouring repeats the earlier vertex stays: (1, 0) survives and (1.0005, 0) goes. In a
    // closed polygon the last and first vertices are neighbours too, and there the leading one
    // goes. An open path may end where it began. A change in a hole alone also returns true.
    const Case cases[] = {
        {"closed: a repeat and the leading copy of the last vertex",
         MakePolygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}}), true, MakePolygon({{1, 0}, {1, 1}, {0, 0}})},
        {"open: the path's first edge stays", MakePolygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}}, false), true,
         MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false)},
        {"open: a path back to its start", MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false), false,
         MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false)},
        {"within the tolerance", MakePolygon({{0, 0}, {1, 0}, {1.0005, 0}, {1, 1}}), true,
         MakePolygon({{0, 0}, {1, 0}, {1, 1}})},
        {"all in one place keeps one", MakePolygon({{2, 2}, {2, 2}, {2, 2}}), true, MakePolygon({{2, 2}})},
        {"a single vertex", MakePolygon({{2, 2}}), false, MakePolygon({{2, 2}})},
        {"nothing repeated", kUnitSquare, false, kUnitSquare},
        {"in a hole", WithHole(kUnitSquare, MakePolygon({{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}, {0.2, 0.2}})), true,
         WithHole(kUnitSquare, MakePolygon({{0.4, 0.2}, {0.4, 0.4}, {0.2, 0.2}}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorPolygon polygon = c.polygon;
        EXPECT_EQ(polygon.RemoveDuplicateVertices(1e-3), c.removed);
        // A tolerance of 0 shows which of two close vertices survived; the 1e-3 used for removal
        // would accept either.
        EXPECT_TRUE(polygon.IsEqual(c.cleaned, 0.0)) << polygon;
        MorPolygon inPlan = c.polygon;
        EXPECT_EQ(inPlan.RemoveDuplicateVertices2D(1e-3), c.removed);
        EXPECT_TRUE(inPlan.IsEqual(c.cleaned, 0.0)) << inPlan;
    }

    // A repeat goes with its arc angle; heights count only in 3D.
    MorPolygon stacked = MakePolygon({{0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0.5, 0, 3}, {1, 1}});
    // Copied before the first call so that both removals start from the same vertices.
    MorPolygon inPlan = stacked;
    // The two vertices at (1, 0) are 3 apart in height, far more than the tolerance.
    EXPECT_FALSE(stacked.RemoveDuplicateVertices(1e-3));
    EXPECT_TRUE(inPlan.RemoveDuplicateVertices2D(1e-3));
    EXPECT_TRUE(ContourIs(inPlan, {{0, 0}, {1, 0}, {1, 1}}));
}

TEST(PolygonMeasuresTest, IsSmoothAt)
{
    // A rectangle whose corner at (3, 0) is rounded by a quarter circle from (2, 0) to (3, 1).
    const MorPolygon rounded = MakePolygon({{0, 0}, {2, 0}, {3, 1, kPi / 2}, {3, 3}, {0, 3}});
    // The arc about (2, 1) leaves (2, 0) along +x, the direction of the edge before it, and
    // reaches (3, 1) along +y, the direction of the edge after it.
    EXPECT_TRUE(rounded.IsSmoothAt(1, 1e-5));
    EXPECT_TRUE(rounded.IsSmoothAt(2, 1e-5));
    EXPECT_FALSE(rounded.IsSmoothAt(3, 1e-5));
    // Vertex 0 is judged with the closing edge, which comes down along -y and meets the first edge
    // at a right angle.
    EXPECT_FALSE(rounded.IsSmoothAt(0, 1e-5));
    // Edges in one straight line count as smooth, even in a polygon whose area is 0.
    EXPECT_TRUE(MakePolygon({{0, 0}, {1, 0}, {2, 0}}).IsSmoothAt(1, 1e-5));
    // A polygon that is not valid has no smooth vertex.
    EXPECT_FALSE(MakePolygon({{0, 0}, {1, 0}}).IsSmoothAt(0, 1e-5));
}

}  // namespace
}  // namespace morvaine
