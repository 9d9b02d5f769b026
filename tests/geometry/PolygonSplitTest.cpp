#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

constexpr double kTolerance = 1e-5;

std::vector<double> AreasOf(const PolyList& pieces)
{
    std::vector<double> areas;
    for (const MorPolygon* piece : pieces)
        areas.push_back(std::round(piece->GetArea(true, false) * 1e6) / 1e6);
    std::sort(areas.begin(), areas.end());
    return areas;
}

int32_t HolesOf(const PolyList& pieces)
{
    int32_t holes = 0;
    for (const MorPolygon* piece : pieces)
        holes += piece->GetHoleCount();
    return holes;
}

// A closed circle of two half-circle arcs through (cx - r, cy) and (cx + r, cy).
MorPolygon Circle(double cx, double cy, double r)
{
    return MakePolygon({{cx - r, cy, kPi}, {cx + r, cy, kPi}});
}

// The U: a 10 by 10 square with a 4 wide, 7 deep notch from the top.
MorPolygon UShape()
{
    return MakePolygon({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
}

struct PolygonCut {
    std::string name;
    MorPolygon subject;
    MorPolygon cutter;
    std::vector<double> inside;  // the pieces' areas, ascending
    std::vector<double> outside;
    int32_t insideHoles = 0;
    int32_t outsideHoles = 0;
};

std::vector<PolygonCut> PolygonCuts()
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    return {
        {"right half covered", square, Rectangle(5, -1, 11, 11), {50}, {50}},
        {"cutter inside", square, Rectangle(2, 2, 4, 4), {4}, {96}, 0, 1},
        {"far away", square, Rectangle(20, 20, 30, 30), {}, {100}},
        {"subject inside", Rectangle(2, 2, 4, 4), square, {4}, {}},
        {"cutter's hole inside", square, WithHole(Rectangle(-1, -1, 11, 11), Rectangle(3, 3, 7, 7)), {84}, {16}, 1, 0},
        {"cutter crosses a hole only", WithHole(square, Rectangle(2, 2, 6, 6)), Rectangle(4, 4, 8, 8), {12}, {72}, 0, 1},
        {"cutter around a hole", WithHole(square, Rectangle(4, 4, 6, 6)), Rectangle(2, 2, 8, 8), {32}, {64}, 1, 1},
        {"hole kept by the outside part", WithHole(square, Rectangle(1, 1, 2, 2)), Rectangle(5, -1, 11, 11), {50}, {49},
         0, 1},
        {"bar across the U's arms", UShape(), Rectangle(-1, 4, 11, 6), {6, 6}, {12, 12, 36}},
        {"corner overlap", square, Rectangle(8, 8, 12, 12), {4}, {96}},
        {"circle by a square", Circle(0, 0, 1), Rectangle(0, -2, 2, 2), {kPi / 2}, {kPi / 2}},
    };
}

TEST(PolygonSplitTest, SplitByPolygonGivesTheCommonPartAndTheRest)
{
    for (const PolygonCut& cut : PolygonCuts()) {
        SCOPED_TRACE(cut.name);
        PolyList inside;
        PolyList outside;
        cut.subject.SplitByPolygon(cut.cutter, &inside, &outside, kTolerance);
        std::vector<double> expectedInside;
        for (double area : cut.inside)
            expectedInside.push_back(std::round(area * 1e6) / 1e6);
        std::vector<double> expectedOutside;
        for (double area : cut.outside)
            expectedOutside.push_back(std::round(area * 1e6) / 1e6);
        EXPECT_EQ(AreasOf(inside), expectedInside);
        EXPECT_EQ(AreasOf(outside), expectedOutside);
        EXPECT_EQ(HolesOf(inside), cut.insideHoles);
        EXPECT_EQ(HolesOf(outside), cut.outsideHoles);
        // The pieces add up to the polygon, and each list alone gives the same as both together.
        EXPECT_NEAR(AreaOf(inside) + AreaOf(outside), cut.subject.GetArea(true, false), kAreaTolerance);
        PolyList insideOnly;
        cut.subject.SplitByPolygon(cut.cutter, &insideOnly, nullptr, kTolerance);
        EXPECT_EQ(AreasOf(insideOnly), AreasOf(inside));
        PolyList outsideOnly;
        cut.subject.SplitByPolygon(cut.cutter, nullptr, &outsideOnly, kTolerance);
        EXPECT_EQ(AreasOf(outsideOnly), AreasOf(outside));
    }
}

// Cuts where the other polygon's outline crosses only holes of the subject, never its outer contour.
// Between such a hole and the cutter the subject can be shut off from the rest: an island, which is a
// part of its own, not a second hole of the rest.
struct HoleCut {
    std::string name;
    MorPolygon subject;
    MorPolygon cutter;
    double inside;
    size_t insideParts;
    int32_t insideHoles;
    size_t outsideParts;
    int32_t outsideHoles;
};

std::vector<HoleCut> HoleCuts()
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    const MorPolygon tallHole = Rectangle(4, 1.5, 6, 8.5);
    // A C open to the right, whose arms end in the tall hole: with it, it shuts off (2, 2)-(4, 8).
    const MorPolygon hook = MakePolygon({{5, 1}, {5, 2}, {2, 2}, {2, 8}, {5, 8}, {5, 9}, {1, 9}, {1, 1}});
    // A ring from (1, 1) to (9, 9), 1 wide, broken at the top between x 4.5 and 5.5: with the tall hole
    // it shuts off (2, 2)-(4, 8) and (6, 2)-(8, 8).
    const MorPolygon brokenRing = MakePolygon({{1, 1}, {9, 1}, {9, 9}, {5.5, 9}, {5.5, 8}, {8, 8}, {8, 2}, {2, 2},
                                               {2, 8}, {4.5, 8}, {4.5, 9}, {1, 9}});
    MorPolygon withTallHole = WithHole(square, tallHole);
    return {
        {"cutter crosses a hole only", WithHole(square, Rectangle(2, 2, 6, 6)), Rectangle(4, 4, 8, 8), 12, 1, 0, 1, 1},
        {"island between the hole and the cutter", withTallHole, hook, 13, 1, 0, 2, 1},
        {"two islands", withTallHole, brokenRing, 25.5, 1, 0, 3, 1},
        {"island with a hole of its own", WithHole(withTallHole, Rectangle(2.5, 4, 3.5, 5)), hook, 13, 1, 0, 2, 2},
        {"a free hole within the cutter", WithHole(withTallHole, Rectangle(1.2, 4, 1.8, 5)), hook, 12.4, 1, 1, 2, 1},
        // The other polygon's hole crosses the subject's hole: the island lies inside the other.
        {"island inside the other", withTallHole, WithHole(Rectangle(-1, -1, 11, 11), hook), 73, 2, 1, 1, 0},
    };
}

