/*
 * Checks the conversions between numbers and text in both directions. The first tests write
 * numbers, rounded to a step, at full width, or as the shortest text that reads back exactly. The
 * later ones read the number at the start of a text and look at both the value and the flag that
 * tells success from a plain zero. The last test goes through the host, whose length unit changes
 * the text and the value read, so it runs on the host fixture while the others need no setup.
 */
#include "framework/foundation/Numbers.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Environment.h"
#include "host/dg/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace morvaine {
namespace {

TEST(NumberToString, SnapsToTheStepAndWritesSixSignificantDigits)
{
    struct Case {
        double value;
        double step;
        const char* text;
    };
    // A step rounds the value to its nearest multiple: 0.375 / 0.25 is 1.5, which goes to 2 steps
    // and gives 0.5. A step of 0 leaves the value alone, and a negative step works like its
    // positive counterpart. A small negative value that rounds to zero must lose its sign: -0.004
    // is -0.4 steps and is written "0", not "-0".
    const Case cases[] = {
        {0.375, 0.25, "0.5"},
        {2.345, 0.0, "2.345"},
        {3.0, 2.0, "4"},
        {-0.004, 0.01, "0"},
        {-0.006, 0.01, "-0.01"},
        {0.004, -0.01, "0"},
        {-0.004, -0.01, "0"},
        {0.006, -0.01, "0.01"},
        {1.0 / 3.0, 0.0, "0.333333"},
        // The host runtime writes three exponent digits.
        {1234567.0, 0.0, "1.23457e+006"},
        {0.00001234, 0.0, "1.234e-005"},
        {1e100, 0.0, "1e+100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " step " + std::to_string(c.step));
        EXPECT_EQ(NumberToString(c.value, c.step), c.text);
    }
}

TEST(NumberToString, WritesWholeNumbersOfEveryWidth)
{
    // A 32-bit value keeps all its bits.
    EXPECT_EQ(NumberToString(int32_t{70000}), "70000");
    // The smallest signed values have no positive counterpart of the same type, so code that
    // negates first and then writes the digits would overflow on them.
    EXPECT_EQ(NumberToString(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(NumberToString(uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(NumberToString(int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberToString(uint16_t{65535}), "65535");
    EXPECT_EQ(NumberToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // A bool is written as a digit, not as a word.
    EXPECT_EQ(NumberToString(true), "1");
    EXPECT_EQ(NumberToString(false), "0");
}

TEST(ShortestNumberText, ReadsBackAsTheSameDouble)
{
    struct Case {
        double value;
        const char* text;
    };
    // The text has as many digits as are needed to tell the double from its neighbours: one for
    // 0.1, but 17 for the last row, which with sign, point and exponent makes 24 characters.
    const Case cases[] = {
        {0.1, "0.1"},
        {-3.0, "-3"},
        {1234567.0625, "1234567.0625"},
        {1e300, "1e+300"},
        // As long as the text of a double gets.
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const String text = ShortestNumberText(c.value);
        EXPECT_EQ(text, c.text);
        // The comparison is exact on purpose; a text one digit too short would read back as a
        // neighbouring double.
        EXPECT_EQ(ParseDouble(text).value, c.value);
    }
}

TEST(Writers, ReplaceTheTargetText)
{
    // The old text is longer than the first results, so an append or a leftover tail would show in
    // the comparison.
    String text("previous text");
    WriteInt(-42, text);
    EXPECT_EQ(text, "-42");
    WriteUnsigned(4294967295u, text);
    EXPECT_EQ(text, "4294967295");
    WriteShort(-7, text);
    EXPECT_EQ(text, "-7");
    WriteUnsignedShort(65535, text);
    EXPECT_EQ(text, "65535");
    WriteInt64(-9000000000, text);
    EXPECT_EQ(text, "-9000000000");
    // This value lies above the signed 64-bit maximum of about 9.22e18, so a detour through a
    // signed type would turn it negative.
    WriteUnsignedInt64(18000000000000000000ull, text);
    EXPECT_EQ(text, "18000000000000000000");
    // Without a step argument WriteDouble still keeps to six significant digits, unlike
    // ShortestNumberText, so 1234567 loses its last digit.
    WriteDouble(1234567.0, text);
    EXPECT_EQ(text, "1.23457e+006");
    WriteDouble(0.1, text);
    EXPECT_EQ(text, "0.1");
}

TEST(Parsing, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        int32_t value;
        bool ok;
    };
    // Leading blanks are skipped and reading stops at the first character that does not belong to
    // the number, so "7.9" gives 7 and " 12abc" gives 12. A failed read gives the value 0.
    const Case cases[] = {
        {"42", 42, true},
        {"", 0, false},
        {"x", 0, false},
        {"7.9", 7, true},
        {" 12abc", 12, true},
        {"-5", -5, true},
        {"2147483647", 2147483647, true},
        {"2147483648", 0, false},  // does not fit: failed, not clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedNumber<int32_t> parsed = ParseInt32(c.text);
        EXPECT_EQ(parsed.value, c.value);
        EXPECT_EQ(parsed.ok, c.ok);
        // The slot starts with 99 so that a failed read is seen to put 0 there rather than leave
        // the old value.
        ParsedNumber<int32_t> slot{99, true};
        EXPECT_EQ(TryParseInt32(c.text, slot), c.ok);
        EXPECT_EQ(slot.value, c.value);
    }
}

TEST(Parsing, OtherTypes)
{
    // Any exponent width is read, so that the texts we write read back.
    EXPECT_DOUBLE_EQ(ParseDouble("1.23457e+006").value, 1234570.0);
    // The unit behind the number is ignored, just like other trailing text.
    EXPECT_DOUBLE_EQ(ParseDouble("-2.5e-3 m").value, -0.0025);
    EXPECT_FALSE(ParseDouble("").ok);
    EXPECT_FALSE(ParseDouble("m").ok);

    EXPECT_EQ(ParseUInt32("4294967295").value, 4294967295u);
    // One more than the largest 32-bit value: the read fails instead of wrapping round to 0.
    EXPECT_FALSE(ParseUInt32("4294967296").ok);
    EXPECT_EQ(ParseInt64("-9000000000").value, -9000000000);
    EXPECT_EQ(ParseUInt64("18446744073709551615").value, 18446744073709551615ull);
    EXPECT_FALSE(ParseUInt64("x1").ok);
    EXPECT_EQ(ParseUInt64("x1").value, 0u);
}

// A stream reads "-1" into an unsigned number as its largest value; a negative number is no unsigned
// number, but a negative zero is zero.
TEST(Parsing, UnsignedNumbersRefuseAMinusSign)
{
    struct Case {
        const char* text;
        uint64_t value;
        bool ok;
    };
    // Wrapping would make some of these look harmless: "-4294967295" taken modulo 2^32 is 1, and
    // so is "-18446744073709551615" modulo 2^64. The sign is refused by the value behind it and
    // not by its mere presence, which is why "-0" and " -00x" still read as 0.
    const Case cases[] = {
        {"-1", 0, false},
        {"-4294967295", 0, false},
        {"\t -7", 0, false},
        {"-18446744073709551615", 0, false},
        {"-0", 0, true},
        {" -00x", 0, true},
        {"+5", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both widths are held to the same expectations, since the refusal must not depend on how
        // many bits the target has.
        const ParsedNumber<uint32_t> narrow = ParseUInt32(c.text);
        EXPECT_EQ(narrow.value, c.value);
        EXPECT_EQ(narrow.ok, c.ok);
        const ParsedNumber<uint64_t> wide = ParseUInt64(c.text);
        EXPECT_EQ(wide.value, c.value);
        EXPECT_EQ(wide.ok, c.ok);
    }
}

// Plain decimals are read without a stream; every text must still read exactly as a stream reads it.
TEST(Parsing, DecimalsReadAsAStreamReadsThem)
{
    // The list mixes plain decimals with texts that are not plain, such as exponents, leading
    // blanks, double signs and a lone minus, and with digit strings too long for a double to hold
    // exactly. Both ways of reading must agree across that border.
    for (const char* text : {"1234.50", "-0", "0.1", "-0.30000000000000004", "00012.3400", "2.2250738585072011e-308",
                             "123456789012345678901234567890", "9999999999999999999999999999999999999999",
                             "99999999999999999999999999999999999999999", "0.000000000000000000000000000000000000001",
                             "-12.", ".5", "1e5", " 12", "12abc", "1.5.2", "--1", "-", "1,5", "\t7"}) {
        SCOPED_TRACE(text);
        // The stream supplies the expected result, so the list needs no values of its own and
        // follows the library in use.
        std::istringstream stream(text);
        double expected = 0.0;
        stream >> expected;
        const ParsedNumber<double> parsed = ParseDouble(text);
        EXPECT_EQ(parsed.ok, !stream.fail());
        if (parsed.ok) {
            // Exact equality, because a difference in the last bit already breaks the promise to
            // read as the stream does.
            EXPECT_EQ(parsed.value, expected);
        }
    }
}

TEST(HexTextToNumber, ReadsDigitsOfEitherCase)
{
    struct Case {
        const char* text;
        uint32_t value;
        bool ok;
    };
    // Overflow is judged by the value and not by the length: 17 digits with nine leading zeros
    // still fit, while "100000041" needs 33 bits and would wrap round to 0x41. A stray character
    // keeps the digits before it but clears the flag, so a caller must look at ok and not only at
    // the value.
    const Case cases[] = {
        {"1F", 31, true},
        {"FFFFFFFF", 0xFFFFFFFF, true},
        {"0041", 0x41, true},
        {"000000000FFFFFFFF", 0xFFFFFFFF, true},  // leading zeros are no digits of the value
        {"100000041", 0, false},                  // beyond 32 bits: failed, not wrapped round
        {"1f", 31, true},
        {"aBcD", 0xABCD, true},
        {"1g", 1, false},  // stops at the first other character, keeping the digits before it
        {"1 F", 1, false},
        {"", 0, false},
        {"G", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedNumber<uint32_t> parsed = HexTextToNumber(c.text);
        EXPECT_EQ(parsed.value, c.value);
        EXPECT_EQ(parsed.ok, c.ok);
    }
}

using HostFormattedNumbers = testsupport::HostFixture;

TEST_F(HostFormattedNumbers, WriteAndReadThroughTheHost)
{
    EXPECT_EQ(LongToString(-42, kDGValueLong), "-42");
    EXPECT_EQ(DoubleToString(1.5, kDGValueReal), "1.50");

    // Lengths are shown in the working unit.
    host_.Environment().SetLengthUnit(2);  // millimetres
    // The value is held in metres and only the text follows the unit: 1.2345 is shown as 1234.5.
    // Reading reverses this, so "1500" comes back as 1.5.
    EXPECT_EQ(DoubleToString(1.2345, kDGValueLength), "1234.5");
    ParsedNumber<double> length = StringToDouble("1500", kDGValueLength);
    EXPECT_TRUE(length.ok);
    EXPECT_DOUBLE_EQ(length.value, 1.5);

    ParsedNumber<double> none = StringToDouble("abc", kDGValueLength);
    // A text without a number clears the flag and gives 0.0, so that a failed length differs from
    // an entered zero only in ok.
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.value, 0.0);
}

}  // namespace
}  // namespace morvaine
