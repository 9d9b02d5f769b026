/*
 * Checks that Guid carries the host's GS::Guid unchanged and agrees with it on hash and order.
 * Text enters through a String and leaves in upper case, as a new String, in a given String or in
 * a caller's buffer. The all-zero Guid is the state of a new or cleared object and also the result
 * of text of the wrong form, so IsValid is false in each of these cases.
 */
#include "framework/foundation/Guid.h"

#include "framework/foundation/String.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

using morvaine::Guid;
using morvaine::String;

constexpr const char* kText = "0123ABCD-4567-89AB-CDEF-0123456789AB";

// Sets only the last byte of data4; the other seven keep what GS::Guid's default constructor gives
// them, so two results differ only in the arguments passed.
GS::Guid HostGuid(uint32_t data1, uint16_t data2, uint16_t data3, uint8_t last)
{
    GS::Guid guid;
    guid.data1 = data1;
    guid.data2 = data2;
    guid.data3 = data3;
    guid.data4[7] = last;
    return guid;
}

TEST(Guid, NullUntilSetOrGenerated)
{
    Guid guid;
    EXPECT_FALSE(guid.IsValid());
    guid.Generate();
    EXPECT_TRUE(guid.IsValid());
    Guid other;
    other.Generate();
    EXPECT_NE(guid, other);
    guid.Clear();
    EXPECT_FALSE(guid.IsValid());
    EXPECT_EQ(guid, Guid());

    // Any single non-zero byte makes a valid Guid.
    GS::Guid lastByte;
    lastByte.data4[7] = 1;
    EXPECT_TRUE(Guid(lastByte).IsValid());
}

TEST(Guid, TextRoundTripsInUpperCase)
{
    Guid guid;
    // Lower-case digits are accepted on input, but the case is not kept.
    guid = String("0123abcd-4567-89ab-cdef-0123456789ab");
    EXPECT_STREQ(guid.GetString().GetCString(), kText);

    String target("a longer text that is replaced entirely");
    // Comparing addresses shows that the result is the caller's own String, not a copy.
    EXPECT_EQ(&guid.ToString(target), &target);
    EXPECT_STREQ(target.GetCString(), kText);
    EXPECT_STREQ(morvaine::GuidText(guid.GetHostGuid()).GetCString(), kText);
    EXPECT_EQ(Guid(String(kText)), guid);
    EXPECT_STREQ(Guid().GetString().GetCString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, TheTextGoesIntoACallersBufferAndTheHashIsTheHosts)
{
    const Guid guid{String(kText)};
    char buffer[Guid::kTextLength + 1];
    // With no zero byte in the buffer beforehand, the text comparison can succeed only if
    // ToCString writes the terminator itself. That is what the extra byte in the buffer is for.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(guid.ToCString(buffer), buffer);
    EXPECT_STREQ(buffer, kText);

    // The host's 16-bit hash: equal Guids alike, whichever object holds them; one byte changes it.
    EXPECT_EQ(guid.GetHashValue(), guid.GetHostGuid().GenerateHashValue());
    EXPECT_LE(guid.GetHashValue(), 0xFFFFu);
    EXPECT_EQ(Guid(guid.GetHostGuid()).GetHashValue(), guid.GetHashValue());
    EXPECT_NE(Guid(HostGuid(1, 0, 0, 0)).GetHashValue(), Guid(HostGuid(1, 0, 0, 1)).GetHashValue());
}

TEST(Guid, AnyOtherTextGivesTheNullGuid)
{
    // The last two texts are one digit too short and one too long for the 36 characters of the
    // full form.
    for (const char* text : {"", "not a guid", "0123ABCD-4567-89AB-CDEF-0123456789A", "0123ABCD-4567-89AB-CDEF-0123456789ABC"}) {
        SCOPED_TRACE(text);
        Guid guid;
        // Starting from a valid Guid shows that refused text overwrites the old value instead of
        // leaving it in place.
        guid.Generate();
        guid = String(text);
        EXPECT_FALSE(guid.IsValid());
    }
}

TEST(Guid, KeepsTheHostLayout)
{
    // Every byte set here is different, so swapped bytes or exchanged fields would show up.
    const GS::Guid host = HostGuid(0x01020304, 0x0506, 0x0708, 0x09);
    const Guid guid(host);
    const GS::Guid back = guid.GetHostGuid();
    EXPECT_EQ(back.data1, 0x01020304u);
    EXPECT_EQ(back.data2, 0x0506);
    EXPECT_EQ(back.data3, 0x0708);
    EXPECT_EQ(back.data4[7], 0x09);
    EXPECT_EQ(back, host);
}

// The order is the host's field by field, which is neither the order of the bytes in memory nor the
// order of the two 64-bit halves taken as numbers.
TEST(Guid, OrdersAsTheHostDoes)
{
    struct Case {
        const char* name;
        GS::Guid lower;
        GS::Guid higher;
    };
    // On a little-endian machine 0xFF is stored as FF 00 00 00 and 0x100 as 00 01 00 00, so
    // comparing bytes would reverse the second case. In the first case data3 would fill the top
    // bits of a 64-bit half and outweigh data1.
    const Case cases[] = {
        {"data1 before data3", HostGuid(1, 0, 0xFFFF, 0), HostGuid(2, 0, 0, 0)},
        {"data1 by value, not by its first byte", HostGuid(0xFF, 0, 0, 0), HostGuid(0x100, 0, 0, 0)},
        {"data2 before the last bytes", HostGuid(1, 1, 0, 0xFF), HostGuid(1, 2, 0, 0)},
        {"the last bytes", HostGuid(1, 1, 1, 1), HostGuid(1, 1, 1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Guid lower(c.lower);
        const Guid higher(c.higher);
        EXPECT_LT(lower.Compare(higher), 0);
        EXPECT_GT(higher.Compare(lower), 0);
        EXPECT_TRUE(lower < higher);
        EXPECT_FALSE(higher < lower);
        EXPECT_EQ(lower.Compare(lower), 0);
    }

    // Keys go in from highest to lowest and each value is the key's expected rank, so reading 0,
    // 1, 2 shows that the map sorts through operator<.
    std::map<Guid, int> byGuid;
    byGuid[Guid(HostGuid(2, 0, 0, 0))] = 2;
    byGuid[Guid(HostGuid(1, 0, 0xFFFF, 0))] = 1;
    byGuid[Guid()] = 0;
    int expected = 0;
    for (const auto& [guid, value] : byGuid)
        EXPECT_EQ(value, expected++);
}

}  // namespace
