/*
 * Checks a polygon that owns its vertices and, in a separate list, its holes, which are polygons
 * too. It covers index wrapping, ownership and deep copies, searching, reversal and orientation,
 * validity, arithmetic, transforms and vertex numbering. Vertices are written as x, y, arc angle,
 * id and z, with trailing values left out when zero. A vertex's arc angle belongs to the edge that
 * arrives at it, so the first vertex holds the arc of the closing edge. Contour number 0 is the
 * outline and number n is hole n - 1.
 */
#include "framework/geometry/MorPolygon.h"

#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Leveller.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyVector.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/ZRotater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace morvaine {
namespace {

// Runs call and answers the text of the std::out_of_range it throws; fails when it throws nothing.
template <typename Call>
std::string OutOfRangeText(const Call& call)
{
    // An exception of another type is not caught here and fails the calling test on its own.
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    // ADD_FAILURE records the failure without leaving the function, so a value still has to be
    // returned.
    ADD_FAILURE() << "no std::out_of_range";
    return "(nothing thrown)";
}

TEST(MorPolygonTest, Construction)
{
    const MorPolygon scratch;
    EXPECT_TRUE(scratch.IsClosed());
    EXPECT_FALSE(scratch.IsHole());
    EXPECT_EQ(scratch.GetSize(), 0);
    // Without holes there is no list at all, so code that walks the holes has to expect a null
    // pointer here.
    EXPECT_EQ(scratch.GetHoles(), nullptr);
    EXPECT_EQ(scratch.GetLastVertexId(), 0u);
    EXPECT_GE(scratch.capacity(), 5u);

    const MorPolygon withRoom(8, 2, false);
    EXPECT_FALSE(withRoom.IsClosed());
    // Asking for hole room creates the list while it is still empty. A non-null list therefore
    // does not mean there are holes; the count does.
    ASSERT_NE(withRoom.GetHoles(), nullptr);
    EXPECT_EQ(withRoom.GetHoleCount(), 0);
    EXPECT_GE(withRoom.GetHoles()->capacity(), 2u);
}

TEST(MorPolygonTest, RectangleFromABox)
{
    const Cube box(0, 0, 3, 2, 1, 1);
    const MorPolygon flat(box, 0.0);
    EXPECT_TRUE(flat.IsClosed());
    EXPECT_EQ(flat.GetHoleCount(), 0);
    // The box's two heights are 3 and 1, and the rectangle lies at the lower one.
    EXPECT_TRUE(ContourIs(flat, {{0, 0, 0, 0, 1}, {2, 0, 0, 0, 1}, {2, 1, 0, 0, 1}, {0, 1, 0, 0, 1}}));
    EXPECT_EQ(IdsOf(flat), (std::vector<uint32_t>{0, 0, 0, 0}));

    // Turned about the origin, not about the box's centre.
    const MorPolygon turned(box, kPi / 2);
    // A quarter turn takes (x, y) to (-y, x), so the corner (2, 1) lands on (-1, 2) and the corner
    // at the origin stays put.
    EXPECT_TRUE(ContourIs(turned, {{0, 0, 0, 0, 1}, {0, 2, 0, 0, 1}, {-1, 2, 0, 0, 1}, {-1, 0, 0, 0, 1}}, 1e-12));
}

TEST(MorPolygonTest, WrapIndex)
{
    const MorPolygon square = Rectangle(0, 0, 1, 1);
    // Negative indexes count back from the end. In C++ -5 % 4 is -1, so the size has to be added
    // to reach 3, while -4 must give 0 and not 4.
    const struct {
        int32_t index;
        int32_t wrapped;
    } cases[] = {{-1, 3}, {9, 1}, {-5, 3}, {0, 0}, {4, 0}, {-4, 0}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(square.WrapIndex(c.index), c.wrapped);
    }
    EXPECT_TRUE(PointNear(*square[-1], MorPoint(0, 1, 0)));
    EXPECT_EQ(*square.GetVertexIterator(5), square.GetVertex(1));
}

TEST(MorPolygonTest, AnEmptyContourHasNoIndexToWrapOnto)
{
    MorPolygon square = Rectangle(0, 0, 4, 4);
    // A null argument makes the square create an empty hole of its own; the returned pointer stays
    // owned by the square.
    MorPolygon* hole = square.AddHole(nullptr);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetSize(), 0);
    EXPECT_TRUE(hole->IsHole());
    EXPECT_TRUE(hole->IsClosed());

