/*
 * Exercises three ways of adding vertices to a polygon: at a given point, at a computed
 * intersection, and by replacing arcs with chords. Insertion is checked through the returned id,
 * the resulting contour and the last id handed out, so the starting polygons need that counter set
 * before a new id can be predicted. An arc belongs to the vertex that ends it, which is why
 * splitting an arc changes the angles of two neighbouring vertices. The expected chord positions
 * are worked out independently by StepAngle, whose result both arc conversion tests share.
 */
#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/MorPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morvaine {
namespace {

// The unit square with ids 1 to 4 and the last id handed out.
MorPolygon NumberedSquare()
{
    // Each corner gives x, y, arc angle and id, in that order.
    MorPolygon square = MakePolygon({{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3}, {0, 1, 0, 4}});
    // Setting the ids on the corners is not enough: the counter must stand at 4 for the next
    // inserted vertex to receive id 5.
    square.SetLastVertexId(4);
    return square;
}

TEST(PolygonVerticesTest, InsertVertexAtPoint)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        uint32_t startId;
        MorPoint point;
        uint32_t id;
        MorPolygon result;
    };
    // An id of 0 means that nothing was inserted or found, and a point on an existing vertex
    // returns that vertex's id. A start id names the vertex that ends an edge: id 3 goes with the
    // edge from (1, 0) to (1, 1). With 0 or an unknown id such as 99 the edge is still found. The
    // point (1, 0.25, 7) shows that edges are matched in plan while the new vertex keeps the
    // point's height, the fifth value of its corner.
    const Case cases[] = {
        {"at a vertex", NumberedSquare(), 0, {1, 1, 0}, 3, NumberedSquare()},
        {"inside an edge", NumberedSquare(), 3, {1, 0.25, 7}, 5,
         MakePolygon({{0, 0}, {1, 0}, {1, 0.25, 0, 0, 7}, {1, 1}, {0, 1}})},
        {"inside the closing edge", NumberedSquare(), 0, {0, 0.5, 0}, 5,
         MakePolygon({{0, 0.5}, {0, 0}, {1, 0}, {1, 1}, {0, 1}})},
        {"from an id the polygon does not hold", NumberedSquare(), 99, {0.5, 1, 0}, 5,
         MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}})},
        {"on no edge", NumberedSquare(), 0, {0.5, 0.5, 0}, 0, NumberedSquare()},
        {"inside the closing edge of an open polygon",
         MakePolygon({{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3}, {0, 1, 0, 4}}, false), 0, {0, 0.5, 0}, 0,
         MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false)},
        {"without vertices", MorPolygon(), 0, {0, 0, 0}, 0, MorPolygon()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const and insertion changes the polygon, so work on a copy.
        MorPolygon polygon = c.polygon;
        EXPECT_EQ(polygon.InsertVertexAtPoint(c.startId, c.point, 1e-5), c.id);
        // The inserted cases expect polygons built without ids, so this comparison covers geometry
        // alone; ids are checked separately below.
        EXPECT_TRUE(polygon.IsEqual(c.result, 1e-12)) << polygon;
        // The square holds ids 1 to 4, so a larger id can only belong to a newly inserted vertex.
        if (c.id > 4) {
            const int32_t index = polygon.FindVertexById(c.id, nullptr);
            // Stop here if the id is missing, because the index is used to fetch and dereference
            // the vertex next.
            ASSERT_NE(index, MorPolygon::kNotFound);
            EXPECT_TRUE(PointNear(*polygon.GetVertex(index), c.point));
            EXPECT_EQ(polygon.GetLastVertexId(), c.id);
        }
    }

    // The holes are not the polygon's own contour.
    MorPolygon holed = WithHole(NumberedSquare() * 4.0, Rectangle(1, 1, 2, 2));
    // The point (1.5, 1) lies on the lower edge of the hole but inside the outer contour, so the
    // result is 0 and the hole keeps its four vertices.
    EXPECT_EQ(holed.InsertVertexAtPoint(0, MorPoint(1.5, 1, 0), 1e-5), 0u);
    EXPECT_EQ(holed.GetHole(0)->GetSize(), 4);
}

