/*
 * Checks the host's Guid type through its text form, its order, its generated values and its
 * 16-bit hash, and then the runtime's way of writing doubles. The Guid tests go through the text
 * conversions, so a fault in parsing or printing shows in several of them. No state is shared
 * between the tests.
 */
#include "host/gs/Guid.h"

#include "host/crt/FormatDouble.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

TEST(StandInGuid, TextFormRoundTripsInUpperCase)
{
    GS::Guid guid;
    ASSERT_EQ(guid.ConvertFromString("0123abcd-4567-89ab-cdef-0123456789ab"), 0);
    EXPECT_EQ(guid.data1, 0x0123ABCDu);
    EXPECT_EQ(guid.data2, 0x4567);
    EXPECT_EQ(guid.data4[7], 0xAB);
    // One more than the text's length, for the terminating null that the string comparison reads
    // up to.
    char text[GS::Guid::kTextLength + 1];
    ASSERT_EQ(guid.ConvertToString(text), 0);
    EXPECT_STREQ(text, "0123ABCD-4567-89AB-CDEF-0123456789AB");
    GS::Guid braced;
    EXPECT_EQ(braced.ConvertFromString("{0123ABCD-4567-89AB-CDEF-0123456789AB}"), 0);
    EXPECT_EQ(braced, guid);
}

TEST(StandInGuid, AnyOtherTextGivesTheNullGuid)
{
    // In order: empty, a digit short, a digit too many, a wrong separator, a digit that is not
    // hexadecimal, a brace left open, text after the closing brace, and parentheses for braces.
    for (const char* text : {"", "0123ABCD-4567-89AB-CDEF-0123456789A", "0123ABCD-4567-89AB-CDEF-0123456789ABC",
                             "0123ABCD+4567-89AB-CDEF-0123456789AB", "0123ABCG-4567-89AB-CDEF-0123456789AB",
                             "{0123ABCD-4567-89AB-CDEF-0123456789AB", "{0123ABCD-4567-89AB-CDEF-0123456789AB}x",
                             "(0123ABCD-4567-89AB-CDEF-0123456789AB)"}) {
        SCOPED_TRACE(text);
        GS::Guid guid;
        // Starting from a value that is not null shows that the failed conversion itself clears
        // the Guid.
        guid.Generate();
        EXPECT_NE(guid.ConvertFromString(text), 0);
        EXPECT_TRUE(guid.IsNull());
    }
}

TEST(StandInGuid, GeneratedGuidsDifferAndOrderLikeTheirTexts)
{
    std::set<std::string> texts;
    GS::Guid previous;
    for (int i = 0; i < 100; ++i) {
        GS::Guid guid;
        guid.Generate();
        EXPECT_FALSE(guid.IsNull());
        char text[GS::Guid::kTextLength + 1];
        guid.ConvertToString(text);
        texts.insert(text);
        char previousText[GS::Guid::kTextLength + 1];
        previous.ConvertToString(previousText);
        // Texts of equal length in upper-case hexadecimal sort as their digits do, since '0' to
        // '9' come before 'A' to 'F'.
        EXPECT_EQ(guid.Compare(previous) < 0, std::string(text) < std::string(previousText));
        previous = guid;
    }
    EXPECT_EQ(texts.size(), 100u);
}

// The 16-bit hash is the same in every run, and every bit of the value reaches it: a Guid that differs
// in any one bit hashes otherwise, and the host's counted Guids spread over the range.
TEST(StandInGuid, TheHashIsFixedAndEveryBitReachesIt)
{
    GS::Guid guid;
    ASSERT_EQ(guid.ConvertFromString("00000000-0000-4000-8000-000000000001"), 0);
    EXPECT_EQ(guid.GenerateHashValue(), 0xF09B);
    EXPECT_EQ(GS::Guid().GenerateHashValue(), 0x706C);
    GS::Guid same;
    same.ConvertFromString("{00000000-0000-4000-8000-000000000001}");
    EXPECT_EQ(same.GenerateHashValue(), guid.GenerateHashValue());

    // Bits count through data1, data2, data3 and then the bytes of data4: bit 77 is bit 5 of
    // data4[1], as (77 - 64) / 8 = 1 and 77 % 8 = 5.
    const auto flipped = [&](int bit) {
        GS::Guid other = guid;
        if (bit < 32)
            other.data1 ^= 1u << bit;
        else if (bit < 48)
            other.data2 = static_cast<uint16_t>(other.data2 ^ (1u << (bit - 32)));
        else if (bit < 64)
            other.data3 = static_cast<uint16_t>(other.data3 ^ (1u << (bit - 48)));
        else
            other.data4[(bit - 64) / 8] = static_cast<uint8_t>(other.data4[(bit - 64) / 8] ^ (1u << (bit % 8)));
        return other;
    };
    for (int bit = 0; bit < 128; ++bit) {
        SCOPED_TRACE(bit);
        EXPECT_NE(flipped(bit).GenerateHashValue(), guid.GenerateHashValue());
    }

    std::set<uint16_t> hashes;
    for (uint32_t n = 1; n <= 4096; ++n) {
        GS::Guid counted = guid;
        counted.data4[4] = static_cast<uint8_t>(n >> 24);
        counted.data4[5] = static_cast<uint8_t>(n >> 16);
        counted.data4[6] = static_cast<uint8_t>(n >> 8);
        counted.data4[7] = static_cast<uint8_t>(n);
        hashes.insert(counted.GenerateHashValue());
    }
    // 4096 random values among 65536 hashes would give about 3970 different ones, so 3800 leaves
    // some room.
    EXPECT_GT(hashes.size(), 3800u) << "about as few alike as random values would have";
}

TEST(StandInRuntime, GeneralFormatHasAThreeDigitExponent)
{
    struct Case {
        double value;
        const char* text;
    };
    // 100000 still fits six significant digits and stays plain, while 1234567 is rounded and gets
    // an exponent.
    for (const Case& c : {Case{1234567.0, "1.23457e+006"}, Case{0.0001, "0.0001"}, Case{0.00001, "1e-005"},
                          Case{2.345, "2.345"}, Case{-1e100, "-1e+100"}, Case{1e-300, "1e-300"},
                          Case{100000.0, "100000"}, Case{0.0, "0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(crt::FormatDouble(c.value), c.text);
    }
    EXPECT_EQ(crt::FormatDouble(3.14159265358979, 15), "3.14159265358979");
}

}  // namespace