    // There is no size to take a remainder by, so wrapping answers 0 instead of dividing by zero.
    // That 0 is still not a usable index: the iterator gives the end and access to a vertex
    // throws.
    EXPECT_EQ(hole->WrapIndex(7), 0);
    EXPECT_EQ(hole->WrapIndex(-1), 0);
    EXPECT_EQ(hole->GetVertexIterator(3), hole->end());
    EXPECT_EQ(OutOfRangeText([&] { hole->GetVertex(0); }), "");
    EXPECT_EQ(OutOfRangeText([&] { (*hole)[2]; }), "");
    EXPECT_EQ(OutOfRangeText([&] { MorPolygon::GetEdgeMidPoint(*hole, 0, 1); }), "");

    // Everything that walks over contours passes the empty one by.
    EXPECT_DOUBLE_EQ(square.GetArea(true, false), 16.0);
    EXPECT_EQ(square.GetPointPosition(MorPoint(2, 2, 0), 1e-5), kPositionBeforeStart);
    EXPECT_EQ(square.CountVertices(false), 4);
    square.RenumberVertices(false);
    EXPECT_FALSE(square.RemoveDuplicateVertices(1e-5));
    // (9, 9) lies on no edge, so nothing is inserted and the answer is 0. The empty hole answers
    // the same even for its own insertion.
    EXPECT_EQ(square.InsertVertexAtPoint(0, MorPoint(9, 9, 0), 1e-5), 0u);
    EXPECT_EQ(hole->InsertVertexAtPoint(0, MorPoint(0, 0, 0), 1e-5), 0u);
    EXPECT_TRUE(PointNear(square.GetNearestPoint(MorPoint(2, -1, 0), true, 1e-5), MorPoint(2, 0, 0)));
}

TEST(MorPolygonTest, CopiesAreDeep)
{
    MorPolygon source = WithHole(MakePolygon({{0, 0, 0, 1}, {4, 0, 0.5, 2}, {4, 4, 0, 3}}), Rectangle(1, 1, 2, 2));
    source.SetLastVertexId(3);
    // The flag is set by hand so that the copy shows it carries the flag as well as the vertices
    // and the last id.
    source.SetHole(true);

    MorPolygon copy(source);
    EXPECT_TRUE(copy.IsEqual(source, 0.0));
    EXPECT_EQ(copy.GetLastVertexId(), 3u);
    EXPECT_TRUE(copy.IsHole());
    EXPECT_EQ(IdsOf(copy), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(copy.GetVertex(1)->GetArcAngle(), 0.5);
    ASSERT_EQ(copy.GetHoleCount(), 1);
    EXPECT_NE(copy.GetHole(0), source.GetHole(0));
    EXPECT_NE(copy.GetVertex(0), source.GetVertex(0));

    // Writing through the copy, in the outline and in the hole, must leave the source untouched;
    // shared vertices would show up in both.
    copy.GetVertex(0)->X() = 7;
    copy.GetHole(0)->GetVertex(0)->X() = 7;
    EXPECT_EQ(source.GetVertex(0)->GetX(), 0.0);
    EXPECT_EQ(source.GetHole(0)->GetVertex(0)->GetX(), 1.0);

    std::unique_ptr<MorPolygon> clone(source.Clone());
    EXPECT_TRUE(clone->IsEqual(source, 0.0));

    // Assignment replaces everything, holes included, and a self-assignment changes nothing.
    MorPolygon target = WithHole(Rectangle(0, 0, 9, 9), Rectangle(1, 1, 2, 2));
    // The assigned polygon has no holes, so the target's old hole list has to go and not linger
    // beside the new outline.
    target = Rectangle(5, 5, 6, 6);
    EXPECT_EQ(target.GetHoles(), nullptr);
    EXPECT_TRUE(ContourIs(target, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}));
    target = source;
    EXPECT_TRUE(target.IsEqual(source, 0.0));
    // Both sides are now the same object. An assignment that freed its own vertices before copying
    // would have nothing left to copy.
    const MorPolygon& alias = target;
    target = alias;
    EXPECT_TRUE(target.IsEqual(source, 0.0));
}

