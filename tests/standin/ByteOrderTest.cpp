/*
 * Checks that the IV functions turn a number stored in its writer's byte order into the value this
 * machine works with. A row copies raw bytes into a variable, and the converter, given the
 * writer's sign, changes that variable in place. The expected values are plain numbers, so the
 * test doesn't depend on the byte order of the machine running it.
 */
#include "host/gs/ByteOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// A value made from the bytes as a file holds them, then converted from the writer's byte order.
template <typename T, size_t N>
T FromBytes(const unsigned char (&bytes)[N], void (*convert)(GSPlatformSign, T*), GSPlatformSign sign)
{
    static_assert(sizeof(T) == N);
    T value{};
    std::memcpy(&value, bytes, N);
    convert(sign, &value);
    return value;
}

TEST(HostByteOrder, NumbersAreTakenFromTheWritersByteOrder)
{
    const unsigned char big32[] = {0x00, 0x00, 0x00, 0x01};
    const unsigned char little32[] = {0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(FromBytes<int32_t>(big32, &IVLong, kGSBigEndianSign), 1);
    EXPECT_EQ(FromBytes<int32_t>(little32, &IVLong, kGSLittleEndianSign), 1);
    EXPECT_EQ(FromBytes<uint32_t>(big32, &IVULong, kGSBigEndianSign), 1u);
    EXPECT_EQ(FromBytes<int32_t>(big32, &IVLong, 0), 1) << "an unknown sign is big-endian";

    // As 16 bits, 0xFFFE is 65534 unsigned and 65534 - 65536 = -2 signed.
    const unsigned char bigMinus2[] = {0xFF, 0xFE};
    const unsigned char littleMinus2[] = {0xFE, 0xFF};
    EXPECT_EQ(FromBytes<int16_t>(bigMinus2, &IVShort, kGSBigEndianSign), -2);
    EXPECT_EQ(FromBytes<int16_t>(littleMinus2, &IVShort, kGSLittleEndianSign), -2);
    EXPECT_EQ(FromBytes<uint16_t>(bigMinus2, &IVUShort, kGSBigEndianSign), 0xFFFEu);

    const unsigned char bigHalf[] = {0x3F, 0xE0, 0, 0, 0, 0, 0, 0};
    const unsigned char littleHalf[] = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
    EXPECT_EQ(FromBytes<double>(bigHalf, &IVDouble, kGSBigEndianSign), 0.5);
    EXPECT_EQ(FromBytes<double>(littleHalf, &IVDouble, kGSLittleEndianSign), 0.5);

    // There is no value to compare here: the row passes if the call returns without touching the
    // null pointer.
    IVLong(kGSBigEndianSign, nullptr);
}

}  // namespace
