/*
 * Checks how a colour with floating-point components converts to and from 16-bit values and the
 * host's colour records. On the 16-bit scale 65535 stands for 1.0; the way back clamps to the
 * range and cuts off the fraction, while the records give the components back unchanged.
 */
#include "framework/geometry/Colour.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace morvaine {
namespace {

TEST(ColourTest, SixteenBitComponentsRoundTrip)
{
    const Colour colour(uint16_t{65535}, uint16_t{0}, uint16_t{32768});
    EXPECT_EQ(colour.GetRed(), 1.0);
    EXPECT_EQ(colour.GetGreen(), 0.0);
    EXPECT_NEAR(colour.GetBlue(), 0.5000076, 1e-7);
    // Each output starts at a value other than the expected one, so a component left unwritten
    // fails.
    uint16_t red = 0;
    uint16_t green = 1;
    uint16_t blue = 0;
    colour.GetComponents16(red, green, blue);
    EXPECT_EQ(red, 65535);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 32768);
}

TEST(ColourTest, ComponentsAreClampedAndTruncatedToSixteenBits)
{
    struct Case {
        const char* name;
        double component;
        uint16_t expected;
    };
    // 0.5 * 65535 is 32767.5 and gives 32767. 1.00002 * 65535 is about 65536.3, which would wrap
    // to 0 in 16 bits without the clamp, as -1 would wrap to 65535.
    const Case cases[] = {
        {"just below one", 0.99999999, 65534},
        {"half", 0.5, 32767},
        {"one", 1.0, 65535},
        {"just beyond one", 1.00002, 65535},
        {"beyond one", 1.5, 65535},
        {"just below zero", -0.00002, 0},
        {"negative", -1.0 / 65535.0, 0},
        {"far beyond the range", 1e30, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t red = 1;
        uint16_t green = 1;
        uint16_t blue = 1;
        Colour(c.component, 0.0, 0.0).GetComponents16(red, green, blue);
        EXPECT_EQ(red, c.expected);
        EXPECT_EQ(green, 0);
    }
}

TEST(ColourTest, HostRecordsAndExactEquality)
{
    const Colour colour(API_RGBColor{0.1, 0.2, 0.3});
    EXPECT_EQ(colour, Colour(0.1, 0.2, 0.3));
    EXPECT_NE(colour, Colour(0.1, 0.2, 0.3 + 1e-12));
    const API_RGBColor back = colour.GetAPIColour();
    EXPECT_EQ(back.f_green, 0.2);
    ModelerAPI::Color modeller{};
    colour.GetAPIColour(modeller);
    EXPECT_EQ(Colour(modeller), colour);
    Colour assigned;
    assigned = ModelerAPI::Color{0.4, 0.5, 0.6};
    EXPECT_EQ(assigned.GetBlue(), 0.6);
}

}  // namespace
}  // namespace morvaine