TEST(MorPolygonTest, Holes)
{
    MorPolygon square = Rectangle(0, 0, 10, 10);
    MorPolygon* given = MakePolygon({{1, 1, 0, 5}, {2, 1, 0, 6}, {2, 2, 0, 7}}).Clone();
    // Gives the future hole a hole of its own, to show that holes do not nest.
    given->AddHole(Rectangle(1.2, 1.1, 1.3, 1.2).Clone());
    // The square takes ownership and answers the same pointer. The given polygon itself is
    // changed: it becomes a hole, loses its own holes and has its ids cleared to 0, while the
    // square's last id stays as it was.
    EXPECT_EQ(square.AddHole(given), given);
    EXPECT_TRUE(given->IsHole());
    EXPECT_EQ(given->GetHoles(), nullptr);
    EXPECT_EQ(IdsOf(*given), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(square.GetLastVertexId(), 0u);
    square.AddHole(Rectangle(5, 5, 6, 6).Clone());
    EXPECT_EQ(square.GetHoleCount(), 2);
    EXPECT_EQ(square.GetContour(2), square.GetHole(1));
    EXPECT_EQ(square.GetContour(0), &square);

    // Ownership passes to the caller, so the released polygon outlives its place in the list. The
    // later hole moves down from number 1 to 0, which is why number 1 is out of range below.
    std::unique_ptr<MorPolygon> released = square.ReleaseHole(0);
    EXPECT_EQ(released.get(), given);
    EXPECT_EQ(square.GetHoleCount(), 1);
    EXPECT_EQ(OutOfRangeText([&] { square.GetHole(1); }), "");
    // Hole numbers are not wrapped as vertex indexes are: -1 throws instead of meaning the last
    // hole.
    EXPECT_EQ(OutOfRangeText([&] { square.DeleteHole(-1); }), "");
    EXPECT_EQ(OutOfRangeText([&] { square.ReleaseHole(1); }), "");
    EXPECT_EQ(OutOfRangeText([&] { square.GetContour(2); }), "");

    // The last hole takes the hole list with it.
    square.DeleteHole(0);
    EXPECT_EQ(square.GetHoles(), nullptr);
    EXPECT_EQ(square.GetHoleCount(), 0);
    EXPECT_EQ(OutOfRangeText([&] { square.GetHole(0); }), "");
    EXPECT_EQ(OutOfRangeText([&] { square.DeleteHole(0); }), "");

    square.AddHole(nullptr);
    std::unique_ptr<PolyVector> holes = square.ReleaseHoles();
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->size(), 1u);
    EXPECT_EQ(square.GetHoles(), nullptr);
    // The list goes back by raw pointer and the square owns it again. The release() is needed, or
    // both would delete it. Passing null afterwards drops the list.
    square.SetHoles(holes.release());
    EXPECT_EQ(square.GetHoleCount(), 1);
    square.SetHoles(nullptr);
    EXPECT_EQ(square.GetHoleCount(), 0);
}

TEST(MorPolygonTest, FindVertex)
{
    MorPolygon polygon = MakePolygon({{0, 0, 0, 1}, {4, 0, 0, 2}, {4, 4, 0, 2}, {0, 4, 0, 3}});
    polygon.AddHole(nullptr);
    polygon.AddHole(MakePolygon({{1, 1}, {2, 1}, {2, 2}}).Clone());
    polygon.GetHole(1)->GetVertex(1)->SetId(9);
    // The contour owns the pushed vertex. This fills the first hole, so the search has to pass
    // from contour 0 through 1 to reach 2.
    polygon.GetHole(0)->push_back(new PolyPoint(MorPoint(3, 3, 0), 0, 8));

    struct Case {
        const char* name;
        uint32_t id;
        int32_t index;
        int32_t contour;
    };
    const Case cases[] = {
        {"outer contour", 1, 0, 0},
        {"the highest index of a repeated id", 2, 2, 0},
        {"second hole", 9, 1, 2},
        {"first hole", 8, 0, 1},
        {"nobody", 77, MorPolygon::kNotFound, MorPolygon::kNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A number left from an earlier search must not survive a hit.
        int32_t contour = 5;
        EXPECT_EQ(polygon.FindVertexById(c.id, &contour), c.index);
        EXPECT_EQ(contour, c.contour);
    }
    // Without a contour number only the polygon's own contour is searched.
    EXPECT_EQ(polygon.FindVertexById(9, nullptr), MorPolygon::kNotFound);

    // The search compares in plan: 0.000001 off in y and 7 off in z still match, 0.0001 off in y
    // does not. A miss also overwrites the contour number, so no earlier answer survives.
    int32_t contour = 5;
    EXPECT_EQ(polygon.FindVertex(MorPoint(4, 4.000001, 7), &contour), 2);
    EXPECT_EQ(contour, 0);
    EXPECT_EQ(polygon.FindVertex(MorPoint(2, 2, 0), &contour), 2);
    EXPECT_EQ(contour, 2);
    // The point is a vertex of the second hole, but without a contour number the holes are left
    // out, as for ids.
    EXPECT_EQ(polygon.FindVertex(MorPoint(2, 2, 0), nullptr), MorPolygon::kNotFound);
    EXPECT_EQ(polygon.FindVertex(MorPoint(4, 4.0001, 0), &contour), MorPolygon::kNotFound);
    EXPECT_EQ(contour, MorPolygon::kNotFound);
}

TEST(MorPolygonTest, AddVertex)
{
    MorPolygon polygon = MakePolygon({{0, 0}, {4, 0}, {4, 4}});
    EXPECT_TRUE(polygon.AddVertex(new PolyPoint(MorPoint(0, 4, 0), 0.3, 7), MorPolygon::kAtEnd));
    EXPECT_TRUE(ContourIs(polygon, {{0, 0}, {4, 0}, {4, 4}, {0, 4, 0.3}}));
    EXPECT_EQ(polygon.GetVertex(3)->GetId(), 7u);
    // An index takes its place after wrapping; the later vertices move up.
    EXPECT_TRUE(polygon.AddVertex(new PolyPoint(MorPoint(2, 0, 0), 0, 0), -3));
    // With four vertices, -3 wraps to 1, so the new vertex lands between (0, 0) and (4, 0).
    EXPECT_TRUE(ContourIs(polygon, {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4, 0.3}}));
    // A vertex at the plan place of another is deleted (the sanitizer checks) and changes nothing.
    EXPECT_FALSE(polygon.AddVertex(new PolyPoint(MorPoint(4, 4.000001, 3), 0, 0), 0));
    // The rejected vertex was 0.000001 from (4, 4) in plan; its z of 3 did not make it a different
    // place. AddVertex owns what it is given even when it answers false, so the caller must not
    // use or delete it afterwards.
    EXPECT_EQ(polygon.GetSize(), 5);
    EXPECT_FALSE(polygon.AddVertex(nullptr, 0));

    MorPolygon empty;
    // With no vertices, index 3 wraps to 0, which is also the end, so the first vertex can be
    // added at any index.
    EXPECT_TRUE(empty.AddVertex(new PolyPoint(MorPoint(1, 1, 0), 0, 0), 3));
    EXPECT_EQ(empty.GetSize(), 1);
}

