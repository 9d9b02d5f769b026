#include "host/gs/Guid.h"

#include "host/acapi/Errors.h"

#include <cstring>
#include <random>

namespace GS {
namespace {

// The value of each byte as a hexadecimal digit, -1 for a byte that is none: identifiers are read often
// (a library's parts are compared by them), so a digit is one look-up.
struct HexDigits {
    int8_t values[256];
    constexpr HexDigits() : values()
    {
        for (int c = 0; c < 256; ++c)
            values[c] = c >= '0' && c <= '9'   ? static_cast<int8_t>(c - '0')
                        : c >= 'a' && c <= 'f' ? static_cast<int8_t>(c - 'a' + 10)
                        : c >= 'A' && c <= 'F' ? static_cast<int8_t>(c - 'A' + 10)
                                               : int8_t{-1};
    }
};
constexpr HexDigits kHexDigits;

int HexValue(char c) { return kHexDigits.values[static_cast<unsigned char>(c)]; }

constexpr char kUpperHex[] = "0123456789ABCDEF";

// The sixteen bytes in text order: data1 and data2 and data3 most significant byte first.
void ToBytes(const Guid& guid, uint8_t bytes[16])
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(guid.data1 >> (24 - 8 * i));
    bytes[4] = static_cast<uint8_t>(guid.data2 >> 8);
    bytes[5] = static_cast<uint8_t>(guid.data2);
    bytes[6] = static_cast<uint8_t>(guid.data3 >> 8);
    bytes[7] = static_cast<uint8_t>(guid.data3);
    std::memcpy(bytes + 8, guid.data4, 8);
}

void FromBytes(const uint8_t bytes[16], Guid& guid)
{
    guid.data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
    guid.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.data4, bytes + 8, 8);
}

}  // namespace

GSErrCode Guid::ConvertFromString(const char* text)
{
    Clear();
    if (text == nullptr)
        return acapi::kErrBadParameter;
    // No more than the longest form is looked at.
    const size_t length = strnlen(text, kTextLength + 3);
    if (length == kTextLength + 2 && text[0] == '{' && text[length - 1] == '}') {
        ++text;
    } else if (length != kTextLength) {
        return acapi::kErrBadParameter;
    }
    uint8_t bytes[16];
    int byte = 0;
    for (int i = 0; i < kTextLength;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return acapi::kErrBadParameter;
            ++i;
            continue;
        }
        int high = HexValue(text[i]);
        int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return acapi::kErrBadParameter;
        bytes[byte++] = static_cast<uint8_t>(high * 16 + low);
        i += 2;
    }
    FromBytes(bytes, *this);
    return acapi::kNoError;
}

GSErrCode Guid::ConvertToString(char* buffer) const
{
    if (buffer == nullptr)
        return acapi::kErrBadParameter;
    uint8_t bytes[16];
    ToBytes(*this, bytes);
    char* out = buffer;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        *out++ = kUpperHex[bytes[i] >> 4];
        *out++ = kUpperHex[bytes[i] & 0x0F];
    }
    *out = '\0';
    return acapi::kNoError;
}

void Guid::Generate()
{
    static std::mt19937_64 generator{std::random_device{}()};
    uint8_t bytes[16];
    uint64_t halves[2] = {generator(), generator()};
    std::memcpy(bytes, halves, 16);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    FromBytes(bytes, *this);
}

bool Guid::IsNull() const
{
    static const Guid null;
    return std::memcmp(this, &null, sizeof(Guid)) == 0;
}

uint16_t Guid::GenerateHashValue() const
{
    // FNV-1a over the bytes in text order, folded to 16 bits.
    uint8_t bytes[16];
    ToBytes(*this, bytes);
    uint32_t hash = 2166136261u;
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return static_cast<uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

int32_t Guid::Compare(const Guid& other) const
{
    // Field by field: the numbers compare as their big-endian bytes of the text form would.
    if (data1 != other.data1)
        return data1 < other.data1 ? -1 : 1;
    if (data2 != other.data2)
        return data2 < other.data2 ? -1 : 1;
    if (data3 != other.data3)
        return data3 < other.data3 ? -1 : 1;
    const int compared = std::memcmp(data4, other.data4, sizeof data4);
    return compared < 0 ? -1 : compared > 0 ? 1 : 0;
}

}  // namespace GS