TEST(PolygonSplitTest, CutsAcrossHolesOnlyKeepTheIslands)
{
    for (const HoleCut& cut : HoleCuts()) {
        SCOPED_TRACE(cut.name);
        PolyList inside;
        PolyList outside;
        cut.subject.SplitByPolygon(cut.cutter, &inside, &outside, kTolerance);
        EXPECT_NEAR(AreaOf(inside), cut.inside, kAreaTolerance);
        EXPECT_NEAR(AreaOf(inside) + AreaOf(outside), cut.subject.GetArea(true, false), kAreaTolerance);
        EXPECT_EQ(inside.size(), cut.insideParts);
        EXPECT_EQ(HolesOf(inside), cut.insideHoles);
        EXPECT_EQ(outside.size(), cut.outsideParts);
        EXPECT_EQ(HolesOf(outside), cut.outsideHoles);
        for (const MorPolygon* part : outside)
            EXPECT_TRUE(part->IsValid(true)) << *part;
        // Each list alone holds what it holds beside the other.
        PolyList insideOnly;
        cut.subject.SplitByPolygon(cut.cutter, &insideOnly, nullptr, kTolerance);
        EXPECT_EQ(AreasOf(insideOnly), AreasOf(inside));
        PolyList outsideOnly;
        cut.subject.SplitByPolygon(cut.cutter, nullptr, &outsideOnly, kTolerance);
        EXPECT_EQ(AreasOf(outsideOnly), AreasOf(outside));
    }
}

