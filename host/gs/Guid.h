// GSRoot's 128-bit identifier.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>
#include <cstring>

namespace GS {

class Guid {
public:
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    // The text form: 36 characters of upper-case hexadecimal in 8-4-4-4-12 groups, no braces.
    static constexpr int32_t kTextLength = 36;

    // Reads the text form in either case (surrounding braces allowed). Any other text leaves the null
    // Guid and answers kErrBadParameter.
    GSErrCode ConvertFromString(const char* text);
    // Writes the text form and a terminator: the buffer holds at least kTextLength + 1 bytes.
    GSErrCode ConvertToString(char* buffer) const;

    // Replaces the value by a new random (version 4) identifier.
    void Generate();
    void Clear() { *this = Guid(); }
    bool IsNull() const;
    // A 16-bit hash of the value, the same in every run: equal Guids hash alike, and the bits of every
    // byte reach it.
    uint16_t GenerateHashValue() const;

    // The order of the text forms: data1, data2, data3, then the eight bytes.
    int32_t Compare(const Guid& other) const;
    friend bool operator==(const Guid& a, const Guid& b)
    {
        return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
               std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
    }
    friend bool operator<(const Guid& a, const Guid& b) { return a.Compare(b) < 0; }
};
static_assert(sizeof(Guid) == 16);

}  // namespace GS