TEST(PolygonVerticesTest, InsertingOnAnArcSplitsIt)
{
    // The edge from (1, 0) to (cos 1, sin 1) sweeps 1 radian about the origin.
    MorPolygon polygon = MakePolygon({{0, 0, 0, 1}, {1, 0, 0, 2}, {std::cos(1.0), std::sin(1.0), 1.0, 3}});
    polygon.SetLastVertexId(3);
    // Taken before the split: two arcs on the same circle must enclose the same area as the one
    // they replace, whereas a wrong centre or radius would change it.
    const double area = polygon.GetArea(false, false);
    // Start id 3 is the end of the arc. The point at 0.5 radian halves the sweep of 1.
    EXPECT_EQ(polygon.InsertVertexAtPoint(3, MorPoint(std::cos(0.5), std::sin(0.5), 0), 1e-5), 4u);
    ASSERT_EQ(polygon.GetSize(), 4);
    // The new vertex stands between the ends of the arc, so ids follow contour order and not the
    // order in which they were handed out.
    EXPECT_EQ(IdsOf(polygon), (std::vector<uint32_t>{1, 2, 4, 3}));
    EXPECT_NEAR(polygon.GetVertex(2)->GetArcAngle(), 0.5, 1e-9);
    EXPECT_NEAR(polygon.GetVertex(3)->GetArcAngle(), 0.5, 1e-9);
    // The sum is held to a tighter tolerance than the halves: a small error in where the cut falls
    // is accepted, but the total sweep must not drift.
    EXPECT_NEAR(polygon.GetVertex(2)->GetArcAngle() + polygon.GetVertex(3)->GetArcAngle(), 1.0, 1e-12);
    EXPECT_NEAR(polygon.GetArea(false, false), area, 1e-9);

    // A clockwise arc is cut the same way.
    MorPolygon clockwise = MakePolygon({{0, 0}, {std::cos(1.0), std::sin(1.0)}, {1, 0, -1.0}});
    // No ids were set here, so the first one handed out is 1. The arc runs from 1 radian down to
    // 0, and the cut at 0.25 leaves -0.75 before the new vertex and -0.25 after it.
    EXPECT_EQ(clockwise.InsertVertexAtPoint(0, MorPoint(std::cos(0.25), std::sin(0.25), 0), 1e-5), 1u);
    EXPECT_NEAR(clockwise.GetVertex(2)->GetArcAngle(), -0.75, 1e-9);
    EXPECT_NEAR(clockwise.GetVertex(3)->GetArcAngle(), -0.25, 1e-9);
}

TEST(PolygonVerticesTest, InsertInterPoint)
{
    MorPolygon square = NumberedSquare();
    InterPoint inside(MorPoint(0.5, 0, 0), kPositionOn, kPositionOn);
    // The side carries the id of the vertex that ends the edge, here 2 for the edge from (0, 0) to
    // (1, 0). Insertion replaces it with the new vertex's id.
    inside.GetSide(1).SetValue1(2);
    square.InsertInterPoint(inside, 1, 1e-5);
    EXPECT_EQ(inside.GetSide(1).GetValue1(), 5u);
    EXPECT_EQ(square.GetSize(), 5);

    // Only a point inside an edge is inserted.
    InterPoint atEnd(MorPoint(1, 1, 0), kPositionOn, kPositionAtEnd);
    // This point coincides with vertex 3, so the side must keep id 3 and the square its five
    // vertices.
    atEnd.GetSide(1).SetValue1(3);
    square.InsertInterPoint(atEnd, 1, 1e-5);
    EXPECT_EQ(atEnd.GetSide(1).GetValue1(), 3u);
    EXPECT_EQ(square.GetSize(), 5);
}

// The step that keeps chords within 2 mm of an arc of the radius, made to divide the full circle.
double StepAngle(double radius)
{
    // Half the step is the angle whose cosine is r / (r + 0.002). For radius 1 the step is about
    // 0.1264.
    double step = 2.0 * std::acos(radius / (radius + 0.002));
    if (std::fmod(kTwoPi, step) > 1e-5)
        step = kTwoPi / (std::floor(kTwoPi / step) + 1.0);
    return step;
}