TEST(PolygonSplitTest, TheIslandIsAPartOfItsOwn)
{
    const MorPolygon subject = WithHole(Rectangle(0, 0, 10, 10), Rectangle(4, 1.5, 6, 8.5));
    const MorPolygon hook = MakePolygon({{5, 1}, {5, 2}, {2, 2}, {2, 8}, {5, 8}, {5, 9}, {1, 9}, {1, 1}});
    PolyList outside;
    subject.SplitByPolygon(hook, nullptr, &outside, kTolerance);
    EXPECT_EQ(AreasOf(outside), (std::vector<double>{12, 61}));
    for (const MorPolygon* part : outside) {
        if (part->GetHoleCount() != 0)
            continue;
        const std::unique_ptr<Cube> bounds = part->GetBounds();
        EXPECT_TRUE(PointNear(bounds->GetMin(), MorPoint(2, 2, 0)));
        EXPECT_TRUE(PointNear(bounds->GetMax(), MorPoint(4, 8, 0)));
    }
}

// Outlines of three or more vertices on one line are valid polygons without area.
TEST(PolygonSplitTest, AnOperandWithoutAreaCutsNothing)
{
    const MorPolygon flat = MakePolygon({{0, 0}, {3, 3}, {2, 2}});
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    struct Case {
        const char* name;
        const MorPolygon& subject;
        MorPolygon cutter;
    };
    const Case cases[] = {
        {"subject without area", flat, MakePolygon({{1, 0}, {2, 0}, {2, 4}, {1, 4}})},
        {"subject without area inside the cutter", flat, square},
        {"cutter without area", square, MakePolygon({{-1, 5}, {11, 5}, {5, 5}})},
        {"cutter without area inside the subject", square, MakePolygon({{2, 2}, {8, 8}, {5, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyList inside;
        PolyList outside;
        c.subject.SplitByPolygon(c.cutter, &inside, &outside, kTolerance);
        EXPECT_TRUE(inside.empty());
        ASSERT_EQ(outside.size(), 1u);
        EXPECT_TRUE(outside.front()->IsEqual(c.subject, 0.0)) << *outside.front();
    }
}

TEST(PolygonSplitTest, SplitByPolygonLeavesItsOperandsAndKeepsTheRightHalf)
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    const MorPolygon cutter = MakePolygon({{5, 11}, {11, 11}, {11, -1}, {5, -1}});
    PolyList inside;
    PolyList outside;
    square.SplitByPolygon(cutter, &inside, &outside, kTolerance);
    ASSERT_EQ(inside.size(), 1u);
    ASSERT_EQ(outside.size(), 1u);
    const std::unique_ptr<Cube> right = inside.front()->GetBounds();
    EXPECT_TRUE(PointNear(right->GetMin(), MorPoint(5, 0, 0)));
    EXPECT_TRUE(PointNear(right->GetMax(), MorPoint(10, 10, 0)));
    const std::unique_ptr<Cube> left = outside.front()->GetBounds();
    EXPECT_TRUE(PointNear(left->GetMin(), MorPoint(0, 0, 0)));
    EXPECT_TRUE(PointNear(left->GetMax(), MorPoint(5, 10, 0)));
    EXPECT_TRUE(ContourIs(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_TRUE(ContourIs(cutter, {{5, 11}, {11, 11}, {11, -1}, {5, -1}}));
}

TEST(PolygonSplitTest, SplitByPolygonWithoutListsComputesNothing)
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    square.SplitByPolygon(Rectangle(5, -1, 11, 11), nullptr, nullptr, kTolerance);
    PolyList pieces;
    square.SplitByLine(LinearEquation(0.0, MorPoint(0, 5, 0)), nullptr, nullptr, kTolerance);
    EXPECT_TRUE(ContourIs(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

struct LineCut {
    std::string name;
    MorPolygon subject;
    LinearEquation line;
    std::vector<double> right;
    std::vector<double> left;
};

std::vector<LineCut> LineCuts()
{
    const MorPolygon square = Rectangle(0, 0, 10, 10);
    return {
        {"middle, along +x", square, LinearEquation(0.0, MorPoint(0, 5, 0)), {50}, {50}},
        {"middle, along -x", square, LinearEquation(kPi, MorPoint(0, 5, 0)), {50}, {50}},
        {"middle, along +y", square, LinearEquation(kPi / 2, MorPoint(5, 0, 0)), {50}, {50}},
        {"middle, along -y", square, LinearEquation(3 * kPi / 2, MorPoint(3, 0, 0)), {30}, {70}},
        {"diagonal through corners", square, LinearEquation(kPi / 4, MorPoint(0, 0, 0)), {50}, {50}},
        {"missing, right", square, LinearEquation(0.0, MorPoint(0, 20, 0)), {100}, {}},
        {"missing, left", square, LinearEquation(0.0, MorPoint(0, -20, 0)), {}, {100}},
        {"along an edge", square, LinearEquation(0.0, MorPoint(0, 10, 0)), {100}, {}},
        {"through a corner only", square, LinearEquation(3 * kPi / 4, MorPoint(10, 10, 0)), {}, {100}},
        {"through the hole", WithHole(square, Rectangle(4, 4, 6, 6)), LinearEquation(0.0, MorPoint(0, 5, 0)), {48}, {48}},
        {"beside the hole", WithHole(square, Rectangle(1, 1, 2, 2)), LinearEquation(0.0, MorPoint(0, 5, 0)), {49}, {50}},
        {"across the U's arms", UShape(), LinearEquation(0.0, MorPoint(0, 5, 0)), {42}, {15, 15}},
        {"along the U's notch bottom", UShape(), LinearEquation(kPi, MorPoint(0, 3, 0)), {21, 21}, {30}},
        {"circle through its centre", Circle(0, 0, 1), LinearEquation(kPi / 2, MorPoint(0, 0, 0)), {kPi / 2}, {kPi / 2}},
        // Where the line only touches the outline at one vertex, no piece turns there: the hole stays a
        // hole of the piece on its side, and the notch parts only the pieces on its own side.
        {"touching a hole's corner, along +x", WithHole(square, MakePolygon({{4, 2}, {6, 2}, {5, 5}})),
         LinearEquation(0.0, MorPoint(0, 5, 0)), {47}, {50}},
        {"touching a hole's corner, along -x", WithHole(square, MakePolygon({{4, 2}, {6, 2}, {5, 5}})),
         LinearEquation(kPi, MorPoint(0, 5, 0)), {50}, {47}},
        {"diagonal touching a hole's corner", WithHole(square, MakePolygon({{2, 1}, {4, 1}, {3, 3}})),
         LinearEquation(kPi / 4, MorPoint(0, 0, 0)), {48}, {50}},
        {"touching a spike into a hole",
         WithHole(square, MakePolygon({{3, 4}, {4.5, 4}, {5, 5}, {5.5, 4}, {7, 4}, {7, 8}, {3, 8}})),
         LinearEquation(0.0, MorPoint(0, 5, 0)), {46.5}, {38}},
        {"touching a notch of the outline", MakePolygon({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5}, {4, 10}, {0, 10}}),
         LinearEquation(0.0, MorPoint(0, 5, 0)), {50}, {22.5, 22.5}},
    };
}

TEST(PolygonSplitTest, SplitByLineGivesThePiecesOnEitherSide)
{
    for (const LineCut& cut : LineCuts()) {
        SCOPED_TRACE(cut.name);
        PolyList right;
        PolyList left;
        cut.subject.SplitByLine(cut.line, &right, &left, kTolerance);
        std::vector<double> expectedRight;
        for (double area : cut.right)
            expectedRight.push_back(std::round(area * 1e6) / 1e6);
        std::vector<double> expectedLeft;
        for (double area : cut.left)
            expectedLeft.push_back(std::round(area * 1e6) / 1e6);
        EXPECT_EQ(AreasOf(right), expectedRight);
        EXPECT_EQ(AreasOf(left), expectedLeft);
        EXPECT_NEAR(AreaOf(right) + AreaOf(left), cut.subject.GetArea(true, false), kAreaTolerance);
        for (const MorPolygon* piece : right)
            for (const PolyPoint* vertex : *piece)
                EXPECT_NE(cut.line.GetSide(*vertex, kTolerance), kSideLeft) << *piece;
        for (const MorPolygon* piece : left)
            for (const PolyPoint* vertex : *piece)
                EXPECT_NE(cut.line.GetSide(*vertex, kTolerance), kSideRight) << *piece;
    }
}

// The even-odd rule over every contour of a polygon of straight edges: the point lies inside when a
// ray from it to +x crosses the outline an odd number of times.
bool InsideByEvenOdd(const MorPolygon& polygon, double x, double y)
{
    bool inside = false;
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number) {
        const MorPolygon& contour = *polygon.GetContour(number);
        for (int32_t index = 0; index < contour.GetSize(); ++index) {
            const MorPoint& a = *contour.GetVertex(index);
            const MorPoint& b = *contour.GetVertex((index + 1) % contour.GetSize());
            if ((a.GetY() > y) != (b.GetY() > y) &&
                x < a.GetX() + (y - a.GetY()) * (b.GetX() - a.GetX()) / (b.GetY() - a.GetY()))
                inside = !inside;
        }
    }
    return inside;
}

// The plan distance from the point to the nearest edge of any contour.
double DistanceToOutline(const MorPolygon& polygon, double x, double y)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number) {
        const MorPolygon& contour = *polygon.GetContour(number);
        for (int32_t index = 0; index < contour.GetSize(); ++index) {
            const MorPoint& a = *contour.GetVertex(index);
            const MorPoint& b = *contour.GetVertex((index + 1) % contour.GetSize());
            const double dx = b.GetX() - a.GetX();
            const double dy = b.GetY() - a.GetY();
            const double along = std::clamp(((x - a.GetX()) * dx + (y - a.GetY()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(a.GetX() + along * dx - x, a.GetY() + along * dy - y));
        }
    }
    return nearest;
}

// A polygon star-shaped about (cx, cy): count vertices at even angles, each moved a little along the
// circle, at radii between inner and outer.
MorPolygon RandomStar(std::mt19937& random, double cx, double cy, int32_t count, double inner, double outer)
{
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> radius(inner, outer);
    MorPolygon star(count, 0, true);
    for (int32_t index = 0; index < count; ++index) {
        const double angle = kTwoPi * (index + jitter(random)) / count;
        const double r = radius(random);
        star.push_back(new PolyPoint(MorPoint(cx + r * std::cos(angle), cy + r * std::sin(angle), 0.0), 0.0, 0));
    }
    return star;
}

// Star-shaped polygons with a star-shaped hole, cut by lines through their vertices (where the line
// crosses the outline, touches it at a corner, reaches it at a notch or runs along an edge) and by
// lines anywhere: a point of the grid over the polygon lies in exactly one piece, on its side of the
// line, when the polygon holds it, and in none when it does not.
TEST(PolygonSplitTest, RandomCutsCoverThePolygonOnEitherSide)
{
    std::mt19937 random(1207);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int32_t kGrid = 30;
    constexpr double kClearance = 1e-3;
    for (int32_t trial = 0; trial < 160; ++trial) {
        MorPolygon polygon = RandomStar(random, 0.0, 0.0, 7 + trial % 6, 5.0, 10.0);
        const double holeX = 1.5 * (unit(random) - 0.5);
        const double holeY = 1.5 * (unit(random) - 0.5);
        polygon.AddHole(RandomStar(random, holeX, holeY, 4 + trial % 5, 1.0, 3.0).Clone());
        if (trial % 2 == 1)
            polygon.Reverse();
        const auto vertexOf = [&](int32_t contour) {
            const MorPolygon& chosen = *polygon.GetContour(contour);
            return MorPoint(*chosen.GetVertex(static_cast<int32_t>(unit(random) * chosen.GetSize()) % chosen.GetSize()));
        };
        MorPoint through = vertexOf(1);
        double angle = kTwoPi * unit(random);
        switch (trial % 4) {
        case 0:
            break;
        case 1:
            through = vertexOf(0);
            break;
        case 2: {
            const MorPoint other = vertexOf(trial % 8 < 4 ? 0 : 1);
            if (!other.IsEqual2D(through, 1e-9))
                angle = through.GetAngle(other);
            break;
        }
        default:
            through = MorPoint(12.0 * (unit(random) - 0.5), 12.0 * (unit(random) - 0.5), 0.0);
        }
        const LinearEquation line(angle, through);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ": " << polygon << " cut through " << through
                                          << " at " << angle);
        PolyList right;
        PolyList left;
        polygon.SplitByLine(line, &right, &left, kTolerance);
        EXPECT_NEAR(AreaOf(right) + AreaOf(left), polygon.GetArea(true, false), kAreaTolerance);
        const auto leftOfLine = [&](double x, double y) {
            return std::cos(angle) * (y - through.GetY()) - std::sin(angle) * (x - through.GetX());
        };
        for (const auto& [pieces, side] : {std::pair{&right, -1.0}, std::pair{&left, 1.0}})
            for (const MorPolygon* piece : *pieces)
                for (int32_t number = 0; number <= piece->GetHoleCount(); ++number)
                    for (const PolyPoint* vertex : *piece->GetContour(number))
                        EXPECT_GT(side * leftOfLine(vertex->GetX(), vertex->GetY()), -kTolerance) << *piece;
        int32_t wrong = 0;
        for (int32_t row = 0; row < kGrid; ++row)
            for (int32_t column = 0; column < kGrid; ++column) {
                const double x = -10.0 + 20.0 * (column + 0.5) / kGrid;
                const double y = -10.0 + 20.0 * (row + 0.5) / kGrid;
                if (std::fabs(leftOfLine(x, y)) < kClearance || DistanceToOutline(polygon, x, y) < kClearance)
                    continue;
                const bool inside = InsideByEvenOdd(polygon, x, y);
                const bool onLeft = leftOfLine(x, y) > 0.0;
                size_t inRight = 0;
                size_t inLeft = 0;
                for (const MorPolygon* piece : right)
                    inRight += InsideByEvenOdd(*piece, x, y) ? 1 : 0;
                for (const MorPolygon* piece : left)
                    inLeft += InsideByEvenOdd(*piece, x, y) ? 1 : 0;
                const size_t expectedRight = inside && !onLeft ? 1 : 0;
                const size_t expectedLeft = inside && onLeft ? 1 : 0;
                if (inRight != expectedRight || inLeft != expectedLeft)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PolygonSplitTest, SplitByLineWithOneListKeepsOnlyItsSide)
{
    const MorPolygon u = UShape();
    PolyList left;
    u.SplitByLine(LinearEquation(0.0, MorPoint(0, 5, 0)), nullptr, &left, kTolerance);
    EXPECT_EQ(AreasOf(left), (std::vector<double>{15, 15}));
}

// Far from the origin the cut vertices still lie on the line, to the rounding of their coordinates.
TEST(PolygonSplitTest, SplitByLineFarFromTheOriginCutsOnTheLine)
{
    const double centreX = 2e6 + 5;
    const double centreY = 2e6 + 5;
    const double angle = 0.3;
    const MorPolygon square = Rectangle(2e6, 2e6, 2e6 + 10, 2e6 + 10);
    const LinearEquation line(angle, MorPoint(centreX, centreY, 0));
    // The distance from the line itself, left positive, worked out from the centre so that it does not
    // round like the coordinates.
    const auto leftOfLine = [&](const MorPoint& point) {
        return (point.GetY() - centreY) * std::cos(angle) - (point.GetX() - centreX) * std::sin(angle);
    };
    PolyList right;
    PolyList left;
    square.SplitByLine(line, &right, &left, kTolerance);
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NEAR(AreaOf(right), 50, 1e-6);
    EXPECT_NEAR(AreaOf(left), 50, 1e-6);
    for (const auto& [pieces, side] : {std::pair{&right, -1.0}, std::pair{&left, 1.0}}) {
        const MorPolygon& piece = *pieces->front();
        int32_t onTheLine = 0;
        for (const PolyPoint* vertex : piece) {
            const double distance = side * leftOfLine(*vertex);
            EXPECT_GT(distance, -1e-9) << *vertex;
            if (std::fabs(distance) <= 1e-9)
                ++onTheLine;
        }
        EXPECT_EQ(onTheLine, 2) << piece;
    }
}

// A kind of polygon that gives no copy of itself, as a path being input does.
class OutlineWithoutClone : public MorPolygon {
public:
    explicit OutlineWithoutClone(const MorPolygon& outline) : MorPolygon(outline) {}
    MorPolygon* Clone() const override { return nullptr; }
};

TEST(PolygonSplitTest, AnyKindOfPolygonCanBeCut)
{
    const OutlineWithoutClone u(UShape());
    PolyList inside;
    PolyList outside;
    u.SplitByPolygon(Rectangle(-1, 4, 11, 6), &inside, &outside, kTolerance);
    EXPECT_EQ(AreasOf(inside), (std::vector<double>{6, 6}));
    EXPECT_EQ(AreasOf(outside), (std::vector<double>{12, 12, 36}));
    const OutlineWithoutClone holed(WithHole(Rectangle(0, 0, 10, 10), Rectangle(4, 4, 6, 6)));
    PolyList holedInside;
    PolyList holedOutside;
    holed.SplitByPolygon(WithHole(Rectangle(-1, -1, 11, 11), Rectangle(1, 1, 3, 3)), &holedInside, &holedOutside,
                         kTolerance);
    EXPECT_EQ(AreasOf(holedInside), (std::vector<double>{92}));
    EXPECT_EQ(AreasOf(holedOutside), (std::vector<double>{4}));
    PolyList right;
    PolyList left;
    u.SplitByLine(LinearEquation(0.0, MorPoint(0, 5, 0)), &right, &left, kTolerance);
    EXPECT_EQ(AreasOf(right), (std::vector<double>{42}));
    EXPECT_EQ(AreasOf(left), (std::vector<double>{15, 15}));
    PolyList whole;
    u.SplitByLine(LinearEquation(0.0, MorPoint(0, 20, 0)), &whole, nullptr, kTolerance);
    EXPECT_EQ(AreasOf(whole), (std::vector<double>{72}));
    PolyList loops;
    EXPECT_EQ(OutlineWithoutClone(MakePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})).SplitSelfIntersections(loops, kTolerance),
              2);
    EXPECT_EQ(AreasOf(loops), (std::vector<double>{25, 25}));
}

struct SelfCrossing {
    std::string name;
    MorPolygon polygon;
    double tolerance;
    std::vector<double> pieces;
};

std::vector<SelfCrossing> SelfCrossings()
{
    return {
        {"figure eight", MakePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), kTolerance, {25, 25}},
        {"simple square", Rectangle(0, 0, 10, 10), kTolerance, {}},
        {"small loop dropped", MakePolygon({{-10, -10}, {1, 1}, {1, -1}, {-10, 10}}), 0.2, {100}},
        {"small loop kept", MakePolygon({{-10, -10}, {1, 1}, {1, -1}, {-10, 10}}), 0.05, {1, 100}},
        {"figure eight with a hole", WithHole(MakePolygon({{-10, -10}, {1, 1}, {1, -1}, {-10, 10}}), Rectangle(-8, -1, -6, 1)),
         kTolerance, {1, 96}},
        // Down to (2, 1) and back up over the same edge: a spike that touches the outline at (2, 2).
        {"doubling back along its own edge", MakePolygon({{0, 4}, {2, 9}, {2, 5}, {2, 1}, {2, 2}, {5, 1}, {4, 5}, {0, 7}}),
         kTolerance, {1.5, 1.5, 9.5}},
        {"doubling back farther than it came", MakePolygon({{0, 7}, {4, 5}, {5, 1}, {2, 2}, {2, 1}, {2, 5}, {2, 9}, {0, 4}}),
         kTolerance, {1.5, 1.5, 9.5}},
        // Crossing its first edge three times: four triangles along it.
        {"three crossings", MakePolygon({{0, 0}, {30, 0}, {30, 10}, {20, -5}, {10, 10}, {0, -5}}), kTolerance,
         {25.0 / 3.0, 50.0 / 3.0, 100.0 / 3.0, 200.0 / 3.0}},
    };
}

TEST(PolygonSplitTest, SplitSelfIntersectionsGivesSimpleLoops)
{
    for (const SelfCrossing& crossing : SelfCrossings()) {
        SCOPED_TRACE(crossing.name);
        PolyList pieces;
        const int32_t count = crossing.polygon.SplitSelfIntersections(pieces, crossing.tolerance);
        EXPECT_EQ(count, static_cast<int32_t>(pieces.size()));
        std::vector<double> expected;
        for (double area : crossing.pieces)
            expected.push_back(std::round(area * 1e6) / 1e6);
        EXPECT_EQ(AreasOf(pieces), expected);
        for (const MorPolygon* piece : pieces)
            EXPECT_TRUE(piece->IsValid(true)) << *piece;
    }
}

TEST(PolygonSplitTest, SplitAtSelfIntersectionCutsOneCrossing)
{
    const MorPolygon eight = MakePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    PolyList pieces;
    EXPECT_TRUE(MorPolygon::SplitAtSelfIntersection(eight, pieces, kTolerance));
    EXPECT_EQ(AreasOf(pieces), (std::vector<double>{25, 25}));
    PolyList none;
    EXPECT_FALSE(MorPolygon::SplitAtSelfIntersection(Rectangle(0, 0, 1, 1), none, kTolerance));
    EXPECT_TRUE(none.empty());
    // A repeated vertex is no crossing, but the copy without it takes the polygon's place.
    PolyList cleaned;
    EXPECT_TRUE(MorPolygon::SplitAtSelfIntersection(MakePolygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}}), cleaned, kTolerance));
    ASSERT_EQ(cleaned.size(), 1u);
    EXPECT_EQ(cleaned.front()->GetSize(), 3);
}

