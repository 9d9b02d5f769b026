/*
 * Checks with tables of angles that a reduced angle lands in [0, 2 pi) and that two angles compare
 * as directions, so values a whole turn apart count as equal.
 */
#include "framework/geometry/Angles.h"

#include <gtest/gtest.h>

namespace morvaine {
namespace {

TEST(AnglesTest, ReduceAngleLandsInOneTurn)
{
    struct Case {
        const char* name;
        double angle;
        double expected;
    };
    const Case cases[] = {
        {"zero", 0.0, 0.0},
        {"negative quarter", -kPi / 2.0, 3.0 * kPi / 2.0},
        {"several turns", 5.0 * kTwoPi + 1.0, 1.0},
        {"full turn", kTwoPi, 0.0},
        // Raising a tiny negative by 2 pi rounds to 2 pi itself, which lies outside the range.
        {"tiny negative", -1e-17, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double reduced = ReduceAngle(c.angle);
        // The near check alone would pass a result such as -1e-13 for an expected 0; the two range
        // checks after it pin the half-open interval.
        EXPECT_NEAR(reduced, c.expected, 1e-12);
        EXPECT_GE(reduced, 0.0);
        EXPECT_LT(reduced, kTwoPi);
    }
}

TEST(AnglesTest, IsEqualAngleComparesAcrossTheSeam)
{
    struct Case {
        const char* name;
        double first;
        double second;
        bool equal;
    };
    const Case cases[] = {
        {"same", 1.0, 1.0 + 5e-6, true},
        {"apart", 0.1, 0.2, false},
        {"a turn apart", -kPi / 2.0, 3.0 * kPi / 2.0, true},
        {"just below a full turn", 0.0, kTwoPi - 1e-7, true},
        {"just below a full turn and just above zero", kTwoPi - 4e-6, 4e-6, true},
        {"below a full turn by more than the tolerance", 0.0, kTwoPi - 1e-3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both orders are tried since either angle may be the one below the seam: 2 pi - 4e-6 and
        // 4e-6 are 8e-6 apart across zero, inside the tolerance of 1e-5.
        EXPECT_EQ(IsEqualAngle(c.first, c.second, 1e-5), c.equal);
        EXPECT_EQ(IsEqualAngle(c.second, c.first, 1e-5), c.equal);
    }
}

}  // namespace
}  // namespace morvaine