TEST(MorPolygonTest, Reverse)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        MorPolygon reversed;
    };
    // Reversal has to move each arc to the other end of its edge and negate it. In the first row
    // 0.5 sits on (2, 0) for the edge from (0, 0); walked backwards that edge ends at (0, 0),
    // which then holds -0.5. A single vertex has no edge to turn and keeps its 0.4 with its sign.
    Case cases[] = {
        {"the arc from A to B ends at A", MakePolygon({{0, 0, 0, 1}, {2, 0, 0.5, 2}, {2, 2, 0, 3}}),
         MakePolygon({{2, 2}, {2, 0}, {0, 0, -0.5}})},
        {"the closing arc", MakePolygon({{0, 0, 1.0}, {2, 0}, {2, 2}, {0, 2, -0.2}}),
         MakePolygon({{0, 2, -1.0}, {2, 2, 0.2}, {2, 0}, {0, 0}})},
        {"two vertices", MakePolygon({{0, 0, 0.7}, {2, 0, 0.3}}), MakePolygon({{2, 0, -0.7}, {0, 0, -0.3}})},
        {"one vertex", MakePolygon({{1, 1, 0.4}}), MakePolygon({{1, 1, 0.4}})},
    };
    // Each vertex of the reversal in the reversed list's order: n-1-i comes from i, its arc angle from the
    // vertex that now precedes it.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorPolygon original = c.polygon;
        c.polygon.Reverse();
        EXPECT_TRUE(c.polygon.IsEqual(c.reversed, 1e-12));
        for (int32_t index = 0; index < c.polygon.GetSize(); ++index)
            EXPECT_DOUBLE_EQ(c.polygon.GetVertex(index)->GetArcAngle(), c.reversed.GetVertex(index)->GetArcAngle());
        c.polygon.Reverse();
        // Reversing twice restores the polygon with no tolerance, since moving and negating values
        // loses nothing.
        EXPECT_TRUE(c.polygon.IsEqual(original, 0.0));
        for (int32_t index = 0; index < c.polygon.GetSize(); ++index)
            EXPECT_DOUBLE_EQ(c.polygon.GetVertex(index)->GetArcAngle(), original.GetVertex(index)->GetArcAngle());
    }
    // Ids travel with their vertices; holes are left alone.
    MorPolygon withHole = WithHole(MakePolygon({{0, 0, 0, 1}, {9, 0, 0, 2}, {9, 9, 0, 3}}), Rectangle(1, 1, 2, 2));
    withHole.Reverse();
    EXPECT_EQ(IdsOf(withHole), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_TRUE(ContourIs(*withHole.GetHole(0), {{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
}

TEST(MorPolygonTest, ReversingKeepsTheAreaAndFlipsTheOrientation)
{
    // The shapes mix straight edges, outward and inward arcs, and a circle of two half turns. The
    // second adds a half disc of radius 1 to a square of side 2, giving 4 + pi/2.
    const MorPolygon shapes[] = {
        Rectangle(0, 0, 3, 1),
        MakePolygon({{0, 0}, {2, 0}, {2, 2, kPi}, {0, 2}}),
        MakePolygon({{0, 0}, {4, 0}, {4, 4, -1.0}, {2, 1}, {0, 4, 0.4}}),
        MakePolygon({{1, 0, kPi}, {-1, 0, kPi}}),
    };
    for (const MorPolygon& shape : shapes) {
        SCOPED_TRACE(::testing::PrintToString(shape));
        MorPolygon reversed = shape;
        reversed.Reverse();
        EXPECT_NEAR(reversed.GetArea(false, false), shape.GetArea(false, false), 1e-12);
        // With the second argument set the area carries a sign that follows the direction of
        // travel; without it reversing changes nothing.
        EXPECT_NEAR(reversed.GetArea(false, true), -shape.GetArea(false, true), 1e-12);
        EXPECT_NE(reversed.GetOrientation(), shape.GetOrientation());
    }
}

TEST(MorPolygonTest, Orientation)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        Orientation orientation;
    };
    // Zero area counts as clockwise, so the collinear triangle is not reported as invalid. Two
    // vertices are enough only when an arc encloses something between them.
    Case cases[] = {
        {"counter-clockwise square", Rectangle(0, 0, 1, 1), Orientation::kCounterClockwise},
        {"clockwise square", MakePolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), Orientation::kClockwise},
        {"collinear points have no area", MakePolygon({{0, 0}, {1, 0}, {2, 0}}), Orientation::kClockwise},
        {"two straight edges", MakePolygon({{0, 0}, {1, 0}}), Orientation::kNotValid},
        {"a circle of two arcs", MakePolygon({{1, 0, kPi}, {-1, 0, kPi}}), Orientation::kCounterClockwise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.polygon.GetOrientation(), c.orientation);
    }
}

TEST(MorPolygonTest, SetOrientation)
{
    const MorPolygon clockwiseHole = MakePolygon({{1, 1}, {1, 2}, {2, 2}, {2, 1}});
    const MorPolygon counterClockwiseHole = Rectangle(5, 5, 6, 6);
    // The outline starts clockwise, with one hole running each way and one of only two points, so
    // every call below meets contours that already fit and contours that do not.
    MorPolygon outer = MakePolygon({{0, 0}, {0, 9}, {9, 9}, {9, 0}});
    outer.AddHole(clockwiseHole.Clone());
    outer.AddHole(counterClockwiseHole.Clone());
    outer.AddHole(MakePolygon({{3, 3}, {4, 4}}).Clone());

    MorPolygon opposite = outer;
    // The second argument includes the holes and the third makes them run against the outline.
    // Only the second hole has to be reversed, since the first is clockwise already.
    opposite.SetOrientation(Orientation::kCounterClockwise, true, true);
    EXPECT_EQ(opposite.GetOrientation(), Orientation::kCounterClockwise);
    EXPECT_EQ(opposite.GetHole(0)->GetOrientation(), Orientation::kClockwise);
    EXPECT_EQ(opposite.GetHole(1)->GetOrientation(), Orientation::kClockwise);
    // Two vertices joined by straight edges cannot turn either way and stay as they are.
    EXPECT_TRUE(ContourIs(*opposite.GetHole(2), {{3, 3}, {4, 4}}));

    MorPolygon same = outer;
    same.SetOrientation(Orientation::kClockwise, true, false);
    EXPECT_EQ(same.GetOrientation(), Orientation::kClockwise);
    EXPECT_EQ(same.GetHole(0)->GetOrientation(), Orientation::kClockwise);
    EXPECT_EQ(same.GetHole(1)->GetOrientation(), Orientation::kClockwise);

    MorPolygon outerOnly = outer;
    // Holes are excluded, so asking for the opposite direction has no effect on them.
    outerOnly.SetOrientation(Orientation::kCounterClockwise, false, true);
    EXPECT_EQ(outerOnly.GetOrientation(), Orientation::kCounterClockwise);
    EXPECT_TRUE(outerOnly.GetHole(1)->IsEqual(counterClockwiseHole, 0.0));
}

TEST(MorPolygonTest, IsValid)
{
    struct Case {
        const char* name;
        MorPolygon polygon;
        bool valid;
        bool validWithoutCrossings;
    };
    // The last two columns are the answers with and without the search for crossings. From (4, 1)
    // to (0, 1) an arc of -pi is a half circle of radius 2 that dips to y = -1 and cuts the bottom
    // edge; +pi rises to y = 3 and stays clear. An open line may cross itself.
    Case cases[] = {
        {"closed, two vertices, one arc", MakePolygon({{0, 0}, {2, 0, 1.0}}), true, true},
        {"closed, two straight edges", MakePolygon({{0, 0}, {2, 0}}), false, false},
        {"closed, one vertex", MakePolygon({{0, 0}}), false, false},
        {"open, two vertices", MakePolygon({{0, 0}, {2, 0}}, false), true, true},
        {"open, one vertex", MakePolygon({{0, 0}}, false), false, false},
        {"open, crossing itself", MakePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false), true, true},
        {"triangle", MakePolygon({{0, 0}, {2, 0}, {1, 1}}), true, true},
        {"square with arcs", MakePolygon({{0, 0, 0.5}, {2, 0, -0.5}, {2, 2, 0.5}, {0, 2}}), true, true},
        {"bow tie", MakePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), false, true},
        {"a vertex touching another edge", MakePolygon({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}), false, true},
        {"an arc bulging across an edge", MakePolygon({{0, 0}, {4, 0}, {4, 1}, {0, 1, -kPi}}), false, true},
        {"an arc bulging outwards", MakePolygon({{0, 0}, {4, 0}, {4, 1}, {0, 1, kPi}}), true, true},
        {"a hole crossing the outline", WithHole(Rectangle(0, 0, 4, 4), Rectangle(3, 1, 5, 2)), false, true},
        {"a hole inside", WithHole(Rectangle(0, 0, 4, 4), Rectangle(1, 1, 2, 2)), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.polygon.IsValid(true), c.valid);
        EXPECT_EQ(c.polygon.IsValid(false), c.validWithoutCrossings);
    }
}