// A gear of count teeth round (cx, cy), turned by phase teeth, with a hole.
MorPolygon Gear(int32_t count, double cx, double cy, double phase)
{
    MorPolygon gear(count, 0, true);
    for (int32_t index = 0; index < count; ++index) {
        const double angle = 2.0 * kPi * (index + phase) / count;
        const double radius = index % 2 == 0 ? 10.0 : 9.0;
        gear.push_back(new PolyPoint(MorPoint(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0),
                                     index % 7 == 3 ? 0.2 : 0.0, static_cast<uint32_t>(index + 1)));
    }
    return WithHole(gear, Rectangle(cx - 2, cy - 2, cx + 2, cy + 1));
}

// Large polygons are intersected through a search tree over the other's edges; the points, their
// values and their order must be those of meeting every edge with the whole other polygon.
TEST(PolygonSplitTest, LargePolygonsMeetInTheSameOrderAsEdgeByEdge)
{
    const MorPolygon a = Gear(120, 0, 0, 0);
    const MorPolygon b = Gear(90, 3, 1, 0.5);
    List<InterPoint> indexed(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    a.Intersect(b, indexed, kTolerance);

    List<InterPoint> plain(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    IntersectEdgeByEdge(a, b, plain, kTolerance);
    ASSERT_GT(indexed.size(), 20u);
    EXPECT_TRUE(SamePoints(indexed, plain));
}

// The pieces of a cut of two gears add up both ways round, and the common part is the same.
TEST(PolygonSplitTest, GearsCutEachOtherIntoPiecesThatAddUp)
{
    const MorPolygon a = Gear(120, 0, 0, 0);
    const MorPolygon b = Gear(90, 3, 1, 0.5);
    PolyList aInside;
    PolyList aOutside;
    a.SplitByPolygon(b, &aInside, &aOutside, kTolerance);
    PolyList bInside;
    PolyList bOutside;
    b.SplitByPolygon(a, &bInside, &bOutside, kTolerance);
    EXPECT_GT(aInside.size() + aOutside.size(), 10u);
    EXPECT_NEAR(AreaOf(aInside) + AreaOf(aOutside), a.GetArea(true, false), 1e-6);
    EXPECT_NEAR(AreaOf(bInside) + AreaOf(bOutside), b.GetArea(true, false), 1e-6);
    EXPECT_NEAR(AreaOf(aInside), AreaOf(bInside), 1e-6);
}

// Fine teeth, turned by half a tooth against each other: the counting rays of the questions about the
// pieces cross teeth near their tips, where the two sides of a tooth lie within the tolerance.
TEST(PolygonSplitTest, FineGearsCutIntoPiecesThatAddUp)
{
    const auto gear = [](double cx, double phase) {
        MorPolygon polygon(1000, 0, true);
        for (int32_t index = 0; index < 1000; ++index) {
            const double angle = kTwoPi * (index + phase) / 1000;
            const double radius = index % 2 == 1 ? 9.5 : 10.0;
            polygon.push_back(new PolyPoint(MorPoint(cx + radius * std::cos(angle), radius * std::sin(angle), 0.0),
                                            0.0, static_cast<uint32_t>(index + 1)));
        }
        return polygon;
    };
    const MorPolygon a = gear(0.0, 0.0);
    PolyList inside;
    PolyList outside;
    a.SplitByPolygon(gear(3.0, 0.5), &inside, &outside, kTolerance);
    EXPECT_EQ(inside.size(), 1u);
    EXPECT_EQ(outside.size(), 61u);
    EXPECT_NEAR(AreaOf(inside) + AreaOf(outside), a.GetArea(true, false), 1e-4);
    EXPECT_NEAR(AreaOf(inside), 240.0776, 1e-4);
}

}  // namespace
}  // namespace morvaine