TEST(PolygonVerticesTest, ConvertArcsToSegments)
{
    // The quarter circle about the origin from (1, 0) to (0, 1) becomes chords through the multiples of
    // the step that lie strictly inside it.
    MorPolygon quarter = MakePolygon({{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, kPi / 2, 3}});
    quarter.ConvertArcsToSegments();
    const double step = StepAngle(1.0);
    std::vector<double> expected;
    // A quarter circle is 12.5 of the 50 steps, so k runs from 1 to 12. The 1e-9 margin keeps a
    // multiple that falls on the arc's end out of the list.
    for (int k = 1; k * step < kPi / 2 - 1e-9; ++k)
        expected.push_back(k * step);
    ASSERT_EQ(quarter.GetSize(), static_cast<int32_t>(3 + expected.size()));
    EXPECT_EQ(quarter.CountArcs(false), 0);
    // Run on a temporary copy, since removing duplicates could alter the polygon under test; false
    // means there was none to remove.
    EXPECT_FALSE(MorPolygon(quarter).RemoveDuplicateVertices2D(1e-5));
    EXPECT_TRUE(PointNear(*quarter.GetVertex(1), MorPoint(1, 0, 0)));
    EXPECT_TRUE(PointNear(*quarter.GetVertex(-1), MorPoint(0, 1, 0)));
    EXPECT_EQ(quarter.GetVertex(-1)->GetId(), 3u);
    for (size_t k = 0; k < expected.size(); ++k) {
        // Indices 0 and 1 are the origin and the start of the arc, so the first chord vertex is at
        // 2.
        const PolyPoint& vertex = *quarter.GetVertex(static_cast<int32_t>(k) + 2);
        EXPECT_TRUE(PointNear(vertex, MorPoint(std::cos(expected[k]), std::sin(expected[k]), 0), 1e-9));
        // Unlike InsertVertexAtPoint, the conversion hands out no ids for the vertices it adds.
        EXPECT_EQ(vertex.GetId(), 0u);
    }
    // The chords stay within 2 mm of the arc, so the area lost is below 2 mm times the arc's length.
    EXPECT_LT(MakePolygon({{0, 0}, {1, 0}, {0, 1, kPi / 2}}).GetArea(false, false) - quarter.GetArea(false, false),
              0.002 * kPi / 2);

    // The closing edge's chords go after the last vertex; a clockwise arc is walked backwards.
    MorPolygon circle = MakePolygon({{1, 0, -kPi}, {-1, 0, -kPi}});
    circle.ConvertArcsToSegments();
    EXPECT_EQ(circle.CountArcs(false), 0);
    EXPECT_FALSE(MorPolygon(circle).RemoveDuplicateVertices2D(1e-5));
    EXPECT_TRUE(PointNear(*circle.GetVertex(0), MorPoint(1, 0, 0)));
    EXPECT_GT(circle.GetSize(), 40);
    EXPECT_LT(circle.GetVertex(1)->GetY(), 0.0);
    EXPECT_GT(circle.GetVertex(-1)->GetY(), 0.0);
    EXPECT_EQ(circle.GetOrientation(), Orientation::kClockwise);
    EXPECT_NEAR(circle.GetArea(false, false), kPi, 0.002 * kTwoPi);
    for (const PolyPoint* vertex : circle)
        EXPECT_NEAR(vertex->GetDistance2D(MorPoint(0, 0, 0)), 1.0, 1e-9);

    // Straight edges change nothing.
    MorPolygon square = NumberedSquare();
    square.ConvertArcsToSegments();
    // A tolerance of 0 demands untouched coordinates, not merely close ones.
    EXPECT_TRUE(square.IsEqual(NumberedSquare(), 0.0));
}

TEST(PolygonVerticesTest, AnArcWithoutAStepInsideBecomesItsChord)
{
    const double step = StepAngle(1.0);
    // Each arc runs about the origin on the unit circle unless said otherwise.
    const auto on = [](double angle) { return Corner{std::cos(angle), std::sin(angle)}; };
    struct Case {
        const char* name;
        Corner start;
        Corner end;
        double sweep;
    };
    // With steps at multiples of about 0.1257, none of these arcs has one usefully inside. A step
    // 5e-6 from an end is dropped too, as it would give a vertex almost on top of that end. For
    // radius 0.003, StepAngle's formula gives 2 acos(0.6), about 1.85, rounded to a quarter turn,
    // so the multiples fall on the two ends of the arc.
    const Case cases[] = {
        {"between two steps", on(0.3 * step), on(0.7 * step), 0.4 * step},
        {"between two steps, clockwise", on(0.7 * step), on(0.3 * step), -0.4 * step},
        {"from a step", on(step), on(1.5 * step), 0.5 * step},
        {"to a step", on(1.5 * step), on(2 * step), 0.5 * step},
        {"from a step, clockwise", on(2 * step), on(1.5 * step), -0.5 * step},
        {"a step to the next", on(step), on(2 * step), step},
        {"a step within the tolerance after the start", on(step - 5e-6), on(1.5 * step), 0.5 * step + 5e-6},
        {"a step within the tolerance before the end", on(0.5 * step), on(step + 5e-6), 0.5 * step + 5e-6},
        {"too small a radius", {0.003, 0}, {0, 0.003}, kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sweep and id go on a copy, so that c.end stays free of an arc and can serve as the
        // expected corner.
        Corner end = c.end;
        end.arcAngle = c.sweep;
        end.id = 3;
        MorPolygon polygon = MakePolygon({{0, 0}, c.start, end});
        polygon.ConvertArcsToSegments();
        EXPECT_TRUE(ContourIs(polygon, {{0, 0}, c.start, c.end}, 1e-12));
        EXPECT_EQ(polygon.GetVertex(2)->GetId(), 3u);
    }
}

}  // namespace
}  // namespace morvaine