TEST(MorPolygonTest, Arithmetic)
{
    const MorPolygon polygon = WithHole(MakePolygon({{0, 0, 0, 1, 1}, {4, 0, 0.5, 2, 1}, {4, 4, 0, 3, 1}}),
                                        MakePolygon({{1, 1, 0, 0, 1}, {2, 1, -0.25, 0, 1}, {2, 2, 0, 0, 1}}));
    const MorPolygon moved = polygon + MorPoint(1, 2, 3);
    // The expected ids are left at 0 although the vertices keep 1, 2 and 3: ContourIs does not
    // compare ids, which is why IdsOf checks them separately. The move applies to z too, 1 + 3 =
    // 4, and to the holes, but never to arc angles.
    EXPECT_TRUE(ContourIs(moved, {{1, 2, 0, 0, 4}, {5, 2, 0.5, 0, 4}, {5, 6, 0, 0, 4}}));
    EXPECT_TRUE(ContourIs(*moved.GetHole(0), {{2, 3, 0, 0, 4}, {3, 3, -0.25, 0, 4}, {3, 4, 0, 0, 4}}));
    EXPECT_TRUE((moved - MorPoint(1, 2, 3)).IsEqual(polygon, 1e-12));
    EXPECT_EQ(IdsOf(moved), (std::vector<uint32_t>{1, 2, 3}));

    const MorPolygon scaled = polygon * 2.0;
    // Scaling multiplies z as well, 1 * 2 = 2, and leaves the arc angle at -0.25, because an
    // evenly scaled arc spans the same angle.
    EXPECT_TRUE(ContourIs(*scaled.GetHole(0), {{2, 2, 0, 0, 2}, {4, 2, -0.25, 0, 2}, {4, 4, 0, 0, 2}}));
    EXPECT_TRUE((scaled / 2.0).IsEqual(polygon, 1e-12));
    // The operands stay as they were.
    EXPECT_TRUE(ContourIs(polygon, {{0, 0, 0, 0, 1}, {4, 0, 0.5, 0, 1}, {4, 4, 0, 0, 1}}));
}

