// The text forms of the units every record is written with: the plain values, the fixed-decimal
// numbers and currency.
#include "tests/support/HostFixture.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLCurrency.h"
#include "framework/foundation/XMLDecimal.h"
#include "framework/foundation/XMLLength.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLUnitKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace morvaine {
namespace {

class XMLUnitText : public testsupport::HostFixture {};

template <typename T>
std::string TextOf(T value)
{
    XMLTypeProxy<T> unit(&value, "v");
    String text("old");
    EXPECT_TRUE(unit.GetText(text));
    return text.GetCString();
}

TEST_F(XMLUnitText, PlainValuesWriteTheirTextForms)
{
    EXPECT_EQ(TextOf<String>(String(" a\n b ")), " a\n b ");
    EXPECT_EQ(TextOf(true), "1");
    EXPECT_EQ(TextOf(false), "0");
    EXPECT_EQ(TextOf(0.5), "0.5");
    EXPECT_EQ(TextOf(1234567.0), "1.23457e+006");
    EXPECT_EQ(TextOf(int16_t{-32768}), "-32768");
    EXPECT_EQ(TextOf(uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(TextOf(uint64_t{18446744073709551615u}), "18446744073709551615");
    EXPECT_EQ(TextOf(Guid(String("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"))), "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
}

TEST_F(XMLUnitText, BooleansReadOnlyTheirFourWordsInAnyCase)
{
    struct Case {
        const char* text;
        bool accepted;
        bool value;
    };
    const Case cases[] = {
        {"1", true, true}, {"TRUE", true, true}, {"True", true, true}, {"0", true, false},
        {"false", true, false}, {"yes", false, true}, {"", false, true}, {" 1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool value = true;
        XMLTypeProxy<bool> unit(&value, "flag");
        EXPECT_EQ(unit.ReadText(c.text), c.accepted);
        // A refused text leaves the value as it was.
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(XMLUnitText, NumbersReadTheLeadingNumberAndNeverFail)
{
    double real = 7.0;
    XMLTypeProxy<double> realUnit(&real, "r");
    EXPECT_TRUE(realUnit.ReadText("12abc"));
    EXPECT_EQ(real, 12.0);
    EXPECT_TRUE(realUnit.ReadText("abc"));
    EXPECT_EQ(real, 0.0);

    // The low 16 bits of a 32-bit parse; a text beyond 32 bits does not parse and gives 0. Long runs of
    // digits must be refused before any arithmetic on them can overflow.
    struct ShortCase {
        const char* text;
        int16_t value;
    };
    const ShortCase shortCases[] = {
        {"70000", 4464},
        {"-70000", -4464},
        {"2147483648", 0},
        {"9999999999999999999", 0},
        {"99999999999999999999", 0},
        {"999999999999999999999999", 0},
        {"-99999999999999999999", 0},
    };
    for (const ShortCase& c : shortCases) {
        SCOPED_TRACE(c.text);
        int16_t small = 7;
        XMLTypeProxy<int16_t> smallUnit(&small, "s");
        EXPECT_TRUE(smallUnit.ReadText(c.text));
        EXPECT_EQ(small, c.value);
    }

    uint64_t big = 7;
    XMLTypeProxy<uint64_t> bigUnit(&big, "b");
    EXPECT_TRUE(bigUnit.ReadText("18446744073709551615"));
    EXPECT_EQ(big, 18446744073709551615u);
    // No negative number is unsigned: "-1" is not the largest value.
    EXPECT_TRUE(bigUnit.ReadText("-1"));
    EXPECT_EQ(big, 0u);
}

// "None" is 4294967295 throughout the framework; it must survive a write and a read, and the signed
// form older stores hold must still mean the same.
TEST_F(XMLUnitText, UnsignedValuesReadTheirWholeRangeAndTheSignedForm)
{
    struct Case {
        const char* text;
        uint32_t value;
    };
    const Case cases[] = {
        {"4294967295", 4294967295u}, {"-1", 4294967295u},  {"2147483648", 2147483648u},
        {"-2147483648", 2147483648u}, {"0", 0},             {"42abc", 42},
        {"4294967296", 0},           {"-2147483649", 0},   {"none", 0},
        // Runs of digits far beyond any 64-bit number, which must be refused without overflowing.
        {"9999999999999999999", 0},  {"99999999999999999999", 0}, {"999999999999999999999999", 0},
        {"-99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        uint32_t value = 7;
        XMLTypeProxy<uint32_t> unit(&value, "index");
        EXPECT_TRUE(unit.ReadText(c.text));
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(XMLUnitText, FixedDecimalNumbersWriteExactlyTheirDecimals)
{
    struct Case {
        const char* name;
        double value;
        int32_t unitKind;  // -1: currency, -2: plain decimal
        const char* text;
    };
    const Case cases[] = {
        {"currency", 2.5, -1, "2.50"},
        {"currency rounds", 12.345, -1, "12.35"},
        {"currency negative zero", -0.004, -1, "-0.00"},
        {"decimal", 1.5, -2, "1.500000"},
        {"centimetres", 1.5, 1, "1.50"},
        {"millimetres", 1.5, 2, "1.5"},
        {"feet", 1.5, 3, "1.500"},
        {"inches", 1.5, 4, "1.50"},
        {"metres", 1.5, 0, "1.5000"},
        {"any other kind", 1.5, 9, "1.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double value = c.value;
        String text;
        if (c.unitKind == -1)
            XMLCurrency(&value, "v").GetText(text);
        else if (c.unitKind == -2)
            XMLDecimal(&value, "v").GetText(text);
        else
            XMLLength(&value, c.unitKind, "v").GetText(text);
        EXPECT_EQ(text, c.text);
    }

    // An accuracy of a millimetre in metres needs one decimal fewer.
    double value = 1.25;
    String text;
    XMLLength(&value, 0, 0.001, "v").GetText(text);
    EXPECT_EQ(text, "1.250");
}

// Half cents round up as the text gives them, whether the binary double lies above or below the half.
TEST_F(XMLUnitText, CurrencyRoundsToTheCentOnReading)
{
    struct Case {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"12.345", "12.35"}, {"12.344", "12.34"}, {"1.005", "1.01"},   {"0.285", "0.29"},
        {"2.675", "2.68"},   {"1.015", "1.02"},   {"9.995", "10.00"},  {"1.0049", "1.00"},
        {"-1.005", "-1.00"}, {"-1.0051", "-1.01"}, {"-0.004", "0.00"}, {"7", "7.00"},
        {"1e-3", "0.00"},    {"2.5e-2", "0.03"},  {"x", "0.00"},
    };
    double value = 0.0;
    XMLCurrency unit(&value, "price");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(unit.ReadText(c.text));
        EXPECT_EQ(value, std::stod(c.stored)) << "the double nearest to the cents";
        String text;
        unit.GetText(text);
        EXPECT_EQ(text, c.stored);
    }
    // Other fixed-decimal units read the number as it stands.
    XMLLength length(&value, 2, "l");
    ASSERT_TRUE(length.ReadText("12.345"));
    EXPECT_DOUBLE_EQ(value, 12.345);
}

TEST_F(XMLUnitText, DefaultsAndKeys)
{
    String name("x");
    XMLTypeProxy<String> nameUnit(&name, "name");
    nameUnit.Clear();
    EXPECT_TRUE(name.IsEmpty());

    Guid id(String("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
    XMLTypeProxy<Guid> idUnit(&id, "id");
    idUnit.SetDefault();
    EXPECT_FALSE(id.IsValid());

    // A key holds its own copy: the original stays as it was when the key is read.
    String original("first");
    XMLUnitKey<String> key(original, "key", true);
    ASSERT_TRUE(key.ReadText("second"));
    EXPECT_EQ(original, "first");
    EXPECT_EQ(key.GetKeyValue(), "second");
    EXPECT_TRUE(key.IsAttribute());
}

}  // namespace
}  // namespace morvaine
