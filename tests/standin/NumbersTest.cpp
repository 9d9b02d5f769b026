/*
 * Turns numbers into dialog text and back and compares both directions with fixed forms. Reals and
 * longs do not depend on any setting here, while a length in metres is written and read in the
 * working unit that the host's environment holds at that moment.
 */
#include "host/dg/Numbers.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Environment.h"

#include <gtest/gtest.h>

namespace {

using DGNumbers = testsupport::HostFixture;

TEST_F(DGNumbers, RealsAndLongsAreWrittenInTheirFixedForms)
{
    EXPECT_EQ(DGDoubleToString(2.345, kDGValueReal).ToCStr(), "2.35");
    EXPECT_EQ(DGDoubleToString(-0.5, kDGValueReal).ToCStr(), "-0.50");
    EXPECT_EQ(DGLongToString(-70000, kDGValueLong).ToCStr(), "-70000");
}

TEST_F(DGNumbers, LengthsFollowTheWorkingUnit)
{
    struct Case {
        int32_t unit;
        double metres;
        const char* text;
    };
    for (const Case& c : {Case{0, 1.25, "1.2500"}, Case{1, 1.25, "125.00"}, Case{2, 1.25, "1250.0"},
                          Case{3, 0.3048, "1.000"}, Case{6, 0.0254, "1.00"}}) {
        SCOPED_TRACE(c.unit);
        // Set before either conversion, because both use the unit: under unit 1, 1.25 becomes
        // "125.00", and the same text must come back as 1.25.
        host_.Environment().SetLengthUnit(c.unit);
        EXPECT_EQ(DGDoubleToString(c.metres, kDGValueLength).ToCStr(), c.text);
        double back = 0;
        ASSERT_TRUE(DGStringToDouble(GS::UniString(c.text), kDGValueLength, &back));
        EXPECT_NEAR(back, c.metres, 1e-4);
    }
}

TEST_F(DGNumbers, ReadingTakesTheLeadingNumberOrFails)
{
    double value = -1;
    // Leading blanks are skipped and whatever follows the number is ignored. The failures below
    // are texts that do not begin with a number, and "inf" counts among them although strtod would
    // take it.
    EXPECT_TRUE(DGStringToDouble(GS::UniString("  12.5 cm"), kDGValueReal, &value));
    EXPECT_EQ(value, 12.5);
    EXPECT_FALSE(DGStringToDouble(GS::UniString("cm"), kDGValueReal, &value));
    EXPECT_FALSE(DGStringToDouble(GS::UniString(""), kDGValueReal, &value));
    EXPECT_FALSE(DGStringToDouble(GS::UniString("inf"), kDGValueReal, &value));
}

}  // namespace
