/*
 * Checks a box given by two corners that need not be in order. Construction and Inflate leave an
 * inverted pair as it is, and GetMin returns the corner as stored, while sizes, anchor points,
 * plan positions and plan overlaps come out the same as for sorted corners. Queries in plan look
 * at x and y alone; their counterparts in space add the height.
 */
#include "framework/geometry/Cube.h"

#include "tests/geometry/GeometryTesting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace morvaine {
namespace {

TEST(CubeTest, ConstructionKeepsTheCornersAsPassed)
{
    Cube box(MorPoint(2, 2, 0), MorPoint(0, 0, 0));
    EXPECT_EQ(box.GetWidth(), 2.0);
    EXPECT_TRUE(PointNear(box.GetMin(), MorPoint(2, 2, 0)));
    box.Normalise();
    EXPECT_TRUE(PointNear(box.GetMin(), MorPoint(0, 0, 0)));
    EXPECT_TRUE(PointNear(box.GetMax(), MorPoint(2, 2, 0)));

    EXPECT_TRUE(PointNear(Cube(3, 4).GetMax(), MorPoint(3, 4, 0)));
    const Cube plan(Geometry::Box2DData{1, 2, 3, 4});
    EXPECT_TRUE(PointNear(plan.GetMin(), MorPoint(1, 2, 0)));
    EXPECT_TRUE(PointNear(plan.GetMax(), MorPoint(3, 4, 0)));
    const Cube box3D(API_Box3D{1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(PointNear(box3D.GetMin(), MorPoint(1, 2, 3)));
    EXPECT_TRUE(PointNear(box3D.GetMax(), MorPoint(4, 5, 6)));
    // The modeller lays its bounds out plan first, heights last.
    const Cube bounds(ModelerAPI::Bounds{1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(PointNear(bounds.GetMin(), MorPoint(1, 2, 5)));
    EXPECT_TRUE(PointNear(bounds.GetMax(), MorPoint(3, 4, 6)));

    // GetBox2D sorts the corners on the way out, unlike GetMin and GetMax: the pair (5, 6) and (1,
    // 2) comes back as 1, 2 and 5, 6.
    const Geometry::Box2DData back = Cube(5, 6, 0, 1, 2, 3).GetBox2D();
    EXPECT_EQ(back.xMin, 1.0);
    EXPECT_EQ(back.yMin, 2.0);
    EXPECT_EQ(back.xMax, 5.0);
    EXPECT_EQ(back.yMax, 6.0);
}

TEST(CubeTest, SizesAreAbsolute)
{
    // Here x and z are inverted and y is in order: |4 - 1| = 3, |0 - 2| = 2 and |5 - 3| = 2, so
    // the area is 6 and the volume 12. An axis index of 3 throws.
    const Cube box(4, 0, 5, 1, 2, 3);
    EXPECT_EQ(box.GetSize(0), 3.0);
    EXPECT_EQ(box.GetSize(1), 2.0);
    EXPECT_EQ(box.GetSize(2), 2.0);
    EXPECT_EQ(box.GetLargestSize(), 3.0);
    EXPECT_EQ(box.GetArea(), 6.0);
    EXPECT_EQ(box.GetVolume(), 12.0);
    EXPECT_THROW(box.GetSize(3), std::out_of_range);
}

TEST(CubeTest, AnchorPointsOfANormalOrAnInvertedBox)
{
    struct Case {
        uint32_t index;
        MorPoint expected;
    };
    // The index runs along x first: index % 3 picks the low, middle or high x and index / 3 the y,
    // at the lower height of 1. Index 5 is column 2 of row 1, so (4, 1, 1). Index 13 gives the
    // centre, as 13 - 9 = 4 does.
    const Case cases[] = {
        {0, {0, 0, 1}}, {1, {2, 0, 1}}, {2, {4, 0, 1}}, {3, {0, 1, 1}},   {4, {2, 1, 1}},
        {5, {4, 1, 1}}, {6, {0, 2, 1}}, {7, {2, 2, 1}}, {8, {4, 2, 1}}, {13, {2, 1, 1}},
    };
    const Cube box(0, 0, 1, 4, 2, 3);
    const Cube inverted(4, 2, 3, 0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(PointNear(box.GetAnchorPoint(c.index), c.expected));
        EXPECT_TRUE(PointNear(inverted.GetAnchorPoint(c.index), c.expected));
    }
    // The box itself stays inverted.
    EXPECT_TRUE(PointNear(inverted.GetMin(), MorPoint(4, 2, 3)));
}

TEST(CubeTest, PlanPositionOfAPoint)
{
    struct Case {
        const char* name;
        MorPoint point;
        PositionCode expected;
    };
    // Only a corner counts as on; the sides belong to the inside. The point (4 + 8e-6, -8e-6) is
    // about 1.13e-5 from the corner (4, 0), farther than the tolerance, and still counts, so a
    // comparison by straight distance would fail here.
    const Case cases[] = {
        {"inside", {2, 2, 0}, kPositionBeforeStart},
        {"on the middle of a side", {0, 2, 0}, kPositionBeforeStart},
        {"at a corner", {0, 0, 0}, kPositionOn},
        {"at a corner within the tolerance", {4 + 8e-6, -8e-6, 0}, kPositionOn},
        {"outside", {5, 2, 0}, kPositionBeyondEnd},
        {"just outside", {-2e-5, 2, 0}, kPositionBeyondEnd},
    };
    const Cube box(0, 0, 0, 4, 4, 0);
    const Cube inverted(4, 4, 0, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.GetPointPosition2D(c.point, 1e-5), c.expected);
        EXPECT_EQ(inverted.GetPointPosition2D(c.point, 1e-5), c.expected);
    }
}

TEST(CubeTest, SpacePositionOfAPoint)
{
    const Cube box(0, 0, 0, 2, 2, 2);
    EXPECT_EQ(box.GetPointPosition(MorPoint(1, 1, 1), 1e-5), kPositionBeforeStart);
    // A point in the middle of a face counts as inside, as one on a side does in plan.
    EXPECT_EQ(box.GetPointPosition(MorPoint(1, 1, 0), 1e-5), kPositionBeforeStart);
    EXPECT_EQ(box.GetPointPosition(MorPoint(2, 0, 2), 1e-5), kPositionOn);
    EXPECT_EQ(box.GetPointPosition(MorPoint(1, 1, 3), 1e-5), kPositionBeyondEnd);
    EXPECT_EQ(box.GetPointPosition2D(MorPoint(1, 1, 3), 1e-5), kPositionBeforeStart);
}

TEST(CubeTest, PlanOverlapBothWays)
{
    struct Case {
        const char* name;
        Cube a;
        Cube b;
        bool overlaps;
    };
    // OverlapsPlan is given no tolerance, yet an overlap 5e-6 wide does not count, so neighbours
    // that share a side up to rounding stay apart. Boxes at heights 0 to 1 and 5 to 6 still
    // overlap.
    const Case cases[] = {
        {"touching sides", Cube(0, 0, 0, 1, 1, 0), Cube(1, 0, 0, 2, 1, 0), false},
        {"overlapping", Cube(0, 0, 0, 1, 1, 0), Cube(0.5, 0.5, 0, 2, 2, 0), true},
        {"overlapping by less than the tolerance", Cube(0, 0, 0, 1, 1, 0), Cube(1 - 5e-6, 0, 0, 2, 1, 0), false},
        {"apart in y", Cube(0, 0, 0, 1, 1, 0), Cube(0, 3, 0, 1, 4, 0), false},
        {"one inside the other", Cube(0, 0, 0, 10, 10, 0), Cube(4, 4, 0, 5, 5, 0), true},
        {"inverted", Cube(1, 1, 0, 0, 0, 0), Cube(2, 2, 0, 0.5, 0.5, 0), true},
        {"different heights", Cube(0, 0, 0, 1, 1, 1), Cube(0.5, 0.5, 5, 2, 2, 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.OverlapsPlan(c.b), c.overlaps);
        EXPECT_EQ(c.b.OverlapsPlan(c.a), c.overlaps);
    }
}

TEST(CubeTest, Containment)
{
    const Cube outer(0, 0, 0, 10, 10, 3);
    const Cube inner(2, 2, 1, 5, 5, 2);
    const Cube sameSize(0, 0, 0, 10, 10, 3);
    const Cube crossing(8, 8, 1, 12, 12, 2);
    EXPECT_TRUE(outer.ContainsPlan(inner));
    EXPECT_FALSE(inner.ContainsPlan(outer));
    EXPECT_TRUE(outer.ContainsPlan(sameSize));
    EXPECT_FALSE(outer.ContainsPlan(crossing));
    EXPECT_TRUE(outer.Contains(inner, 1e-5));
    EXPECT_FALSE(inner.Contains(outer, 1e-5));
    // A top at 4 sticks out above 3, though the plan fits; 5e-6 beyond either height is within the
    // tolerance.
    EXPECT_FALSE(outer.Contains(Cube(2, 2, 1, 5, 5, 4), 1e-5));
    EXPECT_TRUE(outer.Contains(Cube(2, 2, -5e-6, 5, 5, 3 + 5e-6), 1e-5));
}

// Moving a box by one of its own corners moves it as moving it by a copy of that corner does.
TEST(CubeTest, MovesByItsOwnCornerAsByACopy)
{
    // The corner handed to += is a reference into the box being moved. If the operator moved the
    // minimum and then read the argument again, x would go from 2 to 4 and the maximum to 6 + 4 =
    // 10 instead of 6 + 2 = 8. The lambdas spell out a reference return type because a deduced one
    // would be a copy.
    ExpectMovesByItsOwnPointsAsByCopies<Cube>(Cube(MorPoint(2, 3, 1), MorPoint(6, 7, 4)),
                                              {[](const Cube& box) -> const MorPoint& { return box.GetMin(); },
                                               [](const Cube& box) -> const MorPoint& { return box.GetMax(); }});
}

TEST(CubeTest, MovesScalesAndGrowth)
{
    Cube box(0, 0, 0, 2, 2, 2);
    // Scale works about the centre: around (1, 1, 1) the half size grows from 1 to 2, giving -1 to
    // 3. The operator * further down multiplies the coordinates themselves, so it also shifts the
    // box.
    box.Scale(2);
    EXPECT_EQ(box, Cube(-1, -1, -1, 3, 3, 3));

    Cube narrow(0, 0, 0, 1, 4, 4);
    // Taking 1 off both sides of a width of 1 carries the x values past each other, to 1 and 0,
    // and the box is left inverted.
    narrow.Inflate(-1);
    EXPECT_GT(narrow.GetMin().GetX(), narrow.GetMax().GetX());
    EXPECT_TRUE(PointNear(narrow.GetMin(), MorPoint(1, 1, 1)));

    Cube inverted(4, 4, 4, 2, 2, 2);
    // The lowest corner goes to the target even though the box stores it second, and the size is
    // kept.
    inverted.MoveMinTo(MorPoint(10, 0, 0));
    EXPECT_TRUE(PointNear(inverted.GetAnchorPoint(0), MorPoint(10, 0, 0)));
    EXPECT_EQ(inverted.GetWidth(), 2.0);
    inverted.MoveCentreTo(MorPoint(0, 0, 0));
    EXPECT_TRUE(PointNear(inverted.GetCentre(), MorPoint(0, 0, 0)));

    Cube grown(1, 1, 1, 0, 0, 0);
    // The box is sorted as it grows: x from 1 to 0 widened by 3 becomes 0 to 3. A box passed in
    // may be inverted too.
    grown.Include(MorPoint(3, -1, 0.5));
    EXPECT_EQ(grown, Cube(0, -1, 0, 3, 1, 1));
    grown.Include(Cube(5, 5, 5, -2, 0, 0));
    EXPECT_EQ(grown, Cube(-2, -1, 0, 5, 5, 5));

    EXPECT_EQ(Cube(0, 0, 0, 1, 1, 1) + MorPoint(1, 2, 3), Cube(1, 2, 3, 2, 3, 4));
    EXPECT_EQ(Cube(1, 2, 3, 2, 3, 4) - MorPoint(1, 2, 3), Cube(0, 0, 0, 1, 1, 1));
    EXPECT_EQ(Cube(1, 1, 1, 2, 2, 2) * 3.0, Cube(3, 3, 3, 6, 6, 6));
    EXPECT_TRUE(Cube(0, 0, 0, 1, 1, 1) != Cube(0, 0, 0, 1, 1, 1.1));
    EXPECT_TRUE(Cube(0, 0, 0, 1, 1, 1).IsEqual2D(Cube(0, 0, 7, 1, 1, 9)));

    Cube set;
    set.SetMin(MorPoint(-1, -1, -1));
    // SetMax returns a reference into the box, so writing Z through it raises the top from 1 to 4.
    set.SetMax(MorPoint(1, 1, 1)).Z() = 4;
    EXPECT_EQ(set, Cube(-1, -1, -1, 1, 1, 4));
}

}  // namespace
}  // namespace morvaine