// Moving a polygon by one of its own vertices, of its outline or of a hole, moves it as moving it by a
// copy of that vertex does: every vertex of every contour.
TEST(MorPolygonTest, MovesByItsOwnVertexAsByACopy)
{
    struct Case {
        const char* name;
        int32_t contour;
        int32_t vertex;
        bool forward;
    };
    const Case cases[] = {
        {"first vertex, -=", 0, 0, false},
        {"first vertex, +=", 0, 0, true},
        {"third vertex, -=", 0, 2, false},
        {"a hole's vertex, -=", 1, 1, false},
        {"a hole's vertex, +=", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorPolygon square = WithHole(MakePolygon({{2, 3}, {6, 3, 0.4}, {6, 7}, {2, 7}}), MakePolygon({{3, 4}, {4, 4}, {4, 5}}));
        MorPolygon expected(square);
        const MorPoint copy = *square.GetContour(c.contour)->GetVertex(c.vertex);
        // This refers to a vertex inside the polygon being moved, so its value changes during the
        // move. If it were read again for every vertex, subtracting (2, 3) would turn it into (0,
        // 0) first and leave (6, 3) where it is instead of at (4, 0).
        const MorPoint& own = *square.GetContour(c.contour)->GetVertex(c.vertex);
        if (c.forward) {
            square += own;
            expected += copy;
        } else {
            square -= own;
            expected -= copy;
        }
        // The bound is inclusive because number 0 is the outline and the holes follow from 1.
        for (int32_t number = 0; number <= expected.GetHoleCount(); ++number)
            for (int32_t index = 0; index < expected.GetContour(number)->GetSize(); ++index) {
                const PolyPoint& moved = *square.GetContour(number)->GetVertex(index);
                const PolyPoint& wanted = *expected.GetContour(number)->GetVertex(index);
                EXPECT_TRUE(PointNear(moved, wanted, 0.0)) << "contour " << number << ", vertex " << index;
                EXPECT_EQ(moved.GetArcAngle(), wanted.GetArcAngle());
            }
    }
}

TEST(MorPolygonTest, MatrixTransformKeepsTheArcsShape)
{
    const MorPolygon polygon = WithHole(MakePolygon({{0, 0}, {4, 0, 0.5}, {4, 4}}),
                                        MakePolygon({{1, 1}, {2, 1, -0.25}, {2, 2}}));
    struct Case {
        const char* name;
        Matrix3x3 matrix;
        double arcSign;
    };
    // A mirror in one axis swaps left and right, so an arc must change sign to bulge to the same
    // side of the shape. Mirroring in both axes is a half turn and keeps the sign.
    const Case cases[] = {
        {"identity", Matrix3x3::Identity(), 1.0},
        {"turn", Matrix3x3::RotationZ(1.0), 1.0},
        {"mirror in x", Matrix3x3::Scaling(-1, 1, 1), -1.0},
        {"mirror in y", Matrix3x3::Scaling(1, -1, 1), -1.0},
        {"half turn", Matrix3x3::Scaling(-1, -1, 1), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MorPolygon transformed = polygon * c.matrix;
        EXPECT_TRUE(PointNear(*transformed.GetVertex(1), *polygon.GetVertex(1) * c.matrix));
        EXPECT_DOUBLE_EQ(transformed.GetVertex(1)->GetArcAngle(), 0.5 * c.arcSign);
        EXPECT_DOUBLE_EQ(transformed.GetHole(0)->GetVertex(1)->GetArcAngle(), -0.25 * c.arcSign);
        // The arcs keep their shape, so the area does too.
        EXPECT_NEAR(transformed.GetArea(true, false), polygon.GetArea(true, false), 1e-9);
    }
}

TEST(MorPolygonTest, RenumberVertices)
{
    // Visited from the last vertex: 5, then 5 again, then 0.
    MorPolygon polygon = MakePolygon({{0, 0, 0, 0}, {1, 0, 0, 5}, {1, 1, 0, 5}});
    polygon.RenumberVertices(false);
    // The last vertex keeps 5, the repeated 5 becomes 6, and the 0, which counts as no id, becomes
    // 7. New ids continue from the highest in use.
    EXPECT_EQ(IdsOf(polygon), (std::vector<uint32_t>{7, 6, 5}));
    EXPECT_EQ(polygon.GetLastVertexId(), 7u);

    // An id already met in an earlier contour is given anew; every contour's last id follows the
    // polygon's.
    MorPolygon withHoles = MakePolygon({{0, 0, 0, 3}, {9, 0, 0, 2}, {9, 9, 0, 1}});
    withHoles.AddHole(Rectangle(1, 1, 2, 2).Clone());
    withHoles.AddHole(Rectangle(3, 3, 4, 4).Clone());
    withHoles.GetHole(0)->GetVertex(0)->SetId(2);
    withHoles.RenumberVertices(false);
    EXPECT_EQ(IdsOf(withHoles), (std::vector<uint32_t>{3, 2, 1}));
    // From the last vertex back, the three zeros get 4, 5 and 6; the 2 was already met in the
    // outline and becomes 7. The second hole goes on from 8.
    EXPECT_EQ(IdsOf(*withHoles.GetHole(0)), (std::vector<uint32_t>{7, 6, 5, 4}));
    EXPECT_EQ(IdsOf(*withHoles.GetHole(1)), (std::vector<uint32_t>{11, 10, 9, 8}));
    EXPECT_EQ(withHoles.GetLastVertexId(), 11u);
    EXPECT_EQ(withHoles.GetHole(0)->GetLastVertexId(), 7u);
    EXPECT_EQ(withHoles.GetHole(1)->GetLastVertexId(), 11u);
    EXPECT_EQ(withHoles.GetMaxVertexId(), 11u);

    // With the argument set, ids that are already unique are replaced too. Numbering continues
    // after 11 and does not restart: 12 to 14 for the outline, 15 to 18 and 19 to 22 for the
    // holes.
    withHoles.RenumberVertices(true);
    EXPECT_EQ(IdsOf(withHoles), (std::vector<uint32_t>{14, 13, 12}));
    EXPECT_EQ(IdsOf(*withHoles.GetHole(1)), (std::vector<uint32_t>{22, 21, 20, 19}));
    EXPECT_EQ(withHoles.GetNewVertexId(), 23u);
}

TEST(MorPolygonTest, CountsAndHeights)
{
    // An arc angle of 1e-5 in size still counts as straight and 1.1e-5 does not. The outline
    // therefore has two arcs and the hole adds a third.
    MorPolygon polygon = WithHole(MakePolygon({{0, 0, 0.5}, {4, 0}, {4, 4, -1e-5}, {0, 4, 1.1e-5}}),
                                  MakePolygon({{1, 1}, {2, 1, 0.2}, {2, 2}}));
    EXPECT_EQ(polygon.CountVertices(false), 7);
    EXPECT_EQ(polygon.CountVertices(true), 4);
    EXPECT_EQ(polygon.GetHole(0)->CountVertices(false), 3);
    EXPECT_EQ(polygon.CountArcs(false), 3);
    EXPECT_EQ(polygon.CountArcs(true), 2);

    polygon.SetZ(2.5);
    EXPECT_EQ(polygon.GetVertex(2)->GetZ(), 2.5);
    EXPECT_EQ(polygon.GetHole(0)->GetVertex(2)->GetZ(), 2.5);
    // The plane z = x rises along x.
    polygon.SetZFromPlane(Plane(MorPoint(0, 0, 0), Vector3(-1, 0, 1)));
    // The normal (-1, 0, 1) through the origin gives z = x, so the vertex at x = 4 rises to 4 and
    // the hole's vertex at x = 2 to 2. The earlier height of 2.5 plays no part.
    EXPECT_NEAR(polygon.GetVertex(1)->GetZ(), 4.0, 1e-12);
    EXPECT_NEAR(polygon.GetHole(0)->GetVertex(1)->GetZ(), 2.0, 1e-12);

    // The last argument picks the neighbour: -1 pairs vertex 1 at (4, 0, 4) with vertex 0, +1 with
    // vertex 2 at (4, 4, 4).
    EXPECT_TRUE(PointNear(MorPolygon::GetEdgeMidPoint(polygon, 1, -1), MorPoint(2, 0, 2)));
    EXPECT_TRUE(PointNear(MorPolygon::GetEdgeMidPoint(polygon, 1, 1), MorPoint(4, 2, 4)));

    polygon.SetLastVertexId(4);
    // Clearing takes the new closed and hole flags and drops vertices and holes, but the last id
    // stays at 4, so later ids do not repeat earlier ones.
    polygon.Clear(false, true);
    EXPECT_EQ(polygon.GetSize(), 0);
    EXPECT_EQ(polygon.GetHoles(), nullptr);
    EXPECT_FALSE(polygon.IsClosed());
    EXPECT_TRUE(polygon.IsHole());
    EXPECT_EQ(polygon.GetLastVertexId(), 4u);
}

TEST(MorPolygonTest, TurningAndLevelling)
{
    const MorPolygon polygon = WithHole(Rectangle(0, 0, 4, 2), Rectangle(1, 1, 2, 1.5));
    MorPolygon turned = polygon;
    ZRotater quarter;
    // The second value is the smallest angle worth turning by. A quarter turn takes (4, 2) to (-2,
    // 4), and the hole turns about the same origin.
    quarter.SetAngle(kPi / 2, 1e-5);
    quarter.Rotate(turned);
    EXPECT_TRUE(ContourIs(turned, {{0, 0}, {0, 4}, {-2, 4}, {-2, 0}}, 1e-12));
    EXPECT_TRUE(ContourIs(*turned.GetHole(0), {{-1, 1}, {-1, 2}, {-1.5, 2}, {-1.5, 1}}, 1e-12));

    ZRotater inactive;
    inactive.SetAngle(1e-6, 1e-5);
    MorPolygon kept = polygon;
    inactive.Rotate(kept);
    // An angle of 1e-6 is below the limit of 1e-5, so the polygon must come back exactly, not
    // merely within rounding.
    EXPECT_TRUE(kept.IsEqual(polygon, 0.0));

    // Levelled from a tilted plane and back.
    Leveller leveller(Vector3(1, 0, 1), 0.3, 1e-5);
    MorPolygon levelled = polygon;
    leveller.LevelPolygon(levelled);
    // Both the outline and the hole must really have moved; otherwise the round trip below would
    // pass with a leveller that does nothing.
    EXPECT_FALSE(levelled.IsEqual(polygon, 1e-3));
    EXPECT_FALSE(levelled.GetHole(0)->IsEqual(*polygon.GetHole(0), 1e-3));
    // Inverting turns the same object into the way back, so it has to come after the first
    // levelling.
    leveller.Invert();
    leveller.LevelPolygon(levelled);
    EXPECT_TRUE(levelled.IsEqual(polygon, 1e-9));
}

}  // namespace
}  // namespace morvaine
