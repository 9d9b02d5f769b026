/*
 * Checks a list that takes over the crossings added to it and puts each new one at the front. Add
 * exchanges the two position codes first if the list is swapped, tests each code against the
 * filter of its side, and stamps the filters' values onto a point it keeps. Duplicate removal
 * relies on those stamped values and on the order of the list, so the order of the Add calls
 * decides which point survives.
 */
#include "framework/geometry/InterPointList.h"

#include "tests/geometry/GeometryTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvaine {
namespace {

// The raw pointer is meant for Add, which takes it over and deletes it when a filter turns it
// down. A test must not read a point after Add has refused it.
InterPoint* MakeCrossing(double x, double y, PositionCode code0 = kPositionNone, PositionCode code1 = kPositionNone)
{
    return new InterPoint(MorPoint(x, y, 0), code0, code1);
}

std::vector<double> Xs(const List<InterPoint>& points)
{
    std::vector<double> xs;
    for (const InterPoint* point : points)
        xs.push_back(point->GetX());
    return xs;
}

TEST(InterPointListTest, AddsAtTheFront)
{
    List<InterPoint> points;
    EXPECT_TRUE(points.Add(MakeCrossing(1, 0)));
    EXPECT_TRUE(points.Add(MakeCrossing(2, 0)));
    EXPECT_EQ(Xs(points), (std::vector<double>{2, 1}));
    EXPECT_FALSE(points.Add(nullptr));
    EXPECT_EQ(points.size(), 2u);
}

TEST(InterPointListTest, FiltersRejectAndDeleteOtherCodes)
{
    struct Case {
        const char* name;
        PositionCode code0;
        PositionCode code1;
        bool accepted;
    };
    // The first filter takes a crossing on the segment or at either of its ends, the second takes
    // one on it or at its end but not at its start. One failing side is enough to reject.
    const Case cases[] = {
        {"beyond the end", kPositionBeyondEnd, kPositionOn, false},
        {"before the start", kPositionBeforeStart, kPositionOn, false},
        {"at the start", kPositionAtStart, kPositionOn, true},
        {"on", kPositionOn, kPositionOn, true},
        {"at the end", kPositionAtEnd, kPositionOn, true},
        {"other side rejected", kPositionOn, kPositionAtStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sanitizer's leak check fails the run when a rejected point is not deleted.
        List<InterPoint> points(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnOrEnd, 0, 0));
        EXPECT_EQ(points.Add(MakeCrossing(0, 0, c.code0, c.code1)), c.accepted);
        EXPECT_EQ(points.size(), c.accepted ? 1u : 0u);
    }
}

TEST(InterPointListTest, SwapExchangesTheCodesBeforeFiltering)
{
    List<InterPoint> points(InterSide(kPositionBeforeStart, 0, 0), InterSide());
    points.ToggleSwap();
    EXPECT_TRUE(points.IsSwapped());
    // The codes On and BeforeStart become BeforeStart and On, which side 0 accepts, and the list
    // keeps them exchanged. The next point has BeforeStart on side 0, loses it in the exchange and
    // is refused; after the second toggle the same codes pass.
    ASSERT_TRUE(points.Add(MakeCrossing(0, 0, kPositionOn, kPositionBeforeStart)));
    EXPECT_EQ(points.front()->GetSide(0).GetCode(), kPositionBeforeStart);
    EXPECT_EQ(points.front()->GetSide(1).GetCode(), kPositionOn);
    EXPECT_FALSE(points.Add(MakeCrossing(0, 0, kPositionBeforeStart, kPositionOn)));
    points.ToggleSwap();
    EXPECT_TRUE(points.Add(MakeCrossing(0, 0, kPositionBeforeStart, kPositionOn)));
}

TEST(InterPointListTest, StampsTheFilterValuesAndKeepsTheCodes)
{
    List<InterPoint> points(InterSide(kPositionNone, 3, 4), InterSide(kPositionNone, 5, 6));
    // Add keeps this very object, so the reads below see what it stamped. The 99 gives way to the
    // filter's 3, while the codes stay those of the point. A filter code of kPositionNone turns
    // neither code away.
    InterPoint* point = MakeCrossing(0, 0, kPositionOn, kPositionAtEnd);
    point->GetSide(0).SetValue1(99);
    ASSERT_TRUE(points.Add(point));
    EXPECT_EQ(point->GetSide(0).GetCode(), kPositionOn);
    EXPECT_EQ(point->GetSide(0).GetValue1(), 3u);
    EXPECT_EQ(point->GetSide(0).GetValue2(), 4u);
    EXPECT_EQ(point->GetSide(1).GetCode(), kPositionAtEnd);
    EXPECT_EQ(point->GetSide(1).GetValue1(), 5u);
    EXPECT_EQ(point->GetSide(1).GetValue2(), 6u);
}

TEST(InterPointListTest, FilterQueries)
{
    const List<InterPoint> points(InterSide(kFilterOnOrEnd, 0, 0), InterSide());
    // Side 1 has a default filter, which does not restrict positions, so it takes the start that
    // side 0 refuses. Only sides 0 and 1 exist; index 2 throws.
    EXPECT_TRUE(points.HasPositionFilter(0));
    EXPECT_FALSE(points.HasPositionFilter(1));
    EXPECT_TRUE(points.AcceptsCode(0, kPositionAtEnd));
    EXPECT_FALSE(points.AcceptsCode(0, kPositionAtStart));
    EXPECT_TRUE(points.AcceptsCode(1, kPositionAtStart));
    EXPECT_THROW(points.HasPositionFilter(2), std::out_of_range);
}

TEST(InterPointListTest, RemoveDuplicatesKeepsTheOneNearestTheEnd)
{
    List<InterPoint> points;
    points.Add(MakeCrossing(0, 0));
    points.Add(MakeCrossing(1e-6, 0));
    points.Add(MakeCrossing(5, 5));
    points.Add(MakeCrossing(2e-6, 0));
    points.RemoveDuplicates(1e-5);
    // From the front the list read 2e-6, 5, 1e-6, 0. The three near 0 are within 1e-5 of each
    // other, and the one at the back, added first, stays. The exact comparison of x shows which
    // one it was.
    EXPECT_EQ(Xs(points), (std::vector<double>{5, 0}));
}

TEST(InterPointListTest, RemoveDuplicatesComparesTheSecondValues)
{
    List<InterPoint> points;
    points.Add(MakeCrossing(0, 0));
    // Values are stamped at Add, so changing the filter between calls leaves earlier points alone.
    // From the front, side 1 then carries the second values 1, 1, 0 and the first values 8, 0, 0;
    // the front point is the duplicate that goes.
    points.GetFilter(1).SetValue2(1);
    points.Add(MakeCrossing(0, 0));
    points.GetFilter(1).SetValue1(8);
    points.Add(MakeCrossing(0, 0));
    points.RemoveDuplicates(1e-5);
    // The last two differ only in value 1, which duplicate removal does not compare.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.front()->GetSide(1).GetValue2(), 1u);
    EXPECT_EQ(points.front()->GetSide(1).GetValue1(), 0u);
    EXPECT_EQ(points.back()->GetSide(1).GetValue2(), 0u);
}

TEST(InterPointListTest, RemoveDuplicatesFindsTwinsAcrossTheGrid)
{
    // Twins on either side of a cell border of the grid the removal sorts points into, side by side and
    // across a corner; points just beyond the tolerance stay; a tolerance of 0 takes only equal points.
    List<InterPoint> points;
    points.Add(MakeCrossing(-1e-6, 3));
    points.Add(MakeCrossing(1e-6, 3));
    points.Add(MakeCrossing(-1e-6, -1e-6));
    points.Add(MakeCrossing(1e-6, 1e-6));
    points.Add(MakeCrossing(7, 0));
    points.Add(MakeCrossing(7 + 1.5e-5, 0));
    points.RemoveDuplicates(1e-5);
    // Newest first: the two points near 7 are 1.5e-5 apart and stay, and of each pair of twins the
    // one added first is left, with x = -1e-6. A search of a point's own cell alone would keep all
    // six.
    EXPECT_EQ(Xs(points), (std::vector<double>{7 + 1.5e-5, 7, -1e-6, -1e-6}));

    List<InterPoint> exact;
    exact.Add(MakeCrossing(2, 2));
    exact.Add(MakeCrossing(2, 2));
    exact.Add(MakeCrossing(2, 2 + 1e-12));
    exact.RemoveDuplicates(0.0);
    EXPECT_EQ(exact.size(), 2u);
}

TEST(InterPointListTest, SortsByXThenYWithinTheTolerance)
{
    struct Case {
        const char* name;
        std::vector<MorPoint> added;
        std::vector<MorPoint> sorted;
    };
    // Values of x within the tolerance tie: 0 and 1e-6 do, so y = 0 goes before y = 1 although its
    // x is greater. Height takes no part in the order, which lets z tell tied points apart in the
    // last case.
    const Case cases[] = {
        {"x within the tolerance, y decides", {{0, 1, 0}, {1e-6, 0, 0}}, {{1e-6, 0, 0}, {0, 1, 0}}},
        {"x first", {{1, 0, 0}, {0, 5, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 5, 0}, {1, 0, 0}}},
        // Equal points keep their order in the list: the one added last stands first.
        {"stable", {{0, 0, 1}, {0, 0, 2}, {-1, 0, 0}}, {{-1, 0, 0}, {0, 0, 2}, {0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<InterPoint> points;
        for (const MorPoint& point : c.added)
            points.Add(new InterPoint(point, kPositionNone, kPositionNone));
        points.Sort(1e-5);
        ASSERT_EQ(points.size(), c.sorted.size());
        size_t i = 0;
        for (const InterPoint* point : points)
            EXPECT_TRUE(PointNear(*point, c.sorted[i++]));
    }
}

TEST(InterPointListTest, CopyIsDeepAndKeepsTheFilters)
{
    List<InterPoint> points(InterSide(kFilterOnOrEnd, 1, 2), InterSide(kPositionNone, 3, 4));
    // Both codes of the point are On, so the exchange leaves no trace in it, and only the flag
    // itself can show that the copy kept the swap.
    points.ToggleSwap();
    points.Add(MakeCrossing(1, 2, kPositionOn, kPositionOn));
    const List<InterPoint> copy(points);
    ASSERT_EQ(copy.size(), 1u);
    // Each list frees the points it holds, so sharing one between the two would delete it twice.
    EXPECT_NE(copy.front(), points.front());
    EXPECT_TRUE(PointNear(*copy.front(), MorPoint(1, 2, 0)));
    EXPECT_EQ(copy.front()->GetSide(1).GetValue2(), 4u);
    EXPECT_EQ(copy.GetFilter(0).GetCode(), kFilterOnOrEnd);
    EXPECT_TRUE(copy.IsSwapped());
}

}  // namespace
}  // namespace morvaine
