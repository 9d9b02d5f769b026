#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/crt/FormatDouble.h"
#include "host/gs/Guid.h"

namespace {

TEST(StandInGuid, TextFormRoundTripsInUpperCase)
{
    GS::Guid guid;
    ASSERT_EQ(guid.ConvertFromString("0123abcd-4567-89ab-cdef-0123456789ab"), 0);
    EXPECT_EQ(guid.data1, 0x0123ABCDu);
    EXPECT_EQ(guid.data2, 0x4567);
    EXPECT_EQ(guid.data4[7], 0xAB);
    char text[GS::Guid::kTextLength + 1];
    ASSERT_EQ(guid.ConvertToString(text), 0);
    EXPECT_STREQ(text, "0123ABCD-4567-89AB-CDEF-0123456789AB");
    GS::Guid braced;
    EXPECT_EQ(braced.ConvertFromString("{0123ABCD-4567-89AB-CDEF-0123456789AB}"), 0);
    EXPECT_EQ(braced, guid);
}

TEST(StandInGuid, AnyOtherTextGivesTheNullGuid)
{
    for (const char* text : {"", "0123ABCD-4567-89AB-CDEF-0123456789A", "0123ABCD-4567-89AB-CDEF-0123456789ABC",
                             "0123ABCD+4567-89AB-CDEF-0123456789AB", "0123ABCG-4567-89AB-CDEF-0123456789AB"}) {
        SCOPED_TRACE(text);
        GS::Guid guid;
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
        EXPECT_EQ(guid.Compare(previous) < 0, std::string(text) < std::string(previousText));
        previous = guid;
    }
    EXPECT_EQ(texts.size(), 100u);
}

TEST(StandInRuntime, GeneralFormatHasAThreeDigitExponent)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{1234567.0, "1.23457e+006"}, Case{0.0001, "0.0001"}, Case{0.00001, "1e-005"},
                          Case{2.345, "2.345"}, Case{-1e100, "-1e+100"}, Case{1e-300, "1e-300"},
                          Case{100000.0, "100000"}, Case{0.0, "0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(crt::FormatDouble(c.value), c.text);
    }
    EXPECT_EQ(crt::FormatDouble(3.14159265358979, 15), "3.14159265358979");
}

}  // namespace
